// What the reader does when the whitespace pass cannot allocate its result.
#include "recordinghost.h"
#include "serverprocess.h"

#include "web/core/markuppasses.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <new>

namespace {
// Allocations of at least this many bytes fail while it is not 0.
std::size_t g_failFrom = 0;
} // namespace

void *operator new(std::size_t size)
{
    if (g_failFrom != 0 && size >= g_failFrom)
        throw std::bad_alloc();
    if (void *p = std::malloc(size ? size : 1))
        return p;
    throw std::bad_alloc();
}

// Every object is allocated by the replacement above, so it is freed the same way.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
void operator delete(void *p) noexcept { std::free(p); }
void operator delete(void *p, std::size_t) noexcept { std::free(p); }
#pragma GCC diagnostic pop

namespace qel::web {
namespace {

class FailLargeAllocations {
public:
    explicit FailLargeAllocations(std::size_t from) { g_failFrom = from; }
    ~FailLargeAllocations() { g_failFrom = 0; }
};

TEST(CheckAllSpaces, ReportsAnAllocationFailure)
{
    const std::string text(1000, 'x');
    std::string result = "old";
    const FailLargeAllocations failing(2000);
    EXPECT_FALSE(CheckAllSpaces(text.c_str(), int(text.size()), result));
    EXPECT_TRUE(result.empty());
}

TEST(ReadWebPage, FailsWithTheMessageWhenSpacesCannotBeAllocated)
{
    const test::LoopbackServers servers({});
    ASSERT_TRUE(servers.running());
    WebPageState state;
    test::RecordingHost host;
    WebReader reader(state, host);
    // The body is 20000 bytes; only the whitespace pass asks for twice that at once.
    std::vector<char> buffer(kDocumentBufferSize + 1);
    int length = 0;
    {
        const FailLargeAllocations failing(40001);
        length = reader.ReadWebPage(servers.script("/big/20000"), buffer.data(), kDocumentBufferSize);
    }
    EXPECT_EQ(length, -1);
    EXPECT_EQ(host.messages, std::vector<std::string>{"Mem allocation error in CheckAllSpaces"});
}

} // namespace
} // namespace qel::web
