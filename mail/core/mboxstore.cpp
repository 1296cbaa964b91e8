// mbox: reading the file, and deleting a message under the lock through a renamed copy.
#include "mail/core/mboxstore.h"

#include "mail/core/headerrecord.h"
#include "mail/core/mboxformat.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>

namespace qel::mail {

namespace {

// Reads all of `fd` from its start.
std::optional<std::string> readAll(int fd)
{
    std::string bytes;
    char buffer[65536];
    for (;;) {
        const ssize_t got = ::read(fd, buffer, sizeof buffer);
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0)
            return std::nullopt;
        if (got == 0)
            return bytes;
        bytes.append(buffer, std::size_t(got));
    }
}

bool writeAll(int fd, std::string_view bytes)
{
    while (!bytes.empty()) {
        const ssize_t put = ::write(fd, bytes.data(), bytes.size());
        if (put < 0 && errno == EINTR)
            continue;
        if (put <= 0)
            return false;
        bytes.remove_prefix(std::size_t(put));
    }
    return true;
}

// The mbox lock for the life of the object: the dot-lock file first, then an fcntl write lock
// on the mbox. Either one held by another program means the mbox is busy.
class MboxLock {
public:
    explicit MboxLock(const std::string &path) : m_dotLock(path + ".lock")
    {
        const int lockFile = ::open(m_dotLock.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
        if (lockFile < 0)
            return;
        ::close(lockFile);
        m_haveDotLock = true;
        m_fd = ::open(path.c_str(), O_RDWR | O_CLOEXEC);
        struct flock region = {};
        region.l_type = F_WRLCK;
        region.l_whence = SEEK_SET;
        if (m_fd >= 0 && ::fcntl(m_fd, F_SETLK, &region) == 0)
            m_locked = true;
    }
    ~MboxLock()
    {
        if (m_fd >= 0)
            ::close(m_fd); // closing drops the fcntl lock
        if (m_haveDotLock)
            ::unlink(m_dotLock.c_str());
    }
    MboxLock(const MboxLock &) = delete;
    MboxLock &operator=(const MboxLock &) = delete;

    bool locked() const { return m_locked; }
    int fd() const { return m_fd; }

private:
    std::string m_dotLock;
    bool m_haveDotLock = false;
    bool m_locked = false;
    int m_fd = -1;
};

// Writes `bytes` to a new file beside `path` with the mode of `fd`'s file and renames it over
// `path`.
bool replaceFile(const std::string &path, int fd, std::string_view bytes)
{
    struct stat info = {};
    if (::fstat(fd, &info) != 0)
        return false;
    std::string temporary = path + ".qelXXXXXX";
    const int out = ::mkstemp(temporary.data());
    if (out < 0)
        return false;
    const bool written = ::fchmod(out, info.st_mode & 07777) == 0 && writeAll(out, bytes)
        && ::fsync(out) == 0;
    if (::close(out) != 0 || !written || std::rename(temporary.c_str(), path.c_str()) != 0) {
        ::unlink(temporary.c_str());
        return false;
    }
    return true;
}

} // namespace

MboxStore::MboxStore(std::string path) : m_path(std::move(path)) {}

std::optional<std::string> MboxStore::readFile() const
{
    const int fd = ::open(m_path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return std::nullopt;
    std::optional<std::string> bytes = readAll(fd);
    ::close(fd);
    return bytes;
}

std::vector<StoredMessage> MboxStore::list()
{
    std::vector<StoredMessage> messages;
    const std::optional<std::string> file = readFile();
    if (!file)
        return messages;
    for (const MboxSpan &span : scanMbox(*file)) {
        const std::string_view raw = std::string_view(*file).substr(span.offset, span.length);
        const std::string text = mboxMessageText(raw);
        messages.push_back({mboxMessageId(raw), std::string(headerBlock(text)), text.size()});
    }
    return messages;
}

std::optional<std::string> MboxStore::read(const std::string &id)
{
    const std::optional<std::string> file = readFile();
    if (!file)
        return std::nullopt;
    for (const MboxSpan &span : scanMbox(*file)) {
        const std::string_view raw = std::string_view(*file).substr(span.offset, span.length);
        if (mboxMessageId(raw) == id)
            return mboxMessageText(raw);
    }
    return std::nullopt;
}

bool MboxStore::remove(const std::string &id)
{
    const MboxLock lock(m_path);
    if (!lock.locked())
        return false;
    std::optional<std::string> file = readAll(lock.fd());
    if (!file)
        return false;
    for (const MboxSpan &span : scanMbox(*file)) {
        if (mboxMessageId(std::string_view(*file).substr(span.offset, span.length)) == id) {
            file->erase(span.offset, span.length);
            return replaceFile(m_path, lock.fd(), *file);
        }
    }
    return false;
}

} // namespace qel::mail
