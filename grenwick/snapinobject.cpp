// The tools' common IUnknown, host test and resources.
#include "grenwick/snapinobject.h"

#include "grenwick/servermodule.h"

namespace quorvane::grenwick {

using namespace com;

// Gives the tools one IUnknown with two modes, chosen for life by whether an outer object was
// passed in. A plain object counts its own references and deletes itself at zero; an aggregated
// one forwards to the outer object and leaves its own count unused. Constructor and destructor
// pair one server lock.
CSnapInObject::CSnapInObject(IUnknown *outer, const ToolResources &resources)
    : m_resources(resources), m_outer(outer)
{
    lockServer();
}

CSnapInObject::~CSnapInObject()
{
    unlockServer();
}

HRESULT CSnapInObject::InternalQueryInterface(const IID &iid, void **object)
{
    // The cast fixes which base pointer is handed out, so both interfaces give the same address.
    return answerQueryInterface(static_cast<snapin::ISnapIn *>(this), iid, {IID_IUnknown, snapin::IID_ISnapIn},
                                object);
}

HRESULT CSnapInObject::QueryInterface(const IID &iid, void **object) noexcept
{
    // Going through the outer object keeps one identity for the whole aggregate.
    return m_outer ? m_outer->QueryInterface(iid, object) : InternalQueryInterface(iid, object);
}

ULONG CSnapInObject::AddRef() noexcept
{
    return m_outer ? m_outer->AddRef() : ++m_refs;
}

ULONG CSnapInObject::Release() noexcept
{
    if (m_outer)
        return m_outer->Release();
    // Kept in a local, because m_refs is gone after the delete.
    const ULONG left = --m_refs;
    if (left == 0)
        delete this;
    return left;
}

BOOL CSnapInObject::Initialize(IUnknown *context) noexcept
{
    // The temporary asks for the interface and releases it again at once, so nothing of the host
    // is kept.
    return LentContext(context) ? 1 : 0;
}

HINSTANCE CSnapInObject::GetResourceInstance() noexcept
{
    const bool any = m_resources.menuText != snapin::kNoResource || m_resources.prompt != snapin::kNoResource
        || m_resources.bitmap16 != snapin::kNoResource || m_resources.bitmap24 != snapin::kNoResource;
    return any ? serverInstance() : nullptr;
}

UINT CSnapInObject::GetMenuTextId() noexcept
{
    return m_resources.menuText;
}

UINT CSnapInObject::GetPromptId() noexcept
{
    return m_resources.prompt;
}

UINT CSnapInObject::GetBitmapId(UINT size) noexcept
{
    switch (size) {
    case 16: return m_resources.bitmap16;
    case 24: return m_resources.bitmap24;
    default: return snapin::kNoResource;
    }
}

LentContext::LentContext(IUnknown *context)
{
    void *object = nullptr;
    // A successful query brings a reference, which the destructor gives back; on failure m_context
    // stays null.
    if (context && SUCCEEDED(context->QueryInterface(snapin::IID_IRichDocContext, &object)))
        m_context = static_cast<snapin::IRichDocContext *>(object);
}

LentContext::~LentContext()
{
    if (m_context)
        m_context->Release();
}

snapin::RichEditWindow *LentContext::window() const
{
    return m_context ? m_context->GetRichEditWindow() : nullptr;
}

} // namespace quorvane::grenwick
