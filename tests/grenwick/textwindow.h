// A rich-edit window over a byte string with the control's word breaks: the tools' logic tested
// without Qt, and with a record of how far each text range a tool asked for reached.
#pragma once

#include "platform/richeditwordbreak.h"
#include "snapin/richeditmessages.h"

#include <algorithm>
#include <cstring>
#include <string>

namespace quorvane::test {

// Answers a handful of rich-edit messages from a plain byte string. Everything a tool does passes
// through sendMessage, which keeps 0 <= start <= end <= text size, so the selection can index the
// string directly. The last two fields record what the caller asked for, to be read by a test
// afterwards.
class TextWindow final : public snapin::RichEditWindow {
public:
    // The parameter hides the member and is already moved from when the body runs, hence
    // this->text. The caret starts behind the last byte.
    explicit TextWindow(std::string text) : text(std::move(text)) { start = end = int(this->text.size()); }

    std::intptr_t sendMessage(std::uint32_t msg, std::uintptr_t wParam, std::intptr_t lParam) noexcept override
    {
        using namespace snapin;
        const int length = int(text.size());
        switch (msg) {
        case WM_GETTEXTLENGTH:
            return length;
        case EM_GETSEL:
            if (auto *out = reinterpret_cast<std::int32_t *>(lParam))
                *out = end;
            return 0;
        case EM_SETSEL:
            if (std::intptr_t(wParam) < 0) {
                start = end;
            } else {
                start = std::clamp(int(std::intptr_t(wParam)), 0, length);
                // A negative lParam means the end of the text, so (0, -1) selects everything; an
                // end before the start collapses onto it, (5, 2) giving 5..5.
                end = std::clamp(lParam < 0 ? length : int(lParam), start, length);
            }
            return 0;
        case EM_REPLACESEL:
            text.replace(std::size_t(start), std::size_t(end - start), reinterpret_cast<const char *>(lParam));
            start = end = start + int(std::strlen(reinterpret_cast<const char *>(lParam)));
            ++replacements;
            return 0;
        case EM_GETTEXTRANGE: {
            auto *range = reinterpret_cast<TEXTRANGE *>(lParam);
            const int from = std::clamp(range->chrg.cpMin, 0, length);
            const int to = std::clamp(range->chrg.cpMax < 0 ? length : range->chrg.cpMax, from, length);
            // Measured after clamping: 0..1000 of a nine-byte text records 9. The caller's buffer
            // needs one byte more for the terminator.
            longestRange = std::max(longestRange, to - from);
            std::memcpy(range->lpstrText, text.data() + from, std::size_t(to - from));
            range->lpstrText[to - from] = '\0';
            return to - from;
        }
        case EM_FINDWORDBREAK:
            return findWordBreak(WordBreak(wParam), int(lParam), length, [this](int i) {
                return std::strchr(" \t\n\v\f\r", text[std::size_t(i)]) != nullptr;
            });
        default:
            return 0;
        }
    }

    std::string text;
    int start;
    int end;
    int longestRange = 0;
    int replacements = 0;
};

} // namespace quorvane::test
