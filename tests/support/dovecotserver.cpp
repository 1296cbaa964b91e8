// Starting, watching and stopping the tests' own dovecot.
#include "tests/support/dovecotserver.h"

#include <QDir>
#include <QDateTime>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QStandardPaths>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>

#include <grp.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>

namespace quorvane::test {

namespace {

// Runs a private dovecot in a temporary folder. The constructor chooses the user, folder and
// ports; addUser and deliver fill in accounts and mail; start makes the certificate and
// configuration, hands the files to the server's user, launches the process and waits for its
// port; the destructor stops it and removes the folder. Failures in the constructor or in deliver
// are kept in m_error, and start refuses to go on once that is set.
constexpr int kWaitMs = 20000;

QString findProgram(const QString &name)
{
    const QString found = QStandardPaths::findExecutable(name);
    return found.isEmpty()
        ? QStandardPaths::findExecutable(name, {QStringLiteral("/usr/sbin"), QStringLiteral("/usr/local/sbin"),
                                                QStringLiteral("/sbin")})
        : found;
}

// Port 0 makes the system pick a free port. The probe closes on return, which leaves the number
// for dovecot to bind.
quint16 freePort()
{
    QTcpServer probe;
    probe.listen(QHostAddress::LocalHost, 0);
    return probe.serverPort();
}

} // namespace

DovecotServer::DovecotServer()
{
    // As root the server runs as "nobody"; otherwise as the tests' own user.
    const passwd *user = ::geteuid() == 0 ? ::getpwnam("nobody") : ::getpwuid(::geteuid());
    if (user) {
        m_userName = QString::fromLocal8Bit(user->pw_name);
        m_uid = user->pw_uid;
        m_gid = user->pw_gid;
        const group *primary = ::getgrgid(user->pw_gid);
        m_groupName = primary ? QString::fromLocal8Bit(primary->gr_name) : QString::number(m_gid);
    }
    QByteArray folder = QFile::encodeName(QDir::tempPath() + QStringLiteral("/quorvane-pop-XXXXXX"));
    if (::mkdtemp(folder.data()))
        m_folder = QFile::decodeName(folder);
    if (m_folder.isEmpty() || !user) {
        m_error = QStringLiteral("no folder or user for the server");
        return;
    }
    QDir(m_folder).mkpath(QStringLiteral("run"));
    QDir(m_folder).mkpath(QStringLiteral("state"));
    QDir(m_folder).mkpath(QStringLiteral("mail"));
    m_plainPort = freePort();
    m_tlsPort = freePort();
    // The first probe is closed by now, so the system may offer its port again.
    while (m_tlsPort == m_plainPort)
        m_tlsPort = freePort();
}

DovecotServer::~DovecotServer()
{
    if (m_process.state() != QProcess::NotRunning) {
        m_process.terminate();
        if (!m_process.waitForFinished(kWaitMs)) {
            m_process.kill();
            m_process.waitForFinished(kWaitMs);
        }
    }
    // An empty path would make QDir mean the current folder, and its contents would be deleted.
    if (!m_folder.isEmpty())
        QDir(m_folder).removeRecursively();
}

QString DovecotServer::unavailableReason()
{
    if (findProgram(QStringLiteral("dovecot")).isEmpty())
        return QStringLiteral("dovecot is not installed (scripts/setup.sh installs it)");
    if (!QFile::exists(QStringLiteral("/usr/lib/dovecot/pop3")))
        return QStringLiteral("dovecot's POP3 server is not installed (dovecot-pop3d)");
    if (findProgram(QStringLiteral("openssl")).isEmpty())
        return QStringLiteral("openssl is not installed");
    return {};
}

QString DovecotServer::path(const QString &name) const
{
    return m_folder + QLatin1Char('/') + name;
}

QString DovecotServer::plainAddress() const
{
    return QStringLiteral("127.0.0.1:%1").arg(m_plainPort);
}

QString DovecotServer::certificateFile() const
{
    return path(QStringLiteral("cert.pem"));
}

// Without root the files already belong to the server's user, so nothing is changed and the answer
// is true.
bool DovecotServer::giveToServerUser(const QString &file) const
{
    return ::geteuid() != 0 || ::chown(QFile::encodeName(file).constData(), m_uid, m_gid) == 0;
}

// Adds a line such as "ann:{PLAIN}secret" in memory; it reaches the disk in writeConfiguration, so
// users must be added before start. A Maildir needs all three folders.
void DovecotServer::addUser(const QString &name, const QString &password)
{
    m_passwd += name.toUtf8() + ":{PLAIN}" + password.toUtf8() + "\n";
    for (const char *sub : {"cur", "new", "tmp"})
        QDir(m_folder).mkpath(QStringLiteral("mail/%1/Maildir/%2").arg(name, QLatin1String(sub)));
}

// The first message is named 1700000000.M0.quorvane and dated 1700000001, the second
// 1700000001.M1.quorvane and dated 1700000002. addUser must have made the Maildir, as opening a
// file does not create folders; a failed write sets m_error and so blocks start.
QString DovecotServer::deliver(const QString &user, const QByteArray &message)
{
    // Maildir names begin with the delivery time; a counter keeps the order of delivery.
    const QString name = QStringLiteral("%1.M%2.quorvane").arg(1700000000 + m_delivered).arg(m_delivered);
    ++m_delivered;
    QFile file(path(QStringLiteral("mail/%1/Maildir/new/%2").arg(user, name)));
    if (!file.open(QIODevice::WriteOnly) || file.write(message) != message.size())
        m_error = QStringLiteral("cannot write %1").arg(file.fileName());
    file.close();
    // dovecot orders new mail by the file's time.
    const QDateTime time = QDateTime::fromSecsSinceEpoch(1700000000 + m_delivered);
    // setFileTime needs an open file, and ReadWrite opens it without emptying it, which WriteOnly
    // would do. The earlier close flushed the message, so no later write moves the time.
    file.open(QIODevice::ReadWrite);
    file.setFileTime(time, QFileDevice::FileModificationTime);
    file.close();
    return name;
}

QStringList DovecotServer::messages(const QString &user) const
{
    QStringList names;
    // Mail moves from new to cur once the server has seen it, so both are listed.
    for (const char *sub : {"new", "cur"})
        names += QDir(path(QStringLiteral("mail/%1/Maildir/%2").arg(user, QLatin1String(sub))))
                     .entryList(QDir::Files);
    return names;
}

bool DovecotServer::makeCertificate()
{
    QProcess openssl;
    openssl.start(findProgram(QStringLiteral("openssl")),
                  {QStringLiteral("req"), QStringLiteral("-x509"), QStringLiteral("-newkey"), QStringLiteral("ec"),
                   QStringLiteral("-pkeyopt"), QStringLiteral("ec_paramgen_curve:prime256v1"),
                   QStringLiteral("-nodes"), QStringLiteral("-days"), QStringLiteral("2"),
                   QStringLiteral("-subj"), QStringLiteral("/CN=127.0.0.1"), QStringLiteral("-addext"),
                   QStringLiteral("subjectAltName=IP:127.0.0.1"), QStringLiteral("-keyout"),
                   path(QStringLiteral("key.pem")), QStringLiteral("-out"), certificateFile()});
    if (!openssl.waitForFinished(kWaitMs) || openssl.exitCode() != 0) {
        m_error = QStringLiteral("openssl could not make a certificate: ") + QString::fromLocal8Bit(openssl.readAllStandardError());
        return false;
    }
    return true;
}

bool DovecotServer::writeConfiguration()
{
    QFile passwd(path(QStringLiteral("passwd")));
    if (!passwd.open(QIODevice::WriteOnly) || passwd.write(m_passwd) != m_passwd.size())
        return false;
    passwd.close();
    // The three-argument arg fills %1 to %3 in one pass, and each later call takes the lowest
    // number left, so uid, gid and the ports must stay in this order. %u is no marker of Qt's and
    // remains for dovecot, which puts the user's name there. The chroot settings are empty because
    // changing the root folder needs privileges the server does not have.
    const QString configuration = QStringLiteral(R"(base_dir = %1/run
state_dir = %1/state
log_path = %1/dovecot.log
default_internal_user = %2
default_internal_group = %3
default_login_user = %2
protocols = pop3
listen = 127.0.0.1
ssl = yes
ssl_cert = <%1/cert.pem
ssl_key = <%1/key.pem
disable_plaintext_auth = no
auth_mechanisms = plain
passdb {
  driver = passwd-file
  args = scheme=PLAIN %1/passwd
}
userdb {
  driver = static
  args = uid=%4 gid=%5 home=%1/mail/%u
}
mail_location = maildir:~/Maildir
service pop3-login {
  chroot =
  inet_listener pop3 {
    port = %6
  }
  inet_listener pop3s {
    port = %7
    ssl = yes
  }
}
service anvil {
  chroot =
}
service imap-login {
  chroot =
}
)")
                                      .arg(m_folder, m_userName, m_groupName)
                                      .arg(m_uid)
                                      .arg(m_gid)
                                      .arg(m_plainPort)
                                      .arg(m_tlsPort);
    QFile config(path(QStringLiteral("dovecot.conf")));
    if (!config.open(QIODevice::WriteOnly) || config.write(configuration.toUtf8()) < 0)
        return false;
    config.close();
    // Creates the log empty, so that it exists when start, as root, changes the owner of each
    // file.
    QFile log(path(QStringLiteral("dovecot.log")));
    return log.open(QIODevice::WriteOnly);
}

bool DovecotServer::start()
{
    if (!m_error.isEmpty())
        return false;
    if (!makeCertificate())
        return false;
    if (!writeConfiguration()) {
        m_error = QStringLiteral("cannot write the configuration in %1").arg(m_folder);
        return false;
    }
    // Everything goes to the server's user, and the folder is only theirs.
    QStringList files{m_folder};
    for (const QString &sub : {QStringLiteral("run"), QStringLiteral("state"), QStringLiteral("mail"),
                               QStringLiteral("passwd"), QStringLiteral("dovecot.conf"),
                               QStringLiteral("dovecot.log"), QStringLiteral("cert.pem"), QStringLiteral("key.pem")})
        files << path(sub);
    QDir mail(path(QStringLiteral("mail")));
    // Changing an owner does not reach into a folder, so everything is listed one by one. A user
    // with one message adds six entries: the home, Maildir, its three folders and the message.
    for (const QString &user : mail.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        const QString home = mail.filePath(user);
        files << home << home + QStringLiteral("/Maildir");
        for (const char *sub : {"cur", "new", "tmp"}) {
            const QString folder = home + QStringLiteral("/Maildir/") + QLatin1String(sub);
            files << folder;
            for (const QString &name : QDir(folder).entryList(QDir::Files))
                files << folder + QLatin1Char('/') + name;
        }
    }
    for (const QString &file : files) {
        if (!giveToServerUser(file)) {
            m_error = QStringLiteral("cannot give %1 to %2").arg(file, m_userName);
            return false;
        }
    }

    const QString dovecot = findProgram(QStringLiteral("dovecot"));
    const QStringList serverArguments{QStringLiteral("-F"), QStringLiteral("-c"), path(QStringLiteral("dovecot.conf"))};
    if (::geteuid() == 0) {
        // setpriv replaces itself with dovecot, so m_process is the server itself and the
        // destructor's terminate reaches it; -F keeps it in the foreground for the same reason.
        // The "--" ends setpriv's own options.
        m_process.start(findProgram(QStringLiteral("setpriv")),
                        QStringList{QStringLiteral("--reuid=%1").arg(m_uid), QStringLiteral("--regid=%1").arg(m_gid),
                                    QStringLiteral("--clear-groups"), QStringLiteral("--"), dovecot}
                            + serverArguments);
    } else {
        m_process.start(dovecot, serverArguments);
    }
    if (!m_process.waitForStarted(kWaitMs)) {
        m_error = QStringLiteral("dovecot did not start: ") + m_process.errorString();
        return false;
    }
    // A server that has already ended also ends the wait, which saves the full 20 seconds; the
    // state is therefore tested again afterwards. A refused connection is tried again on the next
    // turn.
    const bool listening = waitUntil([this] {
        if (m_process.state() == QProcess::NotRunning)
            return true;
        QTcpSocket socket;
        socket.connectToHost(QHostAddress::LocalHost, m_plainPort);
        return socket.waitForConnected(kWaitMs);
    });
    if (!listening || m_process.state() == QProcess::NotRunning) {
        m_error = QStringLiteral("dovecot is not listening: ") + QString::fromLocal8Bit(m_process.readAllStandardError())
            + log();
        return false;
    }
    return true;
}

QString DovecotServer::log() const
{
    QFile file(path(QStringLiteral("dovecot.log")));
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

QStringList DovecotServer::waitForLog(const QRegularExpression &pattern, int count) const
{
    QStringList lines;
    waitUntil([&] {
        // Each round reads the whole log again, so lines found before are dropped or they would
        // count twice.
        lines.clear();
        for (const QString &line : log().split(QLatin1Char('\n'))) {
            if (pattern.match(line).hasMatch())
                lines << line;
        }
        return lines.size() >= count;
    });
    return lines;
}

bool DovecotServer::waitUntil(const std::function<bool()> &done)
{
    // The condition is looked at again whenever the event loop has run a little: the server
    // gives no other sign of having written its log or opened its port.
    QElapsedTimer clock;
    clock.start();
    QEventLoop loop;
    QTimer again;
    QObject::connect(&again, &QTimer::timeout, &loop, &QEventLoop::quit);
    again.start(20);
    // The condition is tested before the clock, so one that already holds returns at once. The
    // timer ends exec about every 20 ms; without it the loop might never return. Time spent inside
    // done is not cut short, so start's connection attempt, itself limited to 20 seconds, can
    // stretch the wait to about 40.
    while (!done()) {
        if (clock.hasExpired(kWaitMs))
            return false;
        loop.exec();
    }
    return true;
}

} // namespace quorvane::test
