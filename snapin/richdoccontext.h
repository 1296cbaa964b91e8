// The document context a frame lends its snap-ins: its editing window and its status line.
#pragma once

#include "platform/richeditmessagewindow.h"
#include "snapin/snapincontract.h"

#include <QPointer>
#include <QString>

#include <functional>
#include <optional>

namespace quorvane {

class CSnapInFrame;
class RichEditControl;

// Part of its frame and without a life of its own: AddRef and Release count on the frame, and
// QueryInterface answers IUnknown and IID_IRichDocContext with this object. The editing window
// is the message window over the control `editor` names, or null while it names none (no
// editing view, or print preview). GUI thread only.
class CRichDocContext final : public snapin::IRichDocContext {
public:
    using Editor = std::function<RichEditControl *()>;
    using StatusLine = std::function<void(const QString &text)>;

    CRichDocContext(CSnapInFrame &frame, Editor editor, StatusLine statusLine);

    com::HRESULT QueryInterface(const com::IID &iid, void **object) noexcept override;
    com::ULONG AddRef() noexcept override;
    com::ULONG Release() noexcept override;

    snapin::RichEditWindow *GetRichEditWindow() noexcept override;
    void SetStatusText(const char *text) noexcept override;

private:
    CSnapInFrame &m_frame;
    Editor m_editor;
    StatusLine m_statusLine;
    QPointer<RichEditControl> m_windowControl;
    std::optional<RichEditMessageWindow> m_window;
};

} // namespace quorvane
