// Detached, silent start of helper programs, and waiting a while for one to end.
#include "platform/processlauncher.h"

#include <QDeadlineTimer>
#include <QProcess>

#include <cerrno>

#include <poll.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace quorvane {

bool startHidden(const QString &program, const QStringList &arguments, qint64 *pid)
{
    QProcess process;
    process.setProgram(program);
    process.setArguments(arguments);
    process.setStandardInputFile(QProcess::nullDevice());
    process.setStandardOutputFile(QProcess::nullDevice());
    process.setStandardErrorFile(QProcess::nullDevice());
    return process.startDetached(pid);
}

bool waitForProcessEnd(qint64 pid, std::chrono::milliseconds timeout)
{
    // A detached program is not this process's child, so it is watched through a descriptor
    // that becomes readable when it ends.
    const int watch = int(syscall(SYS_pidfd_open, pid_t(pid), 0));
    if (watch < 0)
        return errno == ESRCH;
    const QDeadlineTimer deadline(timeout);
    pollfd ended{watch, POLLIN, 0};
    int ready = 0;
    do {
        ready = poll(&ended, 1, int(deadline.remainingTime()));
    } while (ready < 0 && errno == EINTR);
    close(watch);
    return ready > 0;
}

} // namespace quorvane
