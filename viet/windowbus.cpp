// Finding, closing and showing the windows of cooperating programs over the session bus.
#include "viet/windowbus.h"

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusReply>

namespace quorvane {

namespace {

// A window that does not answer within this time is treated as absent.
constexpr int kQueryTimeoutMs = 500;
// How long a sent close request may take before the caller goes on.
constexpr int kCloseTimeoutMs = 5000;

QDBusMessage windowCall(const QString &service, const char *method)
{
    return QDBusMessage::createMethodCall(service, QLatin1String(kWindowObjectPath),
                                          QLatin1String(kWindowInterface), QLatin1String(method));
}

} // namespace

QString findBusWindow(const QString &title)
{
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected())
        return {};
    const QDBusReply<QStringList> names = bus.interface()->registeredServiceNames();
    if (!names.isValid())
        return {};
    for (const QString &service : names.value()) {
        if (!service.startsWith(QLatin1String(kWindowServicePrefix)))
            continue;
        const QDBusReply<QString> reply = bus.call(windowCall(service, "title"), QDBus::Block, kQueryTimeoutMs);
        if (reply.isValid() && reply.value() == title)
            return service;
    }
    return {};
}

bool closeBusWindow(const QString &service, CloseRequest how)
{
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (how == CloseRequest::Post)
        return bus.send(windowCall(service, "close"));
    return bus.call(windowCall(service, "close"), QDBus::Block, kCloseTimeoutMs).type()
           == QDBusMessage::ReplyMessage;
}

bool showBusWindowNormal(const QString &service)
{
    return QDBusConnection::sessionBus()
               .call(windowCall(service, "showNormal"), QDBus::Block, kQueryTimeoutMs)
               .type()
           == QDBusMessage::ReplyMessage;
}

} // namespace quorvane
