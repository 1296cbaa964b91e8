// Starting helper programs without a window and without waiting for them.
#pragma once

#include <QString>
#include <QStringList>

#include <chrono>

namespace quorvane {

// Starts `program` with `arguments` (no shell is involved, so no argument is interpreted)
// detached from this process; its output goes nowhere. Returns whether it started; `pid`, when
// given, receives its process id.
bool startHidden(const QString &program, const QStringList &arguments, qint64 *pid = nullptr);

// Waits until process `pid` has ended, for at most `timeout`. True when it has ended (or the
// system knows no such process); false when it still runs, or when the system cannot watch it.
// The process is not touched: it goes on alone after a wait that ran out.
bool waitForProcessEnd(qint64 pid, std::chrono::milliseconds timeout);

} // namespace quorvane
