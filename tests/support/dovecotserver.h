// A real POP server for the mail tests and benchmarks: dovecot of the system, started as an
// ordinary user on loopback with its own configuration, users, Maildirs and certificate.
#pragma once

#include <QByteArray>
#include <QProcess>
#include <QRegularExpression>
#include <QString>
#include <QStringList>

#include <functional>

namespace quorvane::test {

// Everything lives in a fresh folder under the system's temporary folder (so that the server's
// user can reach it wherever the clone is), owned by that user: the tests' own user, or
// "nobody" when they run as root. Plain POP3 (with STLS) and POP3S listen on free ports of
// 127.0.0.1. The server is stopped by its process id when the object goes.
class DovecotServer {
public:
    DovecotServer();
    ~DovecotServer();
    DovecotServer(const DovecotServer &) = delete;
    DovecotServer &operator=(const DovecotServer &) = delete;

    // Why no server can be started here (no dovecot, no openssl), or empty.
    static QString unavailableReason();

    // Users and their messages are added before start().
    void addUser(const QString &name, const QString &password);
    // Puts `message` into the Maildir of `user` as a new message; messages are listed in the
    // order they were delivered. Returns the file's name.
    QString deliver(const QString &user, const QByteArray &message);
    // The names of the messages still in the Maildir of `user`.
    QStringList messages(const QString &user) const;

    // Starts the server and waits until it accepts connections; false with errorString().
    bool start();
    QString errorString() const { return m_error; }

    quint16 plainPort() const { return m_plainPort; }
    quint16 tlsPort() const { return m_tlsPort; }
    // "127.0.0.1:port" of the plain listener.
    QString plainAddress() const;
    // The throw-away certificate the server presents, to trust as a CA file.
    QString certificateFile() const;

    QString log() const;
    // Waits until the log has at least `count` lines matching `pattern` (the server writes its
    // log asynchronously); returns those lines, fewer when it gave up after 20 s.
    QStringList waitForLog(const QRegularExpression &pattern, int count = 1) const;

private:
    QString path(const QString &name) const;
    bool writeConfiguration();
    bool makeCertificate();
    bool giveToServerUser(const QString &file) const;
    // Runs the event loop until `done` holds or 20 s have passed.
    static bool waitUntil(const std::function<bool()> &done);

    QString m_folder;
    QString m_error;
    QByteArray m_passwd;
    QString m_userName;
    QString m_groupName;
    unsigned m_uid = 0;
    unsigned m_gid = 0;
    int m_delivered = 0;
    quint16 m_plainPort = 0;
    quint16 m_tlsPort = 0;
    QProcess m_process;
};

} // namespace quorvane::test
