// The Unicode character of a byte that is not a Vietnamese letter: its Windows-1252 reading.
#pragma once

#include <cstdint>
#include <optional>

namespace qel::rt {

// The Windows-1252 character of `byte`, read through the rich-text library's Windows-1252
// face. Bytes that face reads as private-use stand-ins (the five holes 81, 8D, 8F, 90, 9D and
// the control codes) become the control character of the same value, so that every byte has
// one character of its own and UTF-8 written by qelconv reads back to the same byte.
char32_t byteCharacter(std::uint8_t byte);

// The byte whose byteCharacter() is `ch` (01-FF), or nothing when no byte reads as `ch`.
std::optional<std::uint8_t> characterByte(char32_t ch);

} // namespace qel::rt
