// Windows of cooperating programs on the session bus: find one by its title, close it, show it.
#pragma once

#include <QString>

namespace quorvane {

// A cooperating program owns a bus name that begins with kWindowServicePrefix and exports, at
// kWindowObjectPath with interface kWindowInterface, the methods title(), close() and
// showNormal() of its top-level window (BusWindowAdaptor).
inline constexpr char kWindowServicePrefix[] = "org.qel.QelKeys.";
inline constexpr char kWindowObjectPath[] = "/Window";
inline constexpr char kWindowInterface[] = "org.qel.Window";

// The bus name of a window titled exactly `title`; empty when there is none or no bus.
QString findBusWindow(const QString &title);

enum class CloseRequest {
    Post, // hand the request over and go on
    Send, // wait until the window has handled it
};

// Asks the window owned by `service` to close; false when the request could not be delivered.
bool closeBusWindow(const QString &service, CloseRequest how);

// Shows the window owned by `service` in its normal state.
bool showBusWindowNormal(const QString &service);

} // namespace quorvane
