// Writing RTF: the shape other word processors rely on.
#include "richtext/rtfwriter.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <memory>

namespace qel::rt {
namespace {

// Checks the exact RTF text that the writer produces, without using our own reader. Small
// documents with one run show how bytes in different faces are spelled, and a document with two
// runs and an empty last paragraph is compared as a whole file. The last test writes a temporary
// file and reads back the HTML that a separate program makes of it.
RichDocument oneRun(const char *face, std::string bytes)
{
    RichDocument doc;
    doc.paragraphs()[0].appendText(makeCharFormat(face, 240), bytes);
    return doc;
}

struct ShapeCase {
    const char *label;
    const char *face;
    std::string bytes;
    std::string expected; // the run's text as written
};

void PrintTo(const ShapeCase &c, std::ostream *os)
{
    *os << c.label;
}

class RtfWriterShape : public testing::TestWithParam<ShapeCase> {};

TEST_P(RtfWriterShape, WritesLettersAsUnicodeWithByteFallback)
{
    const std::string rtf = RtfWriter::write(oneRun(GetParam().face, GetParam().bytes));
    // The search is anchored on both sides: 240 twips are 24 half-points, the space only ends the
    // control word, and the brace shows that nothing follows the run's text.
    EXPECT_NE(rtf.find("\\fs24 " + GetParam().expected + "}"), std::string::npos) << rtf;
}

INSTANTIATE_TEST_SUITE_P(
    Faces, RtfWriterShape,
    testing::Values(
        ShapeCase{"qelwin_word", "QEL Helv", "Ti\x89ng Vi\x8Ct", "Ti\\u7871\\'89ng Vi\\u7879\\'8ct"},
        ShapeCase{"qelwin_capital_on_control", "QEL Helv", "\x02\x1D", "\\u7840\\'02\\u7918\\'1d"},
        ShapeCase{"qelwin_non_letters", "QEL Helv", "{}\\\t\n\x7F\x01", "\\{\\}\\\\\\tab \\line \\'7f\\'01"},
        ShapeCase{"vnuwin_shared_byte", "VNTime", "\xAC", "\\u227\\'ac"},
        ShapeCase{"tcvn_capital_on_control", ".VnTime", "\x01", "\\u218\\'01"},
        ShapeCase{"viscii_capital_on_control", "UHo\xE0i 1.1", "\x02", "\\u7858\\'02"},
        ShapeCase{"ansi_bytes_only", "Times New Roman", "\xE1\x89 a", "\\'e1\\'89 a"}),
    [](const auto &info) { return std::string(info.param.label); });

TEST(RtfWriter, WritesHeaderFontAndColourTables)
{
    RichDocument doc;
    CHARFORMAT viscii = makeCharFormat("UHo\xE0i 1.1", 200);
    // Used second but expected as \f0, so font numbers do not follow the order of use.
    CHARFORMAT red = makeCharFormat("Arial", 300);
    red.bPitchAndFamily = FF_SWISS | 2;
    red.dwEffects = CFE_BOLD | CFE_ITALIC;
    // The low byte is red, which gives \red255. The colour table opens with an empty entry for the
    // automatic colour, so this one is \cf1.
    red.crTextColor = 0x0000FF;
    red.yOffset = -60;
    doc.paragraphs()[0].appendText(viscii, "a");
    doc.paragraphs()[0].appendText(red, "b");
    PARAFORMAT para = makeParaFormat();
    // Start and offset add up to \li720, and the offset alone becomes \fi-360.
    para.dxStartIndent = 360;
    para.dxOffset = 360;
    para.dxRightIndent = 100;
    para.wAlignment = PFA_CENTER;
    para.addTab(720);
    doc.appendParagraph(para);
    EXPECT_EQ(RtfWriter::write(doc),
              "{\\rtf1\\ansi\\ansicpg1252\\deff0\\uc1\n"
              "{\\fonttbl{\\f0\\fswiss\\fcharset0\\fprq2 Arial;}{\\f1\\fnil\\fcharset0 UHo\\'e0i 1.1;}}\n"
              "{\\colortbl;\\red255\\green0\\blue0;}\n"
              "\\pard \\plain\\f1\\fs20 a\\plain\\f0\\fs30\\b\\i\\cf1\\dn6 b\\par\n"
              "\\pard\\li720\\ri100\\fi-360\\qc\\tx720 \\par\n"
              "}\n");
}

// Runs unrtf, when it is installed, on RTF we wrote: it must show the Vietnamese letters.
TEST(RtfWriter, OtherReadersShowVietnameseLetters)
{
    if (std::system("unrtf --version > /dev/null 2>&1") != 0)
        GTEST_SKIP() << "unrtf is not installed";
    const std::string path = testing::TempDir() + "richtext-unrtf.rtf";
    {
        // The inner block closes the file, and so flushes it, before unrtf opens it.
        std::unique_ptr<std::FILE, int (*)(std::FILE *)> file(std::fopen(path.c_str(), "wb"), &std::fclose);
        ASSERT_TRUE(file);
        const std::string rtf = RtfWriter::write(oneRun("QEL Helv", "Ti\x89ng Vi\x8Ct \x02 \xC7"));
        std::fwrite(rtf.data(), 1, rtf.size(), file.get());
    }
    std::unique_ptr<std::FILE, int (*)(std::FILE *)> pipe(popen(("unrtf --html '" + path + "' 2>/dev/null").c_str(), "r"),
                                                          &pclose);
    ASSERT_TRUE(pipe);
    std::string html;
    char buffer[4096];
    for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, pipe.get())) > 0;)
        html.append(buffer, n);
    EXPECT_NE(html.find("Ti&#7871;ng Vi&#7879;t &#7840; &#273;"), std::string::npos) << html;
}

} // namespace
} // namespace qel::rt
