// AutoReplace's answers.
#include "grenwick/autocorrect.h"

#include "grenwick/autoreplacement.h"
#include "grenwick/grenwickresources.h"
#include "grenwick/servermodule.h"

namespace quorvane::grenwick {

using namespace snapin;

CAutoCorrect::CAutoCorrect(com::IUnknown *outer) : CSnapInObject(outer)
{
}

com::HINSTANCE CAutoCorrect::GetResourceInstance() noexcept
{
    return serverInstance();
}

com::UINT CAutoCorrect::GetMenuTextId() noexcept
{
    return IDS_AUTOREPLACE_MENU;
}

com::UINT CAutoCorrect::GetPromptId() noexcept
{
    return IDS_AUTOREPLACE_PROMPT;
}

com::UINT CAutoCorrect::GetBitmapId(com::UINT size) noexcept
{
    switch (size) {
    case 16: return IDB_AUTOREPLACE_16;
    case 24: return IDB_AUTOREPLACE_24;
    default: return kNoResource;
    }
}

com::BOOL CAutoCorrect::IsEnabled(com::IUnknown *) noexcept
{
    return 1;
}

void CAutoCorrect::OnDocChange(com::IUnknown *context) noexcept
{
    const LentContext lent(context);
    replaceBeforeCaret(lent.window(), m_dialog.list());
}

void CAutoCorrect::Invoke(com::IUnknown *context) noexcept
{
    if (LentContext(context))
        m_dialog.DoModal();
}

} // namespace quorvane::grenwick
