// UTF-8 reading and writing: letters, Windows-1252, composition, pieces, errors; UTF-16 read
// as UTF-8.
#include "richtext/bytecharacter.h"
#include "richtext/utf16transcoder.h"
#include "richtext/utf8decoder.h"
#include "richtext/utf8encoder.h"

#include "testfiles.h"

#include <gtest/gtest.h>

namespace qelconv {
using qel::rt::CUtf8Decoder;
using qel::rt::CUtf8Encoder;
using qel::rt::byteCharacter;
namespace {

using test::fixture;
using test::readFile;
using test::sample;

// Decodes the text in one call. The finish call is part of the result, since the decoder may still
// hold back a letter that could take a combining mark. A failure is recorded with the decoder's
// message, but the output so far is still returned.
std::string decodeWhole(qel::VietEncoding target, const std::string &utf8, bool replace = false)
{
    CUtf8Decoder decoder(target, replace);
    std::string out;
    EXPECT_TRUE(decoder.decode(utf8, out) && decoder.finish(out)) << decoder.errorString();
    return out;
}

// One encode call gives the complete output; unlike the decoder, the encoder has no finishing step
// here.
std::string encodeWhole(qel::VietEncoding source, const std::string &bytes)
{
    std::string out;
    CUtf8Encoder(source).encode(bytes, out);
    return out;
}

// glibc's iconv is the reference for the two encodings it knows.
struct IconvRow {
    const char *name;
    qel::VietEncoding encoding;
    const char *iconvName;
    const char *utf8File; // composed sample or decomposed fixture
};

class Utf8AgainstIconv : public testing::TestWithParam<IconvRow> {};

// The expected bytes come from the composed sample in every row, so a decomposed input must give
// the same bytes as a composed one. Encoding them again must give the composed text, whichever
// form was read.
TEST_P(Utf8AgainstIconv, ReadsAndWritesTheSampleAsIconvDoes)
{
    const IconvRow &row = GetParam();
    const std::string composed = readFile(sample("vietnamese.utf8.txt"));
    const std::string expected = test::iconv("UTF-8", row.iconvName, composed);
    // Only the first letter is tested: "sample" selects the composed text, and another name is
    // opened as a fixture. A fixture name used here must therefore not begin with s.
    const std::string input = row.utf8File[0] == 's' ? composed : readFile(fixture(row.utf8File));
    EXPECT_EQ(decodeWhole(row.encoding, input), expected);
    EXPECT_EQ(encodeWhole(row.encoding, expected), composed);
}

INSTANTIATE_TEST_SUITE_P(
    Cli, Utf8AgainstIconv,
    testing::Values(IconvRow{"viscii_composed", qel::ENC_VISCII, "VISCII", "sample"},
                    IconvRow{"viscii_decomposed", qel::ENC_VISCII, "VISCII", "vietnamese.nfd.txt"},
                    IconvRow{"tcvn_composed", qel::ENC_TCVN, "TCVN5712-1", "sample"},
                    IconvRow{"tcvn_decomposed", qel::ENC_TCVN, "TCVN5712-1", "vietnamese.nfd.txt"}),
    [](const auto &info) { return std::string(info.param.name); });

// Bytes typed from the published letter table, not taken from the engine.
struct ByteRow {
    const char *name;
    qel::VietEncoding encoding;
    // These are strings with their own length, not C strings, because a row may hold a NUL byte.
    std::string utf8;
    std::string bytes;
};

class Utf8Bytes : public testing::TestWithParam<ByteRow> {};

TEST_P(Utf8Bytes, MapBothWays)
{
    const ByteRow &row = GetParam();
    EXPECT_EQ(decodeWhole(row.encoding, row.utf8), row.bytes);
    EXPECT_EQ(encodeWhole(row.encoding, row.bytes), row.utf8);
}

// Each row must hold in both directions, so the UTF-8 side is always in composed form. In the
// first row Ấ is 83, Đ is F1, à is E0 and ẵ is A4. Letters may also sit on ASCII or control codes:
// in QEL-DOS Đ is the byte of ^ and ỵ that of ~, and in TCVN Ú is 01. The NUL row gives its
// length, since a plain literal would end after the a.
const ByteRow kByteRows[] = {
    {"qelwin:words", qel::ENC_QELWIN, "Ấy Đà Nẵng", "\x83y \xF1\xE0 N\xA4ng"},
    {"qeldos:words", qel::ENC_QELDOS, "Ấy Đà Nẵng", "\xC3y ^\x81 N\x8Fng"},
    {"vnidos:words", qel::ENC_VNIDOS, "Ấy Đà Nẵng", "\x80y \xAE\x85 N\xECng"},
    {"vnudos:words", qel::ENC_VNUDOS, "Ấy Đà Nẵng", "\xBCy \xFD\x81 N\x89ng"},
    {"vnuwin:words", qel::ENC_VNUWIN, "Ấy Đà Nẵng", "\x85y \x87\xA1 N\xB3ng"},
    {"viscii:words", qel::ENC_VISCII, "Ấy Đà Nẵng", "\x84y \xD0\xE0 N\xC7ng"},
    {"tcvn:words", qel::ENC_TCVN, "Ấy Đà Nẵng", "\xC4y \xA7\xB5 N\xBDng"},
    {"qelwin:capital_on_control_code", qel::ENC_QELWIN, "Ạ\n", std::string("\x02\n")},
    {"tcvn:capital_on_control_code", qel::ENC_TCVN, "Ú", std::string("\x01")},
    {"qeldos:tilde_is_a_letter", qel::ENC_QELDOS, "ỵ", "~"},
    {"viscii:windows1252_punctuation", qel::ENC_VISCII, "a\tb-c", "a\tb-c"},
    {"qelwin:windows1252_quotes", qel::ENC_QELWIN, "\u2018\u00DF\u2019", "\x91\xDF\x92"},
    {"tcvn:windows1252_degree", qel::ENC_TCVN, "\u00B0", "\xB0"},
    {"vnuwin:byte_without_windows1252_character", qel::ENC_VNUWIN, "\xC2\x90", "\x90"},
    {"viscii:control_kept", qel::ENC_VISCII, std::string("\x03"), std::string("\x03")},
    {"qelwin:nul", qel::ENC_QELWIN, std::string("a\0b", 3), std::string("a\0b", 3)},
};

INSTANTIATE_TEST_SUITE_P(Cli, Utf8Bytes, testing::ValuesIn(kByteRows), [](const auto &info) {
    std::string name = info.param.name;
    // gtest accepts only letters, digits and underscores in a test name, so the colon of the label
    // has to go.
    std::replace(name.begin(), name.end(), ':', '_');
    return name;
});

TEST(ByteCharacter, GivesBytesWithoutAWindows1252CharacterTheirControl)
{
    // 81, 8D, 8F, 90, 9D have no Windows-1252 character; they stay themselves as C1 controls,
    // and control codes stay themselves.
    struct Row {
        std::uint8_t byte;
        char32_t cp;
    };
    // Byte 80 becomes the euro sign U+20AC and 9F becomes U+0178, while from A0 on the rows keep
    // byte and code point equal.
    for (const Row row : {Row{0x80, 0x20AC}, Row{0x81, 0x81}, Row{0x8D, 0x8D}, Row{0x8F, 0x8F},
                          Row{0x90, 0x90}, Row{0x9D, 0x9D}, Row{0x9F, 0x178}, Row{0xA0, 0xA0},
                          Row{0x41, 0x41}, Row{0x00, 0x00}, Row{0x01, 0x01}, Row{0x09, 0x09},
                          Row{0x1F, 0x1F}, Row{0x7F, 0x7F}, Row{0xFF, 0xFF}})
        EXPECT_EQ(byteCharacter(row.byte), row.cp) << int(row.byte);
}

TEST(ByteCharacter, CharacterByteIsItsInverse)
{
    // Starts at 1 because zero does not make the round trip: byteCharacter gives 0 for byte 0, but
    // characterByte gives no byte for code point 0, as the second loop checks.
    for (int byte = 1; byte < 256; ++byte)
        EXPECT_EQ(qel::rt::characterByte(byteCharacter(std::uint8_t(byte))), std::uint8_t(byte)) << byte;
    for (const char32_t none : {char32_t(0), char32_t(0x1EA1), char32_t(0x0111), char32_t(0xF781), char32_t(0x1F600)})
        EXPECT_EQ(qel::rt::characterByte(none), std::nullopt) << std::uint32_t(none);
}

TEST(Utf8Decoder, GivesTheSameBytesWhateverThePieces)
{
    const std::string text = readFile(fixture("vietnamese.nfd.txt"));
    const std::string whole = decodeWhole(qel::ENC_VISCII, text);
    // Small pieces cut inside a UTF-8 sequence and between a letter and its combining marks, so
    // the decoder has to carry both across calls. The pieces go through one decoder, with finish
    // called once after the last.
    for (const std::size_t piece : {1, 2, 3, 5, 64, 1000}) {
        CUtf8Decoder decoder(qel::ENC_VISCII, false);
        std::string out;
        for (std::size_t at = 0; at < text.size(); at += piece)
            ASSERT_TRUE(decoder.decode(std::string_view(text).substr(at, piece), out)) << piece;
        ASSERT_TRUE(decoder.finish(out));
        EXPECT_EQ(out, whole) << "piece " << piece;
    }
}

TEST(Utf8Decoder, DropsAByteOrderMarkAtTheStartOnly)
{
    EXPECT_EQ(decodeWhole(qel::ENC_QELWIN, "\xEF\xBB\xBFViet"), "Viet");
    // Later in the text the mark is an ordinary character the target lacks. Its three bytes are
    // one character, so they give one question mark.
    EXPECT_EQ(decodeWhole(qel::ENC_QELWIN, "a\xEF\xBB\xBF", true), "a?");
}

TEST(Utf16Transcoder, GivesTheSameUtf8WhateverThePieces)
{
    // A mark, "Việt", a pair (U+1F600) and a lone high surrogate before "!", then an odd byte.
    const std::string le("\xFF\xFEV\0i\0\xC7\x1Et\0\x3D\xD8\x00\xDE\x3D\xD8!\0x", 19);
    // The unit 1EC7 becomes E1 BB 87, and the pair D83D DE00 becomes the four bytes F0 9F 98 80.
    // The lone D83D and the single byte left at the end each become U+FFFD, written EF BF BD, and
    // the "!" after the lone surrogate is kept.
    const std::string expected = "Vi\xE1\xBB\x87t\xF0\x9F\x98\x80\xEF\xBF\xBD!\xEF\xBF\xBD";
    // Piece lengths from 1 to the full 19 bytes place a cut at every position, inside the mark, a
    // unit and the surrogate pair as well.
    for (std::size_t piece = 1; piece <= le.size(); ++piece) {
        qel::rt::CUtf16Transcoder transcoder(false);
        std::string out;
        for (std::size_t at = 0; at < le.size(); at += piece)
            transcoder.transcode(std::string_view(le).substr(at, piece), out);
        transcoder.finish(out);
        EXPECT_EQ(out, expected) << "pieces of " << piece;
    }
    qel::rt::CUtf16Transcoder big(true);
    std::string out;
    // The length 6 is needed because the data holds a NUL byte: FE FF, 00 61, FE FF.
    big.transcode(std::string("\xFE\xFF\0a\xFE\xFF", 6), out);
    big.finish(out);
    EXPECT_EQ(out, "a\xEF\xBB\xBF") << "only the first mark is a signature";
}

TEST(Utf8Decoder, ComposesAcrossTheHoldBackLimit)
{
    // Long enough to pass the hold-back length, with a letter in decomposed form at the end.
    const std::string text = std::string(5000, 'x') + "e\u0302\u0301";
    const std::string out = decodeWhole(qel::ENC_QELWIN, text);
    // The e, the circumflex and the acute join into the one letter ế, byte 89, so 5003 code points
    // give 5001 bytes.
    EXPECT_EQ(out, std::string(5000, 'x') + "\x89");
}

// Line and column count from 1, and the column counts characters, not bytes. For malformed input,
// codePoint holds the first byte of the bad sequence instead of a character.
struct ErrorRow {
    const char *name;
    qel::VietEncoding target;
    std::string utf8;
    std::size_t line;
    std::size_t column;
    char32_t codePoint;
    bool malformed;
    std::string replaced; // output in replace mode
};

class Utf8Errors : public testing::TestWithParam<ErrorRow> {};

TEST_P(Utf8Errors, NameLineAndColumnOrReplace)
{
    const ErrorRow &row = GetParam();
    {
        CUtf8Decoder decoder(row.target, false);
        std::string out;
        // Either call may report the error: a sequence cut at the end, such as E1 BB, is known to
        // be incomplete only when finish says that no more input follows.
        EXPECT_FALSE(decoder.decode(row.utf8, out) && decoder.finish(out));
        ASSERT_TRUE(decoder.error());
        EXPECT_EQ(decoder.error()->line, row.line);
        EXPECT_EQ(decoder.error()->column, row.column);
        EXPECT_EQ(decoder.error()->codePoint, row.codePoint);
        EXPECT_EQ(decoder.error()->malformed, row.malformed);
        EXPECT_NE(decoder.errorString().find("line " + std::to_string(row.line)),
                  std::string::npos);
    }
    // A second decoder reads the same text in replace mode, where the same input must succeed.
    CUtf8Decoder decoder(row.target, true);
    std::string out;
    EXPECT_TRUE(decoder.decode(row.utf8, out) && decoder.finish(out));
    EXPECT_EQ(out, row.replaced);
    // Question marks in the output are counted as replacements, so a row's input must not contain
    // one of its own.
    EXPECT_EQ(decoder.replacements(), std::size_t(std::count(out.begin(), out.end(), '?')));
}

const ErrorRow kErrorRows[] = {
    // € is 80 in Windows-1252, but 80 is À in QEL-WINDOWS.
    {"qelwin:euro_on_a_letter_byte", qel::ENC_QELWIN, "ab\u20AC", 1, 3, 0x20AC, false, "ab?"},
    {"qeldos:at_sign_is_a_letter", qel::ENC_QELDOS, "x\ny@z", 2, 2, '@', false, "x\ny?z"},
    {"viscii:snowman", qel::ENC_VISCII, "Việt\n\n  \u2603!", 3, 3, 0x2603, false,
     "Vi\xAEt\n\n  ?!"},
    {"viscii:malformed_byte", qel::ENC_VISCII, "ok\xFFok", 1, 3, 0xFF, true, "ok?ok"},
    {"viscii:overlong", qel::ENC_VISCII, "\xC0\xAF", 1, 1, 0xC0, true, "??"},
    {"viscii:surrogate", qel::ENC_VISCII, "a\xED\xA0\x80", 1, 2, 0xED, true, "a???"},
    {"viscii:cut_at_end", qel::ENC_VISCII, "a\xE1\xBB", 1, 2, 0xE1, true, "a??"},
    {"viscii:outside_bmp", qel::ENC_VISCII, "\U0001F600", 1, 1, 0x1F600, false, "?"},
    {"viscii:combining_mark_alone", qel::ENC_VISCII, "\u0301", 1, 1, 0x301, false, "?"},
};

INSTANTIATE_TEST_SUITE_P(Cli, Utf8Errors, testing::ValuesIn(kErrorRows), [](const auto &info) {
    std::string name = info.param.name;
    std::replace(name.begin(), name.end(), ':', '_');
    return name;
});

} // namespace
} // namespace qelconv
