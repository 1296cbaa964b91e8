// RTF written by us reads back to the same model, byte for byte, in every face.
#include "richtext/rtfreader.h"
#include "richtext/rtfwriter.h"

#include "describe.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

namespace qel::rt {
namespace {

// Writes a document to RTF, reads that back and requires an equal model; the suites below differ
// in where the document comes from: all byte values, extreme formats, short lists of paragraphs,
// or a fixture file. They build or read the document first and end in this check. The described
// forms are compared before the models, so a mismatch shows as text beside the RTF that caused it.
// The expectations do not stop the test, so a bad status is still followed by the differences.
void expectRoundTrip(const RichDocument &document)
{
    const std::string rtf = RtfWriter::write(document);
    const RtfReadResult result = RtfReader::read(rtf);
    EXPECT_EQ(result.status, RtfReadStatus::Ok);
    EXPECT_EQ(describe(result.document), describe(document)) << rtf;
    EXPECT_EQ(result.document, document);
}

class EveryByte : public testing::TestWithParam<const char *> {};

TEST_P(EveryByte, RoundTripsExactly)
{
    // Every byte but 0D, which is the paragraph break; it comes back as one.
    std::string bytes;
    // Zero is left out too, so 254 bytes remain: 1 to 255 less 13. The counter is an int because
    // an unsigned char would wrap and never reach 256.
    for (int b = 1; b < 256; ++b) {
        if (b != '\r')
            bytes += char(b);
    }
    RichDocument doc;
    // A new document already holds one paragraph, so index 0 is valid here and the next append
    // makes the second.
    doc.paragraphs()[0].appendText(makeCharFormat(GetParam(), 240), bytes);
    doc.appendParagraph(makeParaFormat()).appendText(makeCharFormat(GetParam(), 240), bytes);
    expectRoundTrip(doc);
}

INSTANTIATE_TEST_SUITE_P(Faces, EveryByte,
                         testing::Values("QEL Helv", "Sans Serif KESTRA", "VNTime", ".VnTime", ".VNTime",
                                         "UHo\xE0i 1.1", "U Ho\xE0i 1.1", "Times New Roman", "Courier New"),
                         [](const auto &info) {
                             std::string name;
                             // The cast matters: E0 in a face name is negative where char is
                             // signed, and std::isalnum is undefined for that. Test names may hold
                             // only letters, digits and underscores and must differ, so ".VnTime"
                             // becomes "_VnTime", apart from "VNTime".
                             for (const char c : std::string(info.param))
                                 name += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
                             return name;
                         });

TEST(RtfRoundTrip, KeepsEveryFormatAndObject)
{
    RichDocument doc;
    CHARFORMAT a = makeCharFormat("QEL Helv", 200);
    // Braces, semicolon and backslash are RTF syntax, and a semicolon ends a font table entry, so
    // this name survives only if it is escaped. RTF counts font sizes in half points of 10 twips:
    // 330 is 33 of them, and the 10 used below is one.
    CHARFORMAT b = makeCharFormat("Symbol {odd}; name\\", 330);
    b.dwEffects = CFE_BOLD | CFE_ITALIC | CFE_UNDERLINE | CFE_STRIKEOUT | CFE_PROTECTED;
    // Red 56, green 34, blue 12: three different parts, so a swapped order would show.
    b.crTextColor = 0x123456;
    b.bCharSet = 2;
    b.bPitchAndFamily = FF_DECORATIVE | 1;
    b.yOffset = 60;
    CHARFORMAT c = makeCharFormat("", 10);
    c.crTextColor = 0;
    c.dwEffects = 0; // black, not automatic
    c.yOffset = -120;
    c.bPitchAndFamily = FF_MODERN;
    PARAFORMAT indented = makeParaFormat();
    indented.dxStartIndent = -500;
    indented.dxOffset = 1000;
    indented.dxRightIndent = -20;
    indented.wAlignment = PFA_RIGHT;
    for (int i = 1; i <= MAX_TAB_STOPS; ++i)
        indented.addTab(i * 100);
    doc.paragraphs()[0].format = indented;
    doc.paragraphs()[0].appendText(a, "Vi\x8Ct");
    // The object must be kept verbatim. The two bytes after \bin2 are raw data, here "}{", and
    // only the last brace closes the picture; counting braces without regard to \bin would end it
    // too early.
    doc.paragraphs()[0].appendObject(a, "{\\pict\\wmetafile8 01{nested}\\bin2 }{}");
    doc.paragraphs()[0].appendText(b, "x\ty");
    doc.paragraphs()[0].appendObject(b, "{\\object\\objemb{\\*\\objdata 0102}}");
    doc.appendParagraph(makeParaFormat());
    doc.appendParagraph(indented).appendText(c, "\\ {");
    doc.appendParagraph(indented);
    PARAFORMAT bulleted = makeParaFormat();
    bulleted.wNumbering = PFN_BULLET;
    doc.appendParagraph(bulleted).appendText(a, "one");
    // An empty bulleted paragraph followed by a plain one checks that numbering is neither lost
    // without text nor carried into the next paragraph.
    doc.appendParagraph(bulleted);
    doc.appendParagraph(makeParaFormat()).appendText(a, "after");
    expectRoundTrip(doc);
}

struct ParagraphsCase {
    const char *label;
    std::vector<std::string> paragraphs;
};

void PrintTo(const ParagraphsCase &c, std::ostream *os)
{
    *os << c.label;
}

class RtfParagraphs : public testing::TestWithParam<ParagraphsCase> {};

TEST_P(RtfParagraphs, RoundTrip)
{
    RichDocument doc;
    // Drops the paragraph a new document starts with, so that the count is exactly that of the
    // case.
    doc.paragraphs().clear();
    PARAFORMAT centred = makeParaFormat();
    centred.wAlignment = PFA_CENTER;
    // The size is taken before the append, so the first paragraph is plain, the second centred,
    // and so on. In "empty_last" the empty paragraph thus differs from the one before it and
    // cannot pass by inheriting its format.
    for (const std::string &text : GetParam().paragraphs)
        doc.appendParagraph(doc.paragraphs().size() % 2 ? centred : makeParaFormat())
            .appendText(makeCharFormat("Arial", 240), text);
    expectRoundTrip(doc);
}

INSTANTIATE_TEST_SUITE_P(
    Shapes, RtfParagraphs,
    testing::Values(ParagraphsCase{"empty", {""}}, ParagraphsCase{"one", {"a"}},
                    ParagraphsCase{"empty_last", {"a", ""}}, ParagraphsCase{"empty_first", {"", "a"}},
                    ParagraphsCase{"empty_two_last", {"a", "", ""}},
                    ParagraphsCase{"empty_all", {"", "", ""}}),
    [](const auto &info) { return std::string(info.param.label); });

class RtfFixtures : public testing::TestWithParam<const char *> {};

TEST_P(RtfFixtures, ReadWriteReadIsStable)
{
    std::ifstream file(std::string(QUORVANE_TEST_DATA) + "/fixtures/" + GetParam(), std::ios::binary);
    std::ostringstream content;
    content << file.rdbuf();
    const RtfReadResult first = RtfReader::read(content.str());
    // Stops here on a failed read, since a round trip of whatever was left would prove nothing.
    ASSERT_EQ(first.status, RtfReadStatus::Ok);
    // The first read is the baseline: what the reader leaves out of a foreign file is not checked,
    // only that what it kept survives.
    expectRoundTrip(first.document);
}

INSTANTIATE_TEST_SUITE_P(Files, RtfFixtures, testing::Values("wordpad-style.rtf", "libreoffice-style.rtf"),
                         [](const auto &info) {
                             std::string name = info.param;
                             return name.substr(0, name.find('-'));
                         });

} // namespace
} // namespace qel::rt
