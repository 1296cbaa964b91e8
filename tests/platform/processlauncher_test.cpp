// Starting a helper detached and waiting a while for it to end.
#include "platform/processlauncher.h"

#include <gtest/gtest.h>

namespace quorvane {
namespace {

TEST(ProcessLauncher, AStartedProgramCanBeAwaited)
{
    qint64 pid = 0;
    ASSERT_TRUE(startHidden(QStringLiteral("true"), {}, &pid));
    EXPECT_GT(pid, 0);
    EXPECT_TRUE(waitForProcessEnd(pid, std::chrono::seconds(60)));
    EXPECT_FALSE(startHidden(QStringLiteral("/no/such/program"), {}));
}

TEST(ProcessLauncher, AProcessTheSystemDoesNotKnowHasEnded)
{
    // Above the largest process id Linux hands out.
    EXPECT_TRUE(waitForProcessEnd(qint64(1) << 30, std::chrono::milliseconds(0)));
}

} // namespace
} // namespace quorvane
