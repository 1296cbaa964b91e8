// The recent-file list: order and size, and the names the File menu shows for its entries.
#include "app/document/recentfilelist.h"

#include <gtest/gtest.h>

namespace quorvane {
namespace {

// Checks the recent-file list in two ways: a table of paths goes through the static displayName,
// and two lists built with add are read back through files and menuText. A table row carries a
// path, the folder taken as the current one and the text the menu should show for it. Order
// matters in the list tests, because an index counts from the file added last.
struct DisplayRow {
    const char *name;
    const char *path;
    const char *currentDir;
    const char *shown;
};

// Names of up to 30 characters stay whole, as "/aaaaaaaaaa/bbbbbbbbbb/ccc.rtf" with exactly 30
// does. A longer one loses leading folders to "/.../" until it fits: with "documents/" kept, the
// letters row would have 35 characters, without it 25. A file name too long by itself is shown in
// full.
const DisplayRow kDisplayRows[] = {
    {"short_asIs", "/srv/a.rtf", "/home/lan", "/srv/a.rtf"},
    {"currentDir_fileNameOnly", "/home/lan/thu.rtf", "/home/lan", "thu.rtf"},
    {"currentDir_trailingSlash", "/home/lan/thu.rtf", "/home/lan/", "thu.rtf"},
    {"currentDir_subfolderKept", "/home/lan/work/thu.rtf", "/home/lan", "work/thu.rtf"},
    {"root_everythingRelative", "/srv/a.rtf", "/", "srv/a.rtf"},
    {"currentDir_prefixOfAnotherFolder", "/home/lanh/thu.rtf", "/home/lan", "/home/lanh/thu.rtf"},
    {"long_keepsTrailingFolders", "/home/lan/documents/letters/2026/thu.rtf", "/x", "/.../letters/2026/thu.rtf"},
    {"long_exactlyThirty", "/aaaaaaaaaa/bbbbbbbbbb/ccc.rtf", "/x", "/aaaaaaaaaa/bbbbbbbbbb/ccc.rtf"},
    {"long_oneFolderFits", "/aaaaaaaaaa/bbbbbbbbbbbbbbbbbbb/c.rtf", "/x", "/.../bbbbbbbbbbbbbbbbbbb/c.rtf"},
    {"long_onlyTheName", "/a/b/a-very-long-file-name-of-thirty-chars.rtf", "/x", "a-very-long-file-name-of-thirty-chars.rtf"},
};

class RecentFileDisplayName : public testing::TestWithParam<DisplayRow> {};

TEST_P(RecentFileDisplayName, ShortensLikeTheMenu)
{
    const DisplayRow &row = GetParam();
    EXPECT_EQ(RecentFileList::displayName(QString::fromUtf8(row.path),
                                          QString::fromUtf8(row.currentDir)),
              QString::fromUtf8(row.shown));
}

// The row names become part of the test names, so they must be unique and made of letters, digits
// and underscores.
INSTANTIATE_TEST_SUITE_P(Rows, RecentFileDisplayName, testing::ValuesIn(kDisplayRows),
                         [](const auto &info) { return std::string(info.param.name); });

TEST(RecentFileList, NewestFirstWithoutDuplicatesAtMostFour)
{
    RecentFileList list(4);
    // Adding 2.rtf again moves it to the front instead of repeating it. The fifth different path,
    // 5.rtf, then pushes out 1.rtf, the oldest.
    for (const char *path : {"/d/1.rtf", "/d/2.rtf", "/d/3.rtf", "/d/2.rtf", "/d/4.rtf", "/d/5.rtf"})
        list.add(QString::fromUtf8(path));
    EXPECT_EQ(list.files(), (QStringList{"/d/5.rtf", "/d/4.rtf", "/d/2.rtf", "/d/3.rtf"}));
    list.removeAt(1);
    // An index past the end removes nothing.
    list.removeAt(7);
    EXPECT_EQ(list.files(), (QStringList{"/d/5.rtf", "/d/2.rtf", "/d/3.rtf"}));
}

TEST(RecentFileList, MenuTextNumbersEntriesAndDoublesAmpersands)
{
    RecentFileList list(4);
    list.add(QStringLiteral("/d/one.rtf"));
    list.add(QStringLiteral("/d/Tom & Jerry.txt"));
    // A single ampersand marks the menu's shortcut key, here the digit, so one in a file name must
    // be doubled to be displayed.
    EXPECT_EQ(list.menuText(0, QStringLiteral("/d")), QStringLiteral("&1 Tom && Jerry.txt"));
    EXPECT_EQ(list.menuText(1, QStringLiteral("/home")), QStringLiteral("&2 /d/one.rtf"));
}

} // namespace
} // namespace quorvane
