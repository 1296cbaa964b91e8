// The automatic replacement of a listed word as it is ended.
#include "grenwick/autoreplacement.h"

#include <algorithm>
#include <cstdint>
#include <cstring>

namespace quorvane::grenwick {

using namespace snapin;

namespace {

constexpr std::intptr_t kBufferSize = 200;

// ASCII white space (09 to 0D, 20) and punctuation end a word; letters, digits and 80 to FF do not.
bool endsWord(unsigned char c)
{
    return (c >= 0x09 && c <= 0x0D) || (c >= 0x20 && c <= 0x2F) || (c >= 0x3A && c <= 0x40)
        || (c >= 0x5B && c <= 0x60) || (c >= 0x7B && c <= 0x7E);
}

} // namespace

bool replaceBeforeCaret(RichEditWindow *window, const ReplacementList &list)
{
    std::int32_t end = 0;
    sendMessage(window, EM_GETSEL, 0, reinterpret_cast<std::intptr_t>(&end));
    const std::intptr_t start = sendMessage(window, EM_FINDWORDBREAK, WB_LEFT, end);
    if (start < 0 || start >= end || end - start >= kBufferSize)
        return false;
    char text[kBufferSize];
    TEXTRANGE range{{std::int32_t(start), end}, text};
    const std::intptr_t copied = std::clamp<std::intptr_t>(
        sendMessage(window, EM_GETTEXTRANGE, 0, reinterpret_cast<std::intptr_t>(&range)), 0, end - start);
    if (copied == 0 || !endsWord(static_cast<unsigned char>(text[copied - 1])))
        return false;
    const std::string_view word(text, std::size_t(copied - 1));
    const std::string *replacement = list.find(word);
    if (!replacement)
        return false;
    sendMessage(window, EM_SETSEL, std::uintptr_t(start), end - 1);
    sendMessage(window, EM_REPLACESEL, 1, reinterpret_cast<std::intptr_t>(replacement->c_str()));
    // The caret goes back behind the character that ended the word.
    const std::intptr_t caret = end + std::intptr_t(std::strlen(replacement->c_str())) - std::intptr_t(word.size());
    sendMessage(window, EM_SETSEL, std::uintptr_t(caret), caret);
    return true;
}

} // namespace quorvane::grenwick
