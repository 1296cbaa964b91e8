// The plug-in's view of the control: rich-edit messages through the contract header alone.
#include "richedittesting.h"

#include "platform/richeditcontrol.h"
#include "platform/richeditmessagewindow.h"
#include "snapin/richeditmessages.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include <strings.h>

namespace quorvane {
namespace {

using namespace snapin;
using testing::bytes;
using testing::fill;

// Drives a RichEditControl purely through sendMessage and a RichEditMessageWindow, the way a
// plug-in reaches it. The fixture loads one short text, and each fixture test sends messages by
// number with integer or pointer parameters, then compares the answers with the control's own
// state. Text positions count bytes, so the two control-code bytes in the text take one position
// each. The last test uses no fixture, because it has to destroy the control while the window
// still exists.
class RichEditMessages : public ::testing::Test {
protected:
    // Positions: "The" 0-2, space 3, "the" 4-6, space 7, the two control-code bytes 8-9, space 10,
    // "word" 11-14, so the length is 15.
    void SetUp() override { fill(control, "QEL Helv", "The the \x02\x10 word"); }

    std::intptr_t send(std::uint32_t msg, std::uintptr_t wParam, std::intptr_t lParam)
    {
        return sendMessage(&window, msg, wParam, lParam);
    }

    RichEditControl control;
    // Must stay below control: members are built in order and destroyed in reverse, so the window
    // never outlives the control here.
    RichEditMessageWindow window{&control};
};

TEST_F(RichEditMessages, LengthAndSelection)
{
    EXPECT_EQ(send(WM_GETTEXTLENGTH, 0, 0), 15);
    EXPECT_EQ(send(EM_SETSEL, 4, 7), 0);
    std::int32_t end = -5;
    // Either pointer may be left out. The result packs start in the low word and end in the high
    // word: 4 | 7 << 16 is 458756.
    const std::intptr_t packed = send(EM_GETSEL, 0, reinterpret_cast<std::intptr_t>(&end));
    EXPECT_EQ(end, 7);
    EXPECT_EQ(packed, 4 | (7 << 16));
    std::int32_t start = -5;
    send(EM_GETSEL, reinterpret_cast<std::uintptr_t>(&start), 0);
    EXPECT_EQ(start, 4);
    // A start of -1 drops the selection and leaves the caret at its old end, 7; an end of -1, sent
    // next, reaches the end of the text.
    send(EM_SETSEL, std::uintptr_t(-1), 0);
    EXPECT_EQ(control.selectionStart(), 7);
    EXPECT_EQ(control.selectionEnd(), 7);
    send(EM_SETSEL, 0, -1);
    EXPECT_EQ(control.selectionEnd(), 15);
}

TEST_F(RichEditMessages, TextRangeCopiesBytesAndNul)
{
    struct Row {
        std::int32_t min;
        std::int32_t max;
        const char *expected;
    };
    // A max of -1 reads to the end, and 99 is cut to 15, giving "rd". The empty range 3..3 still
    // writes its NUL.
    for (const Row &row : {Row{4, 7, "the"}, Row{8, 10, "\x02\x10"}, Row{11, -1, "word"},
                           Row{3, 3, ""}, Row{13, 99, "rd"}}) {
        char buffer[32];
        std::memset(buffer, 'Z', sizeof buffer);
        TEXTRANGE range{{row.min, row.max}, buffer};
        const std::intptr_t copied = send(EM_GETTEXTRANGE, 0, reinterpret_cast<std::intptr_t>(&range));
        EXPECT_EQ(copied, std::intptr_t(std::strlen(row.expected))) << row.min;
        EXPECT_STREQ(buffer, row.expected) << row.min;
        EXPECT_EQ(buffer[copied + 1], 'Z') << "nothing written past the NUL";
    }
}

TEST_F(RichEditMessages, ReplaceSelectionIsUndoable)
{
    // Range 3..7 is " the" with its leading space, so one space remains after the deletion.
    send(EM_SETSEL, 3, 7);
    send(EM_REPLACESEL, 1, reinterpret_cast<std::intptr_t>(""));
    EXPECT_EQ(control.text(), bytes("The \x02\x10 word"));
    control.undo();
    EXPECT_EQ(control.text(), bytes("The the \x02\x10 word"));
    send(EM_SETSEL, 0, 3);
    send(EM_REPLACESEL, 1, reinterpret_cast<std::intptr_t>("\xE5"));
    EXPECT_EQ(control.textRange(0, 1), bytes("\xE5"));
}

TEST_F(RichEditMessages, WordBreaksWithTheFourCodes)
{
    struct Row {
        std::uintptr_t code;
        std::intptr_t position;
        std::intptr_t expected;
    };
    // WB_RIGHT goes to the next word's start, WB_RIGHTBREAK to the current word's end: from 8 it
    // stops at 10, before the space. Code 3 answers 0.
    for (const Row &row : {Row{WB_LEFT, 8, 4}, Row{WB_RIGHT, 0, 4}, Row{WB_RIGHT, 15, 15},
                           Row{WB_MOVEWORDRIGHT, 4, 8}, Row{WB_RIGHTBREAK, 8, 10},
                           Row{WB_RIGHTBREAK, 11, 15}, Row{3, 4, 0}}) {
        EXPECT_EQ(send(EM_FINDWORDBREAK, row.code, row.position), row.expected)
            << "code " << row.code << " from " << row.position;
    }
}

// The Remove Repeats walk, as a plug-in runs it with nothing but the contract header.
TEST_F(RichEditMessages, PluginWalkFindsTheRepeatedWord)
{
    std::string previous;
    std::intptr_t start = 0;
    std::vector<std::string> repeats;
    for (;;) {
        const std::intptr_t a = send(EM_FINDWORDBREAK, WB_MOVEWORDRIGHT, start);
        const std::intptr_t b = send(EM_FINDWORDBREAK, WB_RIGHTBREAK, start);
        // From 4 the first call gives 8, past the space, and the second gives 7, so the smaller
        // value leaves the bare word "the".
        const std::intptr_t end = std::min(a, b);
        if (end == start)
            break;
        char word[200];
        TEXTRANGE range{{std::int32_t(start), std::int32_t(end)}, word};
        send(EM_GETTEXTRANGE, 0, reinterpret_cast<std::intptr_t>(&range));
        if (strcasecmp(word, previous.c_str()) == 0)
            repeats.push_back(word);
        else
            previous = word;
        const std::intptr_t next = send(EM_FINDWORDBREAK, WB_RIGHT, end);
        // No progress means the end of the text; without this exit the loop would never finish.
        if (next == end)
            break;
        start = next;
    }
    EXPECT_EQ(repeats, std::vector<std::string>{"the"});
}

TEST(RichEditMessageWindow, NullOrDestroyedWindowAnswersZero)
{
    EXPECT_EQ(sendMessage(nullptr, WM_GETTEXTLENGTH, 0, 0), 0);
    auto control = std::make_unique<RichEditControl>();
    fill(*control, "Arial", "abc");
    RichEditMessageWindow window(control.get());
    EXPECT_EQ(sendMessage(&window, WM_GETTEXTLENGTH, 0, 0), 3);
    // The window still holds the address it was given, so it has to notice that the control is
    // gone and answer 0.
    control.reset();
    EXPECT_EQ(sendMessage(&window, WM_GETTEXTLENGTH, 0, 0), 0);
    EXPECT_EQ(sendMessage(&window, EM_FINDWORDBREAK, WB_RIGHT, 1), 0);
}

} // namespace
} // namespace quorvane
