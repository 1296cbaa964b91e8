// Remove Repeats' walk: repetitions in runs of three, letter case, what a deletion takes, where
// the walk starts, words too long for its buffers, and the closing message.
#include "grenwick/repeatscan.h"
#include "tests/grenwick/textwindow.h"

#include <gtest/gtest.h>

#include <deque>
#include <vector>

namespace quorvane::grenwick {
namespace {

using namespace std::string_literals;

// Answers from a script (then No) and records the questions.
class ScriptedQuestions final : public RepeatQuestions {
public:
    // The answers are used up from the front, one for each question.
    explicit ScriptedQuestions(std::deque<bool> answers) : m_answers(std::move(answers)) {}

    bool askDelete(std::string_view word) override
    {
        // Stored as a string of its own, so the record stays good when the walk reuses the bytes
        // behind the view.
        asked.emplace_back(word);
        // No once the script has run out, so a walk that asks too often stops deleting and shows
        // up in the list of questions.
        if (m_answers.empty())
            return false;
        const bool yes = m_answers.front();
        m_answers.pop_front();
        return yes;
    }
    void reportNoneFound() override { noneFound = true; }

    std::vector<std::string> asked;
    bool noneFound = false;

private:
    std::deque<bool> m_answers;
};

// The questions are compared as well as the text, because a wrong walk may reach the right text by
// asking about other words.
struct Case {
    const char *name;
    std::string text;
    std::deque<bool> answers;
    std::string expected;
    std::vector<std::string> asked;
};

class RepeatWalk : public testing::TestWithParam<Case> {};

TEST_P(RepeatWalk, AsksAboutEachRepetitionAndDeletesOnYes)
{
    const Case &c = GetParam();
    test::TextWindow window(c.text);
    ScriptedQuestions questions(c.answers);
    removeRepeats(&window, questions);
    EXPECT_EQ(window.text, c.expected);
    EXPECT_EQ(questions.asked, c.asked);
    // A repetition that was refused still counts as found: "the the" answered with No ends without
    // the message.
    EXPECT_EQ(questions.noneFound, c.asked.empty()) << "the closing message only without repetitions";
    EXPECT_EQ(window.start, window.end) << "the selection is removed";
    // Fails if the walk fetches a long word in one piece; the row with words of 150 letters is
    // there for this.
    EXPECT_LT(window.longestRange, 100) << "every range fits the walk's buffers";
}

// Longer than the limit of 100 checked above, so two equal words of this length stand next to each
// other without a question.
const std::string kLong(150, 'a');

// After a deletion the next word is compared with the one that stayed, so three times "the" asks
// twice and leaves one. The deletion takes one blank along: "the  the" becomes "the " and keeps
// the other. "The the" repeats because A to Z match a to z, and the earlier spelling is both shown
// and kept; C0 and E0 lie outside that range and stay different. A full stop belongs to its word,
// so "end." is not "end".
INSTANTIATE_TEST_SUITE_P(
    Texts, RepeatWalk,
    testing::Values(
        Case{"three_in_a_row", "the the the", {true, true}, "the", {"the", "the"}},
        Case{"capital_then_lower", "The the end", {true}, "The end", {"The"}},
        Case{"no_keeps_it", "the the", {false}, "the the", {"the"}},
        Case{"nothing_repeats", "one two three", {}, "one two three", {}},
        Case{"empty_document", "", {}, "", {}},
        Case{"two_blanks_keep_one", "the  the", {true}, "the ", {"the"}},
        Case{"blank_at_the_start", " the the", {true}, " the", {"the"}},
        Case{"empty_paragraphs_at_the_start", "\r\rso so\r", {true}, "\r\rso\r", {"so"}},
        Case{"first_word_never_reported", "a", {}, "a", {}},
        Case{"case_outside_a_to_z_counts", "\xC0t \xE0t"s, {}, "\xC0t \xE0t"s, {}},
        Case{"punctuation_is_part_of_the_word", "end. end", {}, "end. end", {}},
        Case{"long_words_are_not_compared", kLong + " " + kLong + " x x", {true}, kLong + " " + kLong + " x",
             {"x"}}),
    [](const testing::TestParamInfo<Case> &info) { return info.param.name; });

TEST(RepeatWalk, AWindowThatIgnoresTheDeletionStillEnds)
{
    // A read-only text: Yes deletes nothing, so the walk goes on after the word.
    class ReadOnlyWindow final : public snapin::RichEditWindow {
    public:
        std::intptr_t sendMessage(std::uint32_t msg, std::uintptr_t wParam, std::intptr_t lParam) noexcept override
        {
            // Swallows the replacement and passes the other messages on, so the walk sees real
            // positions and text but its deletion has no effect.
            return msg == snapin::EM_REPLACESEL ? 0 : inner.sendMessage(msg, wParam, lParam);
        }
        test::TextWindow inner{"go go go"};
    } window;
    // One Yes more than there are neighbouring pairs. A walk that went back to the same repetition
    // after an ineffective deletion would use up the third answer and ask more than twice.
    ScriptedQuestions questions({true, true, true});
    removeRepeats(&window, questions);
    EXPECT_EQ(window.inner.text, "go go go");
    EXPECT_EQ(questions.asked.size(), 2u);
}

} // namespace
} // namespace quorvane::grenwick
