// Installing the carried fonts: copied once, never overwritten, every present target registered.
#include "platform/fontinstaller.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// Checks installFonts, which copies the files named in kFontFiles from a program folder to a user
// folder and returns the paths of the targets then present. One test pins down the shape of the
// table; the others fill the folders from its rows, run the install and compare the returned list
// and the file contents. The FontInstaller fixture puts both folders under one temporary folder
// and creates just the source, so a test can see whether the install made the target.
void writeAll(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

QByteArray readAll(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

class FontInstaller : public testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(QDir().mkpath(source()));
    }
    QString source() const { return m_dir.path() + QStringLiteral("/prog/fonts"); }
    QString target() const { return m_dir.path() + QStringLiteral("/data/fonts"); }
    QTemporaryDir m_dir;
};

} // namespace

TEST(FontTable, SeventeenRowsInTheirKindsAndOrder)
{
    const auto &rows = quorvane::kFontFiles;
    // This has to be an assertion that stops the test, because the loop below indexes all
    // seventeen rows.
    ASSERT_EQ(std::size(rows), 17u);
    for (int i = 0; i < 17; ++i) {
        const QString source = QLatin1String(rows[i].source);
        const QString target = QLatin1String(rows[i].target);
        SCOPED_TRACE(i);
        if (i < 2) {
            EXPECT_TRUE(source.endsWith(QLatin1String(".fon")));
            EXPECT_EQ(source, target);
        } else if (i < 14) {
            EXPECT_TRUE(source.endsWith(QLatin1String(".ttf")));
            EXPECT_EQ(source, target);
            // Pairs: a regular face, then the same name ending in "h".
            if (i % 2 == 1) {
                // Pairs start at even rows, so row 3 must be the name in row 2 with "h" put before
                // ".ttf".
                EXPECT_EQ(source, QString(QLatin1String(rows[i - 1].source)).replace(
                                      QLatin1String(".ttf"), QLatin1String("h.ttf")));
            }
        } else {
            EXPECT_TRUE(source.endsWith(QLatin1String(".dat")));
            // The .dat rows are the ones whose two names differ: the copy takes the extension
            // .ttf.
            EXPECT_EQ(target, QString(source).replace(QLatin1String(".dat"), QLatin1String(".ttf")));
        }
    }
}

TEST_F(FontInstaller, NoCarriedFilesDoesNothing)
{
    EXPECT_TRUE(quorvane::installFonts(source(), target()).isEmpty());
    // With nothing to copy, not even an empty target folder may be left behind.
    EXPECT_FALSE(QDir(target()).exists());
}

TEST_F(FontInstaller, CopiesMissingTargetsAndNeverOverwrites)
{
    // Row 0 is present on both sides and must stay as installed, row 2 is a plain copy, and row 16
    // is copied under another name.
    const QString first = QLatin1String(quorvane::kFontFiles[0].source);
    const QString regular = QLatin1String(quorvane::kFontFiles[2].source);
    const QString dat = QLatin1String(quorvane::kFontFiles[16].source);
    const QString datTarget = QLatin1String(quorvane::kFontFiles[16].target);
    writeAll(source() + u'/' + first, "carried fon, newer");
    writeAll(source() + u'/' + regular, "carried ttf");
    writeAll(source() + u'/' + dat, "carried dat");
    ASSERT_TRUE(QDir().mkpath(target()));
    writeAll(target() + u'/' + first, "installed before");
    // A target that exists without a carried file is still registered.
    const QString orphan = QLatin1String(quorvane::kFontFiles[5].target);
    writeAll(target() + u'/' + orphan, "from an earlier install");

    const QStringList installed = quorvane::installFonts(source(), target());

    // The result follows the table, rows 0, 2, 5 and 16, whether a file was copied now or was
    // there before.
    EXPECT_EQ(installed, (QStringList{target() + u'/' + first, target() + u'/' + regular,
                                      target() + u'/' + orphan, target() + u'/' + datTarget}));
    EXPECT_EQ(readAll(target() + u'/' + first), "installed before");
    EXPECT_EQ(readAll(target() + u'/' + regular), "carried ttf");
    EXPECT_EQ(readAll(target() + u'/' + datTarget), "carried dat");
    // The carried name must not turn up beside the renamed copy.
    EXPECT_FALSE(QFile::exists(target() + u'/' + dat));

    // A second start finds everything in place and copies nothing again.
    writeAll(source() + u'/' + regular, "carried ttf, changed");
    // The list is the same although nothing was copied, so a caller gets every present font on
    // each start.
    EXPECT_EQ(quorvane::installFonts(source(), target()), installed);
    EXPECT_EQ(readAll(target() + u'/' + regular), "carried ttf");
}
