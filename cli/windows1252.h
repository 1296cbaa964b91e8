// The Windows-1252 code page, the reading of every byte that is not a Vietnamese letter.
#pragma once

#include <cstdint>

namespace qelconv {

// The character of `byte` in Windows-1252. The five bytes that code page leaves undefined
// (81, 8D, 8F, 90, 9D) map to the C1 control of the same value, so that every byte has one.
char32_t windows1252ToUnicode(std::uint8_t byte);

} // namespace qelconv
