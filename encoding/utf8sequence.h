// One UTF-8 sequence: decoding it, strict as the Unicode standard defines well-formed UTF-8, and
// writing it.
#pragma once

#include <cstddef>
#include <string>

namespace qel {

// Decodes the sequence at `p` (`n` bytes available, n > 0). Returns its length and sets `cp`;
// 0 when the bytes are a valid but incomplete start; -1 when the first byte cannot start a
// valid sequence here (overlong forms, surrogates and values above U+10FFFF included).
int decodeUtf8Sequence(const unsigned char *p, std::size_t n, char32_t &cp);

// Appends the UTF-8 sequence of `cp` (at most U+10FFFF) to `output`.
void appendUtf8Sequence(char32_t cp, std::string &output);

} // namespace qel
