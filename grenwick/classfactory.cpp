// Class factories, aggregation and the lock they take.
#include "grenwick/classfactory.h"

#include "grenwick/servermodule.h"
#include "grenwick/snapinobject.h"

#include <memory>

namespace quorvane::grenwick {

using namespace com;

namespace {

// The IUnknown of an aggregated object: it owns the snap-in part and its reference count.
class CInnerUnknown final : public IUnknown {
public:
    explicit CInnerUnknown(std::unique_ptr<CSnapInObject> part) : m_part(std::move(part)) {}

    HRESULT QueryInterface(const IID &iid, void **object) noexcept override
    {
        // Everything except IUnknown is answered by the part; IUnknown has to be this object, so
        // that the outer object controls the part's lifetime.
        if (iid != IID_IUnknown)
            return m_part->InternalQueryInterface(iid, object);
        return answerQueryInterface(static_cast<IUnknown *>(this), iid, {IID_IUnknown}, object);
    }
    ULONG AddRef() noexcept override { return ++m_refs; }
    ULONG Release() noexcept override
    {
        const ULONG left = --m_refs;
        if (left == 0)
            delete this;
        return left;
    }

private:
    // Private, so that the object can only end through Release.
    ~CInnerUnknown() = default;

    std::unique_ptr<CSnapInObject> m_part;
    ULONG m_refs = 0;
};

} // namespace

HRESULT CClassFactory::QueryInterface(const IID &iid, void **object) noexcept
{
    return answerQueryInterface(static_cast<IClassFactory *>(this), iid, {IID_IUnknown, IID_IClassFactory}, object);
}

ULONG CClassFactory::AddRef() noexcept
{
    const std::lock_guard lock(m_refsLock);
    // The server is locked while there are two or more references: counts of 1, 2, 3, 2, 1 lock it
    // once and unlock it once.
    if (++m_refs == 2)
        lockServer();
    return m_refs;
}

ULONG CClassFactory::Release() noexcept
{
    ULONG left = 0;
    {
        // The inner block frees the mutex before the deletion below, as the mutex is a member of
        // the object being deleted.
        const std::lock_guard lock(m_refsLock);
        left = --m_refs;
        if (left == 1)
            unlockServer();
    }
    if (left == 0)
        delete this;
    return left;
}

HRESULT CClassFactory::CreateInstance(IUnknown *outer, const IID &iid, void **object) noexcept
{
    if (!object)
        return E_POINTER;
    *object = nullptr;
    // COM lets an outer object ask only for IUnknown when it aggregates.
    if (outer && iid != IID_IUnknown)
        return CLASS_E_NOAGGREGATION;
    try {
        std::unique_ptr<CSnapInObject> part(m_create(outer));
        if (outer) {
            auto *inner = new CInnerUnknown(std::move(part));
            return inner->QueryInterface(iid, object);
        }
        const HRESULT hr = part->InternalQueryInterface(iid, object);
        // The caller's reference now keeps the object alive. If the query failed, the unique_ptr
        // destroys it instead.
        if (SUCCEEDED(hr))
            part.release();
        return hr;
    } catch (...) {
        // No exception may leave a noexcept method, so whatever creation throws is reported by
        // this one code.
        return E_OUTOFMEMORY;
    }
}

HRESULT CClassFactory::LockServer(BOOL lock) noexcept
{
    if (lock)
        lockServer();
    else
        unlockServer();
    return S_OK;
}

} // namespace quorvane::grenwick
