// The single-instance protocol between real processes on a private D-Bus session bus.
#include "platform/singleinstance.h"

#include <QDBusConnection>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>

namespace {

// Runs a peer program as separate processes and checks which of them reports that it shows a file
// and is then activated. Peer starts one in serve or hang mode and reads its output by lines;
// query() starts another and returns its exit code, 0 for found and 1 for not found. A test waits
// for ready() before it asks, since the peer prints that line once it is listening. Without a
// session bus the fixture skips the test.
const QString kPeer = QStringLiteral(QUORVANE_PEER);

// A peer process that serves or blocks; closing its input ends it.
class Peer {
public:
    Peer(const char *mode, const QString &path)
    {
        m_process.setProgram(kPeer);
        m_process.setArguments({QLatin1String(mode), path});
        m_process.start();
    }
    ~Peer()
    {
        m_process.closeWriteChannel();
        // A peer that has not ended within five seconds is killed, so it does not run on into
        // later tests.
        if (!m_process.waitForFinished(5000))
            m_process.kill();
    }
    // Takes the first line of output, so call it once, before waiting for "activated".
    bool ready() { return readLine() == "ready"; }
    QByteArray readLine()
    {
        // Output can arrive in pieces, so this waits until a whole line is there. After five
        // silent seconds, or when the peer has ended, it returns an empty value, which matches no
        // expected line.
        while (!m_process.canReadLine()) {
            if (!m_process.waitForReadyRead(5000))
                return {};
        }
        return m_process.readLine().trimmed();
    }
    QByteArray pendingOutput() { return m_process.readAllStandardOutput(); }

private:
    QProcess m_process;
};

int query(const QString &path)
{
    // Blocks until the peer exits. A program that cannot start or crashes gives a negative number,
    // so it is not mistaken for either answer.
    return QProcess::execute(kPeer, {QStringLiteral("query"), path});
}

class SingleInstance : public testing::Test {
protected:
    void SetUp() override
    {
        if (!QDBusConnection::sessionBus().isConnected())
            GTEST_SKIP() << "no D-Bus session bus";
        m_shown = m_dir.path() + QStringLiteral("/shown.rtf");
        m_other = m_dir.path() + QStringLiteral("/other.rtf");
        // The files must really exist: the peer compares canonical paths, and Qt returns an empty
        // one for a missing file.
        for (const QString &path : {m_shown, m_other}) {
            QFile file(path);
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        }
    }
    QTemporaryDir m_dir;
    QString m_shown;
    QString m_other;
};

} // namespace

TEST_F(SingleInstance, HandsTheShownFileToTheFirstProcess)
{
    Peer first("serve", m_shown);
    ASSERT_TRUE(first.ready());
    EXPECT_EQ(query(m_shown), 0);
    EXPECT_EQ(first.readLine(), "activated");
    // The same file named through another spelling of its path.
    EXPECT_EQ(query(m_dir.path() + QStringLiteral("/./sub/../shown.rtf")), 0);
    EXPECT_EQ(first.readLine(), "activated");
}

TEST_F(SingleInstance, AnotherFileOrNoneIsNotHandedOver)
{
    Peer first("serve", m_shown);
    ASSERT_TRUE(first.ready());
    EXPECT_EQ(query(m_other), 1);
    EXPECT_EQ(query(QString()), 1);
    // Case counts in a path, so this names a different file.
    EXPECT_EQ(query(m_dir.path() + QStringLiteral("/SHOWN.rtf")), 1);
    EXPECT_TRUE(first.pendingOutput().isEmpty());
}

TEST_F(SingleInstance, NoOtherInstanceMeansNoHandOver)
{
    EXPECT_EQ(query(m_shown), 1);
}

TEST_F(SingleInstance, AnInstanceThatDoesNotAnswerCountsAsNotShowing)
{
    Peer hung("hang", m_shown);
    ASSERT_TRUE(hung.ready());
    // The hung peer holds its bus name but runs no event loop, so this call can come back only by
    // giving up the wait.
    EXPECT_FALSE(quorvane::SingleInstance::findInstanceShowing(m_shown));

    // An answering instance is still found past the silent one.
    Peer first("serve", m_shown);
    ASSERT_TRUE(first.ready());
    EXPECT_TRUE(quorvane::SingleInstance::findInstanceShowing(m_shown));
    EXPECT_EQ(first.readLine(), "activated");
}
