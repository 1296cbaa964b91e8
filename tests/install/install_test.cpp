// The install: every part in the usual Linux places under the prefix, nothing pointing back into
// the build, and the installed qelconv and quorvane working from there and from a moved copy.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <sys/wait.h>

namespace {

namespace fs = std::filesystem;

struct Ran {
    int status = -1;
    std::string output; // standard output and standard error
};

std::string quoted(const std::string &text)
{
    std::string out = "'";
    for (const char c : text)
        out += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return out + "'";
}

Ran run(const std::string &command)
{
    Ran result;
    FILE *pipe = ::popen((command + " 2>&1").c_str(), "r");
    if (!pipe)
        return result;
    char buffer[4096];
    for (std::size_t got; (got = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;)
        result.output.append(buffer, got);
    const int status = ::pclose(pipe);
    result.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return result;
}

std::string readFile(const fs::path &path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

bool isElf(const fs::path &path)
{
    return readFile(path).starts_with("\x7F" "ELF");
}

// One scratch prefix for the whole suite, installed once, stripped as the package is.
class Installed : public testing::Test {
protected:
    static void SetUpTestSuite()
    {
        std::string pattern = (fs::temp_directory_path() / "quorvane-install-XXXXXX").string();
        ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
        s_root = pattern;
        s_prefix = s_root / "usr";
        const Ran install = run(std::string(CMAKE_COMMAND) + " --install " + quoted(QUORVANE_BUILD_DIR)
                                + " --strip --prefix " + quoted(s_prefix.string()));
        ASSERT_EQ(install.status, 0) << install.output;
    }
    static void TearDownTestSuite()
    {
        std::error_code ignored;
        fs::remove_all(s_root, ignored);
    }
    void SetUp() override
    {
        if (s_prefix.empty() || !fs::exists(s_prefix / "bin"))
            GTEST_FAIL() << "the install failed";
    }

    // Runs the program `name` of `prefix` with its settings and data in a folder of their own,
    // offscreen and without a session bus; `environment` adds variables ("NAME=value ...").
    static Ran runInstalled(const fs::path &prefix, const std::string &name, const std::string &arguments,
                            const std::string &environment = {})
    {
        const fs::path home = s_root / "home";
        fs::create_directories(home);
        return run("env -u DBUS_SESSION_BUS_ADDRESS HOME=" + quoted(home.string()) + " XDG_CONFIG_HOME="
                   + quoted((home / "config").string()) + " XDG_DATA_HOME=" + quoted((home / "data").string())
                   + " QT_QPA_PLATFORM=offscreen " + environment + " " + quoted((prefix / "bin" / name).string())
                   + " " + arguments);
    }

    static inline fs::path s_root;
    static inline fs::path s_prefix;
};

TEST_F(Installed, PutsEveryPartInTheUsualPlace)
{
    const char *const parts[] = {
        "bin/quorvane",
        "bin/qelconv",
        "bin/qelkeys",
        "bin/qelkeys32",
        "bin/qelregsvr",
        "lib/quorvane/libgrenwick.so",
        "lib/quorvane/libqelsystem.so",
        "lib/quorvane/converters/MSWD6_32.WPC",
        "lib/quorvane/converters/WRITE32.WPC",
        "lib/quorvane/converters/qelword6-reader",
        "lib/quorvane/converters/qelwrite-reader",
        "share/man/man1/quorvane.1",
        "share/man/man1/qelconv.1",
        "share/man/man1/qelkeys.1",
        "share/man/man1/qelkeys32.1",
        "share/man/man1/qelregsvr.1",
        "share/applications/quorvane.desktop",
        "share/mime/packages/quorvane.xml",
        "share/doc/quorvane/help/contents.html",
        "share/doc/quorvane/help/opening.html",
    };
    for (const char *part : parts)
        EXPECT_TRUE(fs::is_regular_file(s_prefix / part)) << part;
    for (const int size : {16, 22, 24, 32, 48, 64, 128, 256}) {
        const std::string icon = "share/icons/hicolor/" + std::to_string(size) + "x" + std::to_string(size) + "/apps/quorvane.png";
        EXPECT_TRUE(fs::is_regular_file(s_prefix / icon)) << icon;
    }
    // The keyboard driver lies where the program looks for it by default: its own folder.
    EXPECT_EQ(fs::path(s_prefix / "bin/qelkeys").parent_path(), fs::path(s_prefix / "bin/quorvane").parent_path());
}

// No binary names the build or source tree, and each finds its libraries relative to itself.
TEST_F(Installed, PointsNowhereOutsideThePrefix)
{
    for (const fs::directory_entry &entry : fs::recursive_directory_iterator(s_prefix)) {
        if (!entry.is_regular_file() || !isElf(entry.path()))
            continue;
        const std::string bytes = readFile(entry.path());
        EXPECT_EQ(bytes.find(QUORVANE_BUILD_DIR), std::string::npos) << entry.path();
        EXPECT_EQ(bytes.find(QUORVANE_SOURCE_DIR "/"), std::string::npos) << entry.path();
        const Ran dynamic = run("readelf -d " + quoted(entry.path().string()));
        for (std::size_t at = dynamic.output.find("runpath: ["); at != std::string::npos;
             at = dynamic.output.find("runpath: [", at + 1))
            EXPECT_EQ(dynamic.output.compare(at + 10, 7, "$ORIGIN"), 0) << entry.path() << dynamic.output;
    }
}

TEST_F(Installed, DesktopEntryAndMimeTypesAreValid)
{
    if (run("command -v desktop-file-validate").status == 0) {
        const Ran validate = run("desktop-file-validate " + quoted((s_prefix / "share/applications/quorvane.desktop").string()));
        EXPECT_EQ(validate.status, 0) << validate.output;
        EXPECT_EQ(validate.output, "");
    }
    if (run("command -v update-mime-database").status == 0) {
        const Ran update = run("update-mime-database " + quoted((s_prefix / "share/mime").string()));
        EXPECT_EQ(update.status, 0) << update.output;
        EXPECT_TRUE(fs::is_regular_file(s_prefix / "share/mime/application/x-mswrite.xml"));
    }
}

TEST_F(Installed, QelconvRunsFromThePrefix)
{
    const std::string sample = QUORVANE_SOURCE_DIR "/samples/vietnamese.utf8.txt";
    const Ran detect = runInstalled(s_prefix, "qelconv", "detect " + quoted(sample));
    EXPECT_EQ(detect.status, 0) << detect.output;
    EXPECT_EQ(detect.output, sample + ": UTF-8\n");
    const Ran convert = runInstalled(s_prefix, "qelconv", "convert -f auto -t viscii " + quoted(sample));
    EXPECT_EQ(convert.status, 0);
    EXPECT_EQ(convert.output, readFile(QUORVANE_SOURCE_DIR "/samples/vietnamese.viscii.txt"));
}

// The installed converter modules are where the programs look for them, with their readers.
TEST_F(Installed, QelconvReadsOldFormatsThroughTheInstalledModules)
{
    const Ran word = runInstalled(s_prefix, "qelconv",
                                  "convert -f qelwin -t utf-8 " + quoted(QUORVANE_SOURCE_DIR "/tests/converters/fixtures/Word95.doc"));
    EXPECT_EQ(word.status, 0) << word.output;
    EXPECT_NE(word.output.find("Has some RED text and some BLUE BOLD text in it."), std::string::npos) << word.output;
    const Ran write = runInstalled(s_prefix, "qelconv",
                                   "convert -f qelwin -t utf-8 " + quoted(QUORVANE_SOURCE_DIR "/tests/converters/fixtures/MSWriteOld.wri"));
    EXPECT_EQ(write.status, 0) << write.output;
    EXPECT_NE(write.output.find("Security Related Network Functions"), std::string::npos) << write.output;
}

// The program starts, shows its window and paints it, from the prefix and from a copy of the
// prefix moved elsewhere: it finds its parts from its own folder. With the start-up probe it
// ends by itself once its window is painted.
TEST_F(Installed, QuorvaneStartsFromThePrefixAndFromAMovedCopy)
{
    const fs::path moved = s_root / "elsewhere" / "opt";
    fs::create_directories(moved.parent_path());
    fs::copy(s_prefix, moved, fs::copy_options::recursive | fs::copy_options::copy_symlinks);
    const std::string file = quoted(QUORVANE_SOURCE_DIR "/samples/vietnamese.vniwin.txt");
    for (const fs::path &prefix : {s_prefix, moved}) {
        const Ran painted = runInstalled(prefix, "quorvane", file, "QUORVANE_STARTUP_PROBE=1");
        EXPECT_EQ(painted.status, 0) << prefix << painted.output;
        EXPECT_NE(painted.output.find("first-paint-ns"), std::string::npos) << prefix << painted.output;
    }
}

} // namespace
