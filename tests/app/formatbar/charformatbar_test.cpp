// The format bar over a real view: its boxes show the selection's face and size, and what the
// user chooses or types in them reaches the text.
#include "app/formatbar/charformatbar.h"
#include "app/formatbar/facenamecombo.h"
#include "app/formatbar/pointsizecombo.h"
#include "platform/facefonts.h"
#include "resources/resourceids.h"
#include "resources/strings.h"
#include "tests/support/shownframe.h"

#include <QAbstractItemView>
#include <QFile>
#include <QFontMetrics>
#include <QLineEdit>
#include <QTest>

#include <gtest/gtest.h>

namespace quorvane {
namespace {

using namespace qel::rt;

// "mot hai" in QEL Helv 10 points, then "ba bon" in Times New Roman 14 points.
const std::string kTwoFaces = "\\f0\\fs20 mot hai \\f1\\fs28 ba bon";

// Gives the tests short access to the bar and its boxes, and the steps a user takes with them.
// Positions count characters of the text without its RTF codes: in kTwoFaces "mot" is 0 to 3,
// "hai" is 4 to 7, and the second face begins at 8.
class FormatBarTest : public test::ShownFrame {
protected:
    CCharFormatBar *bar() const { return frame()->formatBar(); }
    CFaceNameCombo *faceBox() const { return bar()->faceBox(); }
    CPointSizeCombo *sizeBox() const { return bar()->sizeBox(); }
    // Selecting in the view is followed by syncBars, which brings the boxes up to date. Tests that
    // want the boxes left alone call setSelection directly.
    void select(int start, int end)
    {
        view()->setSelection(start, end);
        syncBars();
    }
    // Types `text` into `box` as the user does and leaves the box for the view.
    void typeAndLeave(CBarCombo *box, const QString &text)
    {
        box->setFocus(Qt::TabFocusReason);
        // A failed ASSERT leaves this helper but not the test that called it.
        ASSERT_TRUE(box->holdsFocus());
        box->lineEdit()->selectAll();
        // Inserting over the selected text replaces it and obeys the box's length limit, so a
        // longer text is cut as it would be when typed.
        box->lineEdit()->insert(text);
        // The box acts on its text when it loses the focus; until this line the document is
        // unchanged.
        view()->setFocus(Qt::MouseFocusReason);
    }
    // Moves the view's selection to the range it reads and leaves it there. It does not call
    // syncBars, so a test can still look at what was typed in a box afterwards.
    CHARFORMAT formatOf(int start, int end)
    {
        view()->setSelection(start, end);
        return view()->selectionCharFormat();
    }
};

TEST_F(FormatBarTest, BoxesStandInPlaceOfTheFirstAndThirdSeparators)
{
    const QList<QAction *> entries = bar()->actions();
    // The boxes are widgets placed in the tool bar, so they are found through the actions that
    // stand for them. Entries 1 and 3 remain separators.
    EXPECT_EQ(bar()->widgetForAction(entries.at(0)), faceBox());
    EXPECT_EQ(bar()->widgetForAction(entries.at(2)), sizeBox());
    EXPECT_TRUE(entries.at(1)->isSeparator());
    EXPECT_TRUE(entries.at(3)->isSeparator());
    // The widths are multiples of the GUI font's average character, not fixed pixels, and follow
    // that font when it changes.
    const int average = QFontMetrics(m_app.m_guiFontDesc).averageCharWidth();
    EXPECT_EQ(faceBox()->width(), 48 * average);
    EXPECT_EQ(sizeBox()->width(), 10 * average);
    EXPECT_EQ(faceBox()->height(), sizeBox()->height());
    EXPECT_EQ(faceBox()->lineEdit()->maxLength(), 32);
    // Four characters are enough for "1638" and "12.5" but cut "12.25" to "12.2", which the
    // quarter-point test relies on.
    EXPECT_EQ(sizeBox()->lineEdit()->maxLength(), 4);
    EXPECT_EQ(faceBox()->statusTip(), "Changes the font of the selection");
    EXPECT_EQ(faceBox()->toolTip(), "Font");
    EXPECT_EQ(sizeBox()->statusTip(), "Changes the font size of the selection");
    EXPECT_EQ(sizeBox()->toolTip(), "Font Size");
}

TEST_F(FormatBarTest, FaceListIsTheProgramsOneListWithTheGlyphForScalableFaces)
{
    QStringList faces;
    for (int i = 0; i < faceBox()->count(); ++i)
        faces << faceBox()->itemText(i);
    EXPECT_EQ(faces, FaceFonts::faceList());
    EXPECT_EQ(faceBox()->flagsOf(QStringLiteral("QEL Helv")), CFaceNameCombo::FACE_TRUETYPE);
    EXPECT_EQ(faceBox()->flagsOf(QStringLiteral("DejaVu Sans")), CFaceNameCombo::FACE_TRUETYPE);
    // A face that is not in the list gives -1, which differs from the flags of a listed one.
    EXPECT_EQ(faceBox()->flagsOf(QStringLiteral("No Such Face")), -1);

    // A changed printer or font list fills the list again, keeping what the box shows.
    faceBox()->FillFaceList({QStringLiteral("Only This")});
    // The beginning of a name is put in while the list holds nothing that matches it. Filling the
    // list again then completes it to "QEL Helv".
    faceBox()->setEditText(QStringLiteral("QEL"));
    QEvent changed(CEditorApp::printerChangedEvent());
    // sendEvent delivers the event before it returns, so the new list can be checked at once.
    QCoreApplication::sendEvent(bar(), &changed);
    EXPECT_EQ(faceBox()->count(), FaceFonts::faceList().size());
    EXPECT_EQ(faceBox()->currentText(), "QEL Helv");
}

TEST_F(FormatBarTest, SelectFaceFindsTheExactNameOrShowsItAsText)
{
    // The first name is also the beginning of the next two, so a search by prefix could stop at
    // the wrong entry.
    faceBox()->FillFaceList({"Arial", "Arial Black", "Arial Narrow", "QEL Helv"});
    struct Row {
        const char *name;
        int index; // -1: shown as text only
    };
    // Matching takes the whole name and its case: "arial" and "Arial Bl" find no item, though the
    // box still shows them as text. This is stricter than what a user types, where "qel h" is
    // enough for "QEL Helv".
    for (const Row &row : {Row{"Arial Black", 1}, Row{"Arial", 0}, Row{"QEL Helv", 3}, Row{"arial", -1},
                           Row{"Arial Bl", -1}, Row{"Zapf", -1}, Row{"", -1}}) {
        faceBox()->SelectFace(QString::fromLatin1(row.name));
        EXPECT_EQ(faceBox()->currentIndex(), row.index) << row.name;
        EXPECT_EQ(faceBox()->currentText(), row.name);
    }
}

TEST_F(FormatBarTest, BoxesShowTheSelectionsFaceAndSize)
{
    setRtfBody(kTwoFaces);
    struct Row {
        int start, end;
        const char *face;
        const char *size;
    };
    // The range 4 to 10 covers both faces and both sizes, so neither box has one value to show and
    // both go blank. The range 10 to 10 is a bare caret, which shows the format at its place.
    for (const Row &row : {Row{0, 3, "QEL Helv", "10"}, Row{9, 11, "Times New Roman", "14"},
                           Row{4, 10, "", ""}, Row{10, 10, "Times New Roman", "14"}}) {
        select(row.start, row.end);
        EXPECT_EQ(faceBox()->currentText(), row.face) << row.start;
        EXPECT_EQ(sizeBox()->currentText(), row.size) << row.start;
    }
}

TEST_F(FormatBarTest, WhileABoxHasTheFocusTheSelectionDoesNotChangeIt)
{
    setRtfBody(kTwoFaces);
    select(0, 3);
    sizeBox()->setFocus(Qt::TabFocusReason);
    EXPECT_TRUE(view()->m_formatBarFocus);
    view()->setSelection(9, 11);
    // The sync is run on purpose: the boxes must keep their text because one of them has the
    // focus, not because nobody asked them to update.
    syncBars();
    EXPECT_EQ(faceBox()->currentText(), "QEL Helv");
    EXPECT_EQ(sizeBox()->currentText(), "10");
    // Escape shows the selection's again and gives the view the focus, changing nothing.
    QTest::keyClick(sizeBox(), Qt::Key_Escape);
    EXPECT_EQ(sizeBox()->currentText(), "14");
    EXPECT_EQ(faceBox()->currentText(), "Times New Roman");
    EXPECT_TRUE(view()->hasFocus());
    EXPECT_FALSE(view()->m_formatBarFocus);
    EXPECT_FALSE(view()->isModified());
}

// Heights are in twips, twenty to a point: "14" gives 280 and "12.5" gives 250. A refused entry
// leaves the 200 twips of the original 10 points.
struct SizeCase {
    const char *label;
    const char *typed;
    int height;           // of "mot" afterwards
    const char *message;  // shown, or nullptr
};

// The fixture already derives from testing::Test, so the parameter comes through
// WithParamInterface; TestWithParam would bring in that base a second time.
class SizeBoxLeft : public FormatBarTest, public testing::WithParamInterface<SizeCase> {};

TEST_P(SizeBoxLeft, SetsTheSizeOrSaysWhyNot)
{
    setRtfBody(kTwoFaces);
    select(0, 3);
    typeAndLeave(sizeBox(), QString::fromLatin1(GetParam().typed));
    EXPECT_EQ(formatOf(0, 3).yHeight, GetParam().height);
    EXPECT_EQ(formatOf(4, 7).yHeight, 200) << "only the selection changes";
    if (GetParam().message) {
        // Must stop the test on failure, since the next lines read the first recorded box.
        ASSERT_EQ(m_boxes.shown.size(), 1);
        EXPECT_EQ(m_boxes.shown[0].text, GetParam().message);
        EXPECT_EQ(m_boxes.shown[0].icon, MessageIcon::Information);
        EXPECT_EQ(sizeBox()->currentText(), GetParam().typed) << "left as typed";
    } else {
        EXPECT_TRUE(m_boxes.shown.isEmpty());
    }
}

// A number outside the limits and a text that is no number get different messages. An empty box is
// no mistake: it changes nothing and says nothing.
INSTANTIATE_TEST_SUITE_P(
    Sizes, SizeBoxLeft,
    testing::Values(SizeCase{"fourteen", "14", 280, nullptr}, SizeCase{"half", "12.5", 250, nullptr},
                    SizeCase{"tooSmall", "0.5", 200, "The number must be between 1 and 1638."},
                    SizeCase{"tooLarge", "1639", 200, "The number must be between 1 and 1638."},
                    SizeCase{"negative", "-5", 200, "The number must be between 1 and 1638."},
                    SizeCase{"notANumber", "abc", 200, "This is not a valid number."},
                    SizeCase{"empty", "", 200, nullptr}),
    [](const auto &info) { return std::string(info.param.label); });

TEST_F(FormatBarTest, QuarterPointIsSentAndShownAsTheFileWillKeepIt)
{
    setRtfBody(kTwoFaces);
    // 12.25 points (from the Font dialog: the box takes four characters) shows as 12.5.
    view()->setSelection(0, 3);
    CHARFORMAT quarter;
    // The mask names the size alone, so the face and the other attributes of the selection stay as
    // they are.
    quarter.dwMask = CFM_SIZE;
    quarter.yHeight = 245;
    view()->setSelectionCharFormat(quarter);
    select(0, 3);
    // 245 twips are 24.5 half points, and the half is rounded up to 25, shown as 12.5.
    EXPECT_EQ(sizeBox()->currentText(), "12.5");
    typeAndLeave(sizeBox(), QStringLiteral("12.25"));
    // The box kept "12.2", which is 244 twips. The text holds that value exactly; rounding happens
    // in what the box shows, where 24.4 half points become 24, or 12 points.
    EXPECT_EQ(formatOf(0, 3).yHeight, 244) << "typed as 12.2";
    select(0, 3);
    EXPECT_EQ(sizeBox()->currentText(), "12");
    typeAndLeave(sizeBox(), QStringLiteral("12.7"));
    // Likewise 12.7 points are stored as 254 twips, and 25.4 half points are shown as 12.5.
    EXPECT_EQ(formatOf(0, 3).yHeight, 254);
    select(0, 3);
    EXPECT_EQ(sizeBox()->currentText(), "12.5");
}

// The face is what the format must hold afterwards, which need not be the text typed: a unique
// beginning may be completed, and a refused name leaves the old face.
struct FaceCase {
    const char *label;
    const char *typed; // UTF-8
    const char *face;  // of "mot" afterwards, Windows-1252
    std::uint8_t charSet;
};

class FaceBoxLeft : public FormatBarTest, public testing::WithParamInterface<FaceCase> {};

TEST_P(FaceBoxLeft, SetsTheFaceTypedOrChosen)
{
    // Starts in Times New Roman, so that a change to "QEL Helv" can be told from no change at all.
    setRtfBody("\\f1\\fs20 mot hai");
    select(0, 3);
    typeAndLeave(faceBox(), QString::fromUtf8(GetParam().typed));
    const CHARFORMAT format = formatOf(0, 3);
    EXPECT_EQ(format.faceName(), GetParam().face);
    EXPECT_EQ(format.bCharSet, GetParam().charSet);
    EXPECT_EQ(formatOf(4, 7).faceName(), "Times New Roman");
    EXPECT_EQ(view()->text(), "mot hai") << "a face keeps the bytes";
}

// A name that is not listed is still applied as typed, but with character set 1 where the other
// rows expect 0. "Tiếng" has a letter Windows-1252 cannot write, so the face stays Times New
// Roman, as it does for an empty box.
INSTANTIATE_TEST_SUITE_P(
    Faces, FaceBoxLeft,
    testing::Values(FaceCase{"listed", "QEL Helv", "QEL Helv", 0},
                    FaceCase{"beginningOfAListedName", "qel h", "QEL Helv", 0},
                    FaceCase{"notListed", "Old Foundry Face", "Old Foundry Face", 1},
                    FaceCase{"nameOutsideWindows1252", "Tiếng", "Times New Roman", 0},
                    FaceCase{"empty", "", "Times New Roman", 0}),
    [](const auto &info) { return std::string(info.param.label); });

TEST_F(FormatBarTest, LeavingABoxUnchangedChangesNothing)
{
    setRtfBody(kTwoFaces);
    select(0, 3);
    faceBox()->setFocus(Qt::TabFocusReason);
    QTest::keyClick(faceBox(), Qt::Key_Tab);
    EXPECT_TRUE(sizeBox()->holdsFocus()) << "Tab goes to the next box";
    QTest::keyClick(sizeBox(), Qt::Key_Return);
    EXPECT_TRUE(view()->hasFocus()) << "Return gives the view the focus";
    // The size the selection has, written another way, and a face typed in other letters.
    typeAndLeave(sizeBox(), QStringLiteral("10.0"));
    typeAndLeave(faceBox(), QStringLiteral("qel helv"));
    // The values are compared, not their spelling: "10.0" is the 200 twips the selection already
    // has, and "qel helv" means its present face. No undo step may be left behind either.
    EXPECT_FALSE(view()->isModified());
    EXPECT_FALSE(view()->canUndo());
}

TEST_F(FormatBarTest, ChoosingVNTimeMakesVnuWindowsBytesReadAsVietnamese)
{
    QFile vnu(QStringLiteral(QUORVANE_SAMPLES "/vietnamese.vnuwin.txt"));
    QFile unicode(QStringLiteral(QUORVANE_SAMPLES "/vietnamese.utf8.txt"));
    ASSERT_TRUE(vnu.open(QIODevice::ReadOnly) && unicode.open(QIODevice::ReadOnly));
    // The third line: the title is in capitals, which the encoding writes with small letters.
    for (int line = 0; line < 2; ++line) {
        vnu.readLine();
        unicode.readLine();
    }
    // Both files hold the same line in different encodings. Trimming drops the line ends, so that
    // the contents alone are compared.
    const QByteArray bytes = vnu.readLine().trimmed();
    const QString expected = QString::fromUtf8(unicode.readLine().trimmed());
    view()->streamIn(RichEditControl::StreamFormat::Text, bytes.toStdString(), false);
    view()->ApplyDefaultFormats(false);
    select(0, -1);
    // Before the face is chosen the bytes read as something else. Without this check the test
    // could pass although choosing the face had no effect.
    EXPECT_NE(view()->toPlainText(), expected);

    // Chosen from the list as a user does: drop it down, pick the item, the list closes.
    faceBox()->setFocus(Qt::MouseFocusReason);
    faceBox()->showPopup();
    faceBox()->setCurrentIndex(faceBox()->findText(QStringLiteral("VNTime")));
    // Closing the list completes the choice and hands the focus back to the view, so no further
    // step is needed to apply the face.
    faceBox()->hidePopup();
    EXPECT_TRUE(view()->hasFocus());
    EXPECT_EQ(view()->toPlainText(), expected);
    // Choosing the face converts nothing: text() returns the bytes that were read in, while
    // toPlainText() now reads them in the encoding of the new face.
    EXPECT_EQ(view()->text(), bytes);
    EXPECT_EQ(faceBox()->currentText(), "VNTime");
}

TEST_F(FormatBarTest, UpAndDownDropTheSizeListFilledForTheFace)
{
    setRtfBody(kTwoFaces);
    select(0, 3);
    sizeBox()->setFocus(Qt::TabFocusReason);
    QTest::keyClick(sizeBox(), Qt::Key_Down);
    EXPECT_TRUE(sizeBox()->view()->isVisible());
    // The standard list for a scalable face has 16 sizes, and opening it must leave the current
    // size in the box.
    EXPECT_EQ(sizeBox()->count(), 16);
    EXPECT_EQ(sizeBox()->currentText(), "10");
    sizeBox()->hidePopup();

    // An invalid size is reported when the list opens, and the last size shown instead.
    select(0, 3);
    sizeBox()->setFocus(Qt::TabFocusReason);
    sizeBox()->setEditText(QStringLiteral("x"));
    // The size list is filled for the name standing in the face box, so setting that text is
    // enough; the selection keeps its own face.
    faceBox()->setEditText(QStringLiteral("No Such Face"));
    QTest::keyClick(sizeBox(), Qt::Key_Up);
    // Exactly one message is expected. Unlike leaving the box, which keeps a wrong entry as typed,
    // opening the list puts back the last size, the 10 points that select showed before.
    EXPECT_EQ(m_boxes.texts(), QStringList{loadString(IDS_INVALID_NUMBER)});
    EXPECT_EQ(sizeBox()->count(), 0) << "no list for a face that is not listed";
    EXPECT_EQ(sizeBox()->currentText(), "10");
    sizeBox()->hidePopup();
}

} // namespace
} // namespace quorvane
