// Runs the real qelregsvr in the test's environment, so that it registers into the test's
// XDG_DATA_HOME. The test program names the tool with QUORVANE_QELREGSVR.
#pragma once

#include <QProcess>
#include <QString>
#include <QStringList>

#include <gtest/gtest.h>

namespace quorvane::test {

struct ToolRun {
    int exitCode = -1;
    QString output; // standard error
};

inline ToolRun runQelregsvr(const QStringList &arguments)
{
    QProcess tool;
    tool.start(QStringLiteral(QUORVANE_QELREGSVR), arguments);
    // A guard against a hanging tool, not a measure.
    if (!tool.waitForFinished(60000) || tool.exitStatus() != QProcess::NormalExit)
        return {};
    return {tool.exitCode(), QString::fromLocal8Bit(tool.readAllStandardError())};
}

// Registers `server` silently; fails the test when the tool does not succeed.
inline void registerServer(const QString &server, bool unregister = false)
{
    QStringList arguments{QStringLiteral("/s")};
    if (unregister)
        arguments << QStringLiteral("/u");
    const ToolRun run = runQelregsvr(arguments << server);
    EXPECT_EQ(run.exitCode, 0) << run.output.toStdString();
}

} // namespace quorvane::test
