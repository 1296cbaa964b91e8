// Writing a file so that a failure never loses the old one.
#pragma once

#include "app/document/fileerror.h"

#include <QByteArray>
#include <QString>

namespace quorvane {

// A save in progress: the bytes go to a new temporary file in the folder of the target, which
// is flushed to disk and renamed over the target by commit(); an existing target keeps its
// permissions. Until then the target is as it was; a writer destroyed without committing
// removes its temporary file. Errors name the target.
class AtomicFileWriter {
public:
    explicit AtomicFileWriter(const QString &path);
    ~AtomicFileWriter();
    AtomicFileWriter(const AtomicFileWriter &) = delete;
    AtomicFileWriter &operator=(const AtomicFileWriter &) = delete;

    FileError open();
    FileError write(const char *data, qint64 size);
    // Closes the temporary file so that another writer (a converter module) fills it by name;
    // commit() then flushes and renames it all the same.
    FileError handOver();
    FileError commit();

    // The temporary file's name in the system's encoding of file names.
    const QByteArray &temporaryName() const { return m_temporary; }

private:
    FileError failure(int error);
    void discard();

    QString m_path;
    QByteArray m_temporary;
    int m_fd = -1;
    bool m_committed = false;
};

// Writes `bytes` to `path` through an AtomicFileWriter.
FileError writeFileAtomically(const QString &path, const QByteArray &bytes);

} // namespace quorvane
