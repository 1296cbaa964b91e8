// Reporting the first paint of the main window and the memory in use at that moment.
#include "app/startupprobe.h"

#include <QCoreApplication>
#include <QEvent>
#include <QFile>
#include <QTimer>
#include <QWidget>

#include <chrono>
#include <cstdio>

namespace quorvane {
namespace {

// Measures start-up by watching one window for its first paint event, then writing the wall-clock
// time and resident memory to standard error and ending the event loop. The memory figure comes
// from the VmRSS line of Linux's /proc/self/status, and is -1 when the file or the line cannot be
// read.
long residentKilobytes()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    // A blank line still holds its newline, so an empty result means the end of the file.
    for (QByteArray line = status.readLine(); !line.isEmpty(); line = status.readLine()) {
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').value(0).toLong();
    }
    return -1;
}

} // namespace

StartupProbe::StartupProbe(QWidget *window) : QObject(window)
{
    window->installEventFilter(this);
}

bool StartupProbe::requested()
{
    return !qEnvironmentVariableIsEmpty("QUORVANE_STARTUP_PROBE");
}

bool StartupProbe::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::Paint && !m_reported) {
        // Later paints before the loop ends must not report again.
        m_reported = true;
        const auto now = std::chrono::system_clock::now().time_since_epoch();
        std::fprintf(stderr, "first-paint-ns %lld rss-kb %ld\n",
                     static_cast<long long>(std::chrono::nanoseconds(now).count()),
                     residentKilobytes());
        // The filter runs before the window handles the event, so quitting through a zero timer
        // lets this paint finish first.
        QTimer::singleShot(0, qApp, &QCoreApplication::quit);
    }
    return QObject::eventFilter(watched, event);
}

} // namespace quorvane
