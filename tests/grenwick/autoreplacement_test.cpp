// AutoReplace's look before the caret: which endings replace, letter case, bytes from 80 up, the
// caret afterwards, and a run too long for the buffer.
#include "grenwick/autoreplacement.h"
#include "tests/grenwick/textwindow.h"

#include <gtest/gtest.h>

namespace quorvane::grenwick {
namespace {

using namespace std::string_literals;

// Two parallel columns: "teh" gives "the", "wo" gives "would", "xx" gives nothing at all and "Ab"
// gives "AB".
const ReplacementList kList{{"teh", "wo", "xx", "Ab"}, {"the", "would", "", "AB"}};

// A text with its caret, and both after one call. The expected caret is an offset into the changed
// text.
struct Case {
    const char *name;
    std::string text;
    int caret; // -1: the end of the text
    std::string expected;
    int expectedCaret;
};

class BeforeTheCaret : public testing::TestWithParam<Case> {};

TEST_P(BeforeTheCaret, ReplacesAListedWordOnlyOnceItIsEnded)
{
    const Case &c = GetParam();
    test::TextWindow window(c.text);
    // An empty selection at the given offset; with -1 the window keeps the caret it starts with.
    if (c.caret >= 0)
        window.start = window.end = c.caret;
    const bool replaced = replaceBeforeCaret(&window, kList);
    EXPECT_EQ(window.text, c.expected);
    // The return value must say whether the text changed. Comparing the texts is enough, as no
    // pair in the list maps a word to itself.
    EXPECT_EQ(replaced, c.expected != c.text);
    EXPECT_EQ(window.end, c.expectedCaret);
    EXPECT_EQ(window.start, window.end) << "nothing stays selected";
    // Holds for the rows with runs of 250 and 198 letters too: the look back must be bounded
    // before text is fetched, not cut afterwards.
    EXPECT_LT(window.longestRange, 200) << "the range fits the tool's buffer";
}

INSTANTIATE_TEST_SUITE_P(
    Endings, BeforeTheCaret,
    testing::Values(Case{"space", "teh ", -1, "the ", 4}, Case{"comma", "teh,", -1, "the,", 4},
                    Case{"line_feed", "so teh\n", -1, "so the\n", 7},
                    Case{"paragraph", "teh\r", -1, "the\r", 4},
                    Case{"case_counts", "Teh ", -1, "Teh ", 4},
                    Case{"letter_ends_nothing", "tehx", -1, "tehx", 4},
                    Case{"byte_above_7f_ends_nothing", "teh\xE0"s, -1, "teh\xE0"s, 4},
                    Case{"part_of_a_longer_word", "xteh ", -1, "xteh ", 5},
                    Case{"two_blanks", "teh  ", -1, "teh  ", 5},
                    Case{"caret_after_an_earlier_word", "teh teh ", 4, "the teh ", 4},
                    Case{"longer_replacement", "I wo ", -1, "I would ", 8},
                    Case{"empty_replacement", "a xx.", -1, "a .", 3},
                    Case{"only_one_ending_is_taken", "Ab!", -1, "AB!", 3},
                    Case{"caret_at_the_start", "teh ", 0, "teh ", 0},
                    Case{"run_too_long", std::string(250, 'a') + "teh ", -1, std::string(250, 'a') + "teh ", 254},
                    Case{"run_too_long_before_a_blank", std::string(198, 'a') + " teh ", -1,
                         std::string(198, 'a') + " the ", 203}),
    [](const testing::TestParamInfo<Case> &info) { return info.param.name; });

// A null window is a valid argument and answers false.
TEST(BeforeTheCaret, WithoutAWindowNothingHappens)
{
    EXPECT_FALSE(replaceBeforeCaret(nullptr, kList));
}

} // namespace
} // namespace quorvane::grenwick
