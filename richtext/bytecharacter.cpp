// The Unicode character of a byte that is not a Vietnamese letter.
#include "richtext/bytecharacter.h"

#include "richtext/faceencoding.h"

#include <algorithm>
#include <array>
#include <utility>

namespace qel::rt {

char32_t byteCharacter(std::uint8_t byte)
{
    const char32_t ch = FaceEncoding::windows1252().decode(byte);
    return ch >= kPrivateUseBase && ch < kPrivateUseBase + 0x100
        ? ch - kPrivateUseBase
        : ch;
}

std::optional<std::uint8_t> characterByte(char32_t ch)
{
    using Entry = std::pair<char32_t, std::uint8_t>;
    static const std::array<Entry, 255> table = [] {
        std::array<Entry, 255> entries{};
        for (int byte = 1; byte < 256; ++byte)
            entries[std::size_t(byte - 1)] = {byteCharacter(std::uint8_t(byte)), std::uint8_t(byte)};
        std::sort(entries.begin(), entries.end());
        return entries;
    }();
    const auto found = std::lower_bound(table.begin(), table.end(), Entry{ch, 0});
    if (found == table.end() || found->first != ch)
        return std::nullopt;
    return found->second;
}

} // namespace qel::rt
