// What the engine does when its buffers cannot be allocated (array allocation made to fail).
#include "encoding/encodingmanager.h"
#include "encoding/messagesink.h"
#include "encoding/resultcode.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <new>
#include <vector>

namespace {
// Only the non-throwing array form below reads this flag. Throwing array allocations and single
// objects still succeed while it is set, so strings, vectors and the test framework keep working
// during a simulated failure.
bool g_failArrays = false;
} // namespace

// The converter allocates its buffers with the non-throwing array form; the other array
// forms are replaced too so that every array is allocated and freed the same way.
void *operator new[](std::size_t size, const std::nothrow_t &) noexcept
{
    // A size of 0 becomes 1 because malloc(0) may return null, which the caller would take for a
    // failed allocation.
    return g_failArrays ? nullptr : std::malloc(size ? size : 1);
}

void *operator new[](std::size_t size)
{
    if (void *p = std::malloc(size ? size : 1))
        return p;
    throw std::bad_alloc();
}

void operator delete[](void *p) noexcept { std::free(p); }
void operator delete[](void *p, std::size_t) noexcept { std::free(p); }

using namespace qel;

namespace {

class NoMemory : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The lambda holds a pointer to the fixture, so TearDown must put the previous sink back
        // before the fixture is destroyed.
        m_previous = setMessageSink([this](const std::string &m) { m_messages.push_back(m); });
        g_failArrays = true;
    }
    void TearDown() override
    {
        g_failArrays = false;
        setMessageSink(m_previous);
    }

    CEncodingManager m_manager;
    std::vector<std::string> m_messages;
    MessageSink m_previous;
};

TEST_F(NoMemory, EveryEntryPointReportsAndConvertsNothing)
{
    std::string out = "old";
    EXPECT_EQ(m_manager.ConvertText("a'", ENC_VIQR, out, ENC_QELWIN), CONV_NO_MEMORY);
    EXPECT_EQ(out, "");

    const std::string output = (std::filesystem::temp_directory_path() / "qel-engine-nomemory").string();
    // A file left by an earlier run would make the existence check below fail for the wrong
    // reason.
    std::filesystem::remove(output);
    EXPECT_EQ(m_manager.ConvertFile("/etc/hostname", ENC_VISCII, output, ENC_QELWIN), CONV_NO_MEMORY);
    EXPECT_FALSE(std::filesystem::exists(output));

    EXPECT_EQ(m_manager.DetectText("Tie^'ng Vie^.t", 14), ENC_NONVIET);
    EXPECT_EQ(m_manager.DetectFile("/etc/hostname"), ENC_NONVIET);

    // One message is expected from each of the four calls above: ConvertText, ConvertFile,
    // DetectText and DetectFile.
    EXPECT_EQ(m_messages, std::vector<std::string>(4, "Memory allocation error"));
}

TEST_F(NoMemory, TheConverterRecoversOnceMemoryIsBack)
{
    CVietConverter converter;
    EXPECT_FALSE(converter.AllocateBuffers());
    EXPECT_FALSE(converter.buffersAllocated());
    // The failed attempt must leave the object able to succeed on a second call. The successful
    // retry adds no message, so the list checked at the end still holds one entry.
    g_failArrays = false;
    ASSERT_TRUE(converter.AllocateBuffers());
    std::string out;
    EXPECT_EQ(converter.ConvertMemory("a'", 2, ENC_VIQR, ENC_QELWIN, out), CONV_OK);
    EXPECT_EQ(out, "\xE1");
    EXPECT_EQ(m_messages, std::vector<std::string>{"Memory allocation error"});
}

} // namespace
