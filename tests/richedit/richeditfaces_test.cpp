// Face encodings through the control: every byte survives the 8-bit interface, RTF and text
// streams in every face; a new face keeps the bytes; typed, pasted and composed Unicode goes into
// the face of the insertion point, else into the working encoding, else becomes "?".
#include "richedittesting.h"

#include "platform/richeditcontrol.h"

#include <QApplication>
#include <QClipboard>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMimeData>

#include <gtest/gtest.h>

namespace quorvane {
namespace {

using namespace qel::rt;
using testing::bytes;
using testing::faceOnly;
using testing::fill;

// The name goes to the control as raw bytes, so it may hold E0. The label becomes part of the
// test's name, where GoogleTest takes just letters, digits and underscores. Labels have to differ
// from one another: ".VnTime" and ".VNTime" differ in the case of one letter, and so do their
// labels.
struct Face {
    const char *name; // Windows-1252, as the records hold it
    const char *label;
};

const Face kFaces[] = {
    {"QEL Helv", "QELHelv"},          {"Sans Serif KESTRA", "SansSerifKESTRA"},
    {"VNTime", "VNTime"},             {".VnTime", "DotVnTime"},
    {".VNTime", "DotVNTime"},         {"UHo\xE0i 1.1", "UHoai"},
    {"U Ho\xE0i 1.1", "U_Hoai"},      {"Times New Roman", "TimesNewRoman"},
};

// Byte b stands at index b - 1, because 0 is left out: 41 hex is at index 40 hex. The 255 bytes
// include the control codes below 20 hex, with 0A and 0D among them.
std::string everyByte()
{
    std::string all;
    for (int byte = 1; byte < 256; ++byte)
        all += char(byte);
    return all;
}

class RichEditFaceRoundTrip : public ::testing::TestWithParam<Face> {};

TEST_P(RichEditFaceRoundTrip, EveryByteThroughTheInterface)
{
    RichEditControl control;
    fill(control, GetParam().name, everyByte());
    // The count shows that 0A and 0D take one position each, like the other bytes.
    EXPECT_EQ(control.textLength(), 255);
    EXPECT_EQ(control.text(), bytes(everyByte()));
    // The end of the range is exclusive: positions 40 to 5F hex hold the 32 bytes 41 to 60 hex.
    // substr wants a start and a length instead, hence 0x20.
    EXPECT_EQ(control.textRange(0x40, 0x60), bytes(everyByte().substr(0x40, 0x20)));
}

TEST_P(RichEditFaceRoundTrip, EveryByteThroughRtf)
{
    RichEditControl source;
    fill(source, GetParam().name, everyByte());
    const QByteArray rtf = source.streamOut(RichEditControl::StreamFormat::Rtf, false);
    RichEditControl target;
    // The target is given no face beforehand; the RTF has to bring it along with the bytes.
    target.streamIn(RichEditControl::StreamFormat::Rtf, rtf.toStdString(), false);
    EXPECT_EQ(target.text(), bytes(everyByte()));
    target.selectAll();
    EXPECT_EQ(target.selectionCharFormat().faceName(), GetParam().name);
}

TEST_P(RichEditFaceRoundTrip, EveryByteThroughText)
{
    // In a text file 0A and 0D end lines; every other byte is text, here on CR LF lines.
    std::string file;
    // Breaks follow bytes 32, 64 and so on up to 224, seven in all. The file ends with byte 255
    // and no break, so the comparison also fails if writing adds a final CR LF.
    for (int byte = 1; byte < 256; ++byte) {
        if (byte == '\n' || byte == '\r')
            continue;
        file += char(byte);
        if (byte % 32 == 0)
            file += "\r\n";
    }
    RichEditControl control;
    // Plain text names no face, so the face has to be the default before the stream is read.
    control.setDefaultCharFormat(faceOnly(GetParam().name));
    control.streamIn(RichEditControl::StreamFormat::Text, file, false);
    EXPECT_EQ(control.streamOut(RichEditControl::StreamFormat::Text, false), bytes(file));
}

INSTANTIATE_TEST_SUITE_P(Faces, RichEditFaceRoundTrip, ::testing::ValuesIn(kFaces),
                         [](const auto &info) { return std::string(info.param.label); });

// The character a byte shows as in a face, from the letter table and the Windows-1252 chart.
struct Glyph {
    const char *name;
    const char *face;
    char byte;
    char16_t shown;
};

class RichEditFaceChange : public ::testing::TestWithParam<Glyph> {};

// The control has two views that must stay in step: the bytes from text(), which a new face leaves
// alone, and the document's Unicode characters, which follow from byte and face together. With E5
// and "Arial" the middle character goes from U+1EA1 to U+00E5 while text() still gives E5.
TEST_P(RichEditFaceChange, KeepsBytesAndShowsTheNewFacesCharacter)
{
    const Glyph &row = GetParam();
    RichEditControl control;
    const std::string text = std::string("a") + row.byte + "b";
    fill(control, "QEL Helv", text);
    control.setSelection(0, 3);
    control.setSelectionCharFormat(faceOnly(row.face));
    EXPECT_EQ(control.text(), bytes(text));
    EXPECT_EQ(control.document()->characterAt(1), QChar(row.shown));
    EXPECT_EQ(control.selectionCharFormat().faceName(), row.face);
    // Putting other characters into the document must not shift or collapse the selection.
    EXPECT_EQ(control.selectionStart(), 0);
    EXPECT_EQ(control.selectionEnd(), 3);
    // One undo has to bring back the old face with the text still in place.
    control.undo();
    EXPECT_EQ(control.text(), bytes(text));
    // Selected anew, so that the check does not depend on where undo left the selection.
    control.setSelection(0, 3);
    EXPECT_EQ(control.selectionCharFormat().faceName(), "QEL Helv");
}

// The rows with byte 02 show that a control code can be a letter, and a different one in each
// face: U+1EA0 in "QEL Helv", U+1EB2 in "UHo\xE0i 1.1". Byte 80 in "Arial" tells Windows-1252,
// where it is the euro sign, from Latin-1.
INSTANTIATE_TEST_SUITE_P(
    Faces, RichEditFaceChange,
    ::testing::Values(Glyph{"QELHelv_a_dot_below", "QEL Helv", '\xE5', u'\u1EA1'},
                      Glyph{"QELHelv_capital_on_control", "QEL Helv", '\x02', u'\u1EA0'},
                      Glyph{"VNTime_E5", "VNTime", '\xE5', u'\u1ED7'},
                      Glyph{"DotVnTime_B9", ".VnTime", '\xB9', u'\u1EA1'},
                      Glyph{"UHoai_D5", "UHo\xE0i 1.1", '\xD5', u'\u1EA1'},
                      Glyph{"UHoai_capital_on_control", "UHo\xE0i 1.1", '\x02', u'\u1EB2'},
                      Glyph{"Arial_E5", "Arial", '\xE5', u'\u00E5'},
                      Glyph{"Arial_80", "Arial", '\x80', u'\u20AC'}),
    [](const auto &info) { return std::string(info.param.name); });

struct Typed {
    const char *name;
    const char *face;
    const char16_t *text;
    const char *stored;
    const char *storedFace;
    int unheld; // characters announced as written "?"
};

// What a control whose insertion point has the row's face holds after `insert` put the row's
// text in: its bytes, the face they are in, and the characters it announced as unheld.
template <typename Insert>
void expectStored(const Typed &row, Insert insert)
{
    RichEditControl control;
    // Empty text leaves just the face, so that the insertion point has it when the row's text
    // arrives.
    fill(control, row.face, "");
    // A running sum, so it does not matter whether the losses are announced in one signal or
    // several.
    qsizetype announced = 0;
    QObject::connect(&control, &RichEditControl::charactersNotHeld, [&](qsizetype count, char32_t) { announced += count; });
    insert(control, QString::fromUtf16(row.text));
    EXPECT_EQ(control.text(), bytes(row.stored));
    control.selectAll();
    EXPECT_EQ(control.selectionCharFormat().faceName(), row.storedFace);
    EXPECT_EQ(announced, row.unheld);
}

class RichEditTypedUnicode : public ::testing::TestWithParam<Typed> {};

// The key code is 0, so the control can go by nothing but the event's text. A whole word may
// arrive in one event.
TEST_P(RichEditTypedUnicode, TypingStoresTheFacesBytes)
{
    expectStored(GetParam(), [](RichEditControl &control, const QString &text) {
        QKeyEvent key(QEvent::KeyPress, 0, Qt::NoModifier, text);
        QApplication::sendEvent(&control, &key);
    });
}

TEST_P(RichEditTypedUnicode, PastingStoresTheFacesBytes)
{
    expectStored(GetParam(), [](RichEditControl &control, const QString &text) {
        // The clipboard takes ownership of the object, so it is allocated here and must not be
        // deleted.
        auto *mime = new QMimeData;
        mime->setText(text);
        QApplication::clipboard()->setMimeData(mime);
        control.paste();
    });
}

TEST_P(RichEditTypedUnicode, InputMethodTextStoresTheFacesBytes)
{
    expectStored(GetParam(), [](RichEditControl &control, const QString &text) {
        // An unfinished composition comes first. Its "x" must be gone after the commit, since the
        // stored bytes are compared as a whole.
        QInputMethodEvent composing(QStringLiteral("x"), {});
        QApplication::sendEvent(&control, &composing);
        QInputMethodEvent commit;
        commit.setCommitString(text);
        QApplication::sendEvent(&control, &commit);
    });
}

// The "Arial" rows show the order of choice: U+00E9 is in Windows-1252 and stays in "Arial" as E9;
// U+1EA1 is not, so it becomes E5 in "QEL Helv"; U+4E2D is in neither and becomes "?" without a
// change of face. A letter with a separate combining mark counts as one character and one byte. So
// does the one outside the BMP, although it takes two UTF-16 units: one "?" and a count of 1.
INSTANTIATE_TEST_SUITE_P(
    Faces, RichEditTypedUnicode,
    ::testing::Values(Typed{"QELHelv_letter", "QEL Helv", u"\u1EA1", "\xE5", "QEL Helv", 0},
                      Typed{"QELHelv_decomposed", "QEL Helv", u"a\u0323", "\xE5", "QEL Helv", 0},
                      Typed{"QELHelv_word", "QEL Helv", u"Ti\u1EBFng Vi\u1EC7t", "Ti\x89ng Vi\x8Ct", "QEL Helv", 0},
                      Typed{"QELHelv_capital_on_control", "QEL Helv", u"\u1EA0", "\x02", "QEL Helv", 0},
                      Typed{"QELHelv_unknown", "QEL Helv", u"\u4E2D", "?", "QEL Helv", 1},
                      Typed{"QELHelv_outside_bmp", "QEL Helv", u"\U0001F600", "?", "QEL Helv", 1},
                      Typed{"VNTime_letter", "VNTime", u"\u1ED7", "\xE5", "VNTime", 0},
                      Typed{"UHoai_letter", "UHo\xE0i 1.1", u"\u1EA1", "\xD5", "UHo\xE0i 1.1", 0},
                      Typed{"Arial_accented", "Arial", u"\u00E9", "\xE9", "Arial", 0},
                      Typed{"Arial_vietnamese", "Arial", u"\u1EA1", "\xE5", "QEL Helv", 0},
                      Typed{"Arial_decomposed", "Arial", u"a\u0323", "\xE5", "QEL Helv", 0},
                      Typed{"Arial_cjk", "Arial", u"\u4E2D", "?", "Arial", 1}),
    [](const auto &info) { return std::string(info.param.name); });

TEST(RichEditUnicodeStream, ReadsIntoTheWorkingEncodingAndWritesBackTheSameText)
{
    RichEditControl control;
    control.setDefaultCharFormat(faceOnly("Courier New"));
    const std::string utf8 = "\xE2\x80\x9CVi\xE1\xBB\x87t\xE2\x80\x9D\r\nNam";
    control.streamIn(RichEditControl::StreamFormat::Utf8Text, utf8, false);
    // 93 and 94 are the curly quotes in Windows-1252, 8C is U+1EC7 in the working encoding, and CR
    // LF has become a single 0D.
    EXPECT_EQ(control.text(), bytes("\x93Vi\x8Ct\x94\rNam"));
    // Positions 1 to 4 are the whole word. Its plain letters V, i and t move to "QEL Helv"
    // together with the one that needs it, while the quote before them keeps the default face.
    control.setSelection(1, 5);
    EXPECT_EQ(control.selectionCharFormat().faceName(), "QEL Helv");
    control.setSelection(0, 1);
    EXPECT_EQ(control.selectionCharFormat().faceName(), "Courier New");
    EXPECT_EQ(control.streamOut(RichEditControl::StreamFormat::Utf8Text, false), bytes(utf8));
    // Neither reading a stream nor writing one counts as an edit.
    EXPECT_FALSE(control.isModified());
}

TEST(RichEditPaste, LinesBecomeParagraphs)
{
    RichEditControl control;
    fill(control, "QEL Helv", "");
    auto *mime = new QMimeData;
    // CR LF and a lone LF both have to end up as one 0D; a CR LF counted twice would leave an
    // empty paragraph after "a".
    mime->setText(QStringLiteral("a\r\nb\nc"));
    QApplication::clipboard()->setMimeData(mime);
    control.paste();
    EXPECT_EQ(control.text(), bytes("a\rb\rc"));
}

} // namespace
} // namespace quorvane
