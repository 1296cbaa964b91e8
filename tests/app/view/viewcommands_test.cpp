// Tests of the view's stock editing and formatting commands: what they do to the text and its
// formats, and when they are enabled or checked.
#include "app/editorapp.h"
#include "app/frame/commandmap.h"
#include "app/view/folivanview.h"
#include "platform/dialogrunner.h"
#include "platform/facefonts.h"
#include "platform/richeditformats.h"
#include "resources/resourceids.h"
#include "richtext/bytecharacter.h"
#include "tests/support/rundialogs.h"
#include "viet/encodingstate.h"
#include "viet/messageline.h"
#include "viet/vietsettings.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QDialog>
#include <QDragEnterEvent>
#include <QFile>
#include <QImage>
#include <QKeyEvent>
#include <QMainWindow>
#include <QMimeData>
#include <QTextBlock>
#include <QUrl>

#include <gtest/gtest.h>

#include <functional>

namespace quorvane {
namespace {

using namespace qel::rt;

using test::RunDialogs;

// A frame-like window holding the command map and the view, with a small text document.
class ViewCommands : public testing::Test {
public:
    ViewCommands()
    {
        // The window takes ownership of the view here and deletes it, which is why the fixture
        // holds a plain pointer and has no destructor.
        window.setCentralWidget(view);
        view->registerCommands(commands);
        // The break counts as one position: "hai" is 4 to 7, the break is at 10, the second
        // paragraph starts at 11 and the text is 18 long. The positions in the tests below rest on
        // this.
        setText("mot hai ba\rbon nam");
    }
    // Replaces the whole document. Both steps must leave nothing to undo, since the enable table
    // expects Undo to be disabled right after a load.
    void setText(const char *text)
    {
        view->streamIn(RichEditControl::StreamFormat::Text, text, false);
        view->ApplyDefaultFormats(true);
    }
    // Refreshes the commands before handing out the action, so the enabled and checked flags a
    // test reads belong to the present selection and mode and not to an earlier refresh.
    QAction *updated(int id)
    {
        commands.updateAll();
        return commands.action(id);
    }
    // Reads the format by selecting the range, and leaves it selected: a command executed
    // afterwards acts on this range. An `end` of -1 reaches to the end of the text.
    CHARFORMAT formatOf(int start, int end)
    {
        view->setSelection(start, end);
        return view->selectionCharFormat();
    }
    // Collapses the selection to a caret at `pos`, so a test that still needs its selection must
    // set it again. Any position within the paragraph will do.
    PARAFORMAT paragraphAt(int pos)
    {
        view->setSelection(pos, pos);
        return view->selectionParaFormat();
    }

    CEditorApp app;
    QMainWindow window;
    // Takes the address of `window`, which therefore has to be declared, and so constructed,
    // before it.
    CommandMap commands{&window};
    CFolivanView *view = new CFolivanView;
};

// True only if the whole range has the effect. The mask bit tells that the characters agree, so a
// mixed selection gives false. One constant serves both words because these CFE_ values have the
// same bit as their CFM_ masks; CFE_AUTOCOLOR shares the bit of CFM_COLOR.
bool has(const CHARFORMAT &format, std::uint32_t effect)
{
    return (format.dwMask & effect) && (format.dwEffects & effect);
}

// One command run on a selection of "mot hai ba\rbon nam", and what the text then is.
struct CommandCase {
    const char *name;
    int id;
    // Selection before the command, in character positions; equal values place a caret, and an
    // `end` of -1 means the end of the text.
    int start;
    int end;
    QByteArray text;
    // Runs after the text has been compared. A check on the selection itself has to come before
    // formatOf or paragraphAt, because both move it.
    std::function<void(ViewCommands &, CFolivanView &)> check;
};

// The fixture already derives from testing::Test, so the parameter comes from WithParamInterface;
// TestWithParam would bring in a second Test base.
class RunCommand : public ViewCommands, public testing::WithParamInterface<CommandCase> {};

TEST_P(RunCommand, ChangesTextAndFormats)
{
    const CommandCase &row = GetParam();
    // A known clipboard text shows whether the command wrote to it: the clear row still expects
    // "before" afterwards, while the cut and copy rows expect the selected text.
    QApplication::clipboard()->setText(QStringLiteral("before"));
    view->setSelection(row.start, row.end);
    commands.execute(row.id);
    EXPECT_EQ(view->text(), row.text);
    // A row may leave its check out, and calling an empty std::function would throw.
    if (row.check)
        row.check(*this, *view);
}

// Must stay equal to the text the fixture's constructor loads. Rows whose command changes only
// formats, the selection or the clipboard expect it unchanged.
const QByteArray kText = "mot hai ba\rbon nam";

INSTANTIATE_TEST_SUITE_P(
    View, RunCommand,
    testing::Values(
        CommandCase{"cut:word", ID_EDIT_CUT, 4, 8, "mot ba\rbon nam",
                    [](ViewCommands &, CFolivanView &view) {
                        // The range 4 to 8 includes the space after "hai", so a single space
                        // remains in "mot ba" and the caret ends up at 4.
                        EXPECT_EQ(QApplication::clipboard()->text(), "hai ");
                        EXPECT_EQ(view.selectionStart(), 4);
                        EXPECT_TRUE(view.canUndo());
                    }},
        CommandCase{"cut:acrossParagraphs", ID_EDIT_CUT, 8, 14, "mot hai  nam",
                    [](ViewCommands &, CFolivanView &) {
                        // The control holds the break as a carriage return, while the clipboard
                        // text has a line feed. Removing 8 to 14 joins "mot hai " and " nam",
                        // which is where the two spaces in the expected text come from.
                        EXPECT_EQ(QApplication::clipboard()->text(), "ba\nbon");
                    }},
        CommandCase{"copy:word", ID_EDIT_COPY, 4, 7, kText,
                    [](ViewCommands &, CFolivanView &view) {
                        EXPECT_EQ(QApplication::clipboard()->text(), "hai");
                        // Unlike cut, copy leaves the selection standing.
                        EXPECT_EQ(view.selectionEnd(), 7);
                    }},
        CommandCase{"clear:word", ID_EDIT_CLEAR, 4, 8, "mot ba\rbon nam",
                    [](ViewCommands &, CFolivanView &view) {
                        EXPECT_EQ(QApplication::clipboard()->text(), "before");
                        EXPECT_TRUE(view.canUndo());
                    }},
        CommandCase{"selectAll:whole", ID_EDIT_SELECT_ALL, 3, 3, kText,
                    [](ViewCommands &, CFolivanView &view) {
                        EXPECT_EQ(view.selectionStart(), 0);
                        EXPECT_EQ(view.selectionEnd(), 18);
                    }},
        CommandCase{"bold:on", ID_CHAR_BOLD, 4, 7, kText,
                    [](ViewCommands &test, CFolivanView &) {
                        EXPECT_TRUE(has(test.formatOf(4, 7), CFE_BOLD));
                        // The spaces on both sides, 3 to 4 and 7 to 8, show that the effect stops
                        // at the edges of the selection.
                        EXPECT_FALSE(test.formatOf(3, 4).dwEffects & CFE_BOLD);
                        EXPECT_FALSE(test.formatOf(7, 8).dwEffects & CFE_BOLD);
                    }},
        CommandCase{"italic:caretTypesItalic", ID_CHAR_ITALIC, 3, 3, kText,
                    [](ViewCommands &test, CFolivanView &view) {
                        // At a caret the command changes no existing character; the effect waits
                        // for the next one typed. The "x" lands at 3 to 4 in italics, and "mot"
                        // before it stays upright.
                        view.insertPlainText(QStringLiteral("x"));
                        EXPECT_EQ(view.text(), "motx hai ba\rbon nam");
                        EXPECT_TRUE(has(test.formatOf(3, 4), CFE_ITALIC));
                        EXPECT_FALSE(test.formatOf(0, 3).dwEffects & CFE_ITALIC);
                    }},
        CommandCase{"underline:wholeText", ID_CHAR_UNDERLINE, 0, -1, kText,
                    [](ViewCommands &test, CFolivanView &) {
                        EXPECT_TRUE(has(test.formatOf(0, -1), CFE_UNDERLINE));
                    }},
        CommandCase{"center:secondParagraph", ID_PARA_CENTER, 13, 13, kText,
                    [](ViewCommands &test, CFolivanView &) {
                        // The command ran with the caret at 13, yet position 12 reports the
                        // alignment too, because it belongs to the paragraph and not to
                        // characters.
                        EXPECT_EQ(test.paragraphAt(12).wAlignment, PFA_CENTER);
                        EXPECT_EQ(test.paragraphAt(2).wAlignment, PFA_LEFT);
                    }},
        CommandCase{"right:bothParagraphs", ID_PARA_RIGHT, 5, 13, kText,
                    [](ViewCommands &test, CFolivanView &) {
                        // The selection 5 to 13 covers neither paragraph fully; touching a
                        // paragraph is enough for it to be aligned.
                        EXPECT_EQ(test.paragraphAt(2).wAlignment, PFA_RIGHT);
                        EXPECT_EQ(test.paragraphAt(15).wAlignment, PFA_RIGHT);
                    }},
        CommandCase{"bullet:bothParagraphs", ID_INSERT_BULLET, 5, 13, kText,
                    [](ViewCommands &test, CFolivanView &) {
                        EXPECT_EQ(test.paragraphAt(2).wNumbering, PFN_BULLET);
                        EXPECT_EQ(test.paragraphAt(15).wNumbering, PFN_BULLET);
                    }},
        CommandCase{"automaticColour:afterRed", ID_COLOR_AUTOMATIC, 0, 3, kText,
                    [](ViewCommands &test, CFolivanView &) {
                        EXPECT_TRUE(has(test.formatOf(0, 3), CFE_AUTOCOLOR));
                    }}),
    [](const auto &info) {
        // GoogleTest allows only letters, digits and underscores in a test name, so the colon that
        // parts situation from command is replaced.
        std::string name = info.param.name;
        std::replace(name.begin(), name.end(), ':', '_');
        return name;
    });

TEST_F(ViewCommands, BulletStyleTogglesChecksAndSurvivesRtf)
{
    window.resize(400, 200);
    // The window is shown so that the text is laid out and cursorRect gives real positions.
    window.show();
    // Left edge of the first line of the second paragraph, taken from a cursor at the start of the
    // block that holds position 12. It looks the block up at each call, so it can be used before
    // and after the change.
    const auto textLeft = [this] { return view->cursorRect(QTextCursor(view->document()->findBlock(12))).left(); };
    const int before = textLeft();
    view->setSelection(12, 12);
    EXPECT_FALSE(updated(ID_INSERT_BULLET)->isChecked());
    commands.execute(ID_INSERT_BULLET);
    EXPECT_TRUE(updated(ID_INSERT_BULLET)->isChecked());
    EXPECT_EQ(paragraphAt(12).wNumbering, PFN_BULLET);
    EXPECT_EQ(paragraphAt(2).wNumbering, 0);
    // The bullet is no character: the text stays, its first line moves right to leave it room.
    EXPECT_EQ(view->text(), kText);
    // Compared as a difference, so the result does not depend on margins or on where the text
    // began.
    EXPECT_EQ(textLeft() - before, qRound(RichEditFormats::pixels(RichEditFormats::kBulletIndent)));

    // A second control reads the RTF back, so the bullet has to be in the written stream and not
    // just in the first view's state.
    RichEditControl reopened;
    reopened.streamIn(RichEditControl::StreamFormat::Rtf,
                      view->streamOut(RichEditControl::StreamFormat::Rtf, false).toStdString(), false);
    EXPECT_EQ(reopened.text(), kText);
    reopened.setSelection(12, 12);
    EXPECT_EQ(reopened.selectionParaFormat().wNumbering, PFN_BULLET);

    // A selection with and without bullets gets them everywhere; all bulleted, they go.
    view->setSelection(0, -1);
    // Only the second paragraph is bulleted at this point, so the selection is mixed and the
    // command shows no check.
    EXPECT_FALSE(updated(ID_INSERT_BULLET)->isChecked());
    commands.execute(ID_INSERT_BULLET);
    EXPECT_EQ(paragraphAt(2).wNumbering, PFN_BULLET);
    view->setSelection(0, -1);
    commands.execute(ID_INSERT_BULLET);
    EXPECT_EQ(paragraphAt(2).wNumbering, 0);
    EXPECT_EQ(paragraphAt(12).wNumbering, 0);
    // One undo must restore what one command removed, so taking the bullets off both paragraphs
    // has to be a single step.
    commands.execute(ID_EDIT_UNDO);
    EXPECT_EQ(paragraphAt(2).wNumbering, PFN_BULLET);
}

TEST_F(ViewCommands, EffectOnMixedSelectionSetsThenClears)
{
    view->setSelection(4, 7);
    commands.execute(ID_CHAR_BOLD);
    // Now "hai" is bold and "mot " is not. The mixed range counts as not bold, so the first
    // execution sets the effect on all of it and only the second clears it.
    view->setSelection(0, 7);
    EXPECT_FALSE(updated(ID_CHAR_BOLD)->isChecked());
    commands.execute(ID_CHAR_BOLD);
    EXPECT_TRUE(has(formatOf(0, 7), CFE_BOLD));
    EXPECT_TRUE(updated(ID_CHAR_BOLD)->isChecked());
    commands.execute(ID_CHAR_BOLD);
    const CHARFORMAT cleared = formatOf(0, 7);
    // The mask bit has to be set as well: it tells "no character is bold" from "some are", which a
    // clear effect bit alone would not.
    EXPECT_TRUE(cleared.dwMask & CFM_BOLD);
    EXPECT_FALSE(cleared.dwEffects & CFE_BOLD);
    EXPECT_EQ(view->text(), kText);
}

TEST_F(ViewCommands, UndoTakesBackTheLastEdit)
{
    view->setSelection(4, 8);
    commands.execute(ID_EDIT_CLEAR);
    ASSERT_EQ(view->text(), "mot ba\rbon nam");
    commands.execute(ID_EDIT_UNDO);
    EXPECT_EQ(view->text(), kText);
    // The clear was the only step on the undo stack, so taking it back leaves nothing more to
    // undo.
    EXPECT_FALSE(updated(ID_EDIT_UNDO)->isEnabled());
}

TEST_F(ViewCommands, ChecksFollowTheSelection)
{
    view->setSelection(0, 3);
    commands.execute(ID_CHAR_ITALIC);
    commands.execute(ID_PARA_CENTER);
    // A part of the formatted word is enough, since the checks describe the selected characters
    // and the paragraph around them.
    view->setSelection(1, 2);
    EXPECT_TRUE(updated(ID_CHAR_ITALIC)->isChecked());
    EXPECT_FALSE(updated(ID_CHAR_BOLD)->isChecked());
    EXPECT_TRUE(updated(ID_PARA_CENTER)->isChecked());
    EXPECT_FALSE(updated(ID_PARA_LEFT)->isChecked());
    EXPECT_TRUE(updated(ID_COLOR_AUTOMATIC)->isChecked());

    // Paragraphs aligned differently check none of the three.
    view->setSelection(0, -1);
    // The first paragraph is centred and the second is left-aligned, so there is no common
    // alignment to show.
    for (int id : {ID_PARA_LEFT, ID_PARA_CENTER, ID_PARA_RIGHT})
        EXPECT_FALSE(updated(id)->isChecked()) << id;
    view->setSelection(12, 12);
    EXPECT_TRUE(updated(ID_PARA_LEFT)->isChecked());

    view->setSelection(0, 3);
    // The colour commands have consecutive ids, so the offset chooses the colour; inserting an id
    // before it would make this a different one.
    commands.execute(ID_COLOR_FIRST + 9); // "Red"
    EXPECT_FALSE(updated(ID_COLOR_AUTOMATIC)->isChecked());
}

// The situations the enable states depend on.
enum class Situation { Caret, Selection, ReadOnlySelection, Empty, NoWrap };

// Expects the command `id` to be enabled or disabled once the view has been put into `situation`.
struct EnableCase {
    const char *name;
    Situation situation;
    int id;
    bool enabled;
};

class EnableState : public ViewCommands, public testing::WithParamInterface<EnableCase> {};

TEST_P(EnableState, FollowsSelectionTextAndMode)
{
    const EnableCase &row = GetParam();
    // There is no default label, so a compiler can warn when a new situation is added without a
    // case.
    switch (row.situation) {
    case Situation::Caret: view->setSelection(3, 3); break;
    case Situation::Selection: view->setSelection(0, 3); break;
    case Situation::ReadOnlySelection:
        // The selection is made too, so that Cut and Clear are disabled by the read-only mode
        // alone and not for want of a selection. Copy changes nothing in the text and stays
        // enabled.
        view->setSelection(0, 3);
        view->setReadOnly(true);
        break;
    case Situation::Empty: setText(""); break;
    // Without wrapping, the rows expect the alignment commands to be disabled while character
    // effects such as underline stay available.
    case Situation::NoWrap: view->setWrap(RichEditControl::WrapMode::None); break;
    }
    EXPECT_EQ(updated(row.id)->isEnabled(), row.enabled);
}

INSTANTIATE_TEST_SUITE_P(
    View, EnableState,
    testing::Values(EnableCase{"caret:cut", Situation::Caret, ID_EDIT_CUT, false},
                    EnableCase{"caret:copy", Situation::Caret, ID_EDIT_COPY, false},
                    EnableCase{"caret:clear", Situation::Caret, ID_EDIT_CLEAR, false},
                    EnableCase{"caret:undoWithNothingToUndo", Situation::Caret, ID_EDIT_UNDO, false},
                    EnableCase{"caret:bold", Situation::Caret, ID_CHAR_BOLD, true},
                    EnableCase{"caret:font", Situation::Caret, ID_FORMAT_FONT, true},
                    EnableCase{"selection:cut", Situation::Selection, ID_EDIT_CUT, true},
                    EnableCase{"selection:copy", Situation::Selection, ID_EDIT_COPY, true},
                    EnableCase{"selection:clear", Situation::Selection, ID_EDIT_CLEAR, true},
                    EnableCase{"selection:selectAll", Situation::Selection, ID_EDIT_SELECT_ALL, true},
                    EnableCase{"readOnly:cut", Situation::ReadOnlySelection, ID_EDIT_CUT, false},
                    EnableCase{"readOnly:clear", Situation::ReadOnlySelection, ID_EDIT_CLEAR, false},
                    EnableCase{"readOnly:copy", Situation::ReadOnlySelection, ID_EDIT_COPY, true},
                    EnableCase{"readOnly:font", Situation::ReadOnlySelection, ID_FORMAT_FONT, false},
                    EnableCase{"readOnly:italic", Situation::ReadOnlySelection, ID_CHAR_ITALIC, false},
                    EnableCase{"readOnly:center", Situation::ReadOnlySelection, ID_PARA_CENTER, false},
                    EnableCase{"readOnly:bullet", Situation::ReadOnlySelection, ID_INSERT_BULLET, false},
                    EnableCase{"caret:bullet", Situation::Caret, ID_INSERT_BULLET, true},
                    EnableCase{"empty:selectAll", Situation::Empty, ID_EDIT_SELECT_ALL, false},
                    EnableCase{"empty:undoAfterLoad", Situation::Empty, ID_EDIT_UNDO, false},
                    EnableCase{"noWrap:left", Situation::NoWrap, ID_PARA_LEFT, false},
                    EnableCase{"noWrap:right", Situation::NoWrap, ID_PARA_RIGHT, false},
                    EnableCase{"noWrap:underline", Situation::NoWrap, ID_CHAR_UNDERLINE, true},
                    EnableCase{"caret:insertObject", Situation::Caret, ID_OLE_INSERT_NEW, true},
                    EnableCase{"readOnly:insertObject", Situation::ReadOnlySelection,
                               ID_OLE_INSERT_NEW, false},
                    EnableCase{"caret:objectPropertiesHasNoHandler", Situation::Caret,
                               ID_OLE_EDIT_PROPERTIES, false}),
    [](const auto &info) {
        std::string name = info.param.name;
        std::replace(name.begin(), name.end(), ':', '_');
        return name;
    });

TEST_F(ViewCommands, FontDialogChangesFaceAndKeepsBytes)
{
    // Byte E5 is "\u00E5" in the ANSI face and "\u1EA1" in the Vietnamese display face.
    setText("ch\xE5o ban");
    // Selects the four characters up to the space. The rest of the text, 4 to 8, must come out of
    // the dialog unchanged.
    view->setSelection(0, 4);
    QStringList faces;
    // Set up before the command is executed, the callback plays the user: it receives the dialog,
    // works its widgets and returns the answer.
    RunDialogs run([&faces](QDialog &dialog) {
        auto *face = dialog.findChild<QComboBox *>("face");
        for (int i = 0; i < face->count(); ++i)
            faces << face->itemText(i);
        EXPECT_EQ(face->currentText(), "Courier New");
        EXPECT_EQ(dialog.findChild<QComboBox *>("size")->currentText(), "10");
        face->setEditText(QStringLiteral("QEL Helv"));
        dialog.findChild<QComboBox *>("size")->setEditText(QStringLiteral("14"));
        dialog.findChild<QCheckBox *>("underline")->setChecked(true);
        // accept() sets the dialog's result to Accepted, which the next line passes on as the
        // answer.
        dialog.accept();
        return dialog.result();
    });
    commands.execute(ID_FORMAT_FONT);
    // The lists are compared as a whole, so the dialog has to offer the same faces in the same
    // order.
    EXPECT_EQ(faces, FaceFonts::faceList());
    EXPECT_TRUE(faces.contains("QEL Helv"));
    EXPECT_TRUE(faces.contains("UHo\u00E0i 1.1"));
    // text() returns the stored bytes, which a change of face leaves alone, while toPlainText()
    // returns the characters they now stand for.
    EXPECT_EQ(view->text(), "ch\xE5o ban");
    EXPECT_EQ(view->toPlainText(), QString::fromUtf16(u"ch\u1EA1o ban"));
    const CHARFORMAT changed = formatOf(0, 4);
    EXPECT_EQ(changed.faceName(), "QEL Helv");
    // Heights are in twips, 20 to the point: 14 points give 280, and the untouched rest keeps 10
    // points, or 200.
    EXPECT_EQ(changed.yHeight, 280);
    EXPECT_TRUE(has(changed, CFE_UNDERLINE));
    EXPECT_FALSE(changed.dwEffects & CFE_BOLD);
    const CHARFORMAT rest = formatOf(4, 8);
    EXPECT_EQ(rest.faceName(), "Courier New");
    EXPECT_EQ(rest.yHeight, 200);
}

TEST_F(ViewCommands, FontDialogLeavesMixedMembersAlone)
{
    view->setSelection(0, 3);
    commands.execute(ID_CHAR_BOLD);
    commands.execute(ID_COLOR_FIRST + 12); // "Blue"
    // "mot" is bold and blue while " hai" is plain and in the automatic colour, so the selection
    // has no common style or colour.
    view->setSelection(0, 7);
    RunDialogs run([](QDialog &dialog) {
        // An index of -1 is a combo box with no entry chosen. Left like that on acceptance, it
        // must not change the member it stands for.
        EXPECT_EQ(dialog.findChild<QComboBox *>("style")->currentIndex(), -1);
        EXPECT_EQ(dialog.findChild<QComboBox *>("color")->currentIndex(), -1);
        // No selected character is struck out, so the box is plainly unchecked and not in a mixed
        // state.
        EXPECT_EQ(dialog.findChild<QCheckBox *>("strikeOut")->checkState(), Qt::Unchecked);
        dialog.findChild<QCheckBox *>("strikeOut")->setChecked(true);
        dialog.accept();
        return dialog.result();
    });
    commands.execute(ID_FORMAT_FONT);
    const CHARFORMAT first = formatOf(0, 3);
    EXPECT_TRUE(has(first, CFE_BOLD));
    EXPECT_TRUE(has(first, CFE_STRIKEOUT));
    // The colour is laid out as 0x00BBGGRR, with red in the lowest byte, so FF0000 is blue.
    EXPECT_EQ(first.crTextColor, 0xFF0000u);
    const CHARFORMAT second = formatOf(4, 7);
    EXPECT_FALSE(second.dwEffects & CFE_BOLD);
    EXPECT_TRUE(has(second, CFE_STRIKEOUT));
    EXPECT_TRUE(has(second, CFE_AUTOCOLOR));
}

TEST_F(ViewCommands, CancelledFontDialogChangesNothing)
{
    view->setSelection(0, 3);
    RunDialogs run([](QDialog &dialog) {
        // The face is edited before the refusal, so a command that took values from the widgets
        // regardless would be noticed.
        dialog.findChild<QComboBox *>("face")->setEditText(QStringLiteral("QEL Helv"));
        return int(QDialog::Rejected);
    });
    commands.execute(ID_FORMAT_FONT);
    EXPECT_EQ(formatOf(0, 3).faceName(), "Courier New");
    // Cancelling must not even leave an empty step on the undo stack.
    EXPECT_FALSE(view->canUndo());
}

TEST_F(ViewCommands, AcceleratorKeysGoToTheirCommands)
{
    // Qt sends ShortcutOverride before it matches shortcuts: a widget that accepts it keeps the
    // key, and otherwise the action gets it. The view's answer depends on which actions are
    // enabled, so their states are refreshed first.
    commands.updateAll();
    // Ctrl+B is Bold's: the text edit must leave the key to the command.
    QKeyEvent bold(QEvent::ShortcutOverride, Qt::Key_B, Qt::ControlModifier);
    QApplication::sendEvent(view, &bold);
    EXPECT_FALSE(bold.isAccepted());
    // Nothing to undo: Undo is disabled, so the text edit keeps Ctrl+Z.
    QKeyEvent undo(QEvent::ShortcutOverride, Qt::Key_Z, Qt::ControlModifier);
    QApplication::sendEvent(view, &undo);
    EXPECT_TRUE(undo.isAccepted());
}

// The view with its encoding commands, as the program runs it.
class ViewPaste : public ViewCommands {
public:
    ViewPaste()
    {
        // The base constructor registered the view's commands before it had its encoding commands,
        // so registration is repeated after attaching them.
        view->attachEncodingCommands(state, settings, line);
        view->registerCommands(commands);
    }

    struct Line final : MessageLine {
        // Messages from the encoding commands are dropped; no test here looks at them.
        void showMessageText(const QString &) override {}
    } line;
    // Declared before `settings`, which is constructed from it.
    qel::CEncodingManager manager;
    VietSettings settings{manager};
    EncodingState state;
};

TEST_F(ViewPaste, PasteFollowsTheClipboard)
{
    QApplication::clipboard()->setText(QStringLiteral("x"));
    EXPECT_TRUE(updated(ID_EDIT_PASTE)->isEnabled());
    QApplication::clipboard()->clear();
    EXPECT_FALSE(updated(ID_EDIT_PASTE)->isEnabled());
    QApplication::clipboard()->setText(QStringLiteral("x"));
    // The clipboard has text again, so this time only the read-only mode can disable Paste.
    view->setReadOnly(true);
    EXPECT_FALSE(updated(ID_EDIT_PASTE)->isEnabled());
}

TEST_F(ViewPaste, CtrlVIsLeftToPasteWithDetection)
{
    // The text edit would paste by itself and skip the encoding detection of the command.
    QApplication::clipboard()->setText(QStringLiteral("x"));
    // Has to follow the clipboard change: with Paste still disabled from before, the view could
    // keep the key for itself.
    commands.updateAll();
    QKeyEvent paste(QEvent::ShortcutOverride, Qt::Key_V, Qt::ControlModifier);
    QApplication::sendEvent(view, &paste);
    EXPECT_FALSE(paste.isAccepted());
}

// A view whose desktop offers a primary selection of the test's own.
class SelectionView final : public CFolivanView {
public:
    QMimeData selection;

protected:
    // Stands in for the desktop's own selection, so the test does not depend on a platform that
    // has one. The data stays owned by the view.
    const QMimeData *primarySelection() const override { return &selection; }
};

TEST(ViewMiddleClick, PastesThePrimarySelectionWithDetection)
{
    CEditorApp app;
    QMainWindow window;
    auto *view = new SelectionView;
    window.setCentralWidget(view);
    window.resize(400, 300);
    window.show();
    struct : MessageLine {
        void showMessageText(const QString &) override {}
    } line;
    qel::CEncodingManager manager;
    VietSettings settings{manager};
    EncodingState state;
    // No command map is set up here: a middle click reaches the paste through the view's own mouse
    // handling.
    view->attachEncodingCommands(state, settings, line);

    // Another program's VNI-WINDOWS text, as the Windows-1252 reading of its bytes.
    const auto sample = [](const char *name) {
        QFile file(QStringLiteral(QUORVANE_SAMPLES "/vietnamese.%1.txt").arg(name));
        // An ASSERT would not compile in a lambda that returns a value, so a missing sample is
        // reported and the test goes on with empty text.
        EXPECT_TRUE(file.open(QIODevice::ReadOnly));
        // Line feeds become carriage returns, the form in which the control holds paragraph
        // breaks.
        return file.readAll().replace('\n', '\r');
    };
    QString reading;
    // The cast to an unsigned byte matters for values from 80 up, which a signed char would turn
    // negative.
    for (const char byte : sample("vniwin"))
        reading += QString::fromUcs4(std::u32string(1, qel::rt::byteCharacter(std::uint8_t(byte))).data(), 1);
    view->selection.setText(reading);

    const QPointF at(5, 5);
    QMouseEvent press(QEvent::MouseButtonPress, at, view->viewport()->mapToGlobal(at), Qt::MiddleButton,
                      Qt::MiddleButton, Qt::NoModifier);
    QMouseEvent release(QEvent::MouseButtonRelease, at, view->viewport()->mapToGlobal(at), Qt::MiddleButton,
                        Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(view->viewport(), &press);
    QApplication::sendEvent(view->viewport(), &release);
    // The pasted text must equal the QEL-WINDOWS version of the same sample, so the encoding was
    // detected and converted and the raw reading was not inserted.
    EXPECT_EQ(view->text(), sample("qelwin"));
    EXPECT_EQ(state.CurrentEncoding, qel::ENC_QELWIN);
}

TEST_F(ViewCommands, DroppedFilesAreLeftToTheFrame)
{
    // Sends the event to the viewport, where a scroll area receives its drags, and tells whether
    // it was accepted.
    const auto entered = [this](const QMimeData &data) {
        QDragEnterEvent enter(QPoint(20, 20), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(view->viewport(), &enter);
        return enter.isAccepted();
    };
    QMimeData file;
    file.setUrls({QUrl::fromLocalFile(QStringLiteral("/tmp/thu.txt"))});
    // The path is offered as plain text too, so a refusal must come from the URLs: text alone is
    // accepted below.
    file.setText(QStringLiteral("/tmp/thu.txt"));
    EXPECT_FALSE(entered(file));
    QMimeData text;
    text.setText(QStringLiteral("chu"));
    EXPECT_TRUE(entered(text));
}

TEST_F(ViewCommands, TextKeepsABlankBorderOnTheLeftAndTop)
{
    window.resize(300, 200);
    window.show();
    // The viewport's geometry is relative to the view and so includes the frame, which is
    // subtracted before comparing with the insets.
    const QRect text = view->viewport()->geometry();
    EXPECT_EQ(text.left() - view->frameWidth(), CFolivanView::kInsetLeft);
    EXPECT_EQ(text.top() - view->frameWidth(), CFolivanView::kInsetTop);
    // The border is blank page, painted like the text's background.
    const QImage image = view->grab().toImage();
    const QColor page = view->palette().color(QPalette::Base);
    // The sample points lie halfway into each inset and level with the middle of the text area,
    // clear of both the frame and the text.
    EXPECT_EQ(image.pixelColor(view->frameWidth() + CFolivanView::kInsetLeft / 2, text.center().y()), page);
    EXPECT_EQ(image.pixelColor(text.center().x(), view->frameWidth() + CFolivanView::kInsetTop / 2), page);
}

} // namespace
} // namespace quorvane
