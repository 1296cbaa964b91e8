// The settings store: file location, typed values, wrong types and sizes reading as absent.
#include "platform/settingsstore.h"

#include "../support/xdgfolders.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

using quorvane::RectL;
using quorvane::SettingsStore;

namespace {

// Checks that SettingsStore keeps integers, rectangles and strings in an ini file under the config
// folder, and that a value of the wrong type or size reads as absent. Each test makes an
// XdgFolders before its store and takes the expected location from config(). The tests then write
// and read back, look at the raw stored value, or place hand-written text in the file before the
// store is opened.
void writeFile(const QString &path, const QByteArray &text)
{
    // QFile does not create missing folders, so the path down to the ini file is made first.
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(text);
}

} // namespace

TEST(SettingsStore, LivesUnderTheConfigFolderAtTheKeyPath)
{
    XdgFolders folders;
    SettingsStore store(QStringLiteral("QEL\\Quorvane"), QStringLiteral("Quorvane"));
    // Each backslash in the first argument becomes a folder level, and the second argument names
    // the file inside.
    EXPECT_EQ(store.fileName(), folders.config() + QStringLiteral("/QEL/Quorvane/Quorvane.ini"));
}

TEST(SettingsStore, RoundTripsIntegersRectanglesAndStrings)
{
    XdgFolders folders;
    {
        // The writing store ends with this block, after its sync, so the values are read back
        // through a separate object.
        SettingsStore store(QStringLiteral("QEL\\Quorvane"), QStringLiteral("Quorvane"));
        store.writeInt(QStringLiteral("Options"), QStringLiteral("Units"), -7);
        // Negative values and values near the 32-bit limits show that neither sign nor width is
        // lost.
        store.writeRect(QStringLiteral("Options"), QStringLiteral("FrameRect"),
                        {-5, 10, 2000000000, -2000000000});
        store.writeString(QStringLiteral("Recent File List"), QStringLiteral("File1"),
                          QStringLiteral("/tmp/a b.rtf"));
        ASSERT_TRUE(store.sync());
    }
    SettingsStore store(QStringLiteral("QEL\\Quorvane"), QStringLiteral("Quorvane"));
    // The read functions return an optional, so an absent value fails this comparison instead of
    // passing as zero.
    EXPECT_EQ(store.readInt(QStringLiteral("Options"), QStringLiteral("Units")), -7);
    EXPECT_EQ(store.readRect(QStringLiteral("Options"), QStringLiteral("FrameRect")),
              (RectL{-5, 10, 2000000000, -2000000000}));
    EXPECT_EQ(store.readString(QStringLiteral("Recent File List"), QStringLiteral("File1")),
              QStringLiteral("/tmp/a b.rtf"));
}

TEST(SettingsStore, RectangleIsSixteenLittleEndianBytes)
{
    XdgFolders folders;
    SettingsStore store(QStringLiteral("QEL\\Quorvane"), QStringLiteral("Quorvane"));
    store.writeRect(QStringLiteral("Options"), QStringLiteral("PageMargin"), {1800, 1440, -1, 0});
    const QByteArray bytes = store.settings().value(QStringLiteral("Options/PageMargin")).toByteArray();
    // The four numbers follow in the order given, low byte first: 1800 is hex 0708 and gives 08 07
    // 00 00, 1440 is 05a0 and gives a0 05 00 00, and -1 gives four ff bytes.
    EXPECT_EQ(bytes, QByteArray::fromHex("08070000a0050000ffffffff00000000"));
}

struct WrongValue {
    const char *name;
    // May hold two lines: V is read as an integer and R as a rectangle, so one row tests both
    // readers.
    QByteArray iniLine; // under [Options]
};

class SettingsStoreWrongType : public testing::TestWithParam<WrongValue> {};

TEST_P(SettingsStoreWrongType, ReadsAsAbsent)
{
    XdgFolders folders;
    // The file must be there before the store is built, as if an earlier run or a user had written
    // it.
    writeFile(folders.config() + QStringLiteral("/QEL/Quorvane/Quorvane.ini"),
              "[Options]\n" + GetParam().iniLine + "\n");
    SettingsStore store(QStringLiteral("QEL\\Quorvane"), QStringLiteral("Quorvane"));
    EXPECT_FALSE(store.readInt(QStringLiteral("Options"), QStringLiteral("V")).has_value());
    EXPECT_FALSE(store.readRect(QStringLiteral("Options"), QStringLiteral("R")).has_value());
}

// A rectangle needs exactly sixteen bytes, so the rows try fifteen and seventeen. Text after the
// closing bracket makes QSettings read a plain string instead of bytes. 4294967296 is 2 to the
// power 32 and does not fit a 32-bit integer, and "1, 2" reaches the store as a list of strings.
INSTANTIATE_TEST_SUITE_P(
    Values, SettingsStoreWrongType,
    testing::Values(WrongValue{"int_text", "V=one\nR=@ByteArray(0123456789abcdef)x"},
                    WrongValue{"int_bytes", "V=@ByteArray(1)\nR=1"},
                    WrongValue{"int_too_wide", "V=4294967296\nR=@ByteArray(0123456789abcde)"},
                    WrongValue{"int_fraction", "V=1.5\nR=@ByteArray(0123456789abcdefg)"},
                    WrongValue{"int_list", "V=1, 2\nR=a, b"},
                    WrongValue{"absent", "Other=1"}),
    [](const testing::TestParamInfo<WrongValue> &info) { return std::string(info.param.name); });
