// The document events a reader program sends its module, and the RTF the module builds of them.
#include "converters/common/documentevents.h"
#include "converters/common/rtfbuilder.h"
#include "moduletesting.h"

#include <gtest/gtest.h>

namespace qel::conv {
namespace {

using Kind = DocumentEvent::Kind;

// Neighbouring byte texts come back as one event, while text written as Unicode stays separate
// from them, because its bytes are UTF-8 and not in the document's encoding.
TEST(DocumentEvents, RoundTripAndJoinTextOfOneKind)
{
    EventWriter writer;
    // The negative value checks that the sign survives the trip through the written bytes.
    const ParagraphFormat paragraph{Alignment::Right, 720, -10, 360};
    const SpanFormat span{SpanBold | SpanSubscript, 32, 0x123456, "VNI-Times"};
    writer.paragraphStart(paragraph);
    writer.span(span);
    writer.bytes("Xin ");
    writer.bytes("ch\xE0o");
    writer.unicode("\xC3\xA9");
    writer.tab();
    writer.lineBreak();
    writer.pageBreak();
    // An empty text leaves no event: the expected list goes straight from the page break to the
    // paragraph's end.
    writer.bytes("");
    writer.paragraphEnd();
    const std::optional<std::vector<DocumentEvent>> events = decodeEvents(writer.data());
    // Fatal on failure, since the lines below read through the optional.
    ASSERT_TRUE(events);
    std::vector<Kind> kinds;
    for (const DocumentEvent &event : *events)
        kinds.push_back(event.kind);
    EXPECT_EQ(kinds, (std::vector<Kind>{Kind::ParagraphStart, Kind::Span, Kind::Bytes, Kind::Unicode,
                                        Kind::Tab, Kind::LineBreak, Kind::PageBreak,
                                        Kind::ParagraphEnd}));
    EXPECT_EQ((*events)[0].paragraph, paragraph);
    EXPECT_EQ((*events)[1].span, span);
    EXPECT_EQ((*events)[2].text, "Xin ch\xE0o");
    EXPECT_EQ((*events)[3].text, "\xC3\xA9");
}

struct Malformed {
    const char *label;
    std::string data;
};

// gtest finds this by the parameter's namespace and prints the label in place of the object's raw
// bytes.
void PrintTo(const Malformed &c, std::ostream *os)
{
    *os << c.label;
}

class RejectsEvents : public testing::TestWithParam<Malformed> {};

TEST_P(RejectsEvents, Malformed)
{
    EXPECT_EQ(decodeEvents(GetParam().data), std::nullopt);
}

// An event is a kind byte, a four-byte length with the low byte first, then the payload. So
// lengthPastEnd announces 5 bytes and brings 3. The bad alignment row has the full 13 bytes, one
// for the alignment 7 and twelve more, so it fails on the value and not on the length. The lengths
// passed to the strings keep their zero bytes.
INSTANTIATE_TEST_SUITE_P(
    DocumentEvents, RejectsEvents,
    testing::Values(Malformed{"cutHeader", std::string("\x04\x01\x00", 3)},
                    Malformed{"lengthPastEnd", std::string("\x04\x05\x00\x00\x00" "abc", 8)},
                    Malformed{"unknownKind", std::string("\x09\x00\x00\x00\x00", 5)},
                    Malformed{"zeroKind", std::string(5, '\0')},
                    Malformed{"shortParagraph", std::string("\x01\x01\x00\x00\x00\x00", 6)},
                    Malformed{"badAlignment", std::string("\x01\x0d\x00\x00\x00\x07", 6) + std::string(12, '\0')},
                    Malformed{"shortSpan", std::string("\x03\x02\x00\x00\x00\x01\x02", 7)},
                    Malformed{"badColour", std::string("\x03\x07\x00\x00\x00\x00\x18\x00\x00\x00\x00\x01", 12)},
                    Malformed{"payloadOnTab", std::string("\x06\x01\x00\x00\x00x", 6)}),
    [](const auto &info) { return std::string(info.param.label); });

TEST(RtfBuilder, KeepsTheBytesAndTheFormats)
{
    EventWriter writer;
    writer.paragraphStart({Alignment::Center, 0, 0, 0});
    writer.span({SpanBold | SpanItalic, 28, 0xFF0000, "VNI-Times"});
    // Braces and the backslash are RTF syntax and must come back as text. The control byte 01 at
    // the end is dropped, as the expected run shows.
    writer.bytes("Vi\xEA\xE4t {a}\\b\x01");
    writer.paragraphEnd();
    // No paragraph start is written here; text after a paragraph's end still forms a second
    // paragraph.
    writer.span({0, 24, kAutomaticColor, ""});
    writer.bytes("x");
    writer.tab();
    // The characters are é, € and U+2500. The first two become E9 and 80, which follow the x and
    // the tab in the run compared below.
    writer.unicode("\xC3\xA9\xE2\x82\xAC\xE2\x94\x80");
    const qel::rt::RichDocument document
        = quorvane::test::readRtf(buildRtf(*decodeEvents(writer.data())));
    ASSERT_EQ(document.paragraphs().size(), 2u);
    const qel::rt::Paragraph &first = document.paragraphs()[0];
    EXPECT_EQ(first.format.wAlignment, qel::rt::PFA_CENTER);
    ASSERT_EQ(first.runs.size(), 1u);
    EXPECT_EQ(first.runs[0].text, "Vi\xEA\xE4t {a}\\b");
    EXPECT_STREQ(first.runs[0].format.szFaceName, "VNI-Times");
    // The span's size 28 is in half points: 14 points, which are 280 twips.
    EXPECT_EQ(first.runs[0].format.yHeight, 280);
    EXPECT_TRUE(first.runs[0].format.dwEffects & qel::rt::CFE_BOLD);
    // The span's colour has red in the high byte, the reader's has it in the low byte, so FF0000
    // reads back as 0000FF.
    EXPECT_EQ(first.runs[0].format.crTextColor, 0x0000FFu);
    const qel::rt::Paragraph &second = document.paragraphs()[1];
    ASSERT_EQ(second.runs.size(), 1u);
    // An empty font name in the span falls back to this face.
    EXPECT_STREQ(second.runs[0].format.szFaceName, "Times New Roman");
    // UTF-8 text takes its Windows-1252 bytes; a character that page lacks becomes \uN.
    EXPECT_EQ(second.runs[0].text.substr(0, 4), "x\t\xE9\x80");
}

} // namespace
} // namespace qel::conv
