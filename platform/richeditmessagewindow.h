// The rich-edit control as the message-driven text window a plug-in receives.
#pragma once

#include "snapin/richeditmessages.h"

#include <QPointer>

namespace quorvane {

class RichEditControl;

// Answers the rich-edit messages of the plug-in contract for one control. It does not own the
// control; once the control is gone every message answers 0, as for a null window. GUI thread.
class RichEditMessageWindow final : public snapin::RichEditWindow {
public:
    explicit RichEditMessageWindow(RichEditControl *control);

    std::intptr_t sendMessage(std::uint32_t msg, std::uintptr_t wParam,
                              std::intptr_t lParam) noexcept override;

private:
    QPointer<RichEditControl> m_control;
};

} // namespace quorvane
