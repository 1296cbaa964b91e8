// The whole program on a fresh machine: its first start registers the plug-in server and the
// frame it shows already holds the tools.
#include "tests/support/xdgfolders.h"

#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>

#include <gtest/gtest.h>

namespace {

TEST(FirstStart, TheFrameFindsTheToolsTheStartRegistered)
{
    XdgFolders folders;
    QProcess program;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // The start-up probe ends the run once the main window is painted.
    environment.insert(QStringLiteral("QUORVANE_STARTUP_PROBE"), QStringLiteral("1"));
    program.setProcessEnvironment(environment);
    program.start(QStringLiteral(QUORVANE_PROGRAM), QStringList());
    ASSERT_TRUE(program.waitForFinished(60000)) << "a guard against a hanging run, not a measure";
    EXPECT_EQ(program.exitCode(), 0) << program.readAllStandardError().toStdString();

    QFile classes(folders.data() + QStringLiteral("/Quorvane/classes.ini"));
    ASSERT_TRUE(classes.open(QIODevice::ReadOnly));
    EXPECT_TRUE(classes.readAll().contains("Addlets.AutoCorrect.1"));
    // AutoReplace was made with the frame and wrote its (empty) list when the frame went away.
    QFile list(folders.data() + QStringLiteral("/quorvane.acf"));
    ASSERT_TRUE(list.open(QIODevice::ReadOnly)) << "the first frame had no AutoReplace";
    EXPECT_EQ(list.readAll(), QByteArray(4, '\0'));
}

} // namespace
