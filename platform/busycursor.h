// The wait cursor for the length of a scope.
#pragma once

#include <QCursor>
#include <QGuiApplication>

namespace quorvane {

// Shows the wait cursor while it exists, so that it is taken down on every way out.
class BusyCursor {
public:
    BusyCursor() { QGuiApplication::setOverrideCursor(Qt::WaitCursor); }
    ~BusyCursor() { QGuiApplication::restoreOverrideCursor(); }
    BusyCursor(const BusyCursor &) = delete;
    BusyCursor &operator=(const BusyCursor &) = delete;
};

} // namespace quorvane
