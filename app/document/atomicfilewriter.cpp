// Atomic file writing: temporary file in the target's folder, fsync, rename.
#include "app/document/atomicfilewriter.h"

#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <cstdlib>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace quorvane {

// Saves bytes by filling a temporary file beside the target and renaming it over the target. The
// calls run open(), then write() or handOver(), then commit(). Errors go through failure(), which
// closes and deletes the temporary file, so a later write() or commit() ends in EBADF. The
// destructor does the same cleanup unless commit() succeeded.
AtomicFileWriter::AtomicFileWriter(const QString &path)
    : m_path(path)
{
}

AtomicFileWriter::~AtomicFileWriter()
{
    if (!m_committed)
        discard();
}

// The caller passes errno in because close() and unlink() in discard() may overwrite it; 0 is
// reported as EIO.
FileError AtomicFileWriter::failure(int error)
{
    discard();
    return FileError::fromErrno(error ? error : EIO, m_path);
}

void AtomicFileWriter::discard()
{
    if (m_fd >= 0)
        ::close(m_fd);
    m_fd = -1;
    if (!m_temporary.isEmpty())
        ::unlink(m_temporary.constData());
    m_temporary.clear();
}

FileError AtomicFileWriter::open()
{
    const QByteArray target = QFile::encodeName(m_path);
    const QByteArray folder = QFile::encodeName(QFileInfo(m_path).absolutePath());
    m_temporary = folder + "/.qelsave-XXXXXX";
    m_fd = ::mkostemp(m_temporary.data(), O_CLOEXEC);
    if (m_fd < 0) {
        const int error = errno;
        // No file was created, so the name is dropped before discard() can unlink it.
        m_temporary.clear();
        return failure(error);
    }

    // mkostemp() creates the file with mode 0600, so the target's permission bits, or for a new
    // file 0666 less the umask (022 gives 0644), are set explicitly.
    struct stat existing {};
    mode_t mode = 0666;
    if (::stat(target.constData(), &existing) == 0) {
        mode = existing.st_mode & 07777;
    } else {
        const mode_t mask = ::umask(0);
        ::umask(mask);
        mode &= ~mask;
    }
    if (::fchmod(m_fd, mode) != 0)
        return failure(errno);
    return {};
}

FileError AtomicFileWriter::write(const char *data, qint64 size)
{
    if (m_fd < 0)
        return failure(EBADF);
    while (size > 0) {
        const ssize_t n = ::write(m_fd, data, size_t(size));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return failure(n < 0 ? errno : EIO);
        data += n;
        size -= n;
    }
    return {};
}

FileError AtomicFileWriter::handOver()
{
    if (m_fd < 0)
        return failure(EBADF);
    const int closed = ::close(m_fd);
    // Reset before failure(), so that discard() does not close the descriptor twice.
    m_fd = -1;
    return closed == 0 ? FileError() : failure(errno);
}

FileError AtomicFileWriter::commit()
{
    if (m_temporary.isEmpty())
        return failure(EBADF);
    if (m_fd < 0) {
        m_fd = ::open(m_temporary.constData(), O_RDONLY | O_CLOEXEC);
        if (m_fd < 0)
            return failure(errno);
    }
    // The data must be on disk before the rename, or a crash could leave the target's name on an
    // incomplete file.
    if (::fsync(m_fd) != 0)
        return failure(errno);
    const int closed = ::close(m_fd);
    m_fd = -1;
    if (closed != 0)
        return failure(errno);
    if (::rename(m_temporary.constData(), QFile::encodeName(m_path).constData()) != 0)
        return failure(errno);
    m_committed = true;
    return {};
}

FileError writeFileAtomically(const QString &path, const QByteArray &bytes)
{
    AtomicFileWriter writer(path);
    FileError error = writer.open();
    if (error.cause == FileError::None)
        error = writer.write(bytes.constData(), bytes.size());
    if (error.cause == FileError::None)
        error = writer.commit();
    return error;
}

} // namespace quorvane
