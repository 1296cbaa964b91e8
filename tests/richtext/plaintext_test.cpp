// Plain-text streams: line endings read and written back, bytes kept.
#include "richtext/plaintext.h"

#include <gtest/gtest.h>

namespace qel::rt {
namespace {

// Checks that PlainText::read splits a byte string into paragraphs at LF, CRLF or CR, gives each
// run the format passed in, and reports which line ending it met. PlainText::write then joins the
// paragraphs with a chosen ending. Passing the reported ending back must rebuild the input exactly
// when the file uses one style throughout. Mixed endings and NUL bytes are the two cases tested
// here where the input is not rebuilt.
struct TextCase {
    const char *label;
    std::string file;
    std::vector<std::string> paragraphs;
    LineEnding ending;
};

void PrintTo(const TextCase &c, std::ostream *os)
{
    *os << c.label;
}

class PlainTextFiles : public testing::TestWithParam<TextCase> {};

TEST_P(PlainTextFiles, ReadAndWriteBack)
{
    const TextCase &c = GetParam();
    const CHARFORMAT format = makeCharFormat("Courier New", 200);
    const PlainTextReadResult result = PlainText::read(c.file, format);
    EXPECT_EQ(result.lineEnding, c.ending);
    std::vector<std::string> paragraphs;
    for (const Paragraph &paragraph : result.document.paragraphs()) {
        std::string text;
        // Qualified because testing::Test has a private member named Run, which an unqualified
        // name would find first inside a test body.
        for (const rt::Run &run : paragraph.runs) {
            EXPECT_EQ(run.format, format);
            text += run.text;
        }
        paragraphs.push_back(text);
    }
    EXPECT_EQ(paragraphs, c.paragraphs);
    EXPECT_EQ(PlainText::write(result.document, result.lineEnding), c.file);
}

// A line end separates paragraphs, so "a\nb\n" gives a third, empty one, and that is how the final
// newline survives writing. With no line end at all, LF is reported. The name generator cuts the
// five characters of "text:", since a colon is not allowed in a test name.
INSTANTIATE_TEST_SUITE_P(
    Files, PlainTextFiles,
    testing::Values(TextCase{"text:lf", "a\nb\n", {"a", "b", ""}, LineEnding::LF},
                    TextCase{"text:crlf", "a\r\nb\r\nc", {"a", "b", "c"}, LineEnding::CRLF},
                    TextCase{"text:cr", "a\rb\r\r", {"a", "b", "", ""}, LineEnding::CR},
                    TextCase{"text:none", "abc", {"abc"}, LineEnding::LF},
                    TextCase{"text:empty", "", {""}, LineEnding::LF},
                    TextCase{"text:blank_lines", "\r\n\r\n", {"", "", ""}, LineEnding::CRLF},
                    TextCase{"text:vietnamese_controls", "\x02\x03\x1D\x7F\x80\xFF\n\x01",
                             {"\x02\x03\x1D\x7F\x80\xFF", "\x01"}, LineEnding::LF}),
    [](const auto &info) { return std::string(info.param.label).substr(5); });

TEST(PlainText, MixedLineEndsAreReadAndTheFirstIsKept)
{
    const PlainTextReadResult result = PlainText::read("a\r\nb\nc\rd", makeCharFormat("x", 200));
    EXPECT_EQ(result.lineEnding, LineEnding::CRLF);
    EXPECT_EQ(result.document.plainText(), "a\rb\rc\rd");
    // Writing uses one ending throughout, so the lone LF and CR become CRLF too.
    EXPECT_EQ(PlainText::write(result.document, LineEnding::CRLF), "a\r\nb\r\nc\r\nd");
}

TEST(PlainText, EveryByteButLineEndsRoundTrips)
{
    std::string bytes;
    for (int b = 1; b < 256; ++b) {
        if (b != '\r' && b != '\n')
            bytes += char(b);
    }
    for (const LineEnding ending : {LineEnding::LF, LineEnding::CRLF, LineEnding::CR}) {
        const std::string eol = ending == LineEnding::LF ? "\n" : ending == LineEnding::CRLF ? "\r\n" : "\r";
        const std::string file = bytes + eol + bytes;
        const PlainTextReadResult result = PlainText::read(file, makeCharFormat("QEL Helv", 200));
        EXPECT_EQ(result.lineEnding, ending);
        // 253 bytes on each side plus one for the break makes 507; CRLF also counts as one.
        EXPECT_EQ(result.document.length(), 2 * bytes.size() + 1);
        EXPECT_EQ(PlainText::write(result.document, result.lineEnding), file);
    }
}

TEST(PlainText, DropsNulBytes)
{
    // The explicit size 6 is needed, or the string would stop at the first NUL.
    const PlainTextReadResult result = PlainText::read(std::string("a\0b\0\0c", 6), makeCharFormat("x", 200));
    EXPECT_EQ(result.document.plainText(), "abc");
    EXPECT_EQ(result.document.paragraphs()[0].runs.size(), 1u);
}

} // namespace
} // namespace qel::rt
