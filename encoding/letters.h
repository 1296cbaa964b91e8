// The 134 Vietnamese letters and each encoding's bytes for them: the one letter table.
#pragma once

#include "vietencoding.h"

#include <cstdint>
#include <string_view>

namespace qel {

inline constexpr int kLetterCount = 134;
inline constexpr int kNoLetter = -1;

// Index of the first (lowest) letter whose code in the one-byte encoding `enc` is `byte`,
// or kNoLetter; byte 00 is never a letter.
int findLetter(VietEncoding enc, std::uint8_t byte);

// Byte of letter `index` in the one-byte encoding `enc`.
std::uint8_t letterCode(VietEncoding enc, int index);

// Byte string (one to three bytes) of letter `index` in VNI-WINDOWS or VIQR.
std::string_view letterString(VietEncoding enc, int index);

// Unicode code point of letter `index`.
char32_t letterCodePoint(int index);

// Index of the letter with code point `cp` (precomposed form), or kNoLetter.
int findLetterByCodePoint(char32_t cp);

} // namespace qel
