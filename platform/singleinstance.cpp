// The single-instance query and its answering side on the D-Bus session bus.
#include "platform/singleinstance.h"

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QFileInfo>

namespace quorvane {
namespace {

// Lets one running copy of the program ask the others, over the D-Bus session bus, whether a file
// is already open. listen() exports this object and then claims a bus name; findInstanceShowing()
// goes through the names with the same prefix and calls OpenMessage() on each until one answers
// true. OpenMessage() puts the question to the callback given at construction. Both sides pass the
// path through canonicalPath(), so different spellings of one file compare equal.
const QString kServicePrefix = QStringLiteral("org.qel.Quorvane.");
const QString kObjectPath = QStringLiteral("/Instance");
// Must equal the "D-Bus Interface" class info in the header, or calls will not reach the slot.
const QString kInterface = QStringLiteral("org.qel.Quorvane.Instance");

} // namespace

QString SingleInstance::canonicalPath(const QString &path)
{
    const QFileInfo info(path);
    const QString canonical = info.canonicalFilePath();
    // canonicalFilePath() is empty for a file that does not exist, hence the absolute path.
    return canonical.isEmpty() ? info.absoluteFilePath() : canonical;
}

SingleInstance::SingleInstance(ShowsDocument showsDocument, QObject *parent)
    : QObject(parent), m_showsDocument(std::move(showsDocument))
{
}

SingleInstance::~SingleInstance()
{
    // The name is set only once listen() has succeeded, so otherwise there is nothing to withdraw.
    if (m_serviceName.isEmpty())
        return;
    QDBusConnection bus = QDBusConnection::sessionBus();
    bus.unregisterObject(kObjectPath);
    bus.unregisterService(m_serviceName);
}

bool SingleInstance::listen()
{
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected())
        return false;
    // The letter is needed because an element of a bus name may not begin with a digit; process
    // 4321 becomes "org.qel.Quorvane.p4321".
    const QString name = kServicePrefix + u'p' + QString::number(QCoreApplication::applicationPid());
    // Exported before the name is claimed, so whoever sees the name finds the object there.
    if (!bus.registerObject(kObjectPath, this, QDBusConnection::ExportScriptableSlots))
        return false;
    if (!bus.registerService(name)) {
        bus.unregisterObject(kObjectPath);
        return false;
    }
    m_serviceName = name;
    return true;
}

bool SingleInstance::OpenMessage(const QString &path)
{
    if (path.isEmpty() || !m_showsDocument || !m_showsDocument(canonicalPath(path)))
        return false;
    emit activationRequested();
    return true;
}

bool SingleInstance::findInstanceShowing(const QString &path, int timeoutMs)
{
    if (path.isEmpty())
        return false;
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected() || !bus.interface())
        return false;
    const QString query = canonicalPath(path);
    const QString own = bus.baseService();
    const QStringList names = bus.interface()->registeredServiceNames().value();
    for (const QString &name : names) {
        if (!name.startsWith(kServicePrefix))
            continue;
        // Our own name would answer from our own (not yet running) event loop.
        if (bus.interface()->serviceOwner(name).value() == own)
            continue;
        QDBusMessage call = QDBusMessage::createMethodCall(name, kObjectPath, kInterface,
                                                           QStringLiteral("OpenMessage"));
        call << query;
        // The timeout applies to each call: three silent instances at 500 ms can block for 1.5
        // seconds.
        const QDBusMessage reply = bus.call(call, QDBus::Block, timeoutMs);
        if (reply.type() == QDBusMessage::ReplyMessage && !reply.arguments().isEmpty()
            && reply.arguments().constFirst().toBool())
            return true;
    }
    return false;
}

} // namespace quorvane
