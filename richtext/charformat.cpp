// The character format record of a run.
#include "charformat.h"

#include <algorithm>
#include <cstring>

namespace qel::rt {

// Reads, writes, compares and builds the character format record, treating its face name as a
// zero-terminated string of at most 31 bytes in a fixed array.
std::string_view CHARFORMAT::faceName() const
{
    return {szFaceName, ::strnlen(szFaceName, kFaceNameSize - 1)};
}

void CHARFORMAT::setFaceName(std::string_view name)
{
    // find() gives npos when there is no zero byte, so the minimum is then 31: a 40-byte name
    // keeps its first 31.
    name = name.substr(0, std::min(name.find('\0'), kFaceNameSize - 1));
    // Clearing the whole array terminates the name and leaves no bytes of a longer, earlier one.
    std::fill(std::begin(szFaceName), std::end(szFaceName), '\0');
    std::copy(name.begin(), name.end(), szFaceName);
}

bool CHARFORMAT::operator==(const CHARFORMAT &other) const
{
    return cbSize == other.cbSize && dwMask == other.dwMask && dwEffects == other.dwEffects
        && yHeight == other.yHeight && yOffset == other.yOffset
        && crTextColor == other.crTextColor && bCharSet == other.bCharSet
        && bPitchAndFamily == other.bPitchAndFamily && faceName() == other.faceName();
}

CHARFORMAT makeCharFormat(std::string_view face, std::int32_t heightTwips)
{
    CHARFORMAT format;
    format.dwMask = kCharMaskAll;
    format.dwEffects = CFE_AUTOCOLOR;
    format.yHeight = heightTwips;
    format.setFaceName(face);
    return format;
}

} // namespace qel::rt
