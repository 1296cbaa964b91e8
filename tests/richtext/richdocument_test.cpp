// The model: positions, plain text, slices and normal form.
#include "richtext/richdocument.h"

#include <gtest/gtest.h>

namespace qel::rt {
namespace {

// "ab" bold "cd" | "" | object "x" | "ef": positions a0 b1 c2 d3 |4 |5 obj6 e7 f8.
RichDocument sample()
{
    CHARFORMAT plain = makeCharFormat("QEL Helv", 200);
    CHARFORMAT bold = plain;
    bold.dwEffects |= CFE_BOLD;
    // A new document already has one empty paragraph, so the first texts go into index 0 and only
    // the later paragraphs are appended.
    RichDocument doc;
    doc.paragraphs()[0].appendText(plain, "ab");
    doc.paragraphs()[0].appendText(bold, "cd");
    doc.appendParagraph(makeParaFormat());
    PARAFORMAT centred = makeParaFormat();
    centred.wAlignment = PFA_CENTER;
    Paragraph &last = doc.appendParagraph(centred);
    // Counts as one position however long its RTF is.
    last.appendObject(plain, "{\\pict x}");
    last.appendText(plain, "ef");
    return doc;
}

TEST(RichDocument, CountsOneCharacterPerByteObjectAndBreak)
{
    const RichDocument doc = sample();
    // Four letters, two breaks, one object and two letters make 9. The last paragraph adds no
    // break, which is why an empty document has length 0. In plain text a break is a CR and the
    // object a space.
    EXPECT_EQ(doc.length(), 9u);
    EXPECT_EQ(doc.plainText(), "abcd\r\r ef");
    EXPECT_EQ(RichDocument().length(), 0u);
    EXPECT_EQ(RichDocument().plainText(), "");
}

struct SliceCase {
    const char *label;
    // Half-open range: the character at `to` is left out.
    std::size_t from, to;
    const char *text;
    std::size_t paragraphs;
};

void PrintTo(const SliceCase &c, std::ostream *os)
{
    *os << c.label;
}

class RichDocumentSlice : public testing::TestWithParam<SliceCase> {};

TEST_P(RichDocumentSlice, KeepsTextAndFormats)
{
    const SliceCase &c = GetParam();
    const RichDocument doc = sample();
    const RichDocument part = doc.slice(c.from, c.to);
    EXPECT_EQ(part.plainText(), c.text);
    EXPECT_EQ(part.paragraphs().size(), c.paragraphs);
    EXPECT_EQ(part.length(), std::string(c.text).size());
    // Every run keeps the format it had in the document.
    for (const Paragraph &paragraph : part.paragraphs()) {
        for (const rt::Run &run : paragraph.runs) {
            // Slicing can cut the bold run "cd" into "c" or "d", so these three texts are the bold
            // ones. An object run has empty text and counts as not bold.
            const bool bold = run.text == "c" || run.text == "cd" || run.text == "d";
            EXPECT_EQ((run.format.dwEffects & CFE_BOLD) != 0, bold) << run.text;
        }
    }
}

// Range 3..7 takes "d", both breaks and the object, so it spans three paragraphs. An end of 100 is
// cut to 9, and a reversed range gives an empty document, which still has one paragraph. The name
// generator removes the six characters of "model:".
INSTANTIATE_TEST_SUITE_P(
    Ranges, RichDocumentSlice,
    testing::Values(SliceCase{"model:whole", 0, 9, "abcd\r\r ef", 3},
                    SliceCase{"model:inside_run", 1, 3, "bc", 1},
                    SliceCase{"model:across_breaks", 3, 7, "d\r\r ", 3},
                    SliceCase{"model:empty", 4, 4, "", 1},
                    SliceCase{"model:clamped", 7, 100, "ef", 1},
                    SliceCase{"model:reversed", 5, 2, "", 1}),
    [](const auto &info) { return std::string(info.param.label).substr(6); });

TEST(RichDocument, SliceKeepsParagraphFormat)
{
    // Position 6 is the object, the first character of the centred paragraph.
    const RichDocument part = sample().slice(6, 9);
    ASSERT_EQ(part.paragraphs().size(), 1u);
    EXPECT_EQ(part.paragraphs()[0].format.wAlignment, PFA_CENTER);
    EXPECT_TRUE(part.paragraphs()[0].runs[0].isObject());
}

TEST(RichDocument, NormalizeMergesEqualRunsAndDropsEmptyOnes)
{
    const CHARFORMAT plain = makeCharFormat("Arial", 240);
    RichDocument built;
    // Set directly to build a state that is not normal. Once the empty run is gone, "ab" and "c"
    // merge into "abc"; the object keeps "d" a separate run although its format is equal.
    built.paragraphs()[0].runs = {rt::Run{plain, "ab", {}}, rt::Run{plain, "", {}}, rt::Run{plain, "c", {}},
                                  rt::Run{plain, {}, "{\\pict}"}, rt::Run{plain, "d", {}}};
    built.normalize();
    RichDocument expected;
    expected.paragraphs()[0].appendText(plain, "abc");
    expected.paragraphs()[0].appendObject(plain, "{\\pict}");
    expected.paragraphs()[0].appendText(plain, "d");
    EXPECT_EQ(built, expected);
}

TEST(CharFormat, FaceNameKeepsThirtyOneBytes)
{
    CHARFORMAT format;
    // The limit leaves room for a closing NUL in a 32-byte field, so 40 letters are cut to 31.
    format.setFaceName(std::string(40, 'x'));
    EXPECT_EQ(format.faceName(), std::string(31, 'x'));
    // The name ends at the embedded NUL, and nothing of the longer name set before may show.
    format.setFaceName(std::string_view("ab\0cd", 5));
    EXPECT_EQ(format.faceName(), "ab");
}

TEST(ParaFormat, HoldsThirtyTwoTabsAndComparesOnlyThoseSet)
{
    PARAFORMAT a = makeParaFormat();
    for (int i = 1; i <= MAX_TAB_STOPS; ++i)
        EXPECT_TRUE(a.addTab(i * 720));
    // A full table refuses the tab and leaves the count as it was.
    EXPECT_FALSE(a.addTab(99999));
    EXPECT_EQ(a.cTabCount, MAX_TAB_STOPS);
    PARAFORMAT b = makeParaFormat();
    PARAFORMAT c = makeParaFormat();
    c.rgxTabs[5] = 1234; // beyond cTabCount: not a tab stop
    EXPECT_EQ(b, c);
}

} // namespace
} // namespace qel::rt
