// What the server's three tools share: their IUnknown, plain or aggregated, the server lock each
// object holds while it lives, the host test of Initialize and the resources of their Tools item.
#pragma once

#include "snapin/snapincontract.h"

namespace quorvane::grenwick {

// The strings and pictures a tool's Tools item and button come from, in the server's resources;
// snapin::kNoResource for none. A tool without any answers a null module.
struct ToolResources {
    com::UINT menuText;
    com::UINT prompt;
    com::UINT bitmap16;
    com::UINT bitmap24;
};

// A snap-in object. Made by its class factory with no reference; QueryInterface answers
// IUnknown and IID_ISnapIn with the same pointer. As part of an aggregated object (`outer`
// given) its IUnknown calls go to the outer object, and the inner object made by the factory
// owns it. The reference count is not atomic: one object is used by one thread at a time.
class CSnapInObject : public snapin::ISnapIn {
public:
    CSnapInObject(com::IUnknown *outer, const ToolResources &resources);
    virtual ~CSnapInObject();

    com::HRESULT QueryInterface(const com::IID &iid, void **object) noexcept override;
    com::ULONG AddRef() noexcept override;
    com::ULONG Release() noexcept override;

    // The object's own answer, whatever the outer object: IUnknown and IID_ISnapIn.
    com::HRESULT InternalQueryInterface(const com::IID &iid, void **object);

    // Nonzero exactly when the context answers IID_IRichDocContext.
    com::BOOL Initialize(com::IUnknown *context) noexcept override;

    com::HINSTANCE GetResourceInstance() noexcept override;
    com::UINT GetMenuTextId() noexcept override;
    com::UINT GetPromptId() noexcept override;
    // The picture for 16 or 24 pixels; none for any other size.
    com::UINT GetBitmapId(com::UINT size) noexcept override;

private:
    const ToolResources &m_resources;
    com::IUnknown *m_outer;
    com::ULONG m_refs = 0;
};

// The host's document context for the length of one call: its IRichDocContext, asked for on
// construction and released on destruction.
class LentContext {
public:
    explicit LentContext(com::IUnknown *context);
    ~LentContext();
    LentContext(const LentContext &) = delete;
    LentContext &operator=(const LentContext &) = delete;

    explicit operator bool() const { return m_context != nullptr; }
    // The editing window it lends; null without one.
    snapin::RichEditWindow *window() const;

private:
    snapin::IRichDocContext *m_context = nullptr;
};

} // namespace quorvane::grenwick
