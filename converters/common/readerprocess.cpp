// The reader child process: spawn, read with a deadline, kill, reap.
#include "converters/common/readerprocess.h"

#include <cerrno>
#include <csignal>
#include <dlfcn.h>
#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

namespace qel::conv {

namespace {

using Clock = std::chrono::steady_clock;
using Status = ReaderResult::Status;

// Closes a descriptor when it goes out of scope.
struct Descriptor {
    // Negative means nothing to close. A copy of this object would close the same descriptor a
    // second time.
    int fd = -1;
    ~Descriptor()
    {
        if (fd >= 0)
            ::close(fd);
    }
};

// Waits until the child is gone, so no zombie stays behind. A child killed here ends by a signal
// and would read as Crashed, which is why the caller that kills sets its own status.
Status reap(pid_t child, bool kill)
{
    if (kill)
        ::kill(child, SIGKILL);
    int status = 0;
    while (::waitpid(child, &status, 0) < 0) {
        if (errno != EINTR)
            return Status::Failed;
    }
    if (WIFSIGNALED(status))
        return Status::Crashed;
    return WIFEXITED(status) && WEXITSTATUS(status) == 0 ? Status::Finished : Status::Failed;
}

} // namespace

ReaderResult runReader(const std::filesystem::path &program,
                       const std::vector<std::string> &arguments,
                       std::chrono::milliseconds limit, std::size_t maxOutput)
{
    ReaderResult result;
    int pipeFds[2];
    // Close-on-exec keeps a process started meanwhile by another thread from inheriting the write
    // end, which would hold back the end of the output.
    if (::pipe2(pipeFds, O_CLOEXEC) != 0)
        return result;
    Descriptor readEnd{pipeFds[0]};
    Descriptor writeEnd{pipeFds[1]};

    // The child carries these out in order: the pipe must become standard output before everything
    // above standard error is closed.
    posix_spawn_file_actions_t actions;
    ::posix_spawn_file_actions_init(&actions);
    ::posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    ::posix_spawn_file_actions_adddup2(&actions, writeEnd.fd, STDOUT_FILENO);
    ::posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    ::posix_spawn_file_actions_addclosefrom_np(&actions, STDERR_FILENO + 1);

    std::vector<std::string> argumentList{program.string()};
    argumentList.insert(argumentList.end(), arguments.begin(), arguments.end());
    // These pointers lead into the strings of argumentList, which must not change until the spawn
    // is done.
    std::vector<char *> argv;
    for (std::string &argument : argumentList)
        argv.push_back(argument.data());
    argv.push_back(nullptr);
    char *environment[] = {nullptr};

    pid_t child = 0;
    const int spawned = ::posix_spawn(&child, program.c_str(), &actions, nullptr, argv.data(),
                                      environment);
    ::posix_spawn_file_actions_destroy(&actions);
    if (spawned != 0)
        return result;
    ::close(writeEnd.fd);
    // Only the child holds a write end now, so read returns 0 once it closes its output. The -1
    // keeps the destructor from closing the number again.
    writeEnd.fd = -1;

    // One deadline covers both reading the output and waiting for the exit, on a clock that
    // setting the system time does not move.
    const Clock::time_point deadline = Clock::now() + limit;
    const auto left = [deadline] {
        return std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
    };
    // The child is killed and its output dropped.
    const auto stopped = [&result, child](Status status) {
        reap(child, true);
        result.status = status;
        result.output.clear();
        return result;
    };
    char buffer[65536];
    for (;;) {
        const auto wait = left();
        if (wait <= 0)
            return stopped(Status::TimedOut);
        pollfd waiting{readEnd.fd, POLLIN, 0};
        // An interrupted or failed wait is tried again until the deadline.
        if (::poll(&waiting, 1, int(wait)) <= 0)
            continue;
        const ssize_t n = ::read(readEnd.fd, buffer, sizeof buffer);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            break;
        // Checked before appending, so the output never exceeds maxOutput. With a limit of 0, as
        // the probe uses, the first byte written already stops the child.
        if (result.output.size() + std::size_t(n) > maxOutput)
            return stopped(Status::TooLarge);
        result.output.append(buffer, std::size_t(n));
    }
    // The output has ended; the child still gets the rest of its time to exit.
    Descriptor exited{int(::syscall(SYS_pidfd_open, child, 0))};
    // A process descriptor becomes readable when the process ends, which lets poll bound the wait
    // that waitpid alone would not.
    if (exited.fd >= 0) {
        for (;;) {
            pollfd waiting{exited.fd, POLLIN, 0};
            const auto wait = left();
            const int ready = wait > 0 ? ::poll(&waiting, 1, int(wait)) : 0;
            if (ready < 0 && errno == EINTR)
                continue;
            if (ready <= 0)
                return stopped(Status::TimedOut);
            break;
        }
    }
    result.status = reap(child, false);
    // Output of a child that crashed or exited with an error may be incomplete, so callers get
    // text only with Finished.
    if (!result.ok())
        result.output.clear();
    return result;
}

std::filesystem::path folderOf(const void *address)
{
    Dl_info info{};
    if (::dladdr(address, &info) == 0 || !info.dli_fname)
        return {};
    std::error_code error;
    // Links are resolved first, so the result is the folder of the real file and not that of a
    // link to it.
    const std::filesystem::path file = std::filesystem::canonical(info.dli_fname, error);
    return error ? std::filesystem::path() : file.parent_path();
}

} // namespace qel::conv
