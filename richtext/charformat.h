// The character format record of a run: face, size, effects, colour and offset, with mask bits.
#pragma once

#include <cstdint>
#include <string_view>

namespace qel::rt {

// Mask bits: which members of a CHARFORMAT are valid.
inline constexpr std::uint32_t CFM_BOLD = 0x00000001;
inline constexpr std::uint32_t CFM_ITALIC = 0x00000002;
inline constexpr std::uint32_t CFM_UNDERLINE = 0x00000004;
inline constexpr std::uint32_t CFM_STRIKEOUT = 0x00000008;
inline constexpr std::uint32_t CFM_PROTECTED = 0x00000010;
inline constexpr std::uint32_t CFM_CHARSET = 0x08000000;
inline constexpr std::uint32_t CFM_OFFSET = 0x10000000;
inline constexpr std::uint32_t CFM_FACE = 0x20000000;
inline constexpr std::uint32_t CFM_COLOR = 0x40000000;
inline constexpr std::uint32_t CFM_SIZE = 0x80000000;

// Every property a run of the model carries.
inline constexpr std::uint32_t kCharMaskAll = CFM_BOLD | CFM_ITALIC | CFM_UNDERLINE | CFM_STRIKEOUT
    | CFM_PROTECTED | CFM_CHARSET | CFM_OFFSET | CFM_FACE | CFM_COLOR | CFM_SIZE;

// Effect bits.
inline constexpr std::uint32_t CFE_BOLD = 0x00000001;
inline constexpr std::uint32_t CFE_ITALIC = 0x00000002;
inline constexpr std::uint32_t CFE_UNDERLINE = 0x00000004;
inline constexpr std::uint32_t CFE_STRIKEOUT = 0x00000008;
inline constexpr std::uint32_t CFE_PROTECTED = 0x00000010;
inline constexpr std::uint32_t CFE_AUTOCOLOR = 0x40000000;

inline constexpr std::size_t kFaceNameSize = 32; // 31 characters and the terminating zero

// Pitch and family byte: pitch in the low two bits, family in the high nibble.
inline constexpr std::uint8_t FF_DONTCARE = 0x00;
inline constexpr std::uint8_t FF_ROMAN = 0x10;
inline constexpr std::uint8_t FF_SWISS = 0x20;
inline constexpr std::uint8_t FF_MODERN = 0x30;
inline constexpr std::uint8_t FF_SCRIPT = 0x40;
inline constexpr std::uint8_t FF_DECORATIVE = 0x50;

// Character set and pitch values of the record.
inline constexpr std::uint8_t DEFAULT_CHARSET = 1;
inline constexpr std::uint8_t VARIABLE_PITCH = 2;

// The 60-byte record the control, the format bar and plug-ins exchange. The face name is an
// 8-bit (Windows-1252) string; colours are 0x00BBGGRR; heights and offsets are twips.
struct CHARFORMAT {
    std::uint32_t cbSize = sizeof(CHARFORMAT);
    std::uint32_t dwMask = 0;
    std::uint32_t dwEffects = 0;
    std::int32_t yHeight = 0;
    std::int32_t yOffset = 0; // positive raises the text (superscript)
    std::uint32_t crTextColor = 0;
    std::uint8_t bCharSet = 0;
    std::uint8_t bPitchAndFamily = 0;
    char szFaceName[kFaceNameSize] = {};

    std::string_view faceName() const;
    // Copies at most 31 bytes of `name`, stopping at a zero byte.
    void setFaceName(std::string_view name);

    bool operator==(const CHARFORMAT &other) const;
};

static_assert(sizeof(CHARFORMAT) == 60, "CHARFORMAT is exchanged as a 60-byte record");

// The format of a run: every property valid, automatic colour, the given face and height.
CHARFORMAT makeCharFormat(std::string_view face, std::int32_t heightTwips);

} // namespace qel::rt
