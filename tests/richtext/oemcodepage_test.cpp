// MS-DOS text: code page 437 read into the ANSI page and written back.
#include "richtext/oemcodepage.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace qel::rt {
namespace {

// One byte of code page 437 and the ANSI byte expected for it. The label becomes part of the
// test's name, so it must be unique and made of letters, digits and underscores.
struct OemByte {
    const char *label;
    std::uint8_t oem;
    std::uint8_t ansi;
};

// GoogleTest finds this overload through the argument's namespace and prints the label instead of
// the struct's raw bytes.
void PrintTo(const OemByte &c, std::ostream *os)
{
    *os << c.label;
}

class OemToAnsi : public testing::TestWithParam<OemByte> {};

TEST_P(OemToAnsi, TakesTheAnsiCharacterOrItsLookAlike)
{
    // The conversion works in place and gives one byte for one byte, so the result is read from
    // the same variable.
    char byte = char(GetParam().oem);
    oemToAnsi(&byte, 1);
    EXPECT_EQ(std::uint8_t(byte), GetParam().ansi);
}

INSTANTIATE_TEST_SUITE_P(CodePage437, OemToAnsi,
                         testing::Values(OemByte{"u_umlaut", 0x81, 0xFC},
                                         OemByte{"c_cedilla", 0x80, 0xC7},
                                         OemByte{"sharp_s", 0xE1, 0xDF},
                                         OemByte{"florin", 0x9F, 0x83},
                                         OemByte{"no_break_space", 0xFF, 0xA0},
                                         OemByte{"ascii", 'A', 'A'},
                                         OemByte{"line", 0xC4, '-'},
                                         OemByte{"vertical", 0xB3, '|'},
                                         OemByte{"corner", 0xDA, '+'},
                                         OemByte{"alpha", 0xE0, 'a'},
                                         OemByte{"bullet_operator", 0xF9, 0x95},
                                         OemByte{"peseta", 0x9E, 'P'},
                                         OemByte{"shade", 0xB0, '?'},
                                         OemByte{"double_line", 0xCD, '?'}),
                         [](const auto &info) { return std::string(info.param.label); });

TEST(OemCodePage, AnsiBytesTakeTheirOemCharacterOrLookAlike)
{
    // Three letters have OEM positions of their own; the euro sign 0x80 falls back to E, the curly
    // quotes 0x93 and 0x94 to a straight quote, 0xC0 to a plain A, and 0x81 to a question mark.
    std::string text = "\xFC\xC7\xE9\x80\x93\x94\xC0\x81";
    ansiToOem(text.data(), text.size());
    // The literal is split after \x82 because E is a hex digit and would otherwise be read as part
    // of the escape.
    EXPECT_EQ(text, "\x81\x80\x82" "E\"\"A?");
}

// Every OEM byte survives a load and a save except those whose character the ANSI page lacks.
TEST(OemCodePage, OnlyCharactersMissingFromTheAnsiPageAreLostOnARoundTrip)
{
    // Bytes that become a look-alike count as lost too: 0xB3 turns into '|' on loading and is then
    // saved as '|', not as 0xB3.
    const std::set<int> lost = {
        0x9E, 0xA9, 0xB0, 0xB1, 0xB2, 0xB3, 0xB4, 0xB5, 0xB6, 0xB7, 0xB8, 0xB9, 0xBA, 0xBB, 0xBC,
        0xBD, 0xBE, 0xBF, 0xC0, 0xC1, 0xC2, 0xC3, 0xC4, 0xC5, 0xC6, 0xC7, 0xC8, 0xC9, 0xCA, 0xCB,
        0xCC, 0xCD, 0xCE, 0xCF, 0xD0, 0xD1, 0xD2, 0xD3, 0xD4, 0xD5, 0xD6, 0xD7, 0xD8, 0xD9, 0xDA,
        0xDB, 0xDC, 0xDD, 0xDE, 0xDF, 0xE0, 0xE2, 0xE3, 0xE4, 0xE5, 0xE7, 0xE8, 0xE9, 0xEA, 0xEB,
        0xEC, 0xED, 0xEE, 0xEF, 0xF0, 0xF2, 0xF3, 0xF4, 0xF5, 0xF7, 0xF9, 0xFB, 0xFC, 0xFE,
    };
    std::set<int> changed;
    // The counter is an int because an 8-bit one would wrap to 0 and never reach 256.
    for (int byte = 0; byte < 256; ++byte) {
        char c = char(byte);
        oemToAnsi(&c, 1);
        ansiToOem(&c, 1);
        if (std::uint8_t(c) != byte)
            changed.insert(byte);
    }
    // Comparing whole sets fails both when a further byte is lost and when a listed byte starts to
    // survive.
    EXPECT_EQ(changed, lost);
}

} // namespace
} // namespace qel::rt
