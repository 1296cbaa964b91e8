// Starting helper programs without a window and without waiting for them.
#pragma once

#include <QString>
#include <QStringList>

namespace quorvane {

// Starts `program` with `arguments` (no shell is involved, so no argument is interpreted)
// detached from this process; its output goes nowhere. Returns whether it started.
bool startHidden(const QString &program, const QStringList &arguments);

} // namespace quorvane
