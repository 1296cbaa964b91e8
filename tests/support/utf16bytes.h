// UTF-16 text as the bytes of a file, with its byte-order mark; Qt-free, for every test folder.
#pragma once

#include <string>
#include <string_view>

namespace quorvane::test {

inline std::string utf16WithMark(std::u16string_view text, bool bigEndian)
{
    std::string bytes = bigEndian ? "\xFE\xFF" : "\xFF\xFE";
    for (const char16_t unit : text) {
        const char high = char(unit >> 8), low = char(unit & 0xFF);
        bytes += bigEndian ? high : low;
        bytes += bigEndian ? low : high;
    }
    return bytes;
}

} // namespace quorvane::test
