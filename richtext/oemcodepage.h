// MS-DOS text: code page 437 (the OEM page) to and from Windows-1252 (the ANSI page).
#pragma once

#include <cstddef>
#include <cstdint>

namespace qel::rt {

// The character of an OEM byte (code page 437); bytes below 80 are ASCII.
char32_t oemCharacter(std::uint8_t byte);

// Translates `count` bytes in place between the two pages. A character the other page lacks
// takes its closest look-alike there ("-" for a box-drawing line, "a" for alpha), or "?" when it
// has none, so a few bytes do not survive a round trip; ASCII is left as it is.
void oemToAnsi(char *bytes, std::size_t count);
void ansiToOem(char *bytes, std::size_t count);

} // namespace qel::rt
