// GUIDs to and from their text form.
#include "platform/com/guidtext.h"

#include "richtext/rtfscanner.h"

#include <cstdio>

namespace quorvane::com {
namespace {

// The length of "{XXXXXXXX-XXXX-XXXX-XXXX-XXXXXXXXXXXX}" and where its dashes are.
constexpr std::size_t kTextLength = 38;
// Indexes count the opening brace as 0: eight digits fill 1 to 8, so the first dash is at 9.
constexpr std::size_t kDashes[] = {9, 14, 19, 24};

} // namespace

std::string guidText(const GUID &guid)
{
    char text[kTextLength + 1];
    // The first two bytes of Data4 form the fourth group and the other six the last, so Data4 is
    // printed byte by byte.
    std::snprintf(text, sizeof text, "{%08X-%04X-%04X-%02X%02X-%02X%02X%02X%02X%02X%02X}",
                  unsigned(guid.Data1), unsigned(guid.Data2), unsigned(guid.Data3),
                  guid.Data4[0], guid.Data4[1], guid.Data4[2], guid.Data4[3], guid.Data4[4],
                  guid.Data4[5], guid.Data4[6], guid.Data4[7]);
    return text;
}

std::optional<GUID> parseGuid(std::string_view text)
{
    // Checking the length first makes front(), back() and every index below valid.
    if (text.size() != kTextLength || text.front() != '{' || text.back() != '}')
        return std::nullopt;
    std::uint8_t bytes[16];
    std::size_t count = 0;
    // Runs over indexes 1 to 36, between the braces. Outside the dashes it takes two digits at a
    // time, so the 32 digits fill exactly the 16 bytes.
    for (std::size_t i = 1; i + 1 < kTextLength; ++i) {
        bool dash = false;
        for (std::size_t at : kDashes)
            dash = dash || at == i;
        if (dash) {
            if (text[i] != '-')
                return std::nullopt;
            continue;
        }
        const int high = qel::rt::hexDigitValue(text[i]);
        const int low = qel::rt::hexDigitValue(text[i + 1]);
        if (high < 0 || low < 0)
            return std::nullopt;
        // The first digit is the high half: "6A" gives 6 << 4 | 10, which is 0x6A.
        bytes[count++] = std::uint8_t(high << 4 | low);
        ++i;
    }
    GUID guid{};
    // The text has the most significant byte first. Building the numbers by shifts gives the same
    // value whatever the machine's byte order.
    guid.Data1 = std::uint32_t(bytes[0]) << 24 | std::uint32_t(bytes[1]) << 16
        | std::uint32_t(bytes[2]) << 8 | bytes[3];
    guid.Data2 = std::uint16_t(bytes[4] << 8 | bytes[5]);
    guid.Data3 = std::uint16_t(bytes[6] << 8 | bytes[7]);
    for (std::size_t i = 0; i < 8; ++i)
        guid.Data4[i] = bytes[8 + i];
    return guid;
}

} // namespace quorvane::com
