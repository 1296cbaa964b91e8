// The class factory of one class of the server, with aggregation.
#pragma once

#include "snapin/comtypes.h"

#include <mutex>

namespace quorvane::grenwick {

class CSnapInObject;

// Makes an object of a class for `outer` (null for a plain object); may throw, which the factory
// reports as E_OUTOFMEMORY.
using ObjectCreator = CSnapInObject *(*)(com::IUnknown *outer);

// Starts with the one reference the class table keeps. It locks the server when a second
// reference is taken and unlocks it when the count falls back to one, so the table's reference
// alone does not keep the server loaded. Any thread.
class CClassFactory final : public com::IClassFactory {
public:
    explicit CClassFactory(ObjectCreator create) : m_create(create) {}

    com::HRESULT QueryInterface(const com::IID &iid, void **object) noexcept override;
    com::ULONG AddRef() noexcept override;
    com::ULONG Release() noexcept override;

    // Without `outer` a plain object; with it (and IID_IUnknown) an aggregated one, whose
    // inner object owns the reference count and answers other interfaces from the snap-in part.
    com::HRESULT CreateInstance(com::IUnknown *outer, const com::IID &iid, void **object) noexcept override;
    com::HRESULT LockServer(com::BOOL lock) noexcept override;

private:
    ~CClassFactory() = default;

    ObjectCreator m_create;
    std::mutex m_refsLock;
    com::ULONG m_refs = 1;
};

} // namespace quorvane::grenwick
