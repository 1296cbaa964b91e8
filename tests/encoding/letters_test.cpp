// The letter table checked against Unicode data, iconv and facts stated independently of it.
#include "testtext.h"

#include "encoding/letters.h"
#include "encoding/vietencoding.h"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <vector>

using namespace qel;
using qeltest::hex;

namespace {

// Checks the letter table from outside, so that a wrong entry cannot confirm itself. Letters are
// addressed by index: đ and Đ at 0 and 1, lowercase vowels from 2, and each uppercase vowel 66
// places after its lowercase form. The tests fetch code points, bytes and strings by index,
// compare them with expectations from qeltest or with literal rows, and in several cases look the
// letter up again from its byte or code point. The order of this list is also the column order in
// HandPickedRows, so the two must change together.
const std::vector<VietEncoding> kOneByte = {ENC_QELWIN, ENC_QELDOS, ENC_VNIDOS, ENC_VNUDOS,
                                            ENC_VNUWIN, ENC_VISCII, ENC_TCVN};

// Handles code points below U+10000 in one to three bytes, which is enough because the Vietnamese
// letters end at U+1EF9.
std::string utf8(char32_t cp)
{
    std::string s;
    if (cp < 0x80) {
        s += char(cp);
    } else if (cp < 0x800) {
        // đ, U+0111, gives 0xC4 0x91: 0x111 >> 6 is 4, and the low six bits are 0x11.
        s += char(0xC0 | (cp >> 6));
        s += char(0x80 | (cp & 0x3F));
    } else {
        s += char(0xE0 | (cp >> 12));
        s += char(0x80 | ((cp >> 6) & 0x3F));
        s += char(0x80 | (cp & 0x3F));
    }
    return s;
}

} // namespace

TEST(Catalogue, NamesAndTheirAbsence)
{
    struct Row { VietEncoding id; const char *name; bool known; };
    // The result tells whether the id is known, yet the buffer is filled either way: -1, 4, 7 and
    // 99 all give the same fallback name together with false.
    const Row rows[] = {
        {0, "QEL-WINDOWS", true},          {1, "QEL-DOS", true},
        {2, "VNI-DOS", true},              {3, "VNU-DOS (VNLAB)", true},
        {5, "VNU-WINDOWS (VNLAB)", true},  {6, "VISCII (VietStd)", true},
        {9, "TCVN-1 (Vietnam)", true},     {11, "VNI-WINDOWS", true},
        {15, "VietNet (VIQR)", true},      {-1, "Non-Viet Text", false},
        {4, "Non-Viet Text", false},       {99, "Non-Viet Text", false},
        {7, "Non-Viet Text", false},
    };
    for (const Row &r : rows) {
        char name[kNameBufferSize];
        EXPECT_EQ(GetName(r.id, name), r.known) << r.id;
        EXPECT_STREQ(name, r.name) << r.id;
    }
}

TEST(LetterTable, CodePointsFollowTheRepertoireOrder)
{
    // The code point comes from the table and the index back from its Unicode decomposition, so a
    // letter in the wrong place shows up as a different number.
    for (int i = 0; i < kLetterCount; ++i)
        EXPECT_EQ(qeltest::letterIndexFromUnicode(letterCodePoint(i)), i)
            << i << " U+" << std::hex << unsigned(letterCodePoint(i));
}

TEST(LetterTable, HandPickedLettersHaveTheirUnicodeNames)
{
    // Ties fixed positions to fixed letters. Index 49, for example, is 2 for đ and Đ, 44 for the
    // vowel groups before ơ, and 3 for the hook above.
    const std::map<int, std::string> names = {
        {0, "LATIN SMALL LETTER D WITH STROKE"},
        {1, "LATIN CAPITAL LETTER D WITH STROKE"},
        {2, "LATIN SMALL LETTER A WITH ACUTE"},
        {8, "LATIN SMALL LETTER A WITH CIRCUMFLEX AND ACUTE"},
        {18, "LATIN SMALL LETTER A WITH BREVE AND DOT BELOW"},
        {34, "LATIN SMALL LETTER I WITH DOT BELOW"},
        {49, "LATIN SMALL LETTER O WITH HORN AND HOOK ABOVE"},
        {62, "LATIN SMALL LETTER U WITH HORN AND DOT BELOW"},
        {67, "LATIN SMALL LETTER Y WITH DOT BELOW"},
        {79, "LATIN CAPITAL LETTER A WITH BREVE"},
        {114, "LATIN CAPITAL LETTER O WITH HORN AND GRAVE"},
        {133, "LATIN CAPITAL LETTER Y WITH DOT BELOW"},
    };
    for (const auto &[index, name] : names)
        EXPECT_EQ(qeltest::unicodeName(letterCodePoint(index)), name) << index;
}

TEST(LetterTable, CodePointLookupFindsEveryLetterAndNothingElse)
{
    for (int i = 0; i < kLetterCount; ++i)
        EXPECT_EQ(findLetterByCodePoint(letterCodePoint(i)), i);
    // Plain a and A carry no mark and are not in the table. U+00C5 is A with a ring, which
    // Vietnamese does not use, and the last value lies just below Ạ at U+1EA0.
    for (char32_t cp : {U'a', U'A', U'\0', char32_t(0x00C5), char32_t(0x1EA0 - 1)})
        EXPECT_EQ(findLetterByCodePoint(cp), kNoLetter) << unsigned(cp);
}

TEST(LetterTable, ViqrStringsFollowTheUnicodeDecomposition)
{
    for (int i = 0; i < kLetterCount; ++i)
        EXPECT_EQ(letterString(ENC_VIQR, i), qeltest::viqrFromUnicode(letterCodePoint(i))) << i;
    // These literals pin the order of base letter, modifier sign and tone sign without relying on
    // the helper.
    EXPECT_EQ(letterString(ENC_VIQR, 8), "a^'");
    EXPECT_EQ(letterString(ENC_VIQR, 62), "u+.");
    EXPECT_EQ(letterString(ENC_VIQR, 114), "O+`");
    EXPECT_EQ(letterString(ENC_VIQR, 79), "A(");
}

TEST(LetterTable, OneByteTablesAreDistinctExceptVnuWindowsAndHoldNoZero)
{
    for (const VietEncoding enc : kOneByte) {
        std::set<std::uint8_t> bytes;
        for (int i = 0; i < kLetterCount; ++i) {
            // A zero byte inside converted text would read as the end of a C string.
            EXPECT_NE(letterCode(enc, i), 0) << enc << " " << i;
            bytes.insert(letterCode(enc, i));
        }
        // The set drops duplicates, so its size counts distinct bytes. In VNU-WINDOWS 50 uppercase
        // vowels reuse the byte of their lowercase form, which leaves 134 - 50 = 84.
        EXPECT_EQ(bytes.size(), enc == ENC_VNUWIN ? kLetterCount - 50u : std::size_t(kLetterCount))
            << enc;
    }
    // These two encodings spell a letter as a string, so whole strings have to differ, not single
    // bytes.
    for (const VietEncoding enc : {ENC_VNIWIN, ENC_VIQR}) {
        std::set<std::string_view> strings;
        for (int i = 0; i < kLetterCount; ++i)
            strings.insert(letterString(enc, i));
        EXPECT_EQ(strings.size(), std::size_t(kLetterCount)) << enc;
    }
}

TEST(LetterTable, VnuWindowsSharesExactlyTheListedBytesAndReadsThemLowercase)
{
    const std::set<std::uint8_t> shared = {
        0xAC, 0xAD, 0xB0, 0xB1, 0xB2, 0xB3, 0xB4, 0xB7, 0xB8, 0xB9, 0xBA, 0xBE, 0xBF,
        0xC0, 0xC1, 0xC2, 0xC6, 0xCB, 0xCC, 0xCD, 0xCE, 0xCF, 0xD6, 0xD7, 0xD8, 0xD9,
        0xDD, 0xDE, 0xDF, 0xE0, 0xE2, 0xE3, 0xE4, 0xE5, 0xE6, 0xE8, 0xE9, 0xEB, 0xEC,
        0xEF, 0xF1, 0xF2, 0xF7, 0xF8, 0xF9, 0xFA, 0xFC, 0xFD, 0xFE, 0xFF};
    ASSERT_EQ(shared.size(), 50u);
    // Sixteen vowels and Đ have an uppercase byte of their own. The loop starts at 68 and does not
    // reach Đ at index 1, so 66 uppercase vowels less 16 give the 50 shared bytes.
    const std::u32string ownUppercase = U"ÁÀẢÂẤĂÊÓÔƠỞÚỦƯỨÝĐ";
    for (int upper = 68; upper < kLetterCount; ++upper) {
        const std::uint8_t code = letterCode(ENC_VNUWIN, upper);
        // The uppercase block repeats the lowercase vowels in the same order, so 68 pairs with 2
        // and 133 with 67.
        const int lower = upper - 66;
        const bool own = ownUppercase.find(letterCodePoint(upper)) != std::u32string::npos;
        // Works in both directions: a vowel without its own byte must use a listed one, and a
        // vowel with its own byte must not.
        EXPECT_EQ(shared.count(code) == 1, !own) << upper;
        if (!own) {
            EXPECT_EQ(letterCode(ENC_VNUWIN, lower), code) << upper;
            EXPECT_EQ(findLetter(ENC_VNUWIN, code), lower) << upper;
        }
    }
    // 0xAC serves both ã at index 5 and Ã at 71; the byte cannot tell the case, and the lookup
    // settles on the lowercase one.
    EXPECT_EQ(findLetter(ENC_VNUWIN, 0xAC), 5);
}

TEST(LetterTable, LettersBelow80AreExactlyTheListedOnes)
{
    // Each string alternates a byte and the letter it encodes. In the QEL-DOS row @ is đ and ^ is
    // Đ, so those ASCII characters are displaced, while VNU-WINDOWS keeps its letters at 0x80 and
    // above.
    const std::map<VietEncoding, std::u32string> low = {
        {ENC_QELWIN, U"\x02Ạ\x03Ậ\x04Ặ\x05Ẹ\x06Ệ\x10Ị\x11Ọ\x12Ộ\x13Ợ\x14Ụ\x15Ự\x19Ỵ\x1CẪ\x1DỮ"},
        {ENC_VISCII, U"\x02Ẳ\x05Ẵ\x06Ẫ\x14Ỷ\x19Ỹ\x1EỴ"},
        {ENC_TCVN, U"\x01Ú\x02Ụ\x04Ừ\x05Ử\x06Ữ\x11Ứ\x12Ự\x13Ỳ\x14Ỷ\x15Ỹ\x16Ý\x17Ỵ"},
        {ENC_QELDOS, U"@đ^Đ`ý{ỳ|ỷ}ỹ~ỵ"},
        {ENC_VNIDOS, U"@Ỵ^Á`À{Ặ|Ả}Ã~Ạ"},
        {ENC_VNUDOS, U"@Ả^Ã`Ề{Ạ|Ể}Ễ~Ệ"},
        {ENC_VNUWIN, U""},
    };
    for (const auto &[enc, pairs] : low) {
        std::map<std::uint8_t, char32_t> expected;
        // Writing k + 1 < size() skips the empty row; size() - 1 would wrap around to a huge
        // unsigned number there.
        for (std::size_t k = 0; k + 1 < pairs.size(); k += 2)
            expected[std::uint8_t(pairs[k])] = pairs[k + 1];
        std::map<std::uint8_t, char32_t> actual;
        for (int i = 0; i < kLetterCount; ++i) {
            if (letterCode(enc, i) < 0x80)
                actual[letterCode(enc, i)] = letterCodePoint(i);
        }
        // Comparing whole maps catches an extra low byte as well as a missing one.
        EXPECT_EQ(actual, expected) << enc;
        for (const auto &[byte, cp] : expected)
            EXPECT_EQ(letterCodePoint(findLetter(enc, byte)), cp) << enc << " " << int(byte);
    }
    // In VISCII 0x40 stays a plain @, unlike in the three DOS encodings.
    EXPECT_EQ(findLetter(ENC_VISCII, 0x40), kNoLetter);
}

TEST(LetterTable, VisciiAndTcvnAgreeWithIconv)
{
    for (const auto &[enc, charset] : {std::pair{ENC_VISCII, "VISCII"}, std::pair{ENC_TCVN, "TCVN5712-1"}}) {
        for (int i = 0; i < kLetterCount; ++i) {
            const std::string letter = utf8(letterCodePoint(i));
            const std::string code(1, char(letterCode(enc, i)));
            // The iconv helpers return an empty string on failure, so an unsupported charset shows
            // up as a mismatch and cannot pass unnoticed.
            EXPECT_EQ(hex(qeltest::iconvEncode(charset, letter)), hex(code)) << charset << " " << i;
            EXPECT_EQ(qeltest::iconvDecode(charset, code), letter) << charset << " " << i;
        }
    }
}

TEST(LetterTable, HandPickedRows)
{
    // Letter, then its bytes in QEL-WINDOWS, QEL-DOS, VNI-DOS, VNU-DOS, VNU-WINDOWS, VISCII,
    // TCVN-1, and its VNI-WINDOWS string.
    struct Row { char32_t letter; std::array<std::uint8_t, 7> bytes; const char *vni; };
    const Row rows[] = {
        {U'đ', {0xC7, 0x40, 0xAD, 0x92, 0xBD, 0xF0, 0xAE}, "\xF1"},
        {U'Đ', {0xF1, 0x5E, 0xAE, 0xFD, 0x87, 0xD0, 0xA7}, "\xD1"},
        {U'ấ', {0xC3, 0x86, 0xE3, 0x8D, 0xB6, 0xA4, 0xCA}, "a\xE1"},
        {U'ẹ', {0xCB, 0x95, 0x86, 0x97, 0xC2, 0xA9, 0xD1}, "e\xEF"},
        {U'ỉ', {0xCC, 0x9E, 0xA9, 0xA2, 0xD7, 0xEF, 0xD8}, "\xE6"},
        {U'ờ', {0xA9, 0xAE, 0xF5, 0xAE, 0xE9, 0xB6, 0xEA}, "\xF4\xF8"},
        {U'ữ', {0xBB, 0xBB, 0xA7, 0xF4, 0xF9, 0xE6, 0xF7}, "\xF6\xF5"},
        {U'ỵ', {0x9C, 0x7E, 0xF2, 0xFB, 0xFF, 0xDC, 0xFE}, "\xEE"},
        {U'Ạ', {0x02, 0xC1, 0x7E, 0x7B, 0xAD, 0x80, 0x84}, "A\xCF"},
        {U'Ố', {0x96, 0xE4, 0xC8, 0xB3, 0xE2, 0x8F, 0xFF}, "O\xC1"},
        {U'Ơ', {0xF7, 0xE9, 0xFA, 0xE2, 0x8E, 0xB4, 0xA5}, "\xD4"},
        {U'Ự', {0x15, 0xF9, 0xDB, 0xDA, 0xFA, 0xB9, 0x12}, "\xD6\xCF"},
        {U'Ỵ', {0x19, 0xFE, 0x40, 0xDF, 0xFF, 0x1E, 0x17}, "\xCE"},
    };
    for (const Row &r : rows) {
        const int index = findLetterByCodePoint(r.letter);
        // Stops the test, because kNoLetter must not be used as an index in the checks that
        // follow.
        ASSERT_NE(index, kNoLetter);
        for (std::size_t e = 0; e < kOneByte.size(); ++e)
            EXPECT_EQ(letterCode(kOneByte[e], index), r.bytes[e]) << index << " in " << kOneByte[e];
        EXPECT_EQ(letterString(ENC_VNIWIN, index), r.vni) << index;
    }
}

TEST(LetterTable, VniWindowsSingleBytesAreTheListedOnes)
{
    // Listed in index order, since the loop collects in that order and whole sequences are
    // compared: đ, Đ, the five toned i, then ơ, ư and ỵ, and the same vowels in uppercase.
    const std::u32string singles = U"đĐíìỉĩịơưỵÍÌỈĨỊƠƯỴ";
    const std::string bytes = "\xF1\xD1\xED\xEC\xE6\xF3\xF2\xF4\xF6\xEE\xCD\xCC\xC6\xD3\xD2\xD4\xD6\xCE";
    std::string actual;
    std::u32string letters;
    for (int i = 0; i < kLetterCount; ++i) {
        if (letterString(ENC_VNIWIN, i).size() == 1) {
            letters += letterCodePoint(i);
            actual += letterString(ENC_VNIWIN, i);
        }
    }
    EXPECT_EQ(letters, singles);
    EXPECT_EQ(hex(actual), hex(bytes));
    for (int i = 0; i < kLetterCount; ++i) {
        const std::string_view s = letterString(ENC_VNIWIN, i);
        // A two-byte string opens with a plain vowel or with the byte of ơ, ư, Ơ or Ư: ờ is 0xF4,
        // the byte of ơ, followed by 0xF8. No i is accepted, because its toned forms are single
        // bytes.
        if (s.size() == 2) {
            EXPECT_NE(std::string_view("aeouyAEOUY\xF4\xF6\xD4\xD6").find(s[0]), std::string_view::npos) << i;
        }
    }
}
