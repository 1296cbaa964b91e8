// The lock keys' state from the X keyboard extension's named indicators.
#include "platform/lockkeys.h"

#include <QGuiApplication>

#include <X11/XKBlib.h>

namespace quorvane {

namespace {

// Looks up the two lock indicators by name on Qt's X display and folds the answers into one value.
// An indicator that is not found counts as off as long as the other one is.
std::optional<bool> indicator(Display *display, const char *name)
{
    // With True the atom is looked up but not created, so a name that nobody has interned gives
    // None.
    const Atom atom = XInternAtom(display, name, True);
    Bool on = False;
    if (atom == None || !XkbGetNamedIndicator(display, atom, nullptr, &on, nullptr, nullptr))
        return std::nullopt;
    return on == True;
}

} // namespace

std::optional<LockKeys> readLockKeys()
{
    const auto *x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>()
                              : nullptr;
    Display *display = x11 ? x11->display() : nullptr;
    if (!display)
        return std::nullopt;
    const std::optional<bool> caps = indicator(display, "Caps Lock");
    const std::optional<bool> num = indicator(display, "Num Lock");
    if (!caps && !num)
        return std::nullopt;
    return LockKeys{caps.value_or(false), num.value_or(false)};
}

} // namespace quorvane
