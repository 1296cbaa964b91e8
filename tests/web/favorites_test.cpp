// The favourites folder: shortcut files written and read back, their names, and failures.
#include "web/core/favorites.h"

#include "serverprocess.h"

#include <gtest/gtest.h>

#include <filesystem>

#include <sys/stat.h>

namespace qel::web {
namespace {

using History = std::map<std::string, std::string>;
namespace fs = std::filesystem;

// Saves a map of titles and addresses as one shortcut file per entry, then checks the bytes on
// disk and what loading makes of them. Titles become file names and are recovered from those
// names, so the conversion decides what survives a round trip. The free functions for addresses
// and names are tested by themselves first, then the store on a temporary folder. Loading for
// comparison uses a new store, so the result comes from the disk and not from anything the saving
// store might remember.
class Favorites : public ::testing::Test {
protected:
    std::string folder() const { return temporary.path() + "/share/Quorvane Favorites"; }
    std::vector<std::string> files() const
    {
        std::vector<std::string> names;
        for (const auto &entry : fs::directory_iterator(folder()))
            names.push_back(entry.path().filename().string());
        // A directory is listed in no fixed order, so the names are sorted by byte value: capitals
        // come before "_" and small letters.
        std::sort(names.begin(), names.end());
        return names;
    }
    std::string file(const std::string &name) const { return test::readFile(folder() + "/" + name); }
    History reload() const
    {
        History history;
        FavoritesStore(folder()).Load(history);
        return history;
    }

    test::TemporaryFolder temporary;
};

TEST(ShortcutAddress, ReadsWhatFollowsTheFirstEquals)
{
    EXPECT_EQ(ShortcutAddress("[InternetShortcut]\r\nURL=http://h.vn/"), "http://h.vn/");
    EXPECT_EQ(ShortcutAddress("[InternetShortcut]\r\nURL=http://h.vn/\r\n"), "http://h.vn/");
    // Everything after the first equals sign counts, later lines included. Carriage returns are
    // dropped and so is the final line break, while the break in the middle stays.
    EXPECT_EQ(ShortcutAddress("[InternetShortcut]\r\nURL=http://h.vn/\r\nIconIndex=0\r\n"),
              "http://h.vn/\nIconIndex=0");
    EXPECT_EQ(ShortcutAddress("[InternetShortcut]\nURL=a=b"), "a=b");
    EXPECT_EQ(ShortcutAddress("no equals sign"), std::nullopt);
    // The equals sign stands directly behind the part that is read, so it counts as absent.
    EXPECT_EQ(ShortcutAddress(std::string(kShortcutReadLimit, 'x') + "=late"), std::nullopt);
    const std::string longer = "URL=" + std::string(300, 'u');
    // "URL=" uses up four characters of the limit, which leaves the limit less four for the
    // address. The 300 letters have to be more than that for the cut to show.
    EXPECT_EQ(ShortcutAddress(longer), std::string(kShortcutReadLimit - 4, 'u'));
}

TEST(FavoriteFileName, KeepsEveryTitleInsideTheFolder)
{
    EXPECT_EQ(FavoriteFileName("Welcome to Qelmark"), "Welcome to Qelmark.url");
    // Each character that cannot stand in a file name becomes one underscore, so the length is
    // kept.
    EXPECT_EQ(FavoriteFileName("a:b?c\\d/e*f\"g<h>i|j"), "a_b_c_d_e_f_g_h_i_j.url");
    // The dots may stay because without slashes the name can no longer lead out of the folder.
    EXPECT_EQ(FavoriteFileName("../../etc/passwd"), ".._.._etc_passwd.url");
    EXPECT_EQ(FavoriteFileName("tab\there\x01"), "tab_here_.url");
    EXPECT_EQ(FavoriteFileName(""), "Untitled.url");
    // The limit applies to the title alone; the extension is added after the cut.
    EXPECT_EQ(FavoriteFileName(std::string(70, 'x')), std::string(kTitleFileNameLimit, 'x') + ".url");
    // A title holds one byte per letter, whereas the file name is UTF-8: F9 becomes C3 B9.
    EXPECT_EQ(FavoriteFileName("Trang ch\xF9"), "Trang ch\xC3\xB9.url");
    // The way back is exact only for titles that were neither cut nor had characters replaced.
    // Byte 81, unassigned in Windows-1252, has to survive too.
    for (const std::string title : {"Trang ch\xF9", "hole \x81 here", "plain"})
        EXPECT_EQ(TitleOfFileName(FavoriteFileName(title)), title);
}

TEST_F(Favorites, SaveThenLoadGivesTheHistoryBack)
{
    FavoritesStore store(folder());
    // Two titles end up as "a_b". The map is sorted and ":" comes before "?", so "a:b" gets the
    // plain name and "a?b" the one with "(2)".
    store.Save({{"Welcome to Qelmark", "http://quorvane.example/"},
                {"a:b", "http://h.vn/1"},
                {"a?b", "http://h.vn/2"},
                {std::string(70, 't'), "http://h.vn/long"},
                {"", "http://h.vn/untitled"}});
    EXPECT_EQ(files(), (std::vector<std::string>{"Untitled.url", "Welcome to Qelmark.url", "a_b (2).url",
                                                 "a_b.url", std::string(60, 't') + ".url"}));
    EXPECT_EQ(file("Welcome to Qelmark.url"), "[InternetShortcut]\r\nURL=http://quorvane.example/");
    struct stat info {};
    ASSERT_EQ(::stat(folder().c_str(), &info), 0);
    // The folder is open to its owner alone.
    EXPECT_EQ(info.st_mode & 0777, 0700u);

    // Replaced and shortened titles come back in their file name form: "a:b" returns as "a_b", and
    // 70 letters return as 60.
    EXPECT_EQ(reload(), (History{{"Welcome to Qelmark", "http://quorvane.example/"},
                                 {"a_b", "http://h.vn/1"},
                                 {"a_b (2)", "http://h.vn/2"},
                                 {std::string(60, 't'), "http://h.vn/long"},
                                 {"Untitled", "http://h.vn/untitled"}}));
}

TEST_F(Favorites, UnchangedFilesOfOtherProgramsStayAsTheyAre)
{
    const std::string theirs = "[InternetShortcut]\r\nURL=http://h.vn/\r\nIconIndex=0\r\nHotKey=0\r\n";
    temporary.write("share/Quorvane Favorites/Theirs.url", theirs);
    temporary.write("share/Quorvane Favorites/Changed.url", "[InternetShortcut]\r\nURL=http://old.vn/");
    temporary.write("share/Quorvane Favorites/Broken.url", "no address here");
    temporary.write("share/Quorvane Favorites/notes.txt", "URL=http://not.a.favourite/");
    FavoritesStore store(folder());
    History history;
    store.Load(history);
    // The broken file has no equals sign and the notes lack the .url ending, so neither becomes an
    // entry.
    EXPECT_EQ(history, (History{{"Theirs", "http://h.vn/\nIconIndex=0\nHotKey=0"}, {"Changed", "http://old.vn/"}}));

    history["Changed"] = "http://new.vn/";
    // A title close to an existing one must get its own file and leave "Theirs.url" alone.
    history["Theirs_"] = "http://h.vn/other";
    EXPECT_TRUE(store.Save(history).empty());
    // Rewriting the file from the loaded address would have lost its carriage returns and final
    // line break, so equal bytes show that it was not written.
    EXPECT_EQ(file("Theirs.url"), theirs);
    EXPECT_EQ(file("Changed.url"), "[InternetShortcut]\r\nURL=http://new.vn/");
    EXPECT_EQ(file("Theirs_.url"), "[InternetShortcut]\r\nURL=http://h.vn/other");
}

TEST_F(Favorites, OneFailureDoesNotStopTheOthers)
{
    // A folder that is not empty takes the place of the shortcut, so no file can be put there
    // under that name. In sorted order it falls between the other two entries, which shows that
    // saving goes on after the failure.
    fs::create_directories(folder() + "/Blocked.url/inside");
    FavoritesStore store(folder());
    const std::vector<std::string> failures =
        store.Save({{"A first", "http://h.vn/a"}, {"Blocked", "http://h.vn/b"}, {"Z last", "http://h.vn/z"}});
    ASSERT_EQ(failures.size(), 1u);
    EXPECT_NE(failures[0].find("Blocked.url"), std::string::npos) << failures[0];
    EXPECT_EQ(file("A first.url"), "[InternetShortcut]\r\nURL=http://h.vn/a");
    EXPECT_EQ(file("Z last.url"), "[InternetShortcut]\r\nURL=http://h.vn/z");
    // Files with this prefix would be leftovers of an unfinished write, and the failed entry must
    // not leave one behind.
    for (const std::string &name : files())
        EXPECT_FALSE(name.starts_with(".favorite-")) << name;
}

} // namespace
} // namespace qel::web
