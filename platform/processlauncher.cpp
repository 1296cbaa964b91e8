// Detached, silent start of helper programs.
#include "platform/processlauncher.h"

#include <QProcess>

namespace quorvane {

// Points all three standard streams at the null device and starts the program detached, so it
// keeps running after the local QProcess is gone.
bool startHidden(const QString &program, const QStringList &arguments)
{
    QProcess process;
    process.setProgram(program);
    process.setArguments(arguments);
    process.setStandardInputFile(QProcess::nullDevice());
    process.setStandardOutputFile(QProcess::nullDevice());
    process.setStandardErrorFile(QProcess::nullDevice());
    return process.startDetached();
}

} // namespace quorvane
