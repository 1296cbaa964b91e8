// Remove Repeats' walk over the control's words.
#include "grenwick/repeatscan.h"

#include <algorithm>
#include <cstdint>
#include <cstring>

namespace quorvane::grenwick {

using namespace snapin;

namespace {

// The walk's buffers: the word just read and the one before it, each with its NUL.
constexpr std::intptr_t kCurrentSize = 200;
constexpr std::intptr_t kPreviousSize = 100;

char asciiLower(char c)
{
    return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c;
}

bool sameWord(std::string_view a, std::string_view b)
{
    return a.size() == b.size()
        && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) { return asciiLower(x) == asciiLower(y); });
}

std::intptr_t wordBreak(RichEditWindow *window, std::uintptr_t code, std::intptr_t position)
{
    return sendMessage(window, EM_FINDWORDBREAK, code, position);
}

// Reads [start, end) into `buffer` of `size` bytes; the range is cut to fit with its NUL.
std::string_view readRange(RichEditWindow *window, std::intptr_t start, std::intptr_t end, char *buffer,
                           std::intptr_t size)
{
    end = std::min(end, start + size - 1);
    TEXTRANGE range{{std::int32_t(start), std::int32_t(end)}, buffer};
    const std::intptr_t copied = sendMessage(window, EM_GETTEXTRANGE, 0, reinterpret_cast<std::intptr_t>(&range));
    return std::string_view(buffer, std::size_t(std::clamp<std::intptr_t>(copied, 0, end - start)));
}

} // namespace

void removeRepeats(RichEditWindow *window, RepeatQuestions &questions)
{
    char previous[kPreviousSize] = {};
    std::size_t previousLength = 0;
    char current[kCurrentSize];
    bool found = false;
    // The walk starts at the first word, also behind blanks or empty paragraphs at the start.
    std::intptr_t start = wordBreak(window, WB_RIGHTBREAK, 0) > 0 ? 0 : wordBreak(window, WB_RIGHT, 0);
    for (;;) {
        const std::intptr_t end = std::min(wordBreak(window, WB_MOVEWORDRIGHT, start),
                                           wordBreak(window, WB_RIGHTBREAK, start));
        if (end <= start)
            break;
        // Where the walk goes on; it never goes back unless a deletion shortened the text.
        std::intptr_t resume = end;
        if (end - start >= kPreviousSize) {
            // A word the buffers cannot hold is compared with nothing, nor is the word after it.
            previousLength = 0;
        } else {
            const std::string_view word = readRange(window, start, end, current, kCurrentSize);
            const std::string_view before(previous, previousLength);
            if (previousLength == 0 || !sameWord(word, before)) {
                std::memcpy(previous, word.data(), word.size());
                previousLength = word.size();
            } else {
                found = true;
                sendMessage(window, EM_SETSEL, std::uintptr_t(start), end);
                if (questions.askDelete(before)) {
                    const std::intptr_t length = sendMessage(window, WM_GETTEXTLENGTH, 0, 0);
                    sendMessage(window, EM_SETSEL, std::uintptr_t(start - 1), end);
                    sendMessage(window, EM_REPLACESEL, 1, reinterpret_cast<std::intptr_t>(""));
                    if (sendMessage(window, WM_GETTEXTLENGTH, 0, 0) < length)
                        resume = start - 1;
                }
            }
        }
        const std::intptr_t next = wordBreak(window, WB_RIGHT, resume);
        if (next <= resume)
            break;
        start = next;
    }
    sendMessage(window, EM_SETSEL, std::uintptr_t(-1), 0);
    if (!found)
        questions.reportNoneFound();
}

} // namespace quorvane::grenwick
