// A window offered on the session bus.
#include "viet/buswindowadaptor.h"

#include "viet/windowbus.h"

#include <QCoreApplication>
#include <QDBusConnection>

#include <string_view>

namespace quorvane {

// Offers one window on the session bus and passes title, close and show requests from other
// programs on to it. The check guards the interface name, which the class has to repeat as a
// literal for moc.
static_assert(std::string_view(kWindowInterface) == "org.qel.Window",
              "the exported interface must be the one findBusWindow() calls");

BusWindowAdaptor::BusWindowAdaptor(QWidget *window, QObject *parent)
    : QObject(parent), m_window(window)
{
}

QString BusWindowAdaptor::serviceName() const
{
    // Process 4321 gets the prefix followed by "pid4321", so several programs can be on the bus
    // together.
    return QLatin1String(kWindowServicePrefix) + QStringLiteral("pid")
           + QString::number(QCoreApplication::applicationPid());
}

bool BusWindowAdaptor::exportOnSessionBus()
{
    QDBusConnection bus = QDBusConnection::sessionBus();
    // The name is claimed last, so the object already answers when others see it.
    return bus.isConnected()
           && bus.registerObject(QLatin1String(kWindowObjectPath), this, QDBusConnection::ExportAllSlots)
           && bus.registerService(serviceName());
}

QString BusWindowAdaptor::title() const
{
    // The pointer turns null when the window is destroyed; late calls then get an empty title.
    return m_window ? m_window->windowTitle() : QString();
}

void BusWindowAdaptor::close()
{
    if (m_window)
        m_window->close();
}

void BusWindowAdaptor::showNormal()
{
    if (!m_window)
        return;
    m_window->showNormal();
    m_window->raise();
    m_window->activateWindow();
}

} // namespace quorvane
