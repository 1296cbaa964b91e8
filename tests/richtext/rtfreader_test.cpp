// Reading RTF: files in the styles of other word processors, \u and fallbacks, malformed input.
#include "richtext/rtfreader.h"

#include "describe.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

namespace qel::rt {
namespace {

// Binary mode keeps line ends and high bytes as they are in the file. A file that cannot be opened
// gives an empty string, which the reader reports as NotRtf, so the status check of the calling
// test fails.
std::string fixture(const std::string &name)
{
    std::ifstream file(std::string(QUORVANE_TEST_DATA) + "/fixtures/" + name, std::ios::binary);
    std::ostringstream content;
    content << file.rdbuf();
    return content.str();
}

TEST(RtfReader, ReadsWordPadStyle)
{
    const RtfReadResult result = RtfReader::read(fixture("wordpad-style.rtf"));
    EXPECT_EQ(result.status, RtfReadStatus::Ok);
    // Sizes and indents are in twips, so 200 is ten points; a1, a2 and a3 are left, right and
    // centred. The picture is an object run that keeps its RTF group as text, with the group's own
    // line breaks shown as \0a.
    EXPECT_EQ(describe(result.document),
              "P 0/0/0 a1\n"
              "  Arial 200 - auto 0|Plain Arial ten\n"
              "P 0/0/0 a1\n"
              "  Arial 200 B auto 0|Bold\n"
              "  Arial 200 - auto 0| and \n"
              "  Arial 200 I auto 0|italic\n"
              "  Arial 200 - auto 0| and \n"
              "  Arial 200 U auto 0|underline\n"
              "  Arial 200 - auto 0| and \n"
              "  Arial 200 S auto 0|struck\n"
              "P 360/360/360 a3\n"
              "  Times New Roman 280 - 255 0|Centred red Times\n"
              "P 0/0/0 a2 t1440 t2880\n"
              "  QEL Helv 240 - auto 0|T\\89ng\\09Vi\\8ct\n"
              "P 0/0/0 a2 t1440 t2880\n"
              "  QEL Helv 240 - auto 0|{\\5cpict\\5cwmetafile8\\5cpicw100\\5cpich100\\5cpicwgoal60\\5cpichgoal60 "
              "\\0a0100090000035000000000002700000000000400000003010800050000000b0200000000050000\\0a"
              "000c021000100003000000} (object)\n"
              "P 0/0/0 a1\n"
              "  QEL Helv 200 - auto 0|\\89\n"
              "  QEL Helv 200 - auto 0|\\89\n");
    // Index 2 is the third paragraph, the centred red one, which has a single run.
    const CHARFORMAT &times = result.document.paragraphs()[2].runs[0].format;
    EXPECT_EQ(times.bPitchAndFamily, FF_ROMAN | 2);
    // A run that was read states every attribute, so nothing is left to be filled in from the
    // control's defaults.
    EXPECT_EQ(times.dwMask, kCharMaskAll);
}

TEST(RtfReader, ReadsLibreOfficeStyle)
{
    const RtfReadResult result = RtfReader::read(fixture("libreoffice-style.rtf"));
    EXPECT_EQ(result.status, RtfReadStatus::Ok);
    // Face names appear as the raw bytes of the record, hence \xE0 in the literal. Table cells
    // arrive as one paragraph with a tab between them, a link leaves only its formatted text, and
    // the raised 2 is an ordinary run with an offset of 80 twips.
    EXPECT_EQ(describe(result.document),
              "P 0/0/0 a1\n"
              "  Liberation Serif 240 - auto 0|Liberation default\n"
              "P 0/0/0 a3\n"
              "  Arial 320 B auto 0|Heading bold\n"
              "P 567/567/567 a1 t1701 t3402\n"
              "  UHo\xE0i 1.1 240 - auto 0|Vi\\ae\\09t\n"
              "  .VnTime 240 I 16711680 0| \\ae\\d5\n"
              "P 0/0/0 a2\n"
              "  QEL Helv 240 - auto 0|Ti\\89ng\n"
              "  Liberation Serif 240 - auto 0| \n"
              "  QEL Helv 240 - auto 0|\\c7\n"
              "P 0/0/0 a1\n"
              "  Liberation Serif 240 - auto 0|Cell one\\09Cell two\n"
              "P 0/0/0 a1\n"
              "  Liberation Serif 240 - auto 0|{\\5cpict\\5cpicscalex100\\5cpicscaley100\\5cpiccropl0\\5cpiccropr0"
              "\\5cpiccropt0\\5cpiccropb0\\5cpicw50\\5cpich50\\5cpicwgoal28\\5cpichgoal28\\5cpngblip\\0a"
              "89504e470d0a1a0a} (object)\n"
              "P 0/0/0 a1\n"
              "  Liberation Serif 240 U 16711680 0|link text\n"
              "P 0/0/0 a1\n"
              "  Liberation Serif 240 - auto 0|super\n"
              "  Liberation Serif 240 - auto 80|2\n");
}

// A fragment of RTF and the bytes it must leave in the document. The bytes belong to the face in
// use, so the same character may be expected as different bytes in different rows.
struct SnippetCase {
    const char *label;
    std::string body; // placed after a header with fonts 0 Arial, 1 QEL Helv, 2 .VnTime
    std::string text; // the document's plain text
};

// Prints the label alone, which keeps the control and high bytes of the other fields out of the
// test output.
void PrintTo(const SnippetCase &c, std::ostream *os)
{
    *os << c.label;
}

class RtfSnippets : public testing::TestWithParam<SnippetCase> {};

TEST_P(RtfSnippets, GiveTheBytes)
{
    // \deff0 makes Arial the face of bodies that choose none. The closing brace also ends a
    // control word at the very end of a body, such as the \par of trailing_par.
    const std::string rtf = "{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0 Arial;}{\\f1 QEL Helv;}{\\f2 .VnTime;}}"
        + GetParam().body + "}";
    const RtfReadResult result = RtfReader::read(rtf);
    // Unknown words, skipped groups and characters that no face holds are no reason for a bad
    // status.
    EXPECT_EQ(result.status, RtfReadStatus::Ok);
    // In plain text a carriage return separates paragraphs, a line feed is a \line break, and a
    // picture counts as one space.
    EXPECT_EQ(result.document.plainText(), GetParam().text);
}

INSTANTIATE_TEST_SUITE_P(
    Text, RtfSnippets,
    testing::Values(
        SnippetCase{"u_in_vietnamese_face", "\\f1 Vi\\u7879?t", "Vi\x8Ct"},
        SnippetCase{"u_in_ansi_face_goes_to_working", "\\f0 Vi\\u7879\\'eat", "Vi\x8Ct"},
        SnippetCase{"u_in_ansi_face_held", "\\f0 caf\\u233?", "caf\xE9"},
        SnippetCase{"u_negative_private_use", "\\f0 \\u-2175?", "\x81"}, // U+F781, byte 81's stand-in
        SnippetCase{"u_negative_not_held", "\\f0 \\u-4064?", "?"},
        SnippetCase{"uc2_skips_two", "\\uc2\\f1 \\u7879\\'8c\\'8ct", "\x8Ct"},
        SnippetCase{"uc0_skips_none", "\\uc0\\f1 \\u7879 t", "\x8Ct"},
        SnippetCase{"fallback_ends_at_group", "\\f1 {\\u7879}x", "\x8Cx"},
        SnippetCase{"surrogate_pair_one_mark", "\\f0 a\\u-10179?\\u-8704?b", "a?b"},
        SnippetCase{"hex_bytes_kept", "\\f0 \\'80\\'81\\'ff", "\x80\x81\xFF"},
        SnippetCase{"hex_cr_is_paragraph", "a\\'0db\\'0ac", "a\rb\nc"},
        SnippetCase{"line_and_tab", "a\\line b\\tab c", "a\nb\tc"},
        SnippetCase{"escaped_braces", "\\{a\\}\\\\", "{a}\\"},
        SnippetCase{"symbols_in_ansi", "\\f0 \\emdash\\lquote\\~", "\x97\x91\xA0"},
        SnippetCase{"symbols_not_in_face", "\\f1 \\emdash", "?"},
        SnippetCase{"star_destination_skipped", "a{\\*\\unknownthing b}c", "ac"},
        SnippetCase{"unknown_word_kept_text", "a{\\unknownthing b}c", "abc"},
        SnippetCase{"field_result_kept", "{\\field{\\*\\fldinst X}{\\fldrslt shown}}", "shown"},
        SnippetCase{"table_row", "\\intbl a\\cell b\\cell\\row c", "a\tb\rc"},
        SnippetCase{"trailing_par_ends_paragraph", "a\\par", "a"},
        SnippetCase{"two_pars", "a\\par\\par", "a\r"},
        SnippetCase{"raw_newlines_ignored", "a\r\nb\n", "ab"},
        SnippetCase{"backslash_newline_is_par", "a\\\nb", "a\rb"},
        SnippetCase{"header_skipped", "{\\header h}body", "body"},
        SnippetCase{"picture_word_not_first_skipped", "a{\\b bold \\pict 01}c", "abold c"},
        SnippetCase{"shape_picture_once", "a{\\*\\shppict{\\pict\\pngblip 89}}{\\nonshppict{\\pict\\wmetafile8 01}}b",
                    "a b"},
        SnippetCase{"picture_binary_braces", "a{\\pict\\pngblip\\bin2 }{}b", "a b"},
        SnippetCase{"list_text_skipped", "{\\listtext\\pard\\plain \\'b7\\tab}Item", "Item"},
        SnippetCase{"unicode_pair_reads_ansi_branch", "{\\upr{abc}{\\*\\ud{\\u97?bc}}}", "abc"},
        SnippetCase{"bin_data_skipped", "a{\\*\\blob\\bin3 }{x}b", "ab"}),
    [](const auto &info) { return std::string(info.param.label); });

// Text from a current word processor: Vietnamese as \uN in a face such as Times New Roman.
struct WorkingCase {
    const char *label;
    std::string body; // after a header with fonts 0 Times New Roman, 1 UHoai 1.1
    std::string runs;  // describeRuns
    // Counts characters that no available encoding could take and that were replaced by a question
    // mark; firstUnheld names the first of them and is 0 when there is none.
    std::size_t unheld;
    char32_t firstUnheld;
};

void PrintTo(const WorkingCase &c, std::ostream *os)
{
    *os << c.label;
}

class RtfUnicode : public testing::TestWithParam<WorkingCase> {};

TEST_P(RtfUnicode, GoesIntoTheWorkingEncodingWordByWord)
{
    // The font's name is itself written with \'e0, so the table reader must decode it to the byte
    // E0 for the face to be recognised.
    const std::string rtf = "{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0\\froman Times New Roman;}{\\f1 UHo\\'e0i 1.1;}}"
        + GetParam().body + "}";
    const RtfReadResult result = RtfReader::read(rtf);
    // The runs are compared as decoded text together with their faces, so a right byte under a
    // wrong face fails as well.
    EXPECT_EQ(describeRuns(result.document), GetParam().runs);
    EXPECT_EQ(result.unheld.count, GetParam().unheld);
    EXPECT_EQ(result.unheld.first, GetParam().firstUnheld);
}

INSTANTIATE_TEST_SUITE_P(
    Text, RtfUnicode,
    testing::Values(
        WorkingCase{"question_mark_fallbacks", "\\f0 Ti\\u7871?ng Vi\\u7879?t l\\'e0 nh\\u432?",
                    "QEL Helv:Ti\xE1\xBA\xBFng|Times New Roman: |QEL Helv:Vi\xE1\xBB\x87t|Times New Roman: l\xC3\xA0 "
                    "|QEL Helv:nh\xC6\xB0", 0, 0},
        WorkingCase{"hex_fallbacks", "\\f0 \\u272\\'3f\\u7847\\'3fu", "QEL Helv:\xC4\x90\xE1\xBA\xA7u", 0, 0},
        WorkingCase{"no_fallbacks", "\\uc0\\f0 Vi\\u7879 t Nam", "QEL Helv:Vi\xE1\xBB\x87t|Times New Roman: Nam", 0, 0},
        WorkingCase{"held_by_its_face", "\\f1 Vi\\u7879?t", "UHo\xE0i 1.1:Vi\xE1\xBB\x87t", 0, 0},
        WorkingCase{"formats_kept_apart", "\\f0 {\\b Vi}\\u7879?t", "Times New Roman:Vi|QEL Helv:\xE1\xBB\x87t", 0, 0},
        WorkingCase{"combining_mark", "\\f0 Vie\\u803?\\u770?t", "QEL Helv:Vi\xE1\xBB\x87t", 0, 0},
        WorkingCase{"paragraph_ends_the_word", "\\f0 \\u7879?\\par t", "QEL Helv:\xE1\xBB\x87/Times New Roman:t", 0, 0},
        WorkingCase{"cjk", "\\f0 a\\u20013?b \\u8364?", "Times New Roman:a?b \xE2\x82\xAC", 1, 0x4E2D},
        WorkingCase{"emoji_named_whole", "\\f0 \\u-10179?\\u-8704?", "Times New Roman:?", 1, 0x1F600}),
    [](const auto &info) { return std::string(info.param.label); });

// The single character forces a change of face; everything else that was set before it must
// survive that change.
TEST(RtfReader, WorkingEncodingKeepsTheRunsFormats)
{
    const RtfReadResult result = RtfReader::read(
        "{\\rtf1{\\fonttbl{\\f0 Arial;}}{\\colortbl;\\red255\\green0\\blue0;}\\f0\\fs28\\b\\i\\cf1 \\u7879?}");
    const CHARFORMAT &format = result.document.paragraphs()[0].runs[0].format;
    EXPECT_EQ(format.faceName(), "QEL Helv");
    // \fs counts half points, so 28 is 14 points or 280 twips.
    EXPECT_EQ(format.yHeight, 280);
    // The automatic colour bit is in the mask but not in the expected value: a colour from the
    // table must have cleared it.
    EXPECT_EQ(format.dwEffects & (CFE_BOLD | CFE_ITALIC | CFE_AUTOCOLOR), CFE_BOLD | CFE_ITALIC);
    // \cf1 is the entry after the empty automatic one; red sits in the low byte of the value.
    EXPECT_EQ(format.crTextColor, 0x0000FFu);
}

// Damaged or extreme input with the status and the text it must give. A Malformed status goes
// together with the text read up to the damage, not with an empty document.
struct MalformedCase {
    const char *label;
    std::string rtf;
    RtfReadStatus status;
    std::string text;
};

void PrintTo(const MalformedCase &c, std::ostream *os)
{
    *os << c.label;
}

class RtfMalformed : public testing::TestWithParam<MalformedCase> {};

TEST_P(RtfMalformed, ReadsWhatCanBeRead)
{
    const RtfReadResult result = RtfReader::read(GetParam().rtf);
    EXPECT_EQ(result.status, GetParam().status);
    EXPECT_EQ(result.document.plainText(), GetParam().text);
}

// Puts b inside depth nested groups, with a and c around them. At a million levels a reader that
// called itself once for each group would run out of stack.
std::string deepNesting(std::size_t depth)
{
    return "{\\rtf1 a" + std::string(depth, '{') + "b" + std::string(depth, '}') + "c}";
}

// Input that ends inside a group, an escape or \bin data is Malformed, while surplus braces,
// unknown words and absurd numbers are Ok. In truncated_hex the lone digit 4 still gives byte 04;
// in bad_hex only the escape mark is dropped and zz stays as text. In huge_uc the fallback count
// swallows the rest of the group after A. An unclosed picture is dropped. The row nul_bytes passes
// its length of 16 because the string holds a zero byte, and both the raw and the escaped zero
// vanish.
INSTANTIATE_TEST_SUITE_P(
    Inputs, RtfMalformed,
    testing::Values(
        MalformedCase{"not_rtf", "hello", RtfReadStatus::NotRtf, ""},
        MalformedCase{"empty", "", RtfReadStatus::NotRtf, ""},
        MalformedCase{"unclosed_group", "{\\rtf1 abc{\\b def", RtfReadStatus::Malformed, "abcdef"},
        MalformedCase{"extra_closing_brace", "{\\rtf1 abc}}}x", RtfReadStatus::Ok, "abc"},
        MalformedCase{"truncated_hex", "{\\rtf1 ab\\'4", RtfReadStatus::Malformed, "ab\x04"},
        MalformedCase{"truncated_backslash", "{\\rtf1 ab\\", RtfReadStatus::Malformed, "ab"},
        MalformedCase{"bad_hex", "{\\rtf1 a\\'zzb}", RtfReadStatus::Ok, "azzb"},
        MalformedCase{"huge_number", "{\\rtf1\\fs99999999999999999999 a\\li-99999999999999999999 b}", RtfReadStatus::Ok, "ab"},
        MalformedCase{"huge_unicode", "{\\rtf1 \\u99999999999?x}", RtfReadStatus::Ok, "?x"},
        MalformedCase{"huge_uc", "{\\rtf1\\uc99999999 \\u65?bc}", RtfReadStatus::Ok, "A"},
        MalformedCase{"bin_beyond_input", "{\\rtf1 a\\bin2147483647 xyz}", RtfReadStatus::Malformed, "a"},
        MalformedCase{"bin_negative", "{\\rtf1 a\\bin-5 b}", RtfReadStatus::Ok, "ab"},
        MalformedCase{"long_word", "{\\rtf1 a\\" + std::string(100000, 'x') + " b}", RtfReadStatus::Ok, "ab"},
        MalformedCase{"long_number", "{\\rtf1 a\\fs" + std::string(100000, '9') + " b}", RtfReadStatus::Ok, "ab"},
        MalformedCase{"nesting_million", deepNesting(1000000), RtfReadStatus::Ok, "abc"},
        MalformedCase{"nesting_million_unclosed", "{\\rtf1 a" + std::string(1000000, '{') + "b",
                      RtfReadStatus::Malformed, "ab"},
        MalformedCase{"unclosed_picture", "{\\rtf1 a{\\pict 0102", RtfReadStatus::Malformed, "a"},
        MalformedCase{"unclosed_font_table", "{\\rtf1{\\fonttbl{\\f0 Ari", RtfReadStatus::Malformed, ""},
        MalformedCase{"nul_bytes", std::string("{\\rtf1 a\0b\\'00c}", 16), RtfReadStatus::Ok, "abc"}),
    [](const auto &info) { return std::string(info.param.label); });

TEST(RtfReader, ClampsNumbersIntoTheFormats)
{
    const RtfReadResult result = RtfReader::read(
        "{\\rtf1\\li-99999999999\\fi99999999999\\ri99999999999\\fs99999999\\up99999999 a}");
    const Paragraph &paragraph = result.document.paragraphs()[0];
    // The start indent is the sum of \li and \fi, so two equal limits with opposite signs cancel
    // to 0.
    EXPECT_EQ(paragraph.format.dxStartIndent, 0); // left and first-line indent clamped alike
    EXPECT_GT(paragraph.format.dxRightIndent, 0);
    // Size and offset stop at the same limit instead of wrapping when they are stored in the
    // record.
    EXPECT_EQ(paragraph.runs[0].format.yHeight, 32760);
    EXPECT_EQ(paragraph.runs[0].format.yOffset, 32760);
}

TEST(RtfReader, KeepsAtMostThirtyTwoTabs)
{
    std::string rtf = "{\\rtf1";
    // Asks for 40 stops at 100, 200 and so on up to 4000, eight more than the record has room for.
    for (int i = 1; i <= 40; ++i)
        rtf += "\\tx" + std::to_string(i * 100);
    const RtfReadResult result = RtfReader::read(rtf + " a}");
    const PARAFORMAT &format = result.document.paragraphs()[0].format;
    // Has to hold before index 31 is read, as only the first cTabCount entries of the array are in
    // use.
    ASSERT_EQ(format.cTabCount, MAX_TAB_STOPS);
    // The last stop kept is the 32nd asked for, 32 times 100, so the surplus is cut from the end
    // and the earlier stops stay.
    EXPECT_EQ(format.rgxTabs[31], 3200);
}

struct BulletCase {
    const char *label;
    std::string body;
    std::string expected; // describe() of the document
};

class RtfBullets : public testing::TestWithParam<BulletCase> {};

TEST_P(RtfBullets, BulletLevelOfTheNumberingGroupMarksTheParagraph)
{
    // The body is all that varies. Bodies that set \f0 and \fs20 do so to make the run line of the
    // description predictable.
    const RtfReadResult result = RtfReader::read("{\\rtf1{\\fonttbl{\\f0 Arial;}}" + GetParam().body + "}");
    EXPECT_EQ(result.status, RtfReadStatus::Ok);
    EXPECT_EQ(describe(result.document), GetParam().expected);
}

// In kept_until_pard, \li720 with \fi-360 puts the first line at 360 and the others 360 further
// in, hence 360/360. The \pntext group holds a ready-made bullet and tab that must not reach the
// text. The mark outlasts \par and goes with \pard. \pnlvlblt counts only inside a \pn group that
// is itself read, so a loose one and one within a skipped \listtable have no effect.
INSTANTIATE_TEST_SUITE_P(
    Numbering, RtfBullets,
    testing::Values(
        // As word processors write it: the bullet's text for other readers, then the group.
        BulletCase{"kept_until_pard",
                   "\\pard{\\pntext\\f0\\'B7\\tab}{\\*\\pn\\pnlvlblt\\pnf0\\pnindent0{\\pntxtb\\'B7}}"
                   "\\fi-360\\li720\\f0\\fs20 one\\par two\\par\\pard three",
                   "P 360/360/0 a1 bullet\n  Arial 200 - auto 0|one\n"
                   "P 360/360/0 a1 bullet\n  Arial 200 - auto 0|two\n"
                   "P 0/0/0 a1\n  Arial 200 - auto 0|three\n"},
        BulletCase{"numbered_is_no_bullet", "{\\*\\pn\\pnlvlbody\\pndec}\\f0\\fs20 one",
                   "P 0/0/0 a1\n  Arial 200 - auto 0|one\n"},
        BulletCase{"bullet_level_outside_the_group", "\\pnlvlblt\\f0\\fs20 one",
                   "P 0/0/0 a1\n  Arial 200 - auto 0|one\n"},
        BulletCase{"group_in_a_skipped_group", "{\\*\\listtable{\\*\\pn\\pnlvlblt}}\\f0\\fs20 one",
                   "P 0/0/0 a1\n  Arial 200 - auto 0|one\n"}),
    [](const auto &info) { return std::string(info.param.label); });

// Usually a colour table opens with a bare semicolon, which makes entry 0 the automatic colour.
// Here entry 0 is a real colour and must be used as one.
TEST(RtfReader, ColourTableWithoutAutomaticEntry)
{
    const RtfReadResult result = RtfReader::read(
        "{\\rtf1{\\colortbl\\red1\\green2\\blue3;}\\cf0 a\\cf7 b}");
    const auto &runs = result.document.paragraphs()[0].runs;
    // The differing colours split the text into two runs; both must exist before they are indexed
    // below.
    ASSERT_EQ(runs.size(), 2u);
    // Red 1, green 2 and blue 3 are stored from the low byte up, which gives 0x030201.
    EXPECT_EQ(runs[0].format.crTextColor, 0x030201u);
    EXPECT_FALSE(runs[0].format.dwEffects & CFE_AUTOCOLOR);
    // Entry 7 does not exist in a table of one, so the run falls back to the automatic colour.
    EXPECT_TRUE(runs[1].format.dwEffects & CFE_AUTOCOLOR);
}

} // namespace
} // namespace qel::rt
