// The rich-edit control as the message-driven text window a plug-in receives.
#include "richeditmessagewindow.h"

#include "richeditcontrol.h"

#include <algorithm>
#include <cstring>
#include <string_view>

namespace quorvane {

using namespace snapin;

// Turns numbered messages with untyped arguments into calls on the control, and packs the results
// into integers or into structures that the caller supplies. The control is held through a
// QPointer, which becomes null when it is destroyed, so each message checks it before use.
RichEditMessageWindow::RichEditMessageWindow(RichEditControl *control) : m_control(control)
{
}

std::intptr_t RichEditMessageWindow::sendMessage(std::uint32_t msg, std::uintptr_t wParam,
                                                 std::intptr_t lParam) noexcept
{
    RichEditControl *control = m_control.data();
    if (!control)
        return 0;
    switch (msg) {
    case WM_GETTEXTLENGTH:
        return control->textLength();
    case EM_GETSEL: {
        const int start = control->selectionStart();
        const int end = control->selectionEnd();
        if (auto *out = reinterpret_cast<std::int32_t *>(wParam))
            *out = start;
        if (auto *out = reinterpret_cast<std::int32_t *>(lParam))
            *out = end;
        // Both positions packed in one word, or -1 when either does not fit 16 bits.
        return end > 0xFFFF ? -1 : std::intptr_t(start | (end << 16));
    }
    case EM_SETSEL:
        // Going through the signed type keeps a start of -1 as -1, which removes the selection.
        control->setSelection(int(std::intptr_t(wParam)), int(lParam));
        return 0;
    case EM_REPLACESEL: {
        const char *text = reinterpret_cast<const char *>(lParam);
        // The text ends at its first zero byte. A null pointer counts as empty text, so the
        // selection is deleted.
        control->replaceSelection(text ? std::string_view(text) : std::string_view(), wParam != 0);
        return 0;
    }
    case EM_GETTEXTRANGE: {
        auto *range = reinterpret_cast<TEXTRANGE *>(lParam);
        if (!range || !range->lpstrText)
            return 0;
        const int length = control->textLength();
        const int start = std::clamp(range->chrg.cpMin, 0, length);
        // A negative end means the end of the text. With 10 bytes, cpMin 4 and cpMax -1, bytes 4
        // to 9 are copied and 6 is returned; the caller's buffer needs 7 bytes, counting the
        // closing zero.
        const int end = range->chrg.cpMax < 0 ? length : std::clamp(range->chrg.cpMax, start, length);
        const QByteArray bytes = control->textRange(start, end);
        std::memcpy(range->lpstrText, bytes.constData(), std::size_t(bytes.size()));
        range->lpstrText[bytes.size()] = '\0';
        return bytes.size();
    }
    case EM_GETCHARFORMAT: {
        auto *format = reinterpret_cast<CHARFORMAT *>(lParam);
        // The caller must fill in cbSize beforehand; a record of another size is left untouched.
        if (wParam != SCF_SELECTION || !format || format->cbSize != sizeof(CHARFORMAT))
            return 0;
        *format = control->selectionCharFormat();
        return std::intptr_t(format->dwMask);
    }
    case EM_FINDWORDBREAK:
        // Only the listed codes are cast to WordBreak, so other values never reach the control.
        switch (wParam) {
        case WB_LEFT:
        case WB_RIGHT:
        case WB_MOVEWORDRIGHT:
        case WB_RIGHTBREAK:
            return control->findWordBreak(WordBreak(wParam), int(lParam));
        default:
            return 0;
        }
    default:
        return 0;
    }
}

} // namespace quorvane
