// One input of qelconv: a file opened for reading, or standard input.
#include "inputfile.h"

#include "clierror.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace qelconv {

// Wraps one file descriptor and reads it in pieces. The constructor opens the input and notes its
// device, inode and, for a regular file, size, which sameFileAs and size() use later. Bytes that
// peek takes early wait in m_peeked, and read hands them out before asking the system for more.
CInputFile::CInputFile(const std::string &path)
    : m_path(path), m_name(path == "-" ? "standard input" : path)
{
    if (path != "-") {
        m_fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
        if (m_fd < 0)
            throw CCliError(path + ": " + std::strerror(errno));
    }
    struct stat info {};
    if (::fstat(m_fd, &info) != 0)
        throw CCliError(m_name + ": " + std::strerror(errno));
    if (S_ISDIR(info.st_mode)) {
        // The destructor does not run after a throw here, so the descriptor is closed by hand;
        // standard input, descriptor 0, stays open.
        if (m_fd != 0)
            ::close(m_fd);
        throw CCliError(m_name + ": is a folder");
    }
    m_device = info.st_dev;
    m_inode = info.st_ino;
    if (S_ISREG(info.st_mode))
        m_size = std::size_t(info.st_size);
}

CInputFile::~CInputFile()
{
    if (m_fd != 0)
        ::close(m_fd);
}

std::size_t CInputFile::read(char *buffer, std::size_t size)
{
    std::size_t total = m_peeked.copy(buffer, size);
    m_peeked.erase(0, total);
    // A pipe may deliver less than asked for, so reading repeats until the buffer is full or the
    // input ends.
    while (total < size) {
        const ssize_t got = ::read(m_fd, buffer + total, size - total);
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0)
            throw CCliError(m_name + ": " + std::strerror(errno));
        if (got == 0)
            break;
        total += std::size_t(got);
    }
    return total;
}

std::string_view CInputFile::peek(std::size_t size)
{
    if (m_peeked.size() < size) {
        std::string head(size, '\0');
        // read() returns the bytes already peeked first, so a longer peek still starts at the
        // beginning. The view returned lasts until m_peeked next changes.
        head.resize(read(head.data(), head.size()));
        m_peeked = std::move(head);
    }
    return std::string_view(m_peeked).substr(0, size);
}

std::string CInputFile::readAll()
{
    std::string bytes;
    std::size_t got = 0;
    do {
        const std::size_t at = bytes.size();
        // Room grows by 64 KiB, then doubles: 64, 128, 256 KiB. The last round reads nothing and
        // trims the spare room.
        bytes.resize(at + std::max<std::size_t>(at, 64 * 1024));
        got = read(bytes.data() + at, bytes.size() - at);
        bytes.resize(at + got);
    } while (got > 0);
    return bytes;
}

bool CInputFile::sameFileAs(int fd) const
{
    struct stat info {};
    // Only regular files count, so a terminal serving as both input and output is no clash.
    return ::fstat(fd, &info) == 0 && S_ISREG(info.st_mode) && info.st_dev == m_device
        && info.st_ino == m_inode;
}

bool CInputFile::sameFileAs(const std::string &path) const
{
    struct stat info {};
    // stat follows links, so a link to the input matches; a path that does not exist yet does not.
    return ::stat(path.c_str(), &info) == 0 && info.st_dev == m_device && info.st_ino == m_inode;
}

} // namespace qelconv
