// Lookup tables derived from the letter table, shared by the converter and the readers.
#pragma once

#include "encoding/letters.h"

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace qel {

// QEL-WINDOWS, QEL-DOS, VNI-DOS, VNU-DOS, VNU-WINDOWS, VISCII, TCVN-1: catalogue positions 0-6.
inline constexpr int kOneByteEncodingCount = 7;
inline constexpr int kToneCount = 5;
inline constexpr int kVniBaseCount = 14;

// Key of a VIQR letter: base byte, modifier slot (none, caret, breve, horn), tone slot (none,
// then the five tones in order).
constexpr int viqrKey(std::uint8_t base, int modifierSlot, int toneSlot)
{
    return (base * 4 + modifierSlot) * (kToneCount + 1) + toneSlot;
}

struct LetterTables {
    std::array<std::array<std::uint8_t, kLetterCount>, kOneByteEncodingCount> oneByte;
    // Lowest letter index for each byte, or kNoLetter; byte 00 is never a letter.
    std::array<std::array<std::int16_t, 256>, kOneByteEncodingCount> oneByteReverse;

    std::array<std::string_view, kLetterCount> vniWindows;
    std::array<std::int16_t, 256> vniSingle;          // one-byte VNI-WINDOWS letters
    std::array<std::int8_t, 256> vniBaseSlot;         // row of vniPair for a base byte, or -1
    std::array<std::array<std::int16_t, 256>, kVniBaseCount> vniPair; // base, mark byte

    std::array<std::string, kLetterCount> viqr;
    std::array<std::int16_t, 256 * 4 * (kToneCount + 1)> viqrLetter; // by viqrKey
    // The 24 vowels without tone that the VIQR writer protects: ASCII and QEL-WINDOWS bytes.
    std::array<bool, 256> toneless;
};

// Built from the letter table on first use; constant afterwards.
const LetterTables &letterTables();

} // namespace qel
