// The object through which a program offers its top-level window to others on the session bus.
#pragma once

#include <QObject>
#include <QPointer>
#include <QWidget>

namespace quorvane {

// Exports title(), close() and showNormal() of one window under a bus name of its own
// (kWindowServicePrefix + "pid" + process id), so that findBusWindow() and its companions can
// reach it. Owned by the window's program, on its GUI thread.
class BusWindowAdaptor : public QObject {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.qel.Window")

public:
    explicit BusWindowAdaptor(QWidget *window, QObject *parent = nullptr);

    // Registers the object and its bus name; false without a session bus or when either is taken.
    bool exportOnSessionBus();
    QString serviceName() const;

public slots:
    QString title() const;
    void close();
    void showNormal();

private:
    QPointer<QWidget> m_window;
};

} // namespace quorvane
