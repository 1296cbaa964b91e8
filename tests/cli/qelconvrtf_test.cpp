// qelconv convert on RTF input, run as a subprocess: formats and objects kept, faces, UTF-8 lines.
#include "qelconvprocess.h"
#include "testfiles.h"

#include "richtext/rtfreader.h"

#include <gtest/gtest.h>

#include <cstdio>

namespace qelconv::test {
namespace {

using qel::rt::RichDocument;
using qel::rt::RtfReader;
using qel::rt::RtfReadStatus;

// Two paragraphs of VISCII in Times New Roman: centred and indented with a tab stop, a bold
// run, an italic red run in another face and size, and a picture; then a plain paragraph.
// Đá đă ấậ / cá
const std::string kVisciiRtf =
    "{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0\\froman\\fcharset0 Times New Roman;}"
    "{\\f1\\fswiss\\fcharset0 Arial;}}{\\colortbl;\\red255\\green0\\blue0;}\n"
    "\\pard\\qc\\li720\\ri360\\fi-180\\tx1440\\plain\\f0\\fs28 \\'d0\\'e1 {\\b \\'f0\\'e5} "
    "{\\i\\cf1\\f1\\fs20 \\'a4\\'a7}{\\pict\\wmetafile8\\picw10\\pich10 0102ff}\\par\n"
    "\\pard\\plain\\f0\\fs24 c\\'e1\\par}";

// Uses EXPECT because ASSERT cannot be used in a function that returns a value: a bad status fails
// the test, but the document is still returned and compared.
RichDocument readRtf(const std::string &rtf)
{
    const qel::rt::RtfReadResult result = RtfReader::read(rtf);
    EXPECT_EQ(result.status, RtfReadStatus::Ok);
    return result.document;
}

// The run texts of a document, paragraph by paragraph.
std::vector<std::vector<std::string>> runTexts(const RichDocument &document)
{
    std::vector<std::vector<std::string>> texts;
    for (const qel::rt::Paragraph &paragraph : document.paragraphs()) {
        texts.emplace_back();
        // An object run gives its object data in place of text, so a lost or moved picture shows
        // up in the comparison too.
        for (const qel::rt::Run &run : paragraph.runs)
            texts.back().push_back(run.isObject() ? run.object : run.text);
    }
    return texts;
}

// Everything of `converted` but the text equals `original`, and every text run has `face`.
void expectFormatsKept(const RichDocument &original, const RichDocument &converted,
                       std::string_view face)
{
    // The ASSERTs on sizes keep the indexing below in range. They leave only this helper, so the
    // calling test goes on after a failure.
    ASSERT_EQ(converted.paragraphs().size(), original.paragraphs().size());
    for (std::size_t p = 0; p < original.paragraphs().size(); ++p) {
        const qel::rt::Paragraph &before = original.paragraphs()[p];
        const qel::rt::Paragraph &after = converted.paragraphs()[p];
        EXPECT_EQ(after.format, before.format) << "paragraph " << p;
        ASSERT_EQ(after.runs.size(), before.runs.size()) << "paragraph " << p;
        for (std::size_t r = 0; r < before.runs.size(); ++r) {
            // Starts from the original format and changes only the face, so a difference in size,
            // colour, effects or another compared field fails. Object runs must keep even their
            // face.
            qel::rt::CHARFORMAT expected = before.runs[r].format;
            if (!before.runs[r].isObject())
                expected.setFaceName(face);
            EXPECT_EQ(after.runs[r].format, expected) << "paragraph " << p << " run " << r;
            EXPECT_EQ(after.runs[r].object, before.runs[r].object);
        }
    }
}

std::string linesOfUtf8Sample()
{
    return readFile(sample("vietnamese.utf8.txt"));
}

// The VISCII sample as RTF: one paragraph a line, each byte above 7F as \'hh.
std::string visciiSampleRtf()
{
    // Only newlines and high bytes are translated. The sample must hold no braces or backslashes,
    // which would be read as RTF syntax.
    std::string rtf = "{\\rtf1\\ansi{\\fonttbl{\\f0 Times New Roman;}}\\f0 ";
    for (const char c : readFile(sample("vietnamese.viscii.txt"))) {
        if (c == '\n') {
            // The paragraph break is the \par; RTF readers ignore the raw newline after it.
            rtf += "\\par\n";
        } else if (static_cast<unsigned char>(c) >= 0x80) {
            // Four characters and the terminating null fit in eight. The cast to unsigned char
            // keeps a negative char from being widened: byte E1 gives \'e1, not \'ffffffe1.
            char hex[8];
            std::snprintf(hex, sizeof hex, "\\'%02x", static_cast<unsigned char>(c));
            rtf += hex;
        } else {
            rtf += c;
        }
    }
    return rtf + "}";
}

TEST(QelconvRtf, VisciiToQelWindowsKeepsEveryFormatAndObjectAndGivesQelHelv)
{
    const TempDir dir;
    writeFile(dir / "in.rtf", kVisciiRtf);
    // With -o the result goes to the file, and a conversion without problems leaves standard error
    // empty.
    const ProcessResult run = runQelconv(
        {"convert", "-f", "viscii", "-t", "qelwin", "-o", (dir / "out.rtf").string(),
         (dir / "in.rtf").string()});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(run.err, "");

    const RichDocument original = readRtf(kVisciiRtf);
    // Checks the reader on the original first. If it dropped bold or alignment, both documents
    // would lack them and the comparison below would still pass.
    ASSERT_TRUE(original.paragraphs()[0].runs.at(1).format.dwEffects & qel::rt::CFE_BOLD);
    ASSERT_EQ(original.paragraphs()[0].format.wAlignment, qel::rt::PFA_CENTER);
    const RichDocument converted = readRtf(readFile(dir / "out.rtf"));
    expectFormatsKept(original, converted, "QEL Helv");
    // QEL-WINDOWS: Đ F1, á E1, đ C7, ă E6, ấ C3, ậ C6.
    const std::vector<std::vector<std::string>> expected{
        {"\xF1\xE1 ", "\xC7\xE6", " ", "\xC3\xC6", original.paragraphs()[0].runs.at(4).object},
        {"c\xE1"}};
    // The first paragraph has five runs: plain text, the bold pair, the space between the two
    // groups, the italic pair, and the picture as run 4, whose data is taken from the original.
    EXPECT_EQ(runTexts(converted), expected);
}

TEST(QelconvRtf, ToViqrGivesCourierNewAndTheEscapedText)
{
    // "Xin chào." ends in a toneless o before the full stop: VIQR escapes that stop.
    const std::string rtf = "{\\rtf1\\ansi{\\fonttbl{\\f0 Times New Roman;}}\\f0 "
                            "{\\b Xin ch\\'e0}o. \\'f0\\'e1\\par}";
    // Without a file name the program reads standard input, and without -o it writes to standard
    // output; both are used here.
    RunOptions options;
    options.input = rtf;
    const ProcessResult run = runQelconv({"convert", "-f", "viscii", "-t", "viqr"}, options);
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_NE(run.out.find("Courier New"), std::string::npos);
    const RichDocument converted = readRtf(run.out);
    // The bold group ends inside the word, so "chào" is split over two runs: \'e0 becomes a` in
    // the first, and \'f0\'e1 becomes dda' in the second.
    const std::vector<std::vector<std::string>> expected{{"Xin cha`", "o\\. dda'"}};
    EXPECT_EQ(runTexts(converted), expected);
    expectFormatsKept(readRtf(rtf), converted, "Courier New");
}

TEST(QelconvRtf, ToUtf8WritesOneLinePerParagraph)
{
    RunOptions options;
    options.input = kVisciiRtf;
    const ProcessResult run = runQelconv({"convert", "-f", "viscii", "-t", "utf-8"}, options);
    ASSERT_EQ(run.exitCode, 0) << run.err;
    // Text output drops the formats and the picture and joins the runs of a paragraph; each \par
    // ends a line.
    EXPECT_EQ(run.out, "Đá đă ấậ\ncá\n");
}

// Detection has to work on the text inside the RTF, where high bytes appear only as \'hh escapes.
// Both targets are compared with the checked-in sample of the same text.
TEST(QelconvRtf, AutoDetectsOnTheDocumentsText)
{
    const TempDir dir;
    writeFile(dir / "in.rtf", visciiSampleRtf());
    const ProcessResult utf8 =
        runQelconv({"convert", "-f", "auto", "-t", "utf-8", (dir / "in.rtf").string()});
    ASSERT_EQ(utf8.exitCode, 0) << utf8.err;
    EXPECT_EQ(utf8.out, linesOfUtf8Sample());

    const ProcessResult qel =
        runQelconv({"convert", "-f", "auto", "-t", "qelwin", (dir / "in.rtf").string()});
    ASSERT_EQ(qel.exitCode, 0) << qel.err;
    const RichDocument converted = readRtf(qel.out);
    // This target gives RTF again, so the runs are joined and one newline is added for each
    // paragraph, undoing what visciiSampleRtf did.
    std::string lines;
    for (const qel::rt::Paragraph &paragraph : converted.paragraphs()) {
        for (const qel::rt::Run &run : paragraph.runs)
            lines += run.text;
        lines += '\n';
    }
    EXPECT_EQ(lines, readFile(sample("vietnamese.qelwin.txt")));
}

TEST(QelconvRtf, AutoCopiesTextNotRecognisedAsVietnameseUnchanged)
{
    const std::string rtf = "{\\rtf1\\ansi{\\fonttbl{\\f0 Arial;}}\\f0 {\\b Hello} world.\\par}";
    RunOptions options;
    options.input = rtf;
    const ProcessResult run = runQelconv({"convert", "-f", "auto", "-t", "qelwin"}, options);
    EXPECT_EQ(run.exitCode, 0);
    // The output is the source itself, byte for byte, and not RTF written anew. The exit code
    // stays 0, and the notice goes to standard error, where it cannot mix with the output.
    EXPECT_EQ(run.out, rtf);
    EXPECT_EQ(run.err, "qelconv: standard input: not recognised as Vietnamese; copied unchanged\n");
}

TEST(QelconvRtf, MalformedRtfGivesTheTextThatCouldBeReadWithANotice)
{
    const TempDir dir;
    // Three groups are still open at the end: the document, the bold one and the italic one. The
    // last paragraph has no \par either, yet its text "bá" comes out as a full line.
    writeFile(dir / "cut.rtf", "{\\rtf1\\ansi c\\'e1 {\\b \\'f0\\'e1\\par {\\i b\\'e1");
    const ProcessResult run =
        runQelconv({"convert", "-f", "viscii", "-t", "utf-8", (dir / "cut.rtf").string()});
    // Malformed input counts as a success with a notice, since the readable text was written.
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_EQ(run.out, "cá đá\nbá\n");
    EXPECT_NE(run.err.find("cut.rtf: malformed RTF"), std::string::npos) << run.err;
}

// The text bytes of RTF are in an 8-bit encoding, so UTF-8 is turned down as a source although it
// is accepted as a target.
TEST(QelconvRtf, RefusesUtf8AsTheEncodingOfRtfText)
{
    const TempDir dir;
    writeFile(dir / "in.rtf", kVisciiRtf);
    const ProcessResult run = runQelconv({"convert", "-f", "utf-8", "-t", "qelwin", "-o",
                                          (dir / "out.rtf").string(), (dir / "in.rtf").string()});
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_NE(run.err.find("RTF holds 8-bit text"), std::string::npos) << run.err;
    // The refusal must not leave an output file, not even an empty one.
    EXPECT_FALSE(std::filesystem::exists(dir / "out.rtf"));
}

} // namespace
} // namespace qelconv::test
