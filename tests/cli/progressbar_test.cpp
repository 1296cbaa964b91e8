// The progress bar: its drawing, and that it draws only when enabled and on change.
#include "cli/progressbar.h"

#include <gtest/gtest.h>

#include <cstdio>

namespace qelconv {
namespace {

// done and total go into CProgressBar::line under the fixed name "f.txt", and the whole returned
// text is compared.
struct LineRow {
    const char *name;
    std::size_t done;
    std::size_t total;
    const char *line;
};

class ProgressLines : public testing::TestWithParam<LineRow> {};

TEST_P(ProgressLines, ShowNameBarAndPercentage)
{
    const LineRow &row = GetParam();
    EXPECT_EQ(CProgressBar::line("f.txt", row.done, row.total), row.line);
}

// Values are rounded down, and the bar of 30 cells follows the rounded percentage: 1 of 3 gives
// 33%, and 33 * 30 / 100 = 9.9 fills 9 cells, not 10. So 999 of 1000 still shows 99% and 29 cells.
// More than the total is held at 100%, and a total of 0 counts as finished.
const LineRow kLineRows[] = {
    {"start", 0, 1000, "f.txt [..............................]   0%"},
    {"third", 1, 3, "f.txt [#########.....................]  33%"},
    {"half", 500, 1000, "f.txt [###############...............]  50%"},
    {"almost", 999, 1000, "f.txt [#############################.]  99%"},
    {"done", 1000, 1000, "f.txt [##############################] 100%"},
    {"beyond", 2000, 1000, "f.txt [##############################] 100%"},
    {"empty_total", 0, 0, "f.txt [##############################] 100%"},
};

INSTANTIATE_TEST_SUITE_P(Cli, ProgressLines, testing::ValuesIn(kLineRows),
                         [](const auto &info) { return std::string(info.param.name); });

// Returns everything a bar with a total of 100 writes during its life, including what its
// destructor writes.
std::string drawn(bool enabled, std::initializer_list<std::size_t> updates)
{
    char buffer[4096] = {};
    // One byte less than the zeroed buffer is offered to the stream, so the text returned below
    // stays terminated.
    std::FILE *stream = ::fmemopen(buffer, sizeof buffer - 1, "w");
    {
        // The inner block ends the bar before the stream is closed, as its destructor still writes
        // to the stream.
        CProgressBar bar(stream, enabled, "f", 100);
        for (const std::size_t done : updates)
            bar.update(done);
    }
    // Closing flushes the stream; before this the buffer may lack some of the output.
    std::fclose(stream);
    return buffer;
}

TEST(ProgressBar, RedrawsOnlyWhenThePercentageChangesAndClearsAtTheEnd)
{
    const std::string out = drawn(true, {0, 0, 1, 1, 50});
    EXPECT_EQ(std::count(out.begin(), out.end(), '\r'), 4); // 0%, 1%, 50%, and the clearing
    EXPECT_NE(out.find(" 50%"), std::string::npos);
    EXPECT_TRUE(out.ends_with("\r\033[K"));
}

TEST(ProgressBar, DrawsNothingWhenDisabled)
{
    EXPECT_EQ(drawn(false, {0, 50, 100}), "");
}

} // namespace
} // namespace qelconv
