// Face encodings: lossless bytes, Vietnamese letters as themselves, private-use stand-ins.
#include "richtext/faceencoding.h"

#include <gtest/gtest.h>

#include <string>

namespace qel::rt {
namespace {

// Every face the program knows, in both spellings the names arrive in.
const char *const kFaces[] = {
    "QEL Helv", "Sans Serif KESTRA", "Sans Serif KESTRA 1.0", "VNTime", ".VnTime", ".VNTime",
    "UHo\xE0i 1.1", "U Ho\xE0i 1.1", "UHo\xC3\xA0i 1.1", "Times New Roman", "Courier New", "",
};

TEST(FaceEncoding, EveryByteRoundTripsInEveryFace)
{
    for (const char *name : kFaces) {
        const FaceEncoding &face = FaceEncoding::forFace(name);
        // Zero is left out; the round trip is checked for 1 to 255 only.
        for (int byte = 1; byte < 256; ++byte) {
            const char32_t ch = face.decode(std::uint8_t(byte));
            const std::optional<std::uint8_t> back = face.encode(ch);
            // Must be an ASSERT, since the next line dereferences the optional.
            ASSERT_TRUE(back.has_value()) << name << " byte " << byte;
            EXPECT_EQ(*back, byte) << name << " byte " << byte;
        }
    }
}

struct FaceNameCase {
    // Becomes the test's name, so it must be unique and use only letters, digits and underscores.
    const char *label;
    // Raw bytes: the same face may arrive with its accented letter as the single byte E0 or as the
    // UTF-8 pair C3 A0.
    std::string name;
    VietEncoding expected;
};

// GoogleTest finds this by argument type and prints the label in its messages, in place of a dump
// of the struct.
void PrintTo(const FaceNameCase &c, std::ostream *os)
{
    *os << c.label;
}

class FaceNames : public testing::TestWithParam<FaceNameCase> {};

TEST_P(FaceNames, ChooseTheEncoding)
{
    EXPECT_EQ(FaceEncoding::forFace(GetParam().name).encoding(), GetParam().expected);
}

// Case does not matter in "qel helv", but the leading dot does: VNTime and .VNTime choose
// different encodings. The whole name has to match, so "QEL Helv Bold" is not taken for "QEL
// Helv".
INSTANTIATE_TEST_SUITE_P(
    Faces, FaceNames,
    testing::Values(FaceNameCase{"qelwin_helv", "QEL Helv", ENC_QELWIN},
                    FaceNameCase{"qelwin_kestra", "Sans Serif KESTRA", ENC_QELWIN},
                    FaceNameCase{"qelwin_kestra10", "Sans Serif KESTRA 1.0", ENC_QELWIN},
                    FaceNameCase{"qelwin_lowercase", "qel helv", ENC_QELWIN},
                    FaceNameCase{"vnuwin_vntime", "VNTime", ENC_VNUWIN},
                    FaceNameCase{"tcvn_vntime", ".VnTime", ENC_TCVN},
                    FaceNameCase{"tcvn_capitals", ".VNTime", ENC_TCVN},
                    FaceNameCase{"viscii_ansi", "UHo\xE0i 1.1", ENC_VISCII},
                    FaceNameCase{"viscii_utf8", "UHo\xC3\xA0i 1.1", ENC_VISCII},
                    FaceNameCase{"viscii_spaced_ansi", "U Ho\xE0i 1.1", ENC_VISCII},
                    FaceNameCase{"viscii_spaced_utf8", "U Ho\xC3\xA0i 1.1", ENC_VISCII},
                    FaceNameCase{"nonviet_times", "Times New Roman", ENC_NONVIET},
                    FaceNameCase{"nonviet_prefix", "QEL Helv Bold", ENC_NONVIET},
                    FaceNameCase{"nonviet_empty", "", ENC_NONVIET}),
    [](const auto &info) { return std::string(info.param.label); });

struct DecodeCase {
    const char *label;
    const char *face;
    std::string bytes;
    std::u32string expected; // written by hand from the letter charts, not from the table
};

void PrintTo(const DecodeCase &c, std::ostream *os)
{
    *os << c.label;
}

class FaceDecoding : public testing::TestWithParam<DecodeCase> {};

// Each row is checked both ways, so its characters must encode back to exactly the same bytes.
TEST_P(FaceDecoding, GivesTheCharacters)
{
    const DecodeCase &c = GetParam();
    const FaceEncoding &face = FaceEncoding::forFace(c.face);
    EXPECT_EQ(face.decode(c.bytes), c.expected);
    EXPECT_EQ(face.encode(c.expected), c.bytes);
}

INSTANTIATE_TEST_SUITE_P(
    Faces, FaceDecoding,
    testing::Values(
        DecodeCase{"qelwin_letters", "QEL Helv", "\x02\xC7\xF1\x89\x8C\xDC\x1D", U"\u1EA0\u0111\u0110\u1EBF\u1EC7\u01B0\u1EEE"},
        DecodeCase{"qelwin_word", "QEL Helv", "Ti\x89ng Vi\x8Ct", U"Ti\u1EBFng Vi\u1EC7t"},
        DecodeCase{"qelwin_controls", "QEL Helv", "\x01\x09\x0A\x0B\x0D\x7F", U"\uF701\t\n\uF70B\r\uF77F"},
        DecodeCase{"vnuwin_letters", "VNTime", "\xAC\x87\xBD\xC6\xCE\xF5\x80", U"\u00E3\u0110\u0111\u1EBF\u1EC7\u01B0\u00C1"},
        DecodeCase{"vnuwin_ansi_letter_elsewhere", "VNTime", "\xC3\xC4", U"\uF7C3\u00C4"},
        DecodeCase{"tcvn_letters", ".VnTime", "\x01\xAE\xA7\xD5\xD6\xAD\x17", U"\u00DA\u0111\u0110\u1EBF\u1EC7\u01B0\u1EF4"},
        DecodeCase{"viscii_letters", "UHo\xE0i 1.1", "\x02\xF0\xD0\xAA\xAE\xDF\x1E", U"\u1EB2\u0111\u0110\u1EBF\u1EC7\u01B0\u1EF4"},
        DecodeCase{"nonviet_cp1252", "Times New Roman", "\xE1\x80\x93\x9F", U"\u00E1\u20AC\u201C\u0178"},
        DecodeCase{"nonviet_holes", "Arial", "\x81\x8D\x8F\x90\x9D", U"\uF781\uF78D\uF78F\uF790\uF79D"}),
    [](const auto &info) { return std::string(info.param.label); });

// The one direction that loses something: the capital encodes to AC, but AC decodes to the small
// letter, so a typed capital reads back as small.
TEST(FaceEncoding, SharedCapitalOfVnuWindowsEncodesToItsByte)
{
    const FaceEncoding &face = FaceEncoding::forFace("VNTime");
    EXPECT_EQ(face.encode(U'\u00C3'), std::optional<std::uint8_t>(0xAC)); // Ã shares AC with ã
    EXPECT_EQ(face.decode(0xAC), U'\u00E3');
}

TEST(FaceEncoding, CharactersOutsideTheFaceBecomeReplacement)
{
    // One question mark per missing character, so the byte count still equals the character count:
    // six in, six out.
    EXPECT_EQ(FaceEncoding::forFace("Times New Roman").encode(U"Vi\u1EC7t \u0111"), "Vi?t ?");
    EXPECT_EQ(FaceEncoding::forFace("QEL Helv").encode(U"\u00C4\u20AC"), "??"); // bytes taken by letters
    // The single-character form reports failure with an empty optional; only the string form
    // substitutes a question mark.
    EXPECT_FALSE(FaceEncoding::forFace("QEL Helv").encode(U'\U0001F600').has_value());
}

} // namespace
} // namespace qel::rt
