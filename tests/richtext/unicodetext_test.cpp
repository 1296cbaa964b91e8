// Unicode text into runs: words whole in a face that holds them, the working encoding, "?".
#include "richtext/unicodetext.h"

#include "describe.h"

#include <gtest/gtest.h>

#include <unicode/unistr.h>

#include <string>

namespace qel::rt {
namespace {

// Sends text through the UTF-16 and UTF-8 readers and the writer, and checks the runs, the
// characters no face could hold and the line ending. The table covers the choice of face:
// FormatFace prefers the face of the given format and WorkingEncoding prefers QEL Helv, and each
// can fall back to the other. A character neither holds becomes "?" and is counted. The tests
// after the table cover the format carried over, paragraph breaks, raw and malformed bytes, and
// writing back.
const CHARFORMAT kTimes = makeCharFormat("Times New Roman", 240);
const CHARFORMAT kViscii = makeCharFormat("UHo\xE0i 1.1", 240);
const CHARFORMAT kHelv = makeCharFormat("QEL Helv", 240);

std::u16string u16(const char *utf8Text)
{
    // ICU turns malformed UTF-8 into U+FFFD. The buffer need not end in a zero, so its length is
    // passed along with it.
    const icu::UnicodeString text = icu::UnicodeString::fromUTF8(utf8Text);
    return std::u16string(text.getBuffer(), std::size_t(text.length()));
}

// In the expected text a run is its face, a colon and its characters; "|" parts runs and "/" parts
// paragraphs. The first unheld character is 0 when the count is 0.
struct Row {
    const char *name;
    const char *text; // UTF-8
    CHARFORMAT format;
    UnicodePlacement placement;
    const char *expected;
    std::size_t unheld;
    char32_t firstUnheld;
};

void PrintTo(const Row &row, std::ostream *os) { *os << row.name; }

class Placement : public ::testing::TestWithParam<Row> {};

TEST_P(Placement, PutsEachWordInAFaceThatHoldsIt)
{
    // The reference stays valid because the parameter lives as long as the test runs.
    const Row &row = GetParam();
    const UnicodeTextResult result = readUnicodeText(u16(row.text), row.format, makeParaFormat(), row.placement);
    EXPECT_EQ(describeRuns(result.document), row.expected);
    EXPECT_EQ(result.unheld.count, row.unheld);
    EXPECT_EQ(result.unheld.first, row.firstUnheld);
}

constexpr auto kFace = UnicodePlacement::FormatFace;
constexpr auto kWorking = UnicodePlacement::WorkingEncoding;

// In "vietnamese_words_whole" the first two words need QEL Helv, while "và" fits Windows-1252 and
// stays in Times; the space goes with the word before it. A word that no single face holds, such
// as "æệ", is split by character. An emoji is two UTF-16 units but counts once, so "cjk_and_emoji"
// has 2 unheld. CRLF, LF, CR and U+2029 each start a paragraph, while U+2028 stays inside one as a
// newline. Literals are split before "e" because a hex escape would swallow that letter.
INSTANTIATE_TEST_SUITE_P(
    Texts, Placement,
    ::testing::Values(
        Row{"ascii_stays", "plain text", kTimes, kFace, "Times New Roman:plain text", 0, 0},
        Row{"vietnamese_words_whole", "Ti\xE1\xBA\xBFng Vi\xE1\xBB\x87t v\xC3\xA0 English", kTimes, kFace,
            "QEL Helv:Ti\xE1\xBA\xBFng Vi\xE1\xBB\x87t |Times New Roman:v\xC3\xA0 English", 0, 0},
        Row{"decomposed_composes", "Vie\xCC\xA3\xCC\x82t", kTimes, kFace, "QEL Helv:Vi\xE1\xBB\x87t", 0, 0},
        Row{"held_by_its_face", "Vi\xE1\xBB\x87t Nam", kViscii, kFace, "UHo\xE0i 1.1:Vi\xE1\xBB\x87t Nam", 0, 0},
        Row{"working_face_itself", "Vi\xE1\xBB\x87t \xC3\x9F", kHelv, kFace, "QEL Helv:Vi\xE1\xBB\x87t \xC3\x9F", 0, 0},
        Row{"word_viscii_cannot_hold", "Vi\xE1\xBB\x87t Stra\xC3\x9F" "e", kViscii, kFace,
            "UHo\xE0i 1.1:Vi\xE1\xBB\x87t |QEL Helv:Stra\xC3\x9F" "e", 0, 0},
        Row{"euro_beside_viscii", "Gi\xC3\xA1 5\xE2\x82\xAC", kViscii, kFace, "UHo\xE0i 1.1:Gi\xC3\xA1 5?", 1, 0x20AC},
        Row{"cjk_and_emoji", "a\xE4\xB8\xAD b\xF0\x9F\x98\x80", kTimes, kFace, "Times New Roman:a? b?", 2, 0x4E2D},
        Row{"mixed_word_by_character", "\xC3\xA6\xE1\xBB\x87", kTimes, kFace,
            "Times New Roman:\xC3\xA6|QEL Helv:\xE1\xBB\x87", 0, 0},
        Row{"whole_text_to_working", "Hello Vi\xE1\xBB\x87t", kTimes, kWorking, "QEL Helv:Hello Vi\xE1\xBB\x87t", 0, 0},
        Row{"working_falls_back_to_face", "Vi\xE1\xBB\x87t \xC3\xA6", kTimes, kWorking,
            "QEL Helv:Vi\xE1\xBB\x87t |Times New Roman:\xC3\xA6", 0, 0},
        Row{"lines_and_paragraphs", "a\r\nb\nc\rd\xE2\x80\xA9" "e\xE2\x80\xA8" "f", kTimes, kFace,
            "Times New Roman:a/Times New Roman:b/Times New Roman:c/Times New Roman:d/Times New Roman:e\nf",
            0, 0},
        Row{"nul_dropped", "a\0b", kTimes, kFace, "Times New Roman:a", 0, 0}));

TEST(UnicodeText, TheWorkingFormatKeepsSizeEffectsAndColour)
{
    CHARFORMAT bold = makeCharFormat("Arial", 300);
    bold.dwEffects = CFE_BOLD | CFE_ITALIC;
    bold.crTextColor = 0x0000FF;
    const UnicodeTextResult result = readUnicodeText(u"Vi\u1EC7t", bold, makeParaFormat(), kFace);
    // Both sizes are asserted, not just expected, because the lines below index the first
    // paragraph and its first run.
    ASSERT_EQ(result.document.paragraphs().size(), 1u);
    ASSERT_EQ(result.document.paragraphs()[0].runs.size(), 1u);
    const CHARFORMAT &format = result.document.paragraphs()[0].runs[0].format;
    // Arial gives way to QEL Helv because it cannot hold "ệ"; only the face may change, and the
    // rest of the format must come through.
    EXPECT_EQ(format.faceName(), "QEL Helv");
    EXPECT_EQ(format.yHeight, 300);
    EXPECT_EQ(format.dwEffects, CFE_BOLD | CFE_ITALIC);
    EXPECT_EQ(format.crTextColor, 0x0000FFu);
}

TEST(UnicodeText, LineEndingIsTheFirstOne)
{
    // The first break decides for the whole text, whatever follows: CRLF here although a bare LF
    // comes later, and CR in the next line although a CRLF comes later.
    EXPECT_EQ(readUnicodeText(u"a\r\nb\nc", kTimes, makeParaFormat(), kFace).lineEnding, LineEnding::CRLF);
    EXPECT_EQ(readUnicodeText(u"a\rb\r\nc", kTimes, makeParaFormat(), kFace).lineEnding, LineEnding::CR);
    // U+2029 is neither CR nor LF, so the answer is LF, the same as for a text without a break.
    EXPECT_EQ(readUnicodeText(u"a\u2029b\nc", kTimes, makeParaFormat(), kFace).lineEnding, LineEnding::LF);
    EXPECT_EQ(readUnicodeText(u"abc", kTimes, makeParaFormat(), kFace).lineEnding, LineEnding::LF);
}

TEST(UnicodeText, ParagraphsTakeTheGivenFormat)
{
    PARAFORMAT centred = makeParaFormat();
    centred.wAlignment = PFA_CENTER;
    const UnicodeTextResult result = readUnicodeText(u"a\nb", kTimes, centred, kFace);
    ASSERT_EQ(result.document.paragraphs().size(), 2u);
    for (const Paragraph &paragraph : result.document.paragraphs())
        EXPECT_EQ(paragraph.format.wAlignment, PFA_CENTER);
}

TEST(UnicodeText, Utf8AndUtf16BytesReadAlike)
{
    const std::string expected = "QEL Helv:Vi\xE1\xBB\x87t Nam";
    EXPECT_EQ(describeRuns(readUtf8Text("Vi\xE1\xBB\x87t Nam", kTimes, makeParaFormat(), kWorking).document), expected);
    // Eight units of two bytes make 16. The length is given because the zero bytes would otherwise
    // end the string at once. U+1EC7 is C7 1E here and 1E C7 in the big-endian form, which the
    // flag true selects.
    const std::string le("V\0i\0\xC7\x1E" "t\0 \0N\0a\0m\0", 16);
    const std::string be("\0V\0i\x1E\xC7\0t\0 \0N\0a\0m", 16);
    EXPECT_EQ(describeRuns(readUtf16Text(le, false, kTimes, makeParaFormat(), kWorking).document), expected);
    EXPECT_EQ(describeRuns(readUtf16Text(be, true, kTimes, makeParaFormat(), kWorking).document), expected);

    // FF never occurs in valid UTF-8; it is read as U+FFFD, which no face holds, so it is counted
    // like any other unheld character.
    const UnicodeTextResult malformed = readUtf8Text("a\xFF" "b", kTimes, makeParaFormat(), kWorking);
    EXPECT_EQ(malformed.unheld.count, 1u);
    EXPECT_EQ(malformed.unheld.first, 0xFFFDu);
    // Three bytes are one whole unit and half of another; the leftover byte is not dropped
    // silently but becomes one "?" and is counted.
    const UnicodeTextResult odd = readUtf16Text(std::string("a\0b", 3), false, kTimes, makeParaFormat(), kWorking);
    EXPECT_EQ(describeRuns(odd.document), "QEL Helv:a?");
    EXPECT_EQ(odd.unheld.count, 1u);
    // D800 is a high surrogate with no partner, since "a" follows. It is reported as itself, not
    // as U+FFFD, and "a" is still read. The literal is split because "a" is a hex digit and would
    // join the escape.
    const UnicodeTextResult lone = readUtf16Text(std::string("\x00\xD8" "a\0", 4), false, kTimes, makeParaFormat(), kWorking);
    EXPECT_EQ(describeRuns(lone.document), "QEL Helv:?a");
    EXPECT_EQ(lone.unheld.first, 0xD800u);
}

TEST(UnicodeText, WritesEachRunThroughItsFaceAndReadsBackTheSame)
{
    RichDocument document;
    document.paragraphs()[0].appendText(kViscii, "Vi\xAEt"); // VISCII "ệ" is AE
    document.paragraphs()[0].appendText(kHelv, " Nam\x0C");   // a form feed stays
    // An object has no text, so nothing of it appears in the expected output.
    document.paragraphs()[0].appendObject(kTimes, "{\\pict 00}");
    // Byte 81 has no character in Windows-1252; it is written as U+0081, that is C2 81, so that it
    // is not lost. The line ending stands between paragraphs, with none after the last.
    document.appendParagraph(makeParaFormat()).appendText(kTimes, "caf\xE9 \x81");
    const std::string utf8 = writeUtf8Text(document, LineEnding::CRLF);
    EXPECT_EQ(utf8, "Vi\xE1\xBB\x87t Nam\x0C\r\ncaf\xC3\xA9 \xC2\x81");

    // The bytes are compared, not the models: reading with the working encoding may put text in
    // another face than it had. The detected line ending is passed back, or the second text could
    // differ in its breaks.
    const UnicodeTextResult back = readUtf8Text(utf8, kTimes, makeParaFormat(), kWorking);
    EXPECT_EQ(writeUtf8Text(back.document, back.lineEnding), utf8);
    EXPECT_EQ(back.lineEnding, LineEnding::CRLF);
}

TEST(UnicodeText, WrittenTextIsComposed)
{
    RichDocument document;
    // Windows-1252 has no combining marks; a VISCII letter is precomposed already: a text
    // decomposed on the way in is written composed.
    document.paragraphs()[0].appendText(kHelv, "");
    // "e" with U+0323 and U+0302 composes to the single letter U+1EC7.
    const UnicodeTextResult read = readUnicodeText(u"Vie\u0323\u0302t", kTimes, makeParaFormat(), kWorking);
    EXPECT_EQ(writeUtf8Text(read.document, LineEnding::LF), "Vi\xE1\xBB\x87t");
    // A new document has one empty paragraph, which gives no text and no line ending.
    EXPECT_EQ(writeUtf8Text(RichDocument(), LineEnding::LF), "");
}

} // namespace
} // namespace qel::rt
