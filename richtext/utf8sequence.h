// Decoding of one UTF-8 sequence, strict as the Unicode standard defines well-formed UTF-8.
#pragma once

#include <cstddef>

namespace qel::rt {

// Decodes the sequence at `p` (`n` bytes available, n > 0). Returns its length and sets `cp`;
// 0 when the bytes are a valid but incomplete start; -1 when the first byte cannot start a
// valid sequence here (overlong forms, surrogates and values above U+10FFFF included).
int decodeUtf8Sequence(const unsigned char *p, std::size_t n, char32_t &cp);

} // namespace qel::rt
