// The rich-edit control's operations in 8-bit terms: text, lines, selection, word breaks,
// formats, streams, undo, modified flag and the change notification.
#include "richedittesting.h"

#include "platform/richeditcontrol.h"
#include "richtext/paraformat.h"

#include <QApplication>
#include <QClipboard>
#include <QKeyEvent>
#include <QMimeData>
#include <QMouseEvent>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

namespace quorvane {
namespace {

using namespace qel::rt;
using testing::bytes;
using testing::faceOnly;
using testing::fill;

TEST(RichEditText, RangesCountOneCharacterPerByte)
{
    // Five bytes, a break, four bytes, a break and three bytes make 14. Both break characters
    // count as one position each, like a letter.
    RichEditControl control;
    fill(control, "QEL Helv", "Ti\x89ng\rVi\x8Ct\nnam");
    EXPECT_EQ(control.textLength(), 14);
    EXPECT_EQ(control.text(), bytes("Ti\x89ng\rVi\x8Ct\nnam"));
    EXPECT_EQ(control.textRange(2, 9), bytes("\x89ng\rVi\x8C"));
    // An end of -1 means the end of the text, an end beyond the text is cut to it, and an end
    // before the start gives nothing instead of being swapped.
    EXPECT_EQ(control.textRange(11, -1), bytes("nam"));
    EXPECT_EQ(control.textRange(9, 99), bytes("t\nnam"));
    EXPECT_EQ(control.textRange(7, 3), QByteArray());
}

TEST(RichEditSelection, SetsClampsAndRemoves)
{
    RichEditControl control;
    fill(control, "Arial", "hello world");
    control.setSelection(6, 11);
    EXPECT_EQ(control.selectionStart(), 6);
    EXPECT_EQ(control.selectionEnd(), 11);
    // Unlike textRange(), a selection given backwards is put in order: 8 and 3 select from 3 to 8.
    control.setSelection(8, 3);
    EXPECT_EQ(control.selectionStart(), 3);
    EXPECT_EQ(control.selectionEnd(), 8);
    control.setSelection(0, -1);
    EXPECT_EQ(control.selectionEnd(), 11);
    control.setSelection(4, 4);
    EXPECT_EQ(control.selectionStart(), 4);
    EXPECT_EQ(control.selectionEnd(), 4);
    control.setSelection(2, 99);
    EXPECT_EQ(control.selectionEnd(), 11);
    // A negative start puts the caret at the end of the text, whatever the second value is; it
    // does not select back to 0.
    control.setSelection(-1, 0);
    EXPECT_EQ(control.selectionStart(), 11);
    EXPECT_EQ(control.selectionEnd(), 11);
}

TEST(RichEditReplace, ReplacesSelectionAndUndoes)
{
    RichEditControl control;
    fill(control, "Arial", "one two three");
    // Selects "two". The three bytes that replace it, the break included, leave the caret behind
    // them at 4 + 3 = 7.
    control.setSelection(4, 7);
    control.replaceSelection("2\r2", true);
    EXPECT_EQ(control.text(), bytes("one 2\r2 three"));
    EXPECT_EQ(control.selectionStart(), 7);
    EXPECT_TRUE(control.isModified());
    EXPECT_TRUE(control.canUndo());
    control.undo();
    EXPECT_EQ(control.text(), bytes("one two three"));
}

TEST(RichEditReplace, NotUndoableEmptiesUndoBuffer)
{
    RichEditControl control;
    fill(control, "Arial", "abc");
    control.setSelection(3, 3);
    control.replaceSelection("d", true);
    // The first replacement can be undone until this one arrives. A replacement that is not
    // undoable also discards the steps before it, since they refer to a text that no longer exists
    // in that form, so the undo() below changes nothing.
    control.replaceSelection("e", false);
    EXPECT_EQ(control.text(), bytes("abcde"));
    EXPECT_FALSE(control.canUndo());
    control.undo();
    EXPECT_EQ(control.text(), bytes("abcde"));
}

TEST(RichEditUndo, EmptyingTheBufferAndModifiedFlag)
{
    RichEditControl control;
    fill(control, "Arial", "abc");
    // Filling the control must leave the flag clear, or the check after the replacement would
    // prove nothing.
    EXPECT_FALSE(control.isModified());
    control.setSelection(0, 1);
    control.replaceSelection("x", true);
    EXPECT_TRUE(control.isModified());
    // The undo buffer and the modified flag are separate states: each is cleared here by its own
    // call.
    control.emptyUndoBuffer();
    EXPECT_FALSE(control.canUndo());
    control.setModified(false);
    EXPECT_FALSE(control.isModified());
}

// One call of findWordBreak(): the kind of search, the position it starts from and the position it
// should return, counted in bytes of the text.
struct WordBreakRow {
    const char *name;
    const char *text;
    WordBreak code;
    int position;
    int expected;
};

class RichEditWordBreak : public ::testing::TestWithParam<WordBreakRow> {};

TEST_P(RichEditWordBreak, FindsBreak)
{
    const WordBreakRow &row = GetParam();
    RichEditControl control;
    fill(control, "QEL Helv", row.text);
    EXPECT_EQ(control.findWordBreak(row.code, row.position), row.expected);
}

// Left steps back over blanks and then to the start of the word: in "teh the " from 8 over the
// blank at 7 to 4. Right passes the rest of the word and the blanks behind it: in "the  the" from
// 0 to 5. RightBreak stops at the end of the word, before the blank, and stays put when it already
// stands on one. Tabs and the control codes 0A to 0D count as blanks, so MoveWordRight runs from 0
// to 6 in its first row.
INSTANTIATE_TEST_SUITE_P(
    Codes, RichEditWordBreak,
    ::testing::Values(
        WordBreakRow{"left_after_blank", "teh the ", WordBreak::Left, 8, 4},
        WordBreakRow{"left_inside_word", "teh the", WordBreak::Left, 6, 4},
        WordBreakRow{"left_at_word_start", "teh the", WordBreak::Left, 4, 0},
        WordBreakRow{"left_at_start", "teh", WordBreak::Left, 0, 0},
        WordBreakRow{"left_over_paragraph_break", "one\r  two", WordBreak::Left, 5, 0},
        WordBreakRow{"right_from_word", "the  the", WordBreak::Right, 0, 5},
        WordBreakRow{"right_from_blanks", "the  the", WordBreak::Right, 3, 5},
        WordBreakRow{"right_at_end", "the  the", WordBreak::Right, 8, 8},
        WordBreakRow{"right_last_word", "the  the", WordBreak::Right, 6, 8},
        WordBreakRow{"moveright_tab_linefeed", "a\t\n\x0B\x0C\rb", WordBreak::MoveWordRight, 0, 6},
        WordBreakRow{"moveright_clamps", "ab cd", WordBreak::MoveWordRight, 40, 5},
        WordBreakRow{"rightbreak_word_end", "the cat", WordBreak::RightBreak, 1, 3},
        WordBreakRow{"rightbreak_on_delimiter", "the cat", WordBreak::RightBreak, 3, 3},
        WordBreakRow{"rightbreak_to_end", "the cat", WordBreak::RightBreak, 4, 7},
        // QEL-WINDOWS letters on control codes (02 is a capital A with dot below) and 8-bit
        // letters are word characters; punctuation is too.
        WordBreakRow{"viet_control_letters", "x \x02\x10\xE5, y", WordBreak::RightBreak, 2, 6},
        WordBreakRow{"viet_left", "x \x02\x10\xE5", WordBreak::Left, 5, 2}),
    [](const auto &info) { return std::string(info.param.name); });

// A drag with the left button: pressed at one text position, moved over the others in turn,
// released at the last; each point is just right of the caret place of its position.
void dragOver(RichEditControl &control, int press, const std::vector<int> &moves)
{
    // The point is derived from the caret rectangle instead of fixed pixels, so it holds for
    // different fonts. One pixel to the right of the caret keeps it nearest to the wanted
    // position. Cursor rectangles are in viewport coordinates, which is why the event goes to the
    // viewport and not to the control.
    const auto send = [&control](QEvent::Type type, int position, Qt::MouseButton button, Qt::MouseButtons held) {
        QTextCursor cursor(control.document());
        cursor.setPosition(position);
        const QRect caret = control.cursorRect(cursor);
        const QPointF local(caret.left() + 1, caret.center().y());
        QMouseEvent event(type, local, control.viewport()->mapToGlobal(local), button, held, Qt::NoModifier);
        QApplication::sendEvent(control.viewport(), &event);
    };
    // Qt names the button that caused an event apart from those held during it: a press has the
    // left button in both, a move has it only as held, a release only as the cause.
    send(QEvent::MouseButtonPress, press, Qt::LeftButton, Qt::LeftButton);
    for (const int position : moves)
        send(QEvent::MouseMove, position, Qt::NoButton, Qt::LeftButton);
    // Without moves the button is released where it was pressed, which makes a plain click.
    send(QEvent::MouseButtonRelease, moves.empty() ? press : moves.back(), Qt::LeftButton, Qt::NoButton);
}

// A drag and the selection it should leave. Anchor and position are kept apart because a backward
// drag ends with the position before the anchor.
struct DragRow {
    const char *name;
    const char *text;
    bool autoWordSelect;
    int press;
    std::vector<int> moves;
    int anchor;   // the selection's fixed end afterwards
    int position; // its moving end
};

// GoogleTest finds this by argument-dependent lookup and prints the row's name in messages;
// without it the row would be shown as raw bytes.
void PrintTo(const DragRow &row, std::ostream *out)
{
    *out << row.name;
}

// Within the word where it began, a drag selects by character; once it enters another word, both
// ends grow to whole words. Pressing at 2 in "hello world again" and moving to 8 selects 0 to 11,
// and pressing at 8 and moving back to 3 gives anchor 11 and position 0. Coming back into the
// first word undoes the growth: 2, 13, 4 ends as 2 to 4.
class RichEditWordSelection : public ::testing::TestWithParam<DragRow> {};

TEST_P(RichEditWordSelection, DragSelects)
{
    const DragRow &row = GetParam();
    RichEditControl control;
    // The size and show() give the control a layout, on which the caret rectangles used by
    // dragOver() depend.
    control.resize(600, 200);
    control.show();
    fill(control, "QEL Helv", row.text);
    control.setAutoWordSelect(row.autoWordSelect);
    EXPECT_EQ(control.autoWordSelect(), row.autoWordSelect);
    dragOver(control, row.press, row.moves);
    // Taken from the cursor because selectionStart() and selectionEnd() are in ascending order and
    // would hide the direction of the drag.
    const QTextCursor cursor = control.textCursor();
    EXPECT_EQ(cursor.anchor(), row.anchor);
    EXPECT_EQ(cursor.position(), row.position);
}

// "hello world again": words at 0-5, 6-11 and 12-17.
INSTANTIATE_TEST_SUITE_P(
    Drags, RichEditWordSelection,
    ::testing::Values(
        DragRow{"on_forward_whole_words", "hello world again", true, 2, {4, 8}, 0, 11},
        DragRow{"on_forward_onto_blank", "hello world again", true, 2, {6}, 0, 6},
        DragRow{"on_forward_three_words", "hello world again", true, 8, {14}, 6, 17},
        DragRow{"on_backward_whole_words", "hello world again", true, 8, {7, 3}, 11, 0},
        DragRow{"on_within_first_word", "hello world again", true, 1, {3, 4}, 1, 4},
        DragRow{"on_back_into_first_word", "hello world again", true, 2, {13, 4}, 2, 4},
        DragRow{"on_backward_back_into_first_word", "hello world again", true, 9, {2, 7}, 9, 7},
        DragRow{"off_forward", "hello world again", false, 2, {8}, 2, 8},
        DragRow{"off_backward", "hello world again", false, 8, {3}, 8, 3},
        // Letters on control codes (02, 10) and punctuation belong to their words.
        DragRow{"on_viet_control_letters_forward", "xx \x02\x10\xE5, yy", true, 4, {9}, 3, 10},
        DragRow{"on_viet_control_letters_backward", "xx \x02\x10\xE5, yy", true, 5, {1}, 7, 0},
        DragRow{"on_across_paragraphs", "one two\rthree", true, 5, {10}, 4, 13}),
    [](const auto &info) { return std::string(info.param.name); });

// Switching the setting off ends the growth by words; on again, the same drag takes whole words.
TEST(RichEditWordSelection, FollowsTheSettingBetweenDrags)
{
    RichEditControl control;
    control.resize(600, 200);
    control.show();
    fill(control, "Arial", "alpha beta gamma");
    // The setting is off in a new control, so it has to be switched on before the first drag.
    EXPECT_FALSE(control.autoWordSelect());
    control.setAutoWordSelect(true);
    // The words are at 0-5, 6-10 and 11-16. The drag from 7 to 13 starts in the second and ends in
    // the third, so it grows to 6 and 16.
    dragOver(control, 7, {13});
    EXPECT_EQ(control.selectionStart(), 6);
    EXPECT_EQ(control.selectionEnd(), 16);
    control.setAutoWordSelect(false);
    control.setSelection(0, 0); // a press inside the selection would start dragging it away
    dragOver(control, 7, {13});
    EXPECT_EQ(control.selectionStart(), 7);
    EXPECT_EQ(control.selectionEnd(), 13);
}

TEST(RichEditLines, UnwrappedLinesEndWithTheirBreaks)
{
    RichEditControl control;
    control.setWrap(RichEditControl::WrapMode::None);
    fill(control, "Arial", "ab\rcd\nef\r");
    // A carriage return and a line feed each end a line, and the break belongs to the line it
    // ends. The last break is followed by an empty fourth line. Checked with ASSERT because the
    // line numbers below depend on it.
    ASSERT_EQ(control.lineCount(), 4);
    EXPECT_EQ(control.lineText(0), bytes("ab\r"));
    EXPECT_EQ(control.lineText(1), bytes("cd\n"));
    EXPECT_EQ(control.lineText(2), bytes("ef\r"));
    EXPECT_EQ(control.lineText(3), QByteArray());
    EXPECT_EQ(control.lineFromChar(0), 0);
    EXPECT_EQ(control.lineFromChar(2), 0);
    EXPECT_EQ(control.lineFromChar(3), 1);
    EXPECT_EQ(control.lineFromChar(8), 2);
    // Position 9 is the end of the text, behind the last break, and so belongs to the empty line.
    EXPECT_EQ(control.lineFromChar(9), 3);
    EXPECT_EQ(control.lineIndex(2), 6);
    // The lines are numbered 0 to 3; a number past them has no start and gives -1.
    EXPECT_EQ(control.lineIndex(4), -1);
    // With -1 as argument the line functions use the line of the caret, here at 4 in "cd".
    control.setSelection(4, 4);
    EXPECT_EQ(control.lineFromChar(-1), 1);
    EXPECT_EQ(control.lineText(-1), bytes("cd\n"));
}

TEST(RichEditLines, WrappingFollowsTheMode)
{
    RichEditControl control;
    control.resize(400, 300);
    control.show();
    std::string text;
    // Sixty words make 300 characters, enough to need several lines at the larger width too.
    for (int i = 0; i < 60; ++i)
        text += "word ";
    fill(control, "Arial", text);
    control.setWrap(RichEditControl::WrapMode::None);
    EXPECT_EQ(control.lineCount(), 1);
    // The line counts depend on the font, so the widths are compared with each other and not with
    // fixed numbers.
    control.setWrap(RichEditControl::WrapMode::FixedWidth, 1440);
    const int narrow = control.lineCount();
    control.setWrap(RichEditControl::WrapMode::FixedWidth, 4 * 1440);
    const int wide = control.lineCount();
    EXPECT_GT(narrow, wide);
    EXPECT_GT(wide, 1);
    // Breaks made by wrapping are not part of the text: the lines joined give back exactly the
    // original, with the blanks at the line ends and nothing added.
    QByteArray joined;
    for (int line = 0; line < wide; ++line)
        joined += control.lineText(line);
    EXPECT_EQ(joined, bytes(text));
    control.setWrap(RichEditControl::WrapMode::Window);
    EXPECT_GT(control.lineCount(), 1);
}

// The mask names the members that count. With CFM_BOLD in it and no effect set, the format
// switches bold off; with the bit missing from the mask, bold would be left as it is.
CHARFORMAT boldOnly(bool bold)
{
    CHARFORMAT format;
    format.dwMask = CFM_BOLD;
    format.dwEffects = bold ? CFE_BOLD : 0;
    return format;
}

TEST(RichEditCharFormat, MaskKeepsOnlySharedMembers)
{
    RichEditControl control;
    fill(control, "QEL Helv", "plain bold");
    control.setSelection(6, 10);
    control.setSelectionCharFormat(boldOnly(true));
    CHARFORMAT red;
    red.dwMask = CFM_COLOR | CFM_SIZE;
    // The colour has red in its lowest byte, so 0x0000FF is pure red. The height is in twips, 20
    // to the point, which makes 480 a size of 24 points.
    red.crTextColor = 0x0000FF;
    red.yHeight = 480;
    control.setSelection(0, 3);
    // The mask has CFM_COLOR while CFE_AUTOCOLOR is not set in the effects, so these three
    // characters leave the automatic colour, as checked at the end.
    control.setSelectionCharFormat(red);

    control.setSelection(6, 10);
    CHARFORMAT bold = control.selectionCharFormat();
    EXPECT_EQ(bold.dwMask, kCharMaskAll);
    EXPECT_EQ(bold.dwEffects & (CFE_BOLD | CFE_AUTOCOLOR), CFE_BOLD | CFE_AUTOCOLOR);
    EXPECT_EQ(bold.faceName(), "QEL Helv");

    control.setSelection(0, 10);
    const CHARFORMAT mixed = control.selectionCharFormat();
    // Bold, colour and size differ within the text, so their bits are missing from the mask and
    // their values mean nothing. The face is the same throughout and stays valid.
    EXPECT_EQ(mixed.dwMask, kCharMaskAll & ~(CFM_BOLD | CFM_COLOR | CFM_SIZE));
    EXPECT_EQ(mixed.faceName(), "QEL Helv");

    control.setSelection(0, 2);
    const CHARFORMAT first = control.selectionCharFormat();
    EXPECT_EQ(first.dwMask, kCharMaskAll);
    EXPECT_EQ(first.crTextColor, 0x0000FFu);
    EXPECT_EQ(first.yHeight, 480);
    EXPECT_FALSE(first.dwEffects & CFE_AUTOCOLOR);
    EXPECT_EQ(control.text(), bytes("plain bold"));
}

TEST(RichEditCharFormat, SelectionAcrossParagraphsSeesOnlyItsOwnCharacters)
{
    RichEditControl control;
    fill(control, "Arial", "ab\rcd\ref");
    for (const int bold : {0, 7}) { // "a" at the start of the first paragraph, "f" at the end of the last
        control.setSelection(bold, bold + 1);
        control.setSelectionCharFormat(boldOnly(true));
    }
    struct Row {
        int start, end;
        bool mixed;
    };
    // The positions are a0 b1 break2 c3 d4 break5 e6 f7. The range 1 to 7 touches the first and
    // last paragraphs but neither bold letter, so bold is uniform; starting at 0 or ending at 8
    // takes one in. Looking at whole paragraphs instead of the selected characters would report 1
    // to 7 as mixed.
    for (const Row &row : {Row{1, 7, false}, Row{1, 6, false}, Row{3, 5, false}, Row{0, 7, true},
                           Row{1, 8, true}, Row{0, 8, true}}) {
        control.setSelection(row.start, row.end);
        const CHARFORMAT format = control.selectionCharFormat();
        EXPECT_EQ(!(format.dwMask & CFM_BOLD), row.mixed) << row.start << "-" << row.end;
        // The effect bit is meaningful only where the mask holds its bit, so it is checked just
        // for the uniform ranges.
        if (!row.mixed) {
            EXPECT_FALSE(format.dwEffects & CFE_BOLD) << row.start << "-" << row.end;
        }
    }
}

TEST(RichEditCharFormat, InsertionPointFormatGoesToTypedText)
{
    RichEditControl control;
    fill(control, "Arial", "ab");
    // With nothing selected, a format changes no existing text: it is kept at the caret for what
    // is inserted next. Moving the caret before the insertion could lose it, so the replacement
    // follows directly.
    control.setSelection(2, 2);
    control.setSelectionCharFormat(boldOnly(true));
    EXPECT_TRUE(control.selectionCharFormat().dwEffects & CFE_BOLD);
    control.replaceSelection("cd", true);
    control.setSelection(2, 4);
    EXPECT_TRUE(control.selectionCharFormat().dwEffects & CFE_BOLD);
    control.setSelection(0, 2);
    EXPECT_FALSE(control.selectionCharFormat().dwEffects & CFE_BOLD);
}

TEST(RichEditCharFormat, DefaultFormatIsWhatAnEmptyControlTypes)
{
    RichEditControl control;
    CHARFORMAT format = makeCharFormat("Courier New", 300);
    format.dwEffects |= CFE_ITALIC;
    // Set while the control is empty, so there is no character whose format the inserted "x" could
    // take instead.
    control.setDefaultCharFormat(format);
    EXPECT_EQ(control.defaultCharFormat(), format);
    control.replaceSelection("x", true);
    control.setSelection(0, 1);
    const CHARFORMAT typed = control.selectionCharFormat();
    EXPECT_EQ(typed.faceName(), "Courier New");
    EXPECT_EQ(typed.yHeight, 300);
    EXPECT_TRUE(typed.dwEffects & CFE_ITALIC);
}

TEST(RichEditParaFormat, SetsOnTouchedParagraphsAndMasksDifferences)
{
    RichEditControl control;
    fill(control, "Arial", "one\rtwo\rthree");
    PARAFORMAT centred;
    centred.dwMask = PFM_ALIGNMENT | PFM_STARTINDENT | PFM_TABSTOPS;
    centred.wAlignment = PFA_CENTER;
    centred.dxStartIndent = 720;
    centred.addTab(1440);
    centred.addTab(2880);
    // The paragraphs start at 0, 4 and 8. A paragraph format applies to whole paragraphs, so a
    // selection that covers only parts of the first two formats both completely.
    control.setSelection(1, 5); // touches "one" and the start of "two"
    control.setSelectionParaFormat(centred);

    control.setSelection(5, 5);
    PARAFORMAT second = control.selectionParaFormat();
    EXPECT_EQ(second.wAlignment, PFA_CENTER);
    EXPECT_EQ(second.dxStartIndent, 720);
    // Only the first cTabCount entries of rgxTabs count, so the number has to be right before one
    // of them is read.
    ASSERT_EQ(second.cTabCount, 2);
    EXPECT_EQ(second.rgxTabs[1], 2880);

    control.setSelection(8, 9);
    EXPECT_EQ(control.selectionParaFormat().wAlignment, PFA_LEFT);

    // This range reaches into "three", which kept its old format, so the three members set above
    // are no longer shared and drop out of the mask.
    control.setSelection(0, 9);
    const PARAFORMAT mixed = control.selectionParaFormat();
    EXPECT_EQ(mixed.dwMask, kParaMaskAll & ~(PFM_ALIGNMENT | PFM_STARTINDENT | PFM_TABSTOPS));

    control.setSelection(0, 8); // ends where "three" starts: does not touch it
    EXPECT_EQ(control.selectionParaFormat().dwMask, kParaMaskAll);
}

TEST(RichEditStream, WholeRtfKeepsFormatsAndResetsUndo)
{
    RichEditControl source;
    fill(source, "QEL Helv", "Vi\x8Ct\rnam");
    source.setSelection(0, 2);
    source.setSelectionCharFormat(boldOnly(true));
    PARAFORMAT right;
    right.dwMask = PFM_ALIGNMENT;
    right.wAlignment = PFA_RIGHT;
    source.setSelectionParaFormat(right);

    RichEditControl target;
    // Gives the target text, an undo step and a set modified flag, so that the checks after
    // reading show that a whole read replaces or resets them.
    target.replaceSelection("old", true);
    // The last argument chooses between the selection, when true, and the whole document, when
    // false; the same holds for streamIn().
    const QByteArray rtf = source.streamOut(RichEditControl::StreamFormat::Rtf, false);
    target.streamIn(RichEditControl::StreamFormat::Rtf, rtf.toStdString(), false);
    EXPECT_EQ(target.text(), bytes("Vi\x8Ct\rnam"));
    EXPECT_FALSE(target.canUndo());
    EXPECT_FALSE(target.isModified());
    target.setSelection(0, 2);
    EXPECT_TRUE(target.selectionCharFormat().dwEffects & CFE_BOLD);
    EXPECT_EQ(target.selectionCharFormat().faceName(), "QEL Helv");
    EXPECT_EQ(target.selectionParaFormat().wAlignment, PFA_RIGHT);
    // The two letters behind the bold ones must come back plain, which shows that the format ends
    // where it did in the source.
    target.setSelection(2, 4);
    EXPECT_FALSE(target.selectionCharFormat().dwEffects & CFE_BOLD);
}

TEST(RichEditStream, SelectionStreamsOutAndInUndoably)
{
    RichEditControl source;
    fill(source, "QEL Helv", "abc\rdef");
    // Selects "c", the break and "d". Plain text writes the break as a line feed, the line ending
    // in force here, while the RTF keeps it as a paragraph, which the target stores as a carriage
    // return again.
    source.setSelection(2, 5);
    const QByteArray text = source.streamOut(RichEditControl::StreamFormat::Text, true);
    EXPECT_EQ(text, bytes("c\nd"));
    const QByteArray rtf = source.streamOut(RichEditControl::StreamFormat::Rtf, true);

    RichEditControl target;
    fill(target, "QEL Helv", "[]");
    target.setSelection(1, 1);
    target.streamIn(RichEditControl::StreamFormat::Rtf, rtf.toStdString(), true);
    EXPECT_EQ(target.text(), bytes("[c\rd]"));
    // One undo() takes back the whole insertion, though it spans two paragraphs.
    target.undo();
    EXPECT_EQ(target.text(), bytes("[]"));
}

TEST(RichEditStream, TextRemembersLineEndingOfWholeRead)
{
    struct Row {
        const char *file;
        LineEnding ending;
    };
    // A text without breaks counts as having line feeds. Writing has to use the remembered ending,
    // because the breaks are to come out as they stood in the file: "a\r\nb\r\n" must not return
    // with single line feeds.
    for (const Row &row : {Row{"a\r\nb\r\n", LineEnding::CRLF}, Row{"a\rb\r", LineEnding::CR},
                           Row{"a\nb\n", LineEnding::LF}, Row{"ab", LineEnding::LF}}) {
        RichEditControl control;
        control.streamIn(RichEditControl::StreamFormat::Text, row.file, false);
        EXPECT_EQ(control.lineEnding(), row.ending) << row.file;
        EXPECT_EQ(control.streamOut(RichEditControl::StreamFormat::Text, false), bytes(row.file));
    }
}

// Every kind of change of the text is followed by textChanged().
TEST(RichEditNotification, FiresAfterEveryKindOfChange)
{
    RichEditControl control;
    fill(control, "QEL Helv", "abc def");
    int changes = 0;
    QObject::connect(&control, &QTextEdit::textChanged, [&] { ++changes; });
    // Resets the counter before each change, so signals of an earlier step cannot satisfy a later
    // one. More than one signal is accepted, as a single operation may change the document several
    // times.
    const auto expectChange = [&](const char *what, const std::function<void()> &change) {
        changes = 0;
        change();
        EXPECT_GT(changes, 0) << what;
    };
    // The steps share one control and build on each other's text, so their order matters: the
    // typing below, for instance, puts the caret at 3, the end of "new".
    expectChange("replace undoable", [&] { control.setSelection(0, 1); control.replaceSelection("x", true); });
    expectChange("replace not undoable", [&] { control.replaceSelection("y", false); });
    expectChange("undo", [&] { control.replaceSelection("z", true); control.undo(); });
    expectChange("face change", [&] { control.setSelection(0, 3); control.setSelectionCharFormat(faceOnly("VNTime")); });
    expectChange("stream in", [&] { control.streamIn(RichEditControl::StreamFormat::Text, "new", false); });
    expectChange("typing", [&] {
        control.setSelection(3, 3);
        // The event carries its text as well as the key code, since the text is what gets
        // inserted.
        QKeyEvent key(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier, QStringLiteral("a"));
        QApplication::sendEvent(&control, &key);
    });
    expectChange("paste", [&] {
        // Allocated without an owner here because the clipboard takes ownership in setMimeData();
        // a local object would be deleted twice.
        auto *mime = new QMimeData;
        mime->setText(QStringLiteral("pasted"));
        QApplication::clipboard()->setMimeData(mime);
        control.paste();
    });
    expectChange("cut", [&] { control.setSelection(0, 2); control.cut(); });
}

TEST(RichEditClipboard, CopyAndPasteKeepBytesAndFormats)
{
    RichEditControl source;
    fill(source, "UHo\xE0i 1.1", "\xD5\x02x");
    // Only the first two bytes become bold, yet all three are copied, so the clipboard data holds
    // a change of format inside it.
    source.setSelection(0, 2);
    source.setSelectionCharFormat(boldOnly(true));
    source.setSelection(0, 3);
    source.copy();

    RichEditControl target;
    fill(target, "Arial", "..");
    // The caret stands between the dots, so the pasted bytes take positions 1 to 4 and the bold
    // pair is found at 1 to 3. Its face must be the one from the source, not the Arial around it.
    target.setSelection(1, 1);
    target.paste();
    EXPECT_EQ(target.text(), bytes(".\xD5\x02x."));
    target.setSelection(1, 3);
    EXPECT_EQ(target.selectionCharFormat().faceName(), "UHo\xE0i 1.1");
    EXPECT_TRUE(target.selectionCharFormat().dwEffects & CFE_BOLD);
}

} // namespace
} // namespace quorvane
