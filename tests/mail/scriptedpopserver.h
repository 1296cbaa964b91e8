// A loopback server that answers POP commands from a script, for the misbehaviour and the
// POP2 sessions a real server does not produce.
#pragma once

#include <QByteArray>
#include <QList>
#include <QPointer>
#include <QTcpServer>
#include <QTcpSocket>

namespace quorvane::test {

// Sends `greeting` to the one client it accepts, then answers each command line with the next
// step's reply. A step may end the connection after its reply or stall (answer nothing more).
// Runs on the event loop of the test's thread, which the client keeps running while it waits.
class ScriptedPopServer : public QObject {
    Q_OBJECT

public:
    enum class Then { Continue, Close, Stall };
    struct Step {
        QByteArray reply;
        Then then = Then::Continue;
    };

    ScriptedPopServer(QByteArray greeting, QList<Step> steps)
        : m_greeting(std::move(greeting)), m_steps(std::move(steps))
    {
        m_server.listen(QHostAddress::LocalHost, 0);
        connect(&m_server, &QTcpServer::newConnection, this, [this] {
            m_client = m_server.nextPendingConnection();
            connect(m_client, &QTcpSocket::readyRead, this, &ScriptedPopServer::onReadyRead);
            send(m_greeting, Then::Continue);
        });
    }

    QString address() const { return QStringLiteral("127.0.0.1:%1").arg(m_server.serverPort()); }
    // The command lines received, without their line endings.
    const QList<QByteArray> &received() const { return m_received; }

private:
    void onReadyRead()
    {
        m_pending += m_client->readAll();
        for (qsizetype end; !m_stalled && (end = m_pending.indexOf('\n')) >= 0;) {
            m_received << m_pending.left(end).trimmed();
            m_pending.remove(0, end + 1);
            if (m_steps.isEmpty()) {
                send("-ERR the script has ended\r\n", Then::Continue);
                continue;
            }
            const Step step = m_steps.takeFirst();
            send(step.reply, step.then);
        }
    }
    void send(const QByteArray &bytes, Then then)
    {
        if (!m_client)
            return;
        m_client->write(bytes);
        if (then == Then::Close)
            m_client->disconnectFromHost();
        m_stalled = then == Then::Stall;
    }

    QTcpServer m_server;
    QPointer<QTcpSocket> m_client;
    QByteArray m_greeting;
    QList<Step> m_steps;
    QByteArray m_pending;
    QList<QByteArray> m_received;
    bool m_stalled = false;
};

} // namespace quorvane::test
