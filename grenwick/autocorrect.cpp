// AutoReplace's answers.
#include "grenwick/autocorrect.h"

#include "grenwick/autoreplacement.h"
#include "grenwick/grenwickresources.h"

namespace quorvane::grenwick {

using namespace snapin;

namespace {
constexpr ToolResources kResources{IDS_AUTOREPLACE_MENU, IDS_AUTOREPLACE_PROMPT, IDB_AUTOREPLACE_16, IDB_AUTOREPLACE_24};
}

CAutoCorrect::CAutoCorrect(com::IUnknown *outer) : CSnapInObject(outer, kResources)
{
}

com::BOOL CAutoCorrect::IsEnabled(com::IUnknown *) noexcept
{
    // Enabled for every context, which is why the parameter has no name.
    return 1;
}

void CAutoCorrect::OnDocChange(com::IUnknown *context) noexcept
{
    const LentContext lent(context);
    // The list is the dialog object's own, so a change made in the settings counts from the first
    // document change after the dialog has closed.
    replaceBeforeCaret(lent.window(), m_dialog.list());
}

void CAutoCorrect::Invoke(com::IUnknown *context) noexcept
{
    // Without a usable context the dialog does not open.
    if (LentContext(context))
        m_dialog.DoModal();
}

} // namespace quorvane::grenwick
