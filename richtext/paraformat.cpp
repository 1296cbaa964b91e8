// The paragraph format record.
#include "paraformat.h"

#include <algorithm>

namespace qel::rt {

// Keeps the tab list of a paragraph record within its fixed array, compares records and builds the
// fully valid default one.
bool PARAFORMAT::addTab(std::int32_t position)
{
    if (cTabCount < 0 || cTabCount >= MAX_TAB_STOPS)
        return false;
    rgxTabs[cTabCount++] = position;
    return true;
}

bool PARAFORMAT::operator==(const PARAFORMAT &other) const
{
    // The count is a public member, so it is clamped before it is used as an array length; the raw
    // counts still have to be equal.
    const int tabs = std::clamp<int>(cTabCount, 0, MAX_TAB_STOPS);
    return cbSize == other.cbSize && dwMask == other.dwMask && wNumbering == other.wNumbering
        && wReserved == other.wReserved && dxStartIndent == other.dxStartIndent
        && dxRightIndent == other.dxRightIndent && dxOffset == other.dxOffset
        && wAlignment == other.wAlignment && cTabCount == other.cTabCount
        && std::equal(rgxTabs, rgxTabs + tabs, other.rgxTabs);
}

PARAFORMAT makeParaFormat()
{
    PARAFORMAT format;
    format.dwMask = kParaMaskAll;
    return format;
}

} // namespace qel::rt
