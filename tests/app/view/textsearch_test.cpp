// Tests of the search over the control's characters: case, whole words, direction, faces.
#include "app/view/textsearch.h"
#include "platform/richeditcontrol.h"
#include "richtext/charformat.h"

#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string_view>

namespace quorvane {
namespace {

// Runs TextSearch against a RichEditControl filled with encoded bytes and compares the ranges it
// returns with expected positions. Most cases are table rows that go through one parameterised
// test, which builds the control, the request and the search in that order; separate tests cover
// mixed faces, the listing of all matches and empty input. The face decides which characters the
// bytes stand for, so the fixtures set it before they insert text. Ranges are half-open: "one"
// found at 8 is {8, 11}.
qel::rt::CHARFORMAT faceOnly(std::string_view face)
{
    qel::rt::CHARFORMAT format;
    format.dwMask = qel::rt::CFM_FACE;
    format.setFaceName(face);
    return format;
}

// A control holding `bytes` in `face`.
void fill(RichEditControl &control, std::string_view face, std::string_view bytes)
{
    control.setDefaultCharFormat(faceOnly(face));
    control.selectAll();
    control.replaceSelection(bytes, false);
}

// One search and its outcome; an empty `expected` means that nothing may be found. `from` and `to`
// bound the range in both directions. Going up, the match nearest `to` wins: "one one one" over 0
// to 8 gives {4, 7}, because {8, 11} ends past the range.
struct SearchRow {
    const char *name;
    const char *face;
    // A hex escape runs on to the first character that is no hex digit, so "\x8Ct" is byte 8C and
    // a "t"; a letter from a to f there would join the escape.
    std::string_view bytes;
    const char16_t *what;
    bool matchCase;
    bool wholeWord;
    bool down;
    int from;
    int to; // -1: the end of the text
    std::optional<TextMatch> expected;
};

// Byte fixtures in QEL-WINDOWS: "Tiếng Việt" = 54 69 89 6E 67 20 56 69 8C 74, the capitals
// Ế 90 and Ệ 06; ă E6, Ă 88. VNU-WINDOWS holds ế and Ế both as C6. VNI-WINDOWS writes "VIỆT"
// as 56 49 45 C4 54, which a Windows-1252 face shows as "VIEÄT".
const SearchRow kRows[] = {
    {"ansi_first_match_going_down", "Courier New", "one two one", u"one", false, false, true, 1, -1, TextMatch{8, 11}},
    {"ansi_ignoring_case", "Courier New", "One two", u"oNE", false, false, true, 0, -1, TextMatch{0, 3}},
    {"ansi_match_case_misses", "Courier New", "One two", u"one", true, false, true, 0, -1, std::nullopt},
    {"ansi_match_starts_inside_range", "Courier New", "one two one", u"one", false, false, true, 1, 8, std::nullopt},
    {"ansi_whole_word_skips_part_of_word", "Courier New", "someone one", u"one", false, true, true, 0, -1, TextMatch{8, 11}},
    {"ansi_whole_word_ends_at_paragraph", "Courier New", "x one\rtwo", u"one", false, true, true, 0, -1, TextMatch{2, 5}},
    {"ansi_whole_word_punctuation_is_word", "Courier New", "one, one", u"one", false, true, true, 0, -1, TextMatch{5, 8}},
    {"ansi_up_finds_last_before", "Courier New", "one one one", u"one", false, false, false, 0, 8, TextMatch{4, 7}},
    {"ansi_up_whole_word", "Courier New", "one bone one x", u"one", false, true, false, 0, 9, TextMatch{0, 3}},
    {"ansi_up_stays_in_range", "Courier New", "one one one", u"one", false, false, false, 3, 6, std::nullopt},
    {"qel_vietnamese_letters", "QEL Helv", "Ti\x89ng Vi\x8Ct", u"Việt", false, false, true, 0, -1, TextMatch{6, 10}},
    {"qel_capital_on_control_code_ignoring_case", "QEL Helv", "TI\x90NG VI\x06T", u"việt", false, false, true, 0, -1, TextMatch{6, 10}},
    {"qel_capital_with_match_case_misses", "QEL Helv", "TI\x90NG VI\x06T", u"việt", true, false, true, 0, -1, std::nullopt},
    {"qel_breve_ignoring_case", "QEL Helv", "\xE6n \x88n", u"Ăn", false, false, true, 0, -1, TextMatch{0, 2}},
    {"qel_breve_matching_case", "QEL Helv", "\xE6n \x88n", u"Ăn", true, false, true, 0, -1, TextMatch{3, 5}},
    {"qel_decomposed_text_typed", "QEL Helv", "Ti\x89ng Vi\x8Ct", u"Vie\u0323\u0302t", true, false, true, 0, -1, TextMatch{6, 10}},
    {"qel_whole_word_vietnamese", "QEL Helv", "Vi\x8Ctnam Vi\x8Ct", u"việt", false, true, true, 0, -1, TextMatch{8, 12}},
    {"qel_unholdable_is_not_question_mark", "QEL Helv", "a?b", u"a中b", false, false, true, 0, -1, std::nullopt},
    {"vnu_capital_held_as_the_face_holds_it", "VNTime", "Ti\xC6ng", u"TiẾng", true, false, true, 0, -1, TextMatch{0, 5}},
    {"vni_in_ansi_face_ignoring_case", "Courier New", "VIE\xC4T", u"vieät", false, false, true, 0, -1, TextMatch{0, 5}},
};

// GoogleTest picks this overload up for its failure output, so a failing row shows its name.
void PrintTo(const SearchRow &row, std::ostream *os)
{
    *os << row.name;
}

class SearchTable : public testing::TestWithParam<SearchRow> {};

TEST_P(SearchTable, FindsTheExpectedMatch)
{
    const SearchRow &row = GetParam();
    RichEditControl control;
    fill(control, row.face, row.bytes);
    const SearchRequest request{QString::fromUtf16(row.what), row.matchCase, row.wholeWord, row.down};
    const TextSearch search(control, request);
    // The end of the text is known only once the control is filled, so -1 is resolved here and not
    // in the table.
    const std::optional<TextMatch> found = search.find(row.from, row.to < 0 ? control.textLength() : row.to);
    // A mismatch ends the test here, so the reads of `row.expected` below never touch an empty
    // optional.
    ASSERT_EQ(found.has_value(), row.expected.has_value());
    if (found) {
        EXPECT_EQ(found->start, row.expected->start);
        EXPECT_EQ(found->end, row.expected->end);
        // matchesAt has to accept what find returned, under the same rules for case and whole
        // words.
        EXPECT_TRUE(search.matchesAt(found->start, found->end));
    }
}

INSTANTIATE_TEST_SUITE_P(Rows, SearchTable, testing::ValuesIn(kRows),
                         [](const testing::TestParamInfo<SearchRow> &info) { return std::string(info.param.name); });

TEST(TextSearch, ComparesCharactersNotBytesAcrossFaces)
{
    // Byte 88 is "ˆ" in a Windows-1252 face and "Ă" in QEL Helv: only the second is an "ă".
    RichEditControl control;
    fill(control, "Courier New", "x\x88 \x88");
    // The text is x, 88, space, 88: only the last character, 3 to 4, gets the Vietnamese face.
    control.setSelection(3, 4);
    control.setSelectionCharFormat(faceOnly("QEL Helv"));
    const TextSearch search(control, {QStringLiteral("ă"), false, false, true});
    const std::vector<TextMatch> all = search.findAll();
    ASSERT_EQ(all.size(), 1u);
    EXPECT_EQ(all.front(), (TextMatch{3, 4}));
    EXPECT_FALSE(search.matchesAt(1, 2));
}

TEST(TextSearch, FindAllTakesMatchesLeftToRightWithoutOverlap)
{
    RichEditControl control;
    fill(control, "Courier New", "aaaaa\raa");
    const TextSearch search(control, {QStringLiteral("aa"), false, false, true});
    // In "aaaaa" the matches at 0 and 2 use up four letters, and the fifth cannot pair across the
    // paragraph break at 5. The next match therefore starts at 6.
    const std::vector<TextMatch> expected{{0, 2}, {2, 4}, {6, 8}};
    EXPECT_EQ(search.findAll(), expected);
}

TEST(TextSearch, EmptyTextOrEmptyRequestFindsNothing)
{
    RichEditControl control;
    EXPECT_FALSE(TextSearch(control, {QStringLiteral("a"), false, false, true}).find(0, 0));
    fill(control, "Courier New", "abc");
    // The request's search string is empty, and even the zero-length range 0 to 0 must not count
    // as a match for it.
    const TextSearch empty(control, {});
    EXPECT_FALSE(empty.find(0, 3));
    EXPECT_TRUE(empty.findAll().empty());
    EXPECT_FALSE(empty.matchesAt(0, 0));
}

} // namespace
} // namespace quorvane
