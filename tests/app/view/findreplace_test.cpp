// Tests of the Find, Find Next and Replace commands through the command map and the dialog.
#include "app/frame/commandmap.h"
#include "app/view/findreplace.h"
#include "app/view/findreplacedialog.h"
#include "platform/richeditcontrol.h"
#include "resources/resourceids.h"
#include "richtext/charformat.h"
#include "tests/support/recordingmessageboxes.h"

#include <QAction>
#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include <gtest/gtest.h>

#include <string>
#include <string_view>

namespace quorvane {
namespace {

// Compared for equality with the text of the box that ends a search round, so changing one
// character of the wording fails the tests that use it.
const QString kFinished = QStringLiteral("Quorvane has finished searching the document.");

// Runs the commands against a real control and dialog. Tests drive them by command id and by
// widget object name, then check the selection, the text bytes and the recorded message boxes.
class FindReplaceTest : public testing::Test {
protected:
    // The initialisers rely on the declaration order of the members: the control needs the window,
    // and registerCommands needs both the command map and the control.
    FindReplaceTest()
        : control(new RichEditControl(&window)), commands(&window),
          search(FindReplace::registerCommands(commands, *control, &window))
    {
    }

    void setText(std::string_view face, std::string_view bytes, int caret = 0)
    {
        // The face decides which letters the bytes stand for, so it is made the default before the
        // text goes in.
        qel::rt::CHARFORMAT format;
        format.dwMask = qel::rt::CFM_FACE;
        format.setFaceName(face);
        control->setDefaultCharFormat(format);
        // Selecting everything first makes the insertion replace any earlier text. It leaves no
        // undo step, which the Replace All test relies on when it expects canUndo() to be false
        // after one undo.
        control->selectAll();
        control->replaceSelection(bytes, false);
        control->setSelection(caret, caret);
    }

    // Positions count characters from 0, the end is exclusive and a paragraph break takes one
    // position. An empty selection has equal ends, so a caret at 2 is {2, 2}.
    TextMatch selection() const { return {control->selectionStart(), control->selectionEnd()}; }

    bool enabled(int id)
    {
        // The action holds the state of the last update, so it is refreshed before it is read.
        commands.updateAll();
        return commands.action(id)->isEnabled();
    }

    // Opens the dialog with `command` and fills it in.
    FindReplaceDialog &ask(int command, const QString &what, const QString &with = {},
                           bool matchCase = false, bool wholeWord = false, bool up = false)
    {
        // The command has to run before the fields are set, because opening the dialog may fill in
        // the search text from the selection or the last search.
        commands.execute(command);
        FindReplaceDialog *dialog = search.dialog();
        dialog->findChild<QLineEdit *>(QStringLiteral("findWhat"))->setText(what);
        dialog->findChild<QLineEdit *>(QStringLiteral("replaceWith"))->setText(with);
        dialog->findChild<QCheckBox *>(QStringLiteral("matchCase"))->setChecked(matchCase);
        dialog->findChild<QCheckBox *>(QStringLiteral("wholeWord"))->setChecked(wholeWord);
        // Down is checked explicitly too, so an upward search from an earlier call does not carry
        // over.
        dialog->findChild<QRadioButton *>(up ? QStringLiteral("up") : QStringLiteral("down"))->setChecked(true);
        return *dialog;
    }

    // The dialog must have been opened by a command first. QPushButton::click() does nothing on a
    // disabled button, so a press may have no effect.
    void press(const char *button)
    {
        search.dialog()->findChild<QPushButton *>(QLatin1String(button))->click();
    }

    // Declared first so that it exists before the commands are registered and is destroyed after
    // them.
    test::RecordingMessageBoxes boxes;
    QWidget window;
    // Owned by the window, which is passed as its parent, so the fixture does not delete it.
    RichEditControl *control;
    CommandMap commands;
    FindReplace &search;
};

TEST_F(FindReplaceTest, CommandsNeedTextAndReplaceNeedsAWritableText)
{
    // A new control is empty, and with no text there is nothing to search.
    EXPECT_FALSE(enabled(ID_EDIT_FIND));
    EXPECT_FALSE(enabled(ID_EDIT_REPEAT));
    EXPECT_FALSE(enabled(ID_EDIT_REPLACE));
    setText("Courier New", "text");
    EXPECT_TRUE(enabled(ID_EDIT_FIND));
    EXPECT_TRUE(enabled(ID_EDIT_REPEAT));
    EXPECT_TRUE(enabled(ID_EDIT_REPLACE));
    control->setReadOnly(true);
    EXPECT_TRUE(enabled(ID_EDIT_FIND));
    EXPECT_FALSE(enabled(ID_EDIT_REPLACE));
}

TEST_F(FindReplaceTest, FindNextWithoutASearchOpensTheFindDialog)
{
    setText("Courier New", "one two");
    // Selects "two", which should appear in the dialog as the search text.
    control->setSelection(4, 7);
    commands.execute(ID_EDIT_REPEAT);
    FindReplaceDialog *dialog = search.dialog();
    ASSERT_NE(dialog, nullptr);
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_EQ(dialog->mode(), FindReplaceDialog::Mode::Find);
    EXPECT_EQ(dialog->request().what, QStringLiteral("two"));
    EXPECT_FALSE(dialog->findChild<QPushButton *>(QStringLiteral("replaceAll"))->isVisible());
    EXPECT_TRUE(dialog->findChild<QRadioButton *>(QStringLiteral("up"))->isVisible());
    // The command only opened the dialog: the selection has not moved and no box reports a
    // finished search.
    EXPECT_EQ(selection(), (TextMatch{4, 7}));
    EXPECT_TRUE(boxes.shown.isEmpty());
}

TEST_F(FindReplaceTest, DialogTakesASingleLineSelectionElseTheLastSearch)
{
    setText("QEL Helv", "Ti\x89ng Vi\x8Ct\rhai", 0);
    ask(ID_EDIT_FIND, QStringLiteral("hai"));
    press("findNext");
    // "Tiếng Việt" takes positions 0 to 9 and the paragraph break 10, so "hai" starts at 11.
    EXPECT_EQ(selection(), (TextMatch{11, 14}));

    control->setSelection(6, 10);
    commands.execute(ID_EDIT_REPLACE);
    EXPECT_EQ(search.dialog()->mode(), FindReplaceDialog::Mode::Replace);
    // The selected bytes reach the dialog as Unicode, decoded through the face.
    EXPECT_EQ(search.dialog()->request().what, QStringLiteral("Việt"));

    // A selection over a paragraph break does not seed the dialog.
    control->setSelection(6, 12);
    commands.execute(ID_EDIT_FIND);
    EXPECT_EQ(search.dialog()->mode(), FindReplaceDialog::Mode::Find);
    // "Việt" was only placed in the field and no search ran with it, so the last search is still
    // "hai".
    EXPECT_EQ(search.dialog()->request().what, QStringLiteral("hai"));
}

TEST_F(FindReplaceTest, SearchWrapsToTheStartThenFinishes)
{
    // The matches start at 0, 8 and 16 and the caret is at 5, so a round downwards visits 8, 16
    // and then 0.
    setText("Courier New", "one two one two one", 5);
    ask(ID_EDIT_FIND, QStringLiteral("one"));
    press("findNext");
    EXPECT_EQ(selection(), (TextMatch{8, 11}));
    search.dialog()->hide();
    // Find Next repeats the search without showing the dialog again.
    commands.execute(ID_EDIT_REPEAT);
    EXPECT_EQ(selection(), (TextMatch{16, 19}));
    commands.execute(ID_EDIT_REPEAT);
    EXPECT_EQ(selection(), (TextMatch{0, 3}));
    EXPECT_TRUE(boxes.shown.isEmpty());
    EXPECT_FALSE(search.dialog()->isVisible());

    // The next match would be 8 again, where the round began. The box appears instead and the
    // selection stays on the last match.
    commands.execute(ID_EDIT_REPEAT);
    ASSERT_EQ(boxes.shown.size(), 1);
    EXPECT_EQ(boxes.shown[0].text, kFinished);
    EXPECT_EQ(boxes.shown[0].icon, MessageIcon::Information);
    EXPECT_EQ(boxes.shown[0].buttons, MessageButtons::Ok);
    EXPECT_EQ(selection(), (TextMatch{0, 3}));

    // The next search begins a new round at the selection.
    commands.execute(ID_EDIT_REPEAT);
    EXPECT_EQ(selection(), (TextMatch{8, 11}));
    EXPECT_EQ(boxes.shown.size(), 1);
}

TEST_F(FindReplaceTest, SearchingUpWrapsToTheEnd)
{
    // The caret at 6 lies inside the second word, at 5 to 9. That word does not end before the
    // caret, so going up it comes last: 0, then 10, then 5. Bytes 8C and 06 are the lower and
    // upper case of one letter and match each other here.
    setText("QEL Helv", "vi\x8Ct VI\x06T vi\x8Ct", 6);
    ask(ID_EDIT_FIND, QStringLiteral("Việt"), {}, false, false, true);
    press("findNext");
    EXPECT_EQ(selection(), (TextMatch{0, 4}));
    press("findNext");
    EXPECT_EQ(selection(), (TextMatch{10, 14}));
    press("findNext");
    EXPECT_EQ(selection(), (TextMatch{5, 9}));
    EXPECT_TRUE(boxes.shown.isEmpty());
    press("findNext");
    EXPECT_EQ(boxes.shown.size(), 1);
}

TEST_F(FindReplaceTest, StartingOnAMatchFindsTheOthersFirst)
{
    setText("Courier New", "ab ab");
    // The selection both seeds the dialog with "ab" and counts as already visited, so the second
    // press ends the round instead of returning to 0.
    control->setSelection(0, 2);
    commands.execute(ID_EDIT_FIND);
    press("findNext");
    EXPECT_EQ(selection(), (TextMatch{3, 5}));
    press("findNext");
    EXPECT_EQ(boxes.shown.size(), 1);
}

TEST_F(FindReplaceTest, MovingTheCaretStartsANewRound)
{
    setText("Courier New", "x one one", 0);
    ask(ID_EDIT_FIND, QStringLiteral("one"));
    press("findNext");
    EXPECT_EQ(selection(), (TextMatch{2, 5}));
    // From the end of the text the search has to wrap to reach 2. Had the round that began at 0
    // gone on, that wrap would have finished it with a box.
    control->setSelection(9, 9);
    press("findNext");
    EXPECT_EQ(selection(), (TextMatch{2, 5}));
    press("findNext");
    EXPECT_EQ(selection(), (TextMatch{6, 9}));
    EXPECT_TRUE(boxes.shown.isEmpty());
}

TEST_F(FindReplaceTest, NothingFoundLeavesTheSelectionAndSaysSo)
{
    setText("Courier New", "someone", 2);
    // Whole word is on, so the "one" at 4 to 7 inside "someone" does not count.
    ask(ID_EDIT_FIND, QStringLiteral("one"), {}, false, true);
    press("findNext");
    EXPECT_EQ(selection(), (TextMatch{2, 2}));
    ASSERT_EQ(boxes.shown.size(), 1);
    EXPECT_EQ(boxes.shown[0].text, kFinished);
}

TEST_F(FindReplaceTest, ReplaceReplacesOnlyAMatchingSelectionThenFindsTheNext)
{
    setText("QEL Helv", "an x an", 0);
    ask(ID_EDIT_REPLACE, QStringLiteral("AN"), QStringLiteral("ăn"));
    EXPECT_TRUE(search.dialog()->findChild<QPushButton *>(QStringLiteral("replace"))->isVisible());
    // The caret is not a match: Replace only finds.
    press("replace");
    EXPECT_EQ(control->text(), QByteArray("an x an"));
    EXPECT_EQ(selection(), (TextMatch{0, 2}));
    // The replacement goes in through the face: ă is E6 in QEL-WINDOWS.
    press("replace");
    // The search ignores case, so "AN" matches "an". One byte replaces one byte, which keeps the
    // next match at 5.
    EXPECT_EQ(control->text(), QByteArray("\xE6n x an"));
    EXPECT_EQ(selection(), (TextMatch{5, 7}));
    press("replace");
    EXPECT_EQ(control->text(), QByteArray("\xE6n x \xE6n"));
    EXPECT_EQ(boxes.shown.size(), 1);

    // Each Replace is an undo step of its own, so the first undo brings back only the last word
    // changed.
    control->undo();
    EXPECT_EQ(control->text(), QByteArray("\xE6n x an"));
    control->undo();
    EXPECT_EQ(control->text(), QByteArray("an x an"));
}

TEST_F(FindReplaceTest, ReplacingEveryMatchInTurnEndsTheRound)
{
    setText("Courier New", "cat cat cat", 4);
    ask(ID_EDIT_REPLACE, QStringLiteral("cat"), QStringLiteral("mouse"));
    // The first press only selects the match at the caret. The next two replace and move on, from
    // 4 to 10 and then, wrapping, to 0. The fourth replaces the last match and finds nothing more.
    press("replace");
    EXPECT_EQ(selection(), (TextMatch{4, 7}));
    press("replace");
    press("replace");
    EXPECT_EQ(selection(), (TextMatch{0, 3}));
    EXPECT_TRUE(boxes.shown.isEmpty());
    press("replace");
    EXPECT_EQ(control->text(), QByteArray("mouse mouse mouse"));
    EXPECT_EQ(boxes.shown.size(), 1);
}

TEST_F(FindReplaceTest, ReplaceAllIsOneUndoStepAndLeavesTheCaretAfterTheLast)
{
    setText("QEL Helv", "Vi\x8Ct VI\x06T vi\x8Ctnam", 0);
    // Whole word leaves "việtnam" alone, while ignoring case lets "việt" match the first two
    // words.
    ask(ID_EDIT_REPLACE, QStringLiteral("việt"), QStringLiteral("Đất"), false, true);
    press("replaceAll");
    // Đ F1, ấ C3 in QEL-WINDOWS.
    EXPECT_EQ(control->text(), QByteArray("\xF1\xC3t \xF1\xC3t vi\x8Ctnam"));
    // Each replacement has three letters, so the second one runs from 4 to 7 and the caret ends
    // behind it.
    EXPECT_EQ(selection(), (TextMatch{7, 7}));
    ASSERT_EQ(boxes.shown.size(), 1);
    EXPECT_EQ(boxes.shown[0].text, kFinished);

    control->undo();
    EXPECT_EQ(control->text(), QByteArray("Vi\x8Ct VI\x06T vi\x8Ctnam"));
    EXPECT_FALSE(control->canUndo());
}

TEST_F(FindReplaceTest, ReplaceAllWithLongerTextKeepsEveryMatch)
{
    setText("Courier New", "a-a-a", 0);
    // The replacement contains the search text, so inserted text must not be searched again. Each
    // insertion also moves later matches by one: 0, 2 and 4 become 0, 3 and 6, which puts the
    // caret at 8.
    ask(ID_EDIT_REPLACE, QStringLiteral("a"), QStringLiteral("aa"));
    press("replaceAll");
    EXPECT_EQ(control->text(), QByteArray("aa-aa-aa"));
    EXPECT_EQ(selection(), (TextMatch{8, 8}));
}

TEST_F(FindReplaceTest, ReplaceAllOfFewMatchesInALongText)
{
    const std::string padding(2000, ' ');
    setText("QEL Helv", padding + "an\ran" + padding, 0);
    ask(ID_EDIT_REPLACE, QStringLiteral("an"), QStringLiteral("ăn"));
    press("replaceAll");
    EXPECT_EQ(control->text(), QByteArray::fromStdString(padding + "\xE6n\r\xE6n" + padding));
    // The second match starts at 2003, after two letters and the paragraph break, and its
    // replacement is just as long, so the caret ends at 2005.
    EXPECT_EQ(selection(), (TextMatch{2005, 2005}));
    control->undo();
    EXPECT_EQ(control->text(), QByteArray::fromStdString(padding + "an\ran" + padding));
}

TEST_F(FindReplaceTest, ReadOnlyTextIsNotReplaced)
{
    setText("Courier New", "one one", 0);
    ask(ID_EDIT_REPLACE, QStringLiteral("one"), QStringLiteral("two"));
    // Set only after the dialog is open, so the buttons are pressed on a text that has since
    // become read-only.
    control->setReadOnly(true);
    press("replaceAll");
    // Selects a match, the one case in which Replace would change the text instead of just
    // searching.
    control->setSelection(0, 3);
    press("replace");
    EXPECT_EQ(control->text(), QByteArray("one one"));
}

} // namespace
} // namespace quorvane
