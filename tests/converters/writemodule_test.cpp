// The Write converter module: its own reading of Write files, the alignment of libwps' text
// with the file's bytes, and the module on the real Write file.
#include "converters/write/textalignment.h"
#include "converters/write/writefile.h"
#include "moduletesting.h"

#include "../cli/testfiles.h"

#include <gtest/gtest.h>

namespace quorvane::test {
namespace {

using qel::conv::Alignment;
using qel::conv::TextAlignment;
using qel::conv::WriteFile;
using qelconv::test::fixture;
using qelconv::test::readFile;
using qelconv::test::TempDir;
using qelconv::test::writeFile;

// Tests the Write converter from the inside out. WriteFile is checked first on the real file and
// on damaged copies of it, then TextAlignment on short byte strings, and last the loaded module,
// including its behaviour when the reader program fails. The damaged copies are made by
// overwriting or cutting bytes of the one fixture, so their expected values depend on that file.
// This title is paragraph 4 of the imported document and is also used as a place to put other
// bytes.
const std::string kTitle = "Security Related Network Functions";

TEST(WriteFileReading, FindsTextParagraphsRunningHeadsAndIndents)
{
    const std::optional<WriteFile> file = WriteFile::read(readFile(fixture("fixtures/MSWriteOld.wri")));
    ASSERT_TRUE(file);
    EXPECT_EQ(file->text().size(), 61983u - 128u);
    const std::vector<qel::conv::WriteParagraph> &paragraphs = file->paragraphs();
    // Guards the fixed indices below, which would otherwise read past the end of a short vector.
    ASSERT_GT(paragraphs.size(), 10u);
    EXPECT_TRUE(paragraphs[0].runningHead);
    EXPECT_TRUE(paragraphs[1].runningHead);
    EXPECT_EQ(paragraphs[2].text, "ETSI/TC GSM");
    EXPECT_FALSE(paragraphs[2].runningHead);
    EXPECT_EQ(paragraphs[2].format.alignment, Alignment::Justify);
    // A left indent of 2268 with a first-line indent of -2268 starts the first line at 2268 - 2268
    // = 0 and the rest at 2268, which is a hanging indent.
    const auto hanging = std::find_if(paragraphs.begin(), paragraphs.end(), [](const auto &p) {
        return p.format.leftIndent == 2268 && p.format.firstIndent == -2268;
    });
    EXPECT_NE(hanging, paragraphs.end());
    // Searching backwards from position 0 can match only at the start, so this tests a prefix. The
    // two running heads come earlier in the file, and the body text must leave them out.
    EXPECT_EQ(file->bodyText().rfind("ETSI/TC GSM\r\n", 0), 0u);
}

TEST(WriteFileReading, RefusesWhatIsNotAWrite3File)
{
    const std::string good = readFile(fixture("fixtures/MSWriteOld.wri"));
    std::string badTool = good;
    badTool[5] = 0;
    // The beginning of the file is intact here, but the text it announces runs far beyond the 1000
    // bytes kept.
    std::string textPastEnd = good.substr(0, 1000);
    for (const std::string &bytes : {std::string("1\xBE"), badTool, textPastEnd, std::string()}) {
        // The quick check and the full reading must agree on each refusal, down to the empty
        // string.
        EXPECT_FALSE(qel::conv::looksLikeWrite(bytes));
        EXPECT_FALSE(WriteFile::read(bytes));
    }
}

// The fixture's box-drawn figures carry the picture flag; only bytes stored as a picture make
// a picture paragraph.
TEST(WriteFileReading, APictureIsFlaggedAndStoredAsOne)
{
    // Only the first two of these four bytes, the tabs, are overwritten further down. The file
    // keeps its length, and the search can resume at the same offset because the figure no longer
    // matches there.
    const std::string figure = "\t\t\xDA\xC4";
    std::string bytes = readFile(fixture("fixtures/MSWriteOld.wri"));
    const auto pictures = [](const WriteFile &file) {
        return std::count_if(file.paragraphs().begin(), file.paragraphs().end(),
                             [](const auto &p) { return p.picture; });
    };
    // The unchanged file is read first, to show that the flag alone yields no picture and that the
    // figures stay in the body as text.
    const std::optional<WriteFile> text = WriteFile::read(bytes);
    ASSERT_TRUE(text);
    EXPECT_EQ(pictures(*text), 0);
    EXPECT_NE(text->bodyText().find(figure), std::string::npos);

    // Sixteen of the flagged paragraphs start with a figure; stored as bitmaps they are pictures.
    for (std::size_t at = bytes.find(figure); at != std::string::npos; at = bytes.find(figure, at))
        bytes.replace(at, 2, std::string("\xE3\x00", 2));
    const std::optional<WriteFile> picture = WriteFile::read(bytes);
    ASSERT_TRUE(picture);
    EXPECT_EQ(pictures(*picture), 16);
}

// Damaged property pages leave the paragraphs to their marks.
TEST(WriteFileReading, DamagedPropertyPagesFallBackToParagraphMarks)
{
    std::string bytes = readFile(fixture("fixtures/MSWriteOld.wri"));
    // Taken as a little-endian word, these two bytes become 0x7FFF, or 32767.
    bytes[18] = char(0xFF);
    bytes[19] = char(0x7F);
    const std::optional<WriteFile> file = WriteFile::read(bytes);
    ASSERT_TRUE(file);
    // Paragraph 2 keeps its index and text, so splitting at the marks gives the same beginning as
    // the property pages do.
    EXPECT_EQ(file->paragraphs()[2].text, "ETSI/TC GSM");
    // The same paragraph is a running head in the undamaged file; that knowledge is lost along
    // with the pages.
    EXPECT_FALSE(file->paragraphs()[0].runningHead);
}

struct AlignmentCase {
    const char *label;
    std::string bytes;
    // Decoded text, in the order in which it is handed to a single TextAlignment.
    std::vector<std::u32string> runs;
    // One entry for each run: the file's own bytes, or nothing where the run was not found.
    std::vector<std::optional<std::string>> aligned;
};

void PrintTo(const AlignmentCase &c, std::ostream *os)
{
    *os << c.label;
}

class AlignsText : public testing::TestWithParam<AlignmentCase> {};

TEST_P(AlignsText, WithTheFilesBytes)
{
    const AlignmentCase &c = GetParam();
    // One object serves all runs of a case because it keeps its place between calls, so the order
    // of the runs matters.
    TextAlignment alignment(c.bytes);
    std::vector<std::optional<std::string>> aligned;
    for (const std::u32string &run : c.runs)
        aligned.push_back(alignment.align(run));
    EXPECT_EQ(aligned, c.aligned);
}

// In skipsTextAlreadyPassed the run "Page 2" passes over "Page 1", and "Body" is then found after
// it. In anchorsOnTheWholeRun the bytes "GSM x" share the first four characters with the run, yet
// the match must be the complete "GSM 03.20" on the next line. In runNotThereStaysDecoded the
// failed "xyz" must not use up any bytes, or "abc" would be missed. High bytes match any non-ASCII
// character, so EA 81 is returned although the run holds U+00C7 U+00FC.
INSTANTIATE_TEST_SUITE_P(
    TextAlignment, AlignsText,
    testing::Values(
        AlignmentCase{"ascii", "Hello\r\nWorld\r\n", {U"Hello", U"World"}, {"Hello", "World"}},
        AlignmentCase{"highBytesWhateverTheirDecoding", "Vi\xEA\x81t\r\n", {U"Vi\u00C7\u00FCt"},
                      {"Vi\xEA\x81t"}},
        AlignmentCase{"controlBytesPassedOver", "soft\x1Fhy\x0C\x01phen", {U"softhyphen"},
                      {"softhyphen"}},
        AlignmentCase{"tabs", "a\tb", {U"a\tb"}, {"a\tb"}},
        AlignmentCase{"skipsTextAlreadyPassed", "Page 1\r\nPage 2\r\nBody",
                      {U"Page 2", U"Body"}, {"Page 2", "Body"}},
        AlignmentCase{"anchorsOnTheWholeRun", "GSM x\r\nGSM 03.20", {U"GSM 03.20"}, {"GSM 03.20"}},
        AlignmentCase{"runNotThereStaysDecoded", "abc", {U"xyz", U"abc"},
                      {std::nullopt, "abc"}},
        AlignmentCase{"asciiNeverMatchesAHighByte", "\xE9t\xE9", {U"ete"}, {std::nullopt}},
        AlignmentCase{"emptyRun", "abc", {U""}, {""}}),
    [](const auto &info) { return std::string(info.param.label); });

class WriteModule : public testing::Test {
protected:
    std::shared_ptr<ConverterModule> m_module = loadModule(WRITE_CONVERTER);
    TempDir m_dir;
};

TEST_F(WriteModule, ReadsOnlyAndRecognisesWriteFiles)
{
    ASSERT_TRUE(m_module);
    EXPECT_TRUE(m_module->canRead());
    EXPECT_FALSE(m_module->canWrite());
    EXPECT_TRUE(m_module->IsFormatCorrect(fixture("fixtures/MSWriteOld.wri").string()));
    EXPECT_FALSE(m_module->IsFormatCorrect(fixture("fixtures/Word6.doc").string()));
    // These two bytes begin a file but are far too few to be one.
    writeFile(m_dir / "short.wri", "1\xBE");
    EXPECT_FALSE(m_module->IsFormatCorrect((m_dir / "short.wri").string()));
}

TEST_F(WriteModule, ReadsTheBodyWithItsFormats)
{
    const std::optional<std::string> rtf = importRtf(m_module, fixture("fixtures/MSWriteOld.wri"));
    ASSERT_TRUE(rtf);
    const qel::rt::RichDocument document = readRtf(*rtf);
    const std::vector<std::string> paragraphs = paragraphTexts(document);
    ASSERT_GT(paragraphs.size(), 100u);
    // This is paragraph 2 in WriteFile's own list; it comes first here because the two running
    // heads are not imported.
    EXPECT_EQ(paragraphs[0], "ETSI/TC GSM");
    EXPECT_EQ(paragraphs[3], "Title :  Recommendation GSM 03.20");
    EXPECT_EQ(paragraphs[4], kTitle);
    const qel::rt::Run &title = document.paragraphs()[4].runs[0];
    EXPECT_TRUE(title.format.dwEffects & qel::rt::CFE_BOLD);
    // Heights are in twips, twenty to the point, so 320 is 16 points.
    EXPECT_EQ(title.format.yHeight, 320);
}

// Every byte from 80 to FF, the code page's holes included, comes back as it was written.
TEST_F(WriteModule, KeepsTheFilesOwnBytes)
{
    std::string high;
    // The counter is an int because a char could not count past FF to end the loop. It yields 128
    // bytes.
    for (int byte = 0x80; byte <= 0xFF; ++byte)
        high += char(byte);
    const std::string original = readFile(fixture("fixtures/MSWriteOld.wri"));
    // The title has 34 characters and this passage 94, together the 128 needed to hold each high
    // byte once.
    const std::string longParagraph
        = "This recommendation specifies the network functions needed to provide the security "
          "related ser";
    // The title takes the first 34 high bytes and the passage the other 94. Lengths stay equal, so
    // the file's offsets remain valid.
    std::string variant = replaced(original, kTitle, high.substr(0, kTitle.size()));
    variant = replaced(variant, longParagraph, high.substr(kTitle.size()));
    writeFile(m_dir / "variant.wri", variant);
    const std::optional<std::string> rtf = importRtf(m_module, m_dir / "variant.wri");
    ASSERT_TRUE(rtf);
    const std::string text = readRtf(*rtf).plainText();
    // The halves are looked for separately because they lie in different paragraphs.
    EXPECT_NE(text.find(high.substr(0, kTitle.size())), std::string::npos);
    EXPECT_NE(text.find(high.substr(kTitle.size(), longParagraph.size())), std::string::npos);
}

TEST_F(WriteModule, FallsBackToItsOwnReadingWhenLibwpsFails)
{
    // Three kinds of failure: a crash, a normal exit with output that makes no sense, and an error
    // status. The second shows that a successful exit alone is not enough for the output to be
    // accepted.
    for (const char *script : {"kill -SEGV $$\n", "printf 'garbage'\n", "exit 1\n"}) {
        // Each round needs a new folder, since copying the module over an existing copy would
        // throw.
        TempDir dir;
        const std::shared_ptr<ConverterModule> module
            = loadModule(moduleWithReader(WRITE_CONVERTER, dir.path(), "qelwrite-reader", script));
        const std::optional<std::string> rtf = importRtf(module, fixture("fixtures/MSWriteOld.wri"));
        ASSERT_TRUE(rtf) << script;
        const std::vector<std::string> paragraphs = paragraphTexts(readRtf(*rtf));
        // The indices are those of the import with a working reader, so the fallback must also
        // leave out the running heads.
        EXPECT_EQ(paragraphs[0], "ETSI/TC GSM") << script;
        EXPECT_EQ(paragraphs[4], kTitle) << script;
    }
}

} // namespace
} // namespace quorvane::test
