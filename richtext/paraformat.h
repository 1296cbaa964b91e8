// The paragraph format record: indents, alignment and tab stops, with mask bits.
#pragma once

#include <cstdint>

namespace qel::rt {

// Mask bits: which members of a PARAFORMAT are valid.
inline constexpr std::uint32_t PFM_STARTINDENT = 0x00000001;
inline constexpr std::uint32_t PFM_RIGHTINDENT = 0x00000002;
inline constexpr std::uint32_t PFM_OFFSET = 0x00000004;
inline constexpr std::uint32_t PFM_ALIGNMENT = 0x00000008;
inline constexpr std::uint32_t PFM_TABSTOPS = 0x00000010;
inline constexpr std::uint32_t PFM_NUMBERING = 0x00000020;
// dxStartIndent is relative to the current start indent instead of absolute.
inline constexpr std::uint32_t PFM_OFFSETINDENT = 0x80000000;

// Every property a paragraph of the model carries.
inline constexpr std::uint32_t kParaMaskAll
    = PFM_STARTINDENT | PFM_RIGHTINDENT | PFM_OFFSET | PFM_ALIGNMENT | PFM_TABSTOPS | PFM_NUMBERING;

inline constexpr std::uint16_t PFA_LEFT = 1;
inline constexpr std::uint16_t PFA_RIGHT = 2;
inline constexpr std::uint16_t PFA_CENTER = 3;

// wNumbering: the paragraph starts with a bullet.
inline constexpr std::uint16_t PFN_BULLET = 1;

inline constexpr int MAX_TAB_STOPS = 32;

// The 156-byte record. All lengths are twips: the first line starts at dxStartIndent, the
// following lines at dxStartIndent + dxOffset; dxRightIndent is measured from the right margin.
struct PARAFORMAT {
    std::uint32_t cbSize = sizeof(PARAFORMAT);
    std::uint32_t dwMask = 0;
    std::uint16_t wNumbering = 0;
    std::uint16_t wReserved = 0;
    std::int32_t dxStartIndent = 0;
    std::int32_t dxRightIndent = 0;
    std::int32_t dxOffset = 0;
    std::uint16_t wAlignment = PFA_LEFT;
    std::int16_t cTabCount = 0;
    std::int32_t rgxTabs[MAX_TAB_STOPS] = {};

    // Appends a tab stop; false when 32 are already set.
    bool addTab(std::int32_t position);

    // Compares every member, the tab stops only up to cTabCount.
    bool operator==(const PARAFORMAT &other) const;
};

static_assert(sizeof(PARAFORMAT) == 156, "PARAFORMAT is exchanged as a 156-byte record");

// The format of a paragraph of the model: every property valid, left aligned, no indents or tabs.
PARAFORMAT makeParaFormat();

} // namespace qel::rt
