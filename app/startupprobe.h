// A start-up measurement aid: reports when the main window is first painted, then ends the run.
#pragma once

#include <QObject>

class QWidget;

namespace quorvane {

// Watches `window` for its first paint; then prints "first-paint-ns <wall clock, ns since the
// epoch> rss-kb <resident memory>" on standard error and quits the event loop. Used by
// bench/startup.sh through the environment variable QUORVANE_STARTUP_PROBE.
class StartupProbe : public QObject {
public:
    explicit StartupProbe(QWidget *window);

    // Whether the run was asked to be measured.
    static bool requested();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    bool m_reported = false;
};

} // namespace quorvane
