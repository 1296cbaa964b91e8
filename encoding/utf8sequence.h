// One UTF-8 sequence: decoding it, strict as the Unicode standard defines well-formed UTF-8, and
// writing it.
#pragma once

#include <cstddef>
#include <string>

namespace qel {

// Decodes the sequence at `p` (`n` bytes available, n > 0). Returns its length and sets `cp`;
// 0 when the bytes are a valid but incomplete start; -1 when the first byte cannot start a
// valid sequence here (overlong forms, surrogates and values above U+10FFFF included).
// Inline: the UTF-8 readers call it for every character.
inline int decodeUtf8Sequence(const unsigned char *p, std::size_t n, char32_t &cp)
{
    const unsigned char lead = p[0];
    if (lead < 0x80) {
        cp = lead;
        return 1;
    }
    const auto continuation = [](unsigned char c) { return (c & 0xC0) == 0x80; };
    if (lead >= 0xC2 && lead <= 0xDF) {
        if (n < 2)
            return 0;
        if (!continuation(p[1]))
            return -1;
        cp = char32_t(lead & 0x1F) << 6 | char32_t(p[1] & 0x3F);
        return 2;
    }
    // The second byte's range excludes overlong forms (E0, F0), surrogates (ED) and values
    // beyond U+10FFFF (F4).
    unsigned char low = 0x80, high = 0xBF;
    int length = 0;
    if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        low = lead == 0xE0 ? 0xA0 : 0x80;
        high = lead == 0xED ? 0x9F : 0xBF;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        low = lead == 0xF0 ? 0x90 : 0x80;
        high = lead == 0xF4 ? 0x8F : 0xBF;
    } else {
        return -1;
    }
    if (n < 2)
        return 0;
    if (p[1] < low || p[1] > high)
        return -1;
    if (n < 3)
        return 0;
    if (!continuation(p[2]))
        return -1;
    if (length == 3) {
        cp = char32_t(lead & 0x0F) << 12 | char32_t(p[1] & 0x3F) << 6 | char32_t(p[2] & 0x3F);
        return 3;
    }
    if (n < 4)
        return 0;
    if (!continuation(p[3]))
        return -1;
    cp = char32_t(lead & 0x07) << 18 | char32_t(p[1] & 0x3F) << 12 | char32_t(p[2] & 0x3F) << 6
        | char32_t(p[3] & 0x3F);
    return 4;
}

// Appends the UTF-8 sequence of `cp` (at most U+10FFFF) to `output`.
void appendUtf8Sequence(char32_t cp, std::string &output);

} // namespace qel
