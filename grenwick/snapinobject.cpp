// The tools' common IUnknown and host test.
#include "grenwick/snapinobject.h"

#include "grenwick/servermodule.h"

namespace quorvane::grenwick {

using namespace com;

CSnapInObject::CSnapInObject(IUnknown *outer) : m_outer(outer)
{
    lockServer();
}

CSnapInObject::~CSnapInObject()
{
    unlockServer();
}

HRESULT CSnapInObject::InternalQueryInterface(const IID &iid, void **object)
{
    if (!object)
        return E_POINTER;
    if (iid != IID_IUnknown && iid != snapin::IID_ISnapIn) {
        *object = nullptr;
        return E_NOINTERFACE;
    }
    AddRef();
    *object = static_cast<snapin::ISnapIn *>(this);
    return S_OK;
}

HRESULT CSnapInObject::QueryInterface(const IID &iid, void **object) noexcept
{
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
    const ULONG left = --m_refs;
    if (left == 0)
        delete this;
    return left;
}

BOOL CSnapInObject::Initialize(IUnknown *context) noexcept
{
    return LentContext(context) ? 1 : 0;
}

LentContext::LentContext(IUnknown *context)
{
    void *object = nullptr;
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
