// The frame's document context for the snap-ins.
#include "snapin/richdoccontext.h"

#include "platform/richeditcontrol.h"
#include "snapin/ansitext.h"
#include "snapin/snapinframe.h"

namespace quorvane {

CRichDocContext::CRichDocContext(CSnapInFrame &frame, Editor editor, StatusLine statusLine)
    : m_frame(frame), m_editor(std::move(editor)), m_statusLine(std::move(statusLine))
{
}

com::HRESULT CRichDocContext::QueryInterface(const com::IID &iid, void **object) noexcept
{
    return com::answerQueryInterface(static_cast<snapin::IRichDocContext *>(this), iid,
                                     {com::IID_IUnknown, snapin::IID_IRichDocContext}, object);
}

com::ULONG CRichDocContext::AddRef() noexcept
{
    return m_frame.ExternalAddRef();
}

com::ULONG CRichDocContext::Release() noexcept
{
    return m_frame.ExternalRelease();
}

snapin::RichEditWindow *CRichDocContext::GetRichEditWindow() noexcept
{
    RichEditControl *control = m_editor();
    if (!control)
        return nullptr;
    if (control != m_windowControl) {
        m_window.emplace(control);
        m_windowControl = control;
    }
    return &*m_window;
}

void CRichDocContext::SetStatusText(const char *text) noexcept
{
    m_statusLine(fromAnsi(text ? text : ""));
}

} // namespace quorvane
