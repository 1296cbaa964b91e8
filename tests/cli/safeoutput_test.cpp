// Safe output files: the target changes only on commit, and nothing is left behind.
#include "cli/clierror.h"
#include "cli/safeoutput.h"

#include "testfiles.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

namespace qelconv {
namespace {

namespace fs = std::filesystem;
using test::readFile;
using test::writeFile;

// Counts the entries directly in the folder; a default-constructed iterator marks the end. The
// tests use it to notice a temporary file left beside the target.
std::size_t entries(const fs::path &folder)
{
    return std::size_t(std::distance(fs::directory_iterator(folder), fs::directory_iterator()));
}

TEST(SafeOutput, ReplacesTheTargetOnlyOnCommitKeepingItsPermissions)
{
    const test::TempDir dir;
    writeFile(dir / "out", "old");
    // With a usual umask of 022 a new file would get 0640 only if the mode is copied from the old
    // target, so the check below tells the two apart.
    fs::permissions(dir / "out", fs::perms(0640));
    CSafeOutput output((dir / "out").string());
    output.write("new ");
    output.write("text");
    // Two writes have been made, yet a reader of the target still sees the old content.
    EXPECT_EQ(readFile(dir / "out"), "old");
    output.commit();
    EXPECT_EQ(readFile(dir / "out"), "new text");
    EXPECT_EQ(fs::status(dir / "out").permissions(), fs::perms(0640));
    EXPECT_EQ(entries(dir.path()), 1u);
}

TEST(SafeOutput, LeavesTheTargetAndNoTemporaryFileWithoutCommit)
{
    const test::TempDir dir;
    writeFile(dir / "out", "old");
    {
        // The inner scope runs the destructor before the checks; without commit it has to discard
        // what was written.
        CSafeOutput output((dir / "out").string());
        output.write("half of it");
    }
    EXPECT_EQ(readFile(dir / "out"), "old");
    EXPECT_EQ(entries(dir.path()), 1u);
}

TEST(SafeOutput, NewFileGetsTheUsualPermissions)
{
    const test::TempDir dir;
    // The umask belongs to the whole process, so it is fixed for this test and then restored. With
    // 022, 0666 becomes 0644.
    const mode_t previous = ::umask(022);
    {
        CSafeOutput output((dir / "new").string());
        output.write("x");
        output.commit();
    }
    ::umask(previous);
    EXPECT_EQ(fs::status(dir / "new").permissions(), fs::perms(0644));
}

TEST(SafeOutput, WritesThroughASymbolicLink)
{
    const test::TempDir dir;
    writeFile(dir / "real", "old");
    fs::create_symlink(dir / "real", dir / "link");
    CSafeOutput output((dir / "link").string());
    output.write("new");
    output.commit();
    // The link has to survive: putting a new file in its place would leave "real" with the old
    // text.
    EXPECT_TRUE(fs::is_symlink(dir / "link"));
    EXPECT_EQ(readFile(dir / "real"), "new");
}

TEST(SafeOutput, WritesIntoADeviceInsteadOfReplacingIt)
{
    CSafeOutput output("/dev/null");
    // A device has no content to replace on commit, so it is reported as not being a file and must
    // still be a device afterwards.
    EXPECT_FALSE(output.isFile());
    output.write("gone");
    output.commit();
    EXPECT_TRUE(fs::is_character_file("/dev/null"));
}

TEST(SafeOutput, RefusesAFolderAndAMissingFolder)
{
    const test::TempDir dir;
    // Both cases fail in the constructor, before a write or commit, and leave nothing in the
    // folder.
    EXPECT_THROW(CSafeOutput(dir.path().string()), CCliError);
    EXPECT_THROW(CSafeOutput((dir / "missing" / "out").string()), CCliError);
    EXPECT_EQ(entries(dir.path()), 0u);
}

} // namespace
} // namespace qelconv
