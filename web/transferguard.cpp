// Keeping the windows painted while a transfer blocks the GUI thread.
#include "web/transferguard.h"

#include <QCoreApplication>
#include <QEvent>
#include <QWidget>

namespace quorvane {

// Pumps events during a blocking read and holds back window closes. While events run, the
// application-wide filter swallows a close and remembers its window, which makes keepWaiting()
// false. The destructor then posts the close, so it runs from the event loop and not inside the
// read.
TransferGuard::~TransferGuard()
{
    if (m_closing)
        QMetaObject::invokeMethod(m_closing, "close", Qt::QueuedConnection);
}

bool TransferGuard::keepWaiting()
{
    QCoreApplication::instance()->installEventFilter(this);
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents | QEventLoop::ExcludeSocketNotifiers);
    QCoreApplication::instance()->removeEventFilter(this);
    return !m_closing;
}

bool TransferGuard::eventFilter(QObject *watched, QEvent *event)
{
    // Close events of child widgets pass through; only a top-level window stops the read.
    if (event->type() == QEvent::Close && watched->isWidgetType() && static_cast<QWidget *>(watched)->isWindow()) {
        m_closing = static_cast<QWidget *>(watched);
        event->ignore();
        return true;
    }
    return QObject::eventFilter(watched, event);
}

} // namespace quorvane
