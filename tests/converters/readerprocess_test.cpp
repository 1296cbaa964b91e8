// Reader programs in a child process: output collected, failures, crashes, hangs and floods.
#include "converters/common/readerprocess.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace qel::conv {
namespace {

using Status = ReaderResult::Status;
using namespace std::chrono_literals;

// Runs small shell scripts through runReader and compares the resulting status and collected
// output with a table. Each row gives a script, the expected outcome and a time limit, and one
// parameterised test runs them all with an output cap of 1000. The expected output is empty in
// every row that does not end as Finished, even where the script printed something first.
struct ReaderCase {
    const char *label;
    const char *script;
    Status status;
    const char *output;
    // Readers that end by themselves get all the time a loaded machine may need.
    std::chrono::milliseconds limit = 30s;
};

// GoogleTest finds this by argument-dependent lookup and names the row in a failure by its label.
void PrintTo(const ReaderCase &c, std::ostream *os)
{
    *os << c.label;
}

class RunsReader : public testing::TestWithParam<ReaderCase> {};

TEST_P(RunsReader, WithinItsLimits)
{
    const ReaderCase &c = GetParam();
    ::setenv("QUORVANE_READER_MARK", "inherited", 1);
    const ReaderResult result = runReader("/bin/sh", {"-c", c.script}, c.limit, 1000);
    EXPECT_EQ(result.status, c.status);
    EXPECT_EQ(result.output, c.output);
}

// The sleeping scripts last 30 seconds against a 200 ms limit, so only the limit can end them in
// time. One closes its output first, which shows that end of output is not taken for the end of
// the process.
INSTANTIATE_TEST_SUITE_P(
    ReaderProcess, RunsReader,
    testing::Values(
        ReaderCase{"finished", "printf 'events'; echo oops >&2", Status::Finished, "events"},
        ReaderCase{"noEnvironment", "printf \"[$HOME$QUORVANE_READER_MARK]\"", Status::Finished, "[]"},
        ReaderCase{"noInput", "cat", Status::Finished, ""},
        ReaderCase{"failed", "printf 'half'; exit 3", Status::Failed, ""},
        ReaderCase{"crashed", "printf 'half'; kill -SEGV $$", Status::Crashed, ""},
        ReaderCase{"hangsWithOutputOpen", "printf 'half'; exec sleep 30", Status::TimedOut, "", 200ms},
        ReaderCase{"hangsAfterClosingOutput", "exec >&-; exec sleep 30", Status::TimedOut, "", 200ms},
        ReaderCase{"floods", "yes", Status::TooLarge, ""}),
    [](const auto &info) { return std::string(info.param.label); });

TEST(ReaderProcess, AMissingProgramDoesNotStart)
{
    // The generous limit keeps a failed start from being mistaken for a timeout.
    EXPECT_EQ(runReader("/nonexistent/reader", {}, 30s, 1000).status, Status::NotStarted);
}

} // namespace
} // namespace qel::conv
