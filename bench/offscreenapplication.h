// The QApplication a benchmark of Qt code runs in, offscreen.
#pragma once

#include <QApplication>

namespace quorvane::bench {

// Makes the process's QApplication on first use, on the offscreen platform.
inline void ensureOffscreenApplication()
{
    static int argc = 1;
    static char name[] = "bench";
    static char *argv[] = {name, nullptr};
    if (QApplication::instance())
        return;
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // Never destroyed: at exit it would outlive Qt's own process-wide objects.
    new QApplication(argc, argv);
}

} // namespace quorvane::bench
