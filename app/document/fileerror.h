// File errors of loading and saving: the cause, the system's error number and the file.
#pragma once

#include "platform/messagebox.h"

#include <QString>

namespace quorvane {

// The record a failed file operation fills and the document reports to the user.
struct FileError {
    enum Cause {
        None,
        Generic,
        FileNotFound,
        BadPath,
        TooManyOpenFiles,
        AccessDenied,
        InvalidFile,
        RemoveCurrentDir,
        DirectoryFull,
        BadSeek,
        HardIO,
        SharingViolation,
        LockViolation,
        DiskFull,
    };

    Cause cause = None;
    int osError = 0; // errno of the failed call
    QString fileName;

    // The record for a failed system call on `fileName`.
    static FileError fromErrno(int error, const QString &fileName);
};

// What the user is told about a failed load or save.
struct FileErrorReport {
    QString text;
    MessageIcon icon;
};

// The message for `error`: the file-error table with %1 the path, or the message with
// identifier `defaultMessageId` when the cause has no row of its own.
FileErrorReport saveLoadReport(const FileError &error, bool saving, int defaultMessageId);

} // namespace quorvane
