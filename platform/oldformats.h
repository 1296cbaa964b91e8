// The old word-processor formats that converter modules read: the bytes their files begin with
// and the module of each. One table for the editor's type detection and for qelconv.
#pragma once

#include <array>
#include <string_view>

namespace quorvane {

inline constexpr const char *kWord6Converter = "MSWD6_32.WPC";
inline constexpr const char *kWriteConverter = "WRITE32.WPC";

struct OldFormat {
    std::string_view signature;
    const char *module; // the converter module's file name
    const char *name; // for messages
};

inline constexpr std::array<OldFormat, 3> kOldFormats = {{
    {std::string_view("\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1", 8), kWord6Converter, "Word 6"},
    {std::string_view("\x31\xBE", 2), kWriteConverter, "Write"},
    {std::string_view("\x32\xBE", 2), kWriteConverter, "Write"},
}};

// The old format whose signature `head` begins with; nullptr when none.
inline const OldFormat *oldFormatOf(std::string_view head)
{
    for (const OldFormat &format : kOldFormats) {
        if (head.starts_with(format.signature))
            return &format;
    }
    return nullptr;
}

} // namespace quorvane
