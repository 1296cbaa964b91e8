// The manager's conversions of text and files, names, and the temporary files.
#include "testtext.h"

#include "encoding/encodingmanager.h"
#include "encoding/resultcode.h"
#include "encoding/tempfile.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <set>

#include <sys/stat.h>
#include <unistd.h>

using namespace qel;
namespace fs = std::filesystem;

namespace {

// Exercises CEncodingManager on strings and on real files, together with the functions that choose
// a folder and create temporary files in it. Text conversions are judged by their result code and
// output string, file conversions by what is on disk afterwards. The ConvertFile fixture gives
// each of its tests a folder of its own, and ScopedEnv points TMP and TMPDIR at paths inside it to
// steer the folder choice. Those variables belong to the whole process, so these tests must not
// share it with threads that read the environment.
std::string repeat(const std::string &s, int times)
{
    std::string out;
    for (int k = 0; k < times; ++k)
        out += s;
    return out;
}

TEST(ConvertText, ReadsNonVietAsViqr)
{
    CEncodingManager manager;
    std::string out;
    // The marks are interpreted although the source is declared ENC_NONVIET: e^. becomes the
    // single byte 0x8C.
    EXPECT_EQ(manager.ConvertText("Vie^.t Nam", ENC_NONVIET, out, ENC_QELWIN), CONV_OK);
    EXPECT_EQ(qeltest::hex(out), qeltest::hex("Vi\x8Ct Nam"));
}

TEST(ConvertText, RefusalsLeaveTheOutputEmpty)
{
    CEncodingManager manager;
    // The old text is put back before each call, so an output left untouched would be noticed.
    // Empty input is no refusal: it gives CONV_OK and an empty result.
    std::string out = "old";
    EXPECT_EQ(manager.ConvertText("abc", ENC_QELWIN, out, ENC_QELWIN), CONV_SAME_ENCODING);
    EXPECT_EQ(out, "");
    out = "old";
    EXPECT_EQ(manager.ConvertText("abc", ENC_QELWIN, out, 7), CONV_BAD_ENCODING);
    EXPECT_EQ(out, "");
    out = "old";
    EXPECT_EQ(manager.ConvertText("", ENC_VISCII, out, ENC_QELWIN), CONV_OK);
    EXPECT_EQ(out, "");
}

TEST(ConvertText, HandsBackTheWholeTextHoweverLong)
{
    struct Row { std::string in; VietEncoding from; VietEncoding to; std::string out; };
    // 0xE1 is á in QEL-WINDOWS and takes two bytes in VIQR and VNI-WINDOWS, so 5000 bytes become
    // 10000 and 8191 become 16382. The fourth row shrinks from 12000 bytes to 6000, and the last
    // has no letters and keeps its length.
    const Row rows[] = {
        {repeat("\xE1", 5000), ENC_QELWIN, ENC_VIQR, repeat("a'", 5000)},
        {repeat("\xE1", 4096), ENC_QELWIN, ENC_VNIWIN, repeat("a\xF9", 4096)},
        {repeat("\xE1", 8191), ENC_QELWIN, ENC_VIQR, repeat("a'", 8191)},
        {repeat("a\xF9", 6000), ENC_VNIWIN, ENC_QELWIN, repeat("\xE1", 6000)},
        {repeat("x", 20000), ENC_VISCII, ENC_TCVN, repeat("x", 20000)},
    };
    CEncodingManager manager;
    for (const Row &r : rows) {
        std::string out;
        EXPECT_EQ(manager.ConvertText(r.in.c_str(), r.from, out, r.to), CONV_OK);
        EXPECT_EQ(out.size(), r.out.size());
        // Comparing inside EXPECT_TRUE keeps thousands of bytes out of a failure message; the
        // input length identifies the row.
        EXPECT_TRUE(out == r.out) << r.in.size();
    }
}

class ConvertFile : public ::testing::Test {
protected:
    void SetUp() override
    {
        // mkdtemp replaces the X characters in place, so this has to be a writable array and not a
        // pointer to a literal.
        char pattern[] = "/tmp/qel-engine-manager-XXXXXX";
        ASSERT_NE(::mkdtemp(pattern), nullptr);
        m_dir = pattern;
    }
    void TearDown() override { fs::remove_all(m_dir); }
    std::string path(const std::string &name) const { return (m_dir / name).string(); }

    fs::path m_dir;
    CEncodingManager m_manager;
};

TEST_F(ConvertFile, KeepsTheSizeBetweenOneByteEncodingsAndGrowsIntoViqr)
{
    std::string in;
    // Five bytes repeated 2000 times: á, a space, b, đ and a newline.
    for (int k = 0; k < 10000; ++k)
        in += "\xE1 b\xF0\n"[k % 5];
    qeltest::writeFile(path("in"), in);
    ASSERT_EQ(m_manager.ConvertFile(path("in"), ENC_VISCII, path("qel"), ENC_QELWIN), CONV_OK);
    EXPECT_EQ(fs::file_size(path("qel")), 10000u);
    ASSERT_EQ(m_manager.ConvertFile(path("in"), ENC_VISCII, path("viqr"), ENC_VIQR), CONV_OK);
    // á becomes a' and đ becomes dd, each one byte longer and each occurring 2000 times, which
    // makes 14000.
    EXPECT_EQ(fs::file_size(path("viqr")), 10000u + 2000u + 2000u);
    ASSERT_EQ(m_manager.ConvertFile(path("viqr"), ENC_NONVIET, path("back"), ENC_VISCII), CONV_OK);
    EXPECT_TRUE(qeltest::readFile(path("back")) == in);
}

TEST_F(ConvertFile, SamePathIsRefusedAndTheFileUntouched)
{
    qeltest::writeFile(path("a"), "\xE1\xE0");
    // The refusal has to come before the output is opened for writing, since truncating it would
    // destroy the input.
    EXPECT_EQ(m_manager.ConvertFile(path("a"), ENC_VISCII, path("a"), ENC_VIQR), CONV_SAME_FILE);
    EXPECT_EQ(qeltest::readFile(path("a")), "\xE1\xE0");
    // An input that cannot be opened must not leave an empty output file behind.
    EXPECT_EQ(m_manager.ConvertFile(path("missing"), ENC_VISCII, path("b"), ENC_VIQR), CONV_OPEN_INPUT);
    EXPECT_FALSE(fs::exists(path("b")));
}

TEST(Manager, NamesThroughTheManager)
{
    const CEncodingManager manager;
    char name[kNameBufferSize];
    EXPECT_TRUE(manager.GetName(ENC_VISCII, name));
    EXPECT_STREQ(name, "VISCII (VietStd)");
    EXPECT_FALSE(manager.GetName(ENC_NONVIET, name));
    EXPECT_STREQ(name, "Non-Viet Text");
    EXPECT_EQ(manager.AutoDetectThreshold(), 5);
    EXPECT_FALSE(manager.MoreGuesses());
}

// Sets an environment variable for one test.
class ScopedEnv {
public:
    ScopedEnv(const char *name, const std::string &value) : m_name(name)
    {
        // The value is copied because setenv may invalidate the pointer from getenv. m_old stays
        // empty for an unset variable, which the destructor then unsets again and does not leave
        // as an empty value.
        if (const char *old = std::getenv(name))
            m_old = old;
        ::setenv(name, value.c_str(), 1);
    }
    ~ScopedEnv()
    {
        if (m_old)
            ::setenv(m_name, m_old->c_str(), 1);
        else
            ::unsetenv(m_name);
    }

private:
    // Only the pointer is kept, so the name must outlive the object; the tests here pass string
    // literals.
    const char *m_name;
    std::optional<std::string> m_old;
};

TEST_F(ConvertFile, TemporaryFilesAreFreshPrivateAndInTmp)
{
    fs::create_directory(path("tmp"));
    const ScopedEnv tmp("TMP", path("tmp"));
    EXPECT_EQ(temporaryFolder(), path("tmp"));
    std::set<std::string> made;
    for (int k = 0; k < 20; ++k) {
        const auto file = createTemporaryFile();
        ASSERT_TRUE(file);
        EXPECT_EQ(fs::path(*file).parent_path(), fs::path(path("tmp")));
        // Searching backwards from position 0 can match only at the start, which makes this a
        // prefix test.
        EXPECT_EQ(fs::path(*file).filename().string().rfind("qelsv", 0), 0u) << *file;
        EXPECT_EQ(fs::file_size(*file), 0u);
        struct stat st {};
        ASSERT_EQ(::stat(file->c_str(), &st), 0);
        // The mask drops the file type bits; 0600 means read and write for the owner alone.
        EXPECT_EQ(st.st_mode & 0777, 0600u);
        made.insert(*file);
    }
    EXPECT_EQ(made.size(), 20u);
}

TEST_F(ConvertFile, TemporaryFolderFallsBackToTheSystemOne)
{
    fs::create_directory(path("system"));
    const ScopedEnv tmpdir("TMPDIR", path("system"));
    {
        const ScopedEnv tmp("TMP", path("not-a-folder"));
        EXPECT_EQ(fs::path(temporaryFolder()), fs::path(path("system")));
    }
    {
        qeltest::writeFile(path("file"), "x");
        // A TMP that names an ordinary file is passed over just like one that names nothing, and
        // file creation follows the same fallback.
        const ScopedEnv tmp("TMP", path("file"));
        const auto file = createTemporaryFile();
        ASSERT_TRUE(file);
        EXPECT_EQ(fs::path(*file).parent_path(), fs::path(path("system")));
    }
}

TEST_F(ConvertFile, TemporaryFolderIsTmpWhenNeitherVariableNamesAFolder)
{
    const ScopedEnv tmp("TMP", path("missing"));
    const ScopedEnv tmpdir("TMPDIR", path("missing-too"));
    EXPECT_EQ(temporaryFolder(), "/tmp");
}

} // namespace
