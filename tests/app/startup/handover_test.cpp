// Two real quorvane processes on a private session bus: the hand-over of a file already shown.
#include "tests/support/xdgfolders.h"

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusServiceWatcher>
#include <QEventLoop>
#include <QFile>
#include <QProcess>
#include <QTimer>

#include <gtest/gtest.h>

namespace {

const QString kProgram = QStringLiteral(QUORVANE_PROGRAM);

// A quorvane process with the test's private folders; killed at the end of the test.
class Instance {
public:
    explicit Instance(const QStringList &args)
    {
        m_process.setProgram(kProgram);
        m_process.setArguments(args);
        m_process.start();
    }
    ~Instance()
    {
        m_process.kill();
        m_process.waitForFinished();
    }
    // Waits until the process answers on the bus; false when it ended or never appeared.
    bool waitUntilListening()
    {
        const QString name =
            QStringLiteral("org.qel.Quorvane.p%1").arg(m_process.processId());
        QDBusConnection bus = QDBusConnection::sessionBus();
        QDBusServiceWatcher watcher(name, bus, QDBusServiceWatcher::WatchForRegistration);
        QEventLoop loop;
        QObject::connect(&watcher, &QDBusServiceWatcher::serviceRegistered, &loop, &QEventLoop::quit);
        QObject::connect(&m_process, &QProcess::finished, &loop, &QEventLoop::quit);
        QTimer::singleShot(20000, &loop, &QEventLoop::quit); // a guard against hanging, not a measure
        if (!bus.interface()->isServiceRegistered(name))
            loop.exec();
        return bus.interface()->isServiceRegistered(name);
    }
    // Waits for the process to end by itself; its exit code, or -1 when it is still running.
    int waitForExit()
    {
        if (!m_process.waitForFinished(20000))
            return -1;
        return m_process.exitStatus() == QProcess::NormalExit ? m_process.exitCode() : -2;
    }
    bool running() const { return m_process.state() != QProcess::NotRunning; }

private:
    QProcess m_process;
};

class Handover : public testing::Test {
protected:
    void SetUp() override
    {
        if (!QDBusConnection::sessionBus().isConnected())
            GTEST_SKIP() << "no D-Bus session bus";
        m_shown = m_folders.root() + QStringLiteral("/shown.rtf");
        m_other = m_folders.root() + QStringLiteral("/other.rtf");
        for (const QString &path : {m_shown, m_other}) {
            QFile file(path);
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
            file.write("{\\rtf1 x}");
        }
    }
    XdgFolders m_folders;
    QString m_shown;
    QString m_other;
};

} // namespace

TEST_F(Handover, SecondStartWithTheShownFileEndsWithoutAWindow)
{
    Instance first({m_shown});
    ASSERT_TRUE(first.waitUntilListening());
    Instance second({m_shown});
    EXPECT_EQ(second.waitForExit(), 0);
    EXPECT_TRUE(first.running());
}

TEST_F(Handover, AnotherFileOrNoneOpensASecondWindow)
{
    Instance first({m_shown});
    ASSERT_TRUE(first.waitUntilListening());
    Instance other({m_other});
    EXPECT_TRUE(other.waitUntilListening());
    Instance none({});
    EXPECT_TRUE(none.waitUntilListening());
    EXPECT_TRUE(first.running());
}
