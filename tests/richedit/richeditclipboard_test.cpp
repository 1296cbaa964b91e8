// Tests of the control's clipboard data: what a copy offers other programs and this one, and how
// RTF, markup and text from elsewhere are pasted.
#include "platform/richeditcontrol.h"
#include "richedittesting.h"

#include <QMimeData>

#include <gtest/gtest.h>

#include <memory>

namespace quorvane {
namespace {

using namespace qel::rt;
using quorvane::testing::bytes;
using quorvane::testing::faceOnly;
using quorvane::testing::fill;

// The control with its clipboard conversions in reach.
class ClipboardControl : public RichEditControl {
public:
    using RichEditControl::canInsertFromMimeData;
    using RichEditControl::createMimeDataFromSelection;
    using RichEditControl::insertFromMimeData;

    // Replaces the current selection with the whole text. The mime data comes back as a bare
    // pointer, so the unique_ptr takes ownership of it for the caller.
    std::unique_ptr<QMimeData> copyAll()
    {
        selectAll();
        return std::unique_ptr<QMimeData>(createMimeDataFromSelection());
    }
};

// Text as the control stores it, in the 8-bit encoding that belongs to the face, beside the
// Unicode text other programs should be offered for it.
struct CopiedText {
    const char *name;
    const char *face;
    const char *bytes;
    const char16_t *unicode;
};

class RichEditCopy : public ::testing::TestWithParam<CopiedText> {};

TEST_P(RichEditCopy, OffersNativeRtfAndUnicodeText)
{
    const CopiedText &row = GetParam();
    ClipboardControl control;
    fill(control, row.face, row.bytes);
    const std::unique_ptr<QMimeData> mime = control.copyAll();
    EXPECT_EQ(mime->text(), QString::fromUtf16(row.unicode));
    // The same RTF is offered under two types: the program's own, which a paste looks for first,
    // and text/rtf for other programs.
    const QByteArray native = mime->data(RichEditControl::kNativeMime);
    EXPECT_TRUE(native.startsWith("{\\rtf"));
    EXPECT_EQ(mime->data(QStringLiteral("text/rtf")), native);
}

// In Arial, byte 80 is the euro sign and 81 has no character in the ANSI code page, so "\x80\x81x"
// is offered as the euro and x. The literal "a\x01" "b" is split because a hex escape takes in
// each hex digit that follows, and b is one.
INSTANTIATE_TEST_SUITE_P(
    Faces, RichEditCopy,
    ::testing::Values(
        CopiedText{"QELHelv_words", "QEL Helv", "Ti\x89ng Vi\x8Ct", u"Ti\u1EBFng Vi\u1EC7t"},
        CopiedText{"UHoai_letterAndCapitalOnControl", "UHo\xE0i 1.1", "\xD5\x02", u"\u1EA1\u1EB2"},
        CopiedText{"Arial_euroDropsCodePageHole", "Arial", "\x80\x81x", u"\u20ACx"},
        CopiedText{"Arial_controlCodeDropped", "Arial", "a\x01" "b", u"ab"},
        CopiedText{"Arial_breaksAsLineFeeds", "Arial", "a\rb\nc", u"a\nb\nc"},
        // In VNU-WINDOWS's face byte C3 is not the letter "\u00C3" that ANSI reads there; the
        // document holds it as a private-use character, other programs get the ANSI character.
        CopiedText{"VNTime_byteBesideItsLetter", "VNTime", "\xC3x", u"\u00C3x"},
        CopiedText{"VNTime_codePageHoleDropped", "VNTime", "\x90x", u"x"}),
    [](const auto &info) { return std::string(info.param.name); });

// A control holding `bytes` in `face`, its text selected.
std::unique_ptr<ClipboardControl> source(std::string_view face, std::string_view text)
{
    // Held by pointer so that the filled control can be handed to the caller without being copied.
    auto control = std::make_unique<ClipboardControl>();
    fill(*control, face, text);
    control->selectAll();
    return control;
}

TEST(RichEditPaste, RoundTripKeepsEveryByteAndFace)
{
    // Every byte but 00 and the paragraph break, once in each kind of face.
    std::string all;
    // 254 bytes remain, 1 to 255 without the carriage return, which serves below as the separator
    // between the three copies.
    for (int byte = 1; byte < 256; ++byte) {
        if (byte != '\r')
            all += char(byte);
    }
    ClipboardControl from;
    fill(from, "QEL Helv", all + "\r" + all + "\r" + all);
    const int length = from.textLength();
    // The text is 3 * 254 + 2 = 764 long, so a third is 254 and the faces change at 254 and 508.
    // The second change falls one character before the end of the middle copy, which does no harm,
    // as the expected faces are read from the source itself.
    const int third = length / 3;
    from.setSelection(third, 2 * third);
    from.setSelectionCharFormat(faceOnly("Arial"));
    from.setSelection(2 * third, -1);
    from.setSelectionCharFormat(faceOnly("UHo\xE0i 1.1"));
    // Read after the faces are set, so the comparison covers the bytes as they stand at the moment
    // of copying.
    const QByteArray expected = from.text();
    const std::unique_ptr<QMimeData> copied = from.copyAll();

    // Only the native contents travel: a paste from another window of this program.
    QMimeData native;
    native.setData(RichEditControl::kNativeMime, copied->data(RichEditControl::kNativeMime));
    ClipboardControl to;
    fill(to, "VNTime", "<>");
    // The caret stands between the two brackets, so a character at position n in the source lands
    // at n + 1 here.
    to.setSelection(1, 1);
    ASSERT_TRUE(to.canInsertFromMimeData(&native));
    to.insertFromMimeData(&native);
    EXPECT_EQ(to.text(), "<" + expected + ">");
    // The positions lie at both ends of the text and on either side of the face changes: 253 and
    // 255, 507 and 509.
    for (int pos : {0, third - 1, third + 1, 2 * third - 1, 2 * third + 1, length - 1}) {
        from.setSelection(pos, pos + 1);
        to.setSelection(pos + 1, pos + 2);
        EXPECT_EQ(to.selectionCharFormat().faceName(), from.selectionCharFormat().faceName()) << pos;
    }
}

TEST(RichEditPaste, NativeContentsComeBeforeRtfAndText)
{
    // The temporary control is gone after this statement; the mime data lives on in the
    // unique_ptr. The three kinds of contents set below differ in text, so the result tells which
    // one was taken.
    const std::unique_ptr<QMimeData> copied = source("QEL Helv", "Ti\x89ng")->copyAll();
    QMimeData mime;
    mime.setData(RichEditControl::kNativeMime, copied->data(RichEditControl::kNativeMime));
    mime.setData(QStringLiteral("text/rtf"), "{\\rtf1 other}");
    mime.setText(QStringLiteral("plain"));
    ClipboardControl to;
    fill(to, "Arial", "");
    to.insertFromMimeData(&mime);
    EXPECT_EQ(to.text(), bytes("Ti\x89ng"));
    to.setSelection(0, 1);
    EXPECT_EQ(to.selectionCharFormat().faceName(), "QEL Helv");
}

// Data offered under one mime type and the bytes the control should hold after pasting it into an
// empty text in the given face.
struct Pasted {
    const char *name;
    const char *face;
    const char *mime;
    const char *data;
    const char *stored;
};

class RichEditPasteFromOthers : public ::testing::TestWithParam<Pasted> {};

TEST_P(RichEditPasteFromOthers, GoesThroughTheInsertionFace)
{
    const Pasted &row = GetParam();
    QMimeData mime;
    mime.setData(QString::fromLatin1(row.mime), QByteArray(row.data));
    ClipboardControl to;
    fill(to, row.face, "");
    ASSERT_TRUE(to.canInsertFromMimeData(&mime));
    to.insertFromMimeData(&mime);
    EXPECT_EQ(to.text(), bytes(row.stored));
}

// The same letter is stored differently by face and source: U+1EC7 becomes byte 8C in QEL Helv,
// U+1EA1 in Arial becomes E5 of the working encoding, and a character neither can hold becomes a
// question mark. Two HTML paragraphs give one break between them and none at the end. RTF bytes
// such as \'e9 stay as they are.
INSTANTIATE_TEST_SUITE_P(
    Faces, RichEditPasteFromOthers,
    ::testing::Values(
        Pasted{"QELHelv_html", "QEL Helv", "text/html",
               "<p>Ti&#7871;ng <b>Vi\xE1\xBB\x87t</b></p>", "Ti\x89ng Vi\x8Ct"},
        Pasted{"QELHelv_htmlParagraphs", "QEL Helv", "text/html", "<p>a</p><p>b</p>", "a\rb"},
        Pasted{"Arial_htmlVietnameseToWorking", "Arial", "text/html", "<i>\xE1\xBA\xA1</i>", "\xE5"},
        Pasted{"Arial_htmlCjkUnheld", "Arial", "text/html", "<i>\xE4\xB8\xAD</i>", "?"},
        Pasted{"QELHelv_utf8Text", "QEL Helv", "text/plain", "Vi\xE1\xBB\x87t",
               "Vi\x8Ct"},
        Pasted{"Arial_rtfKeepsItsBytes", "Arial", "text/rtf", "{\\rtf1 {\\b \\'e9t\\'e9}}",
               "\xE9t\xE9"}),
    [](const auto &info) { return std::string(info.param.name); });

TEST(RichEditPaste, RtfFromAnotherWordProcessorKeepsItsVietnameseAndFormats)
{
    // Vietnamese in an ANSI face, which cannot hold "\u1EC7": the word goes into the working
    // encoding, bold as it was; what no face holds is announced.
    QMimeData mime;
    mime.setData(QStringLiteral("text/rtf"),
                 "{\\rtf1\\ansi{\\fonttbl{\\f0 Times New Roman;}}\\f0 {\\b Vi\\u7879?t} \\u20013?}");
    mime.setText(QString::fromUtf16(u"Vi\u1EC7t \u4E2D"));
    ClipboardControl to;
    fill(to, "Arial", "");
    // Adds up the counts, so one signal too many would show just as a wrong count would.
    qsizetype announced = 0;
    QObject::connect(&to, &RichEditControl::charactersNotHeld, [&](qsizetype count, char32_t first) {
        announced += count;
        EXPECT_EQ(first, U'\u4E2D');
    });
    to.insertFromMimeData(&mime);
    EXPECT_EQ(to.text(), bytes("Vi\x8Ct ?"));
    to.setSelection(0, 4);
    EXPECT_EQ(to.selectionCharFormat().faceName(), "QEL Helv");
    EXPECT_TRUE(to.selectionCharFormat().dwEffects & CFE_BOLD);
    EXPECT_EQ(announced, 1);
}

TEST(RichEditPaste, RtfThatHoldsItsTextKeepsItsFormats)
{
    QMimeData mime;
    mime.setData(QStringLiteral("text/rtf"),
                 "{\\rtf1\\ansi{\\fonttbl{\\f0 Arial;}}\\f0 {\\b caf\\u233?} ?}");
    mime.setText(QString::fromUtf16(u"caf\u00E9 ?"));
    ClipboardControl to;
    fill(to, "QEL Helv", "");
    to.insertFromMimeData(&mime);
    EXPECT_EQ(to.text(), bytes("caf\xE9 ?"));
    to.setSelection(0, 4);
    EXPECT_EQ(to.selectionCharFormat().faceName(), "Arial");
    EXPECT_TRUE(to.selectionCharFormat().dwEffects & CFE_BOLD);
}

TEST(RichEditPaste, DataThatIsNotRtfLeavesItToTheText)
{
    // text/richtext is a different format from RTF, and its data does not begin with an RTF
    // header, so the tags must not reach the document.
    QMimeData mime;
    mime.setData(QStringLiteral("text/richtext"), "<bold>x</bold>");
    mime.setText(QStringLiteral("x"));
    ClipboardControl to;
    fill(to, "Arial", "");
    to.insertFromMimeData(&mime);
    EXPECT_EQ(to.text(), "x");
}

} // namespace
} // namespace quorvane
