// One output of qelconv: a file that is replaced only when complete, or standard output.
#include "safeoutput.h"

#include "clierror.h"

#include <cerrno>
#include <climits>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace qelconv {
namespace {

// The temporary file an interrupt must remove; a plain buffer, for the signal handler.
char g_interruptPath[PATH_MAX + 1];
// Set only after the path is completely copied, so the handler cannot see half a name. A volatile
// sig_atomic_t is a type that a signal handler may read.
volatile std::sig_atomic_t g_interruptPathSet = 0;

void onInterrupt(int signal)
{
    if (g_interruptPathSet)
        ::unlink(g_interruptPath);
    // The default action must be back before the signal is raised again, or this handler would run
    // once more. Ending by the signal itself lets the parent process see an interrupt and not an
    // ordinary exit.
    std::signal(signal, SIG_DFL);
    std::raise(signal);
}

// Reads errno, so call it straight after the failing system call, before another call can change
// it.
std::string systemError(const std::string &what)
{
    return what + ": " + std::strerror(errno);
}

// "a/b.txt" gives "a", "/b.txt" gives "/" and "b.txt" gives ".", so the result can always be
// opened as a folder name or put before a slash.
std::string folderOf(const std::string &path)
{
    const auto slash = path.rfind('/');
    if (slash == std::string::npos)
        return ".";
    return slash == 0 ? "/" : path.substr(0, slash);
}

std::string baseNameOf(const std::string &path)
{
    const auto slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

mode_t newFileMode()
{
    // The mask can be read only by setting it, so it is put back at once. A mask of 022 gives mode
    // 0644.
    const mode_t mask = ::umask(0);
    ::umask(mask);
    return 0666 & ~mask;
}

} // namespace

CSafeOutput::CSafeOutput() : m_name("standard output") {}

CSafeOutput::CSafeOutput(const std::string &target) : m_name(target), m_target(target)
{
    struct stat info {};
    // Renaming over a link would replace the link itself, so the target becomes the file it leads
    // to.
    if (::lstat(target.c_str(), &info) == 0 && S_ISLNK(info.st_mode)) {
        if (char *resolved = ::realpath(target.c_str(), nullptr)) {
            m_target = resolved;
            std::free(resolved);
        }
    }
    const bool exists = ::stat(m_target.c_str(), &info) == 0;
    if (exists && S_ISDIR(info.st_mode))
        throw CCliError(target + ": is a folder");
    if (exists && !S_ISREG(info.st_mode)) {
        m_fd = ::open(m_target.c_str(), O_WRONLY | O_CLOEXEC);
        if (m_fd < 0)
            throw CCliError(systemError(target));
        m_device = true;
        return;
    }

    // "docs/a.txt" gives "docs/.a.txt.qelconv-XXXXXX"; mkostemp then overwrites the X's in this
    // string with the name it really created.
    std::string pattern = folderOf(m_target) + "/." + baseNameOf(m_target) + ".qelconv-XXXXXX";
    m_fd = ::mkostemp(pattern.data(), O_CLOEXEC);
    if (m_fd < 0)
        throw CCliError(systemError(target + ": cannot create a file beside it"));
    m_temporary = pattern;
    // There is a single buffer, so it names the latest file output. A path too long for it is not
    // registered, and an interrupt then leaves that file behind.
    if (m_temporary.size() <= PATH_MAX) {
        std::memcpy(g_interruptPath, m_temporary.c_str(), m_temporary.size() + 1);
        g_interruptPathSet = 1;
    }
}

CSafeOutput::~CSafeOutput()
{
    remove();
}

void CSafeOutput::remove()
{
    if (m_device) {
        ::close(m_fd);
        m_device = false;
    }
    if (m_temporary.empty())
        return;
    // Cleared before the unlink, so the handler no longer acts on a name that is being given up.
    g_interruptPathSet = 0;
    ::close(m_fd);
    ::unlink(m_temporary.c_str());
    m_temporary.clear();
}

void CSafeOutput::write(std::string_view data)
{
    // A write may take only part of the data or be interrupted before taking any; the loop carries
    // on from the first byte not yet written.
    while (!data.empty()) {
        const ssize_t written = ::write(m_fd, data.data(), data.size());
        if (written < 0) {
            if (errno == EINTR)
                continue;
            throw CCliError(systemError(m_name));
        }
        data.remove_prefix(std::size_t(written));
    }
}

void CSafeOutput::commit()
{
    if (m_device) {
        m_device = false;
        if (::close(m_fd) != 0)
            throw CCliError(systemError(m_name));
        return;
    }
    if (!isFile())
        return;
    struct stat info {};
    // mkostemp creates the file readable by its owner alone, so it needs the old target's
    // permissions, or those of an ordinary new file.
    const mode_t mode = ::stat(m_target.c_str(), &info) == 0 ? (info.st_mode & 07777)
                                                            : newFileMode();
    // The data must reach the disk before the rename, or a crash could leave the target's name on
    // incomplete content.
    if (::fchmod(m_fd, mode) != 0 || ::fsync(m_fd) != 0)
        throw CCliError(systemError(m_name));
    const int fd = m_fd;
    // Forgotten before the close, because after a throw the destructor calls remove(), which must
    // not close a number that may already belong to another file.
    m_fd = -1;
    if (::close(fd) != 0)
        throw CCliError(systemError(m_name));
    if (::rename(m_temporary.c_str(), m_target.c_str()) != 0)
        throw CCliError(systemError(m_name));
    g_interruptPathSet = 0;
    // With the name cleared, the destructor has nothing to delete and isFile() turns false.
    m_temporary.clear();
    // Make the rename itself durable; a folder that cannot be synced is no failure of ours.
    const int folder = ::open(folderOf(m_target).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folder >= 0) {
        ::fsync(folder);
        ::close(folder);
    }
}

void installInterruptCleanup()
{
    for (const int signal : {SIGINT, SIGTERM, SIGHUP})
        std::signal(signal, onInterrupt);
}

} // namespace qelconv
