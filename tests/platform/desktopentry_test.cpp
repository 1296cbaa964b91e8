// The desktop entry, its Exec quoting, and MIME associations that never replace a user's default.
#include "platform/desktopentry.h"
#include "platform/mimeappslist.h"

#include <QFile>
#include <QSettings>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using quorvane::DesktopEntry;

namespace {

// Checks that installing a desktop entry writes a launcher with quoted commands and adds the
// program to the user's associations, and that removing it gives the old associations file back.
// The quoting table goes through quoteExecArgument alone. The install tests pass the fixed entry()
// to installDesktopEntry with paths inside a temporary folder, then compare the raw bytes on disk
// or load them with MimeAppsList, since the order of lines and the user's own lines count as much
// as the values. The last test works on a MimeAppsList in memory.
QByteArray readAll(const QString &path)
{
    QFile file(path);
    // The marker keeps a file that cannot be opened apart from an empty one and shows up readably
    // in a failed comparison.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

// Returns void because ASSERT_TRUE leaves by a plain return. The file is closed when the function
// ends, so the bytes are on disk before the code under test reads them.
void writeAll(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

DesktopEntry entry()
{
    return {QStringLiteral("quorvane.desktop"), QStringLiteral("Quorvane"),
            QStringLiteral("Quorvane Document"), QStringLiteral("/opt/my apps/quorvane"),
            QStringLiteral("quorvane"),
            {QStringLiteral("application/rtf"), QStringLiteral("application/x-mswrite"),
             QStringLiteral("application/msword")}};
}

} // namespace

struct QuoteCase {
    const char *name;
    const char *argument;
    // Two layers of escaping meet here: Exec quoting puts a backslash before a special character,
    // and the string escaping of the file doubles that backslash. So $ is stored as two
    // backslashes and $.
    const char *quoted; // as it appears in the file
};

class ExecQuoting : public testing::TestWithParam<QuoteCase> {};

TEST_P(ExecQuoting, KeepsArgumentLiteral)
{
    EXPECT_EQ(quorvane::quoteExecArgument(QString::fromUtf8(GetParam().argument)),
              QString::fromUtf8(GetParam().quoted));
}

// One backslash becomes four, as quoting makes two of it and the file's escaping doubles each. A
// percent sign is doubled without a backslash, because %f alone would be a field code. The newline
// is dropped, so the rest of a path cannot begin an Exec line of its own.
INSTANTIATE_TEST_SUITE_P(
    Paths, ExecQuoting,
    testing::Values(QuoteCase{"plain", "/usr/bin/q", "\"/usr/bin/q\""},
                    QuoteCase{"blank", "/a b/q", "\"/a b/q\""},
                    QuoteCase{"dollar", "/a$HOME/q", "\"/a\\\\$HOME/q\""},
                    QuoteCase{"quote", "/a\"b", "\"/a\\\\\"b\""},
                    QuoteCase{"backtick", "/a`id`", "\"/a\\\\`id\\\\`\""},
                    QuoteCase{"backslash", "/a\\b", "\"/a\\\\\\\\b\""},
                    QuoteCase{"percent", "/a%f", "\"/a%%f\""},
                    QuoteCase{"newline", "/a\nExec=x", "\"/aExec=x\""}),
    [](const testing::TestParamInfo<QuoteCase> &info) { return std::string(info.param.name); });

TEST(DesktopEntry, WritesOpenPrintAndPrintToWithTheTypes)
{
    QTemporaryDir dir;
    const QString apps = dir.path() + QStringLiteral("/data/applications");
    const QString mimeapps = dir.path() + QStringLiteral("/config/mimeapps.list");
    ASSERT_TRUE(quorvane::installDesktopEntry(entry(), apps, mimeapps));

    QSettings desktop(apps + QStringLiteral("/quorvane.desktop"), QSettings::IniFormat);
    EXPECT_EQ(desktop.value(QStringLiteral("Desktop Entry/Type")).toString(), "Application");
    EXPECT_EQ(desktop.value(QStringLiteral("Desktop Entry/Name")).toString(), "Quorvane");
    const QByteArray text = readAll(apps + QStringLiteral("/quorvane.desktop"));
    EXPECT_TRUE(text.contains("\nExec=\"/opt/my apps/quorvane\" %f\n"));
    EXPECT_TRUE(text.contains("\nActions=Print;PrintTo;\n"));
    EXPECT_TRUE(text.contains("\nIcon=quorvane\n"));
    EXPECT_TRUE(text.contains("[Desktop Action Print]\nName=Print\nExec=\"/opt/my apps/quorvane\" /p %f\n"));
    EXPECT_TRUE(text.contains("[Desktop Action PrintTo]\nName=Print To\nExec=\"/opt/my apps/quorvane\" /pt %f\n"));
    EXPECT_TRUE(text.contains("\nMimeType=application/rtf;application/x-mswrite;application/msword;\n"));
}

TEST(DesktopEntry, KeepsTheUsersDefaultsAndOtherLines)
{
    QTemporaryDir dir;
    const QString apps = dir.path() + QStringLiteral("/applications");
    const QString mimeapps = dir.path() + QStringLiteral("/mimeapps.list");
    // The sample covers each merge rule: msword has a default already, rtf has an added
    // association but no default, x-mswrite has neither, and text/html is not among our types.
    const QByteArray before = "# my associations\n"
                              "[Default Applications]\n"
                              "application/msword=writer.desktop;\n"
                              "text/html=browser.desktop;\n"
                              "\n"
                              "[Added Associations]\n"
                              "application/rtf=writer.desktop;\n";
    writeAll(mimeapps, before);
    ASSERT_TRUE(quorvane::installDesktopEntry(entry(), apps, mimeapps));

    // Missing defaults go after the last entry of their section and before the blank line, while
    // msword keeps writer.desktop alone. Added associations may name several programs, so there
    // our entry is put behind the user's, and rtf reads writer first, then quorvane.
    EXPECT_EQ(readAll(mimeapps), "# my associations\n"
                                 "[Default Applications]\n"
                                 "application/msword=writer.desktop;\n"
                                 "text/html=browser.desktop;\n"
                                 "application/rtf=quorvane.desktop;\n"
                                 "application/x-mswrite=quorvane.desktop;\n"
                                 "\n"
                                 "[Added Associations]\n"
                                 "application/rtf=writer.desktop;quorvane.desktop;\n"
                                 "application/x-mswrite=quorvane.desktop;\n"
                                 "application/msword=quorvane.desktop;\n");

    // Registering again changes nothing; removing gives back the user's file.
    ASSERT_TRUE(quorvane::installDesktopEntry(entry(), apps, mimeapps));
    // Removal has to drop the lines that named us alone, but take just our name out of the rtf
    // line that writer.desktop shares. The result must equal the first text byte for byte, comment
    // and blank line included.
    ASSERT_TRUE(quorvane::removeDesktopEntry(QStringLiteral("quorvane.desktop"), apps, mimeapps));
    EXPECT_EQ(readAll(mimeapps), before);
    EXPECT_FALSE(QFile::exists(apps + QStringLiteral("/quorvane.desktop")));
}

TEST(DesktopEntry, FreshMimeAppsGetsBothSections)
{
    QTemporaryDir dir;
    // There is no cfg folder and no earlier list, so both sections have to be made from nothing.
    const QString mimeapps = dir.path() + QStringLiteral("/cfg/mimeapps.list");
    ASSERT_TRUE(quorvane::installDesktopEntry(entry(), dir.path() + QStringLiteral("/apps"), mimeapps));
    quorvane::MimeAppsList list(mimeapps);
    ASSERT_TRUE(list.load());
    for (const char *type : {"application/rtf", "application/x-mswrite", "application/msword"}) {
        // Comparing with a list of one item also catches a name that was entered twice.
        EXPECT_EQ(list.entries(QStringLiteral("Default Applications"), QLatin1String(type)),
                  QStringList{QStringLiteral("quorvane.desktop")}) << type;
        EXPECT_EQ(list.entries(QStringLiteral("Added Associations"), QLatin1String(type)),
                  QStringList{QStringLiteral("quorvane.desktop")}) << type;
    }
}

// A section header indented by white space still ends the section before it: the user's
// default stays as it was and our association lands in the indented section.
TEST(DesktopEntry, IndentedSectionHeaderEndsThePreviousSection)
{
    quorvane::MimeAppsList list{QString{}};
    // The text is parsed directly, so this test needs no file.
    list.parse("[Default Applications]\n"
               "text/html=browser.desktop;\n"
               " \t[Added Associations]\n"
               "application/rtf=writer.desktop;\n");
    const QString defaults = QStringLiteral("Default Applications");
    const QString added = QStringLiteral("Added Associations");
    const QString rtf = QStringLiteral("application/rtf");
    // If the indented header were taken for an ordinary line, the rtf line would still belong to
    // the defaults and this would return writer.desktop.
    EXPECT_TRUE(list.entries(defaults, rtf).isEmpty());

    list.associate(rtf, QStringLiteral("quorvane.desktop"));
    EXPECT_EQ(list.entries(added, rtf),
              (QStringList{QStringLiteral("writer.desktop"), QStringLiteral("quorvane.desktop")}));
    // The rtf type had no default in the parsed text, so associate fills that in too, besides
    // adding to the list of associations.
    EXPECT_EQ(list.entries(defaults, rtf), QStringList{QStringLiteral("quorvane.desktop")});
    EXPECT_EQ(list.entries(defaults, QStringLiteral("text/html")),
              QStringList{QStringLiteral("browser.desktop")});
}
