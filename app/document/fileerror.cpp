// File errors: system error numbers to causes, causes to the messages the user sees.
#include "app/document/fileerror.h"

#include "resources/resourceids.h"
#include "resources/strings.h"

#include <cerrno>

namespace quorvane {

// Turns the errno of a failed call into a cause, and the cause into the message shown to the user.
// fromErrno puts several related numbers under one cause and keeps the raw number beside it.
// saveLoadReport picks the message by cause and goes back to the raw number only to tell EROFS
// from other denied access. So EROFS during a save is first AccessDenied and then the
// write-protected message.
FileError FileError::fromErrno(int error, const QString &fileName)
{
    Cause cause = Generic;
    switch (error) {
    case 0:
        cause = None;
        break;
    case ENOENT:
        cause = FileNotFound;
        break;
    case ENOTDIR:
    case ENAMETOOLONG:
    case ELOOP:
    case EISDIR:
        cause = BadPath;
        break;
    case EMFILE:
    case ENFILE:
        cause = TooManyOpenFiles;
        break;
    case EACCES:
    case EPERM:
    case EROFS:
        cause = AccessDenied;
        break;
    case EMLINK:
        cause = DirectoryFull;
        break;
    case ESPIPE:
        cause = BadSeek;
        break;
    case EIO:
        cause = HardIO;
        break;
    case EBUSY:
    case ETXTBSY:
        cause = SharingViolation;
        break;
    case ENOLCK:
    case EDEADLK:
        cause = LockViolation;
        break;
    case ENOSPC:
    case EDQUOT:
        cause = DiskFull;
        break;
    // Unlisted numbers stay Generic; EFBIG, which the document sets for an oversized file, thus
    // ends in the I/O message.
    default:
        break;
    }
    return {cause, error, fileName};
}

FileErrorReport saveLoadReport(const FileError &error, bool saving, int defaultMessageId)
{
    int id = defaultMessageId;
    switch (error.cause) {
    case FileError::FileNotFound:
    case FileError::BadPath:
        id = AFX_IDP_FAILED_INVALID_PATH;
        break;
    case FileError::TooManyOpenFiles:
        id = IDS_TOO_MANY_FILES;
        break;
    case FileError::AccessDenied:
        // A read-only file system is this system's write-protected disk.
        if (error.osError == EROFS)
            id = IDS_WRITE_PROTECTED;
        else
            id = saving ? AFX_IDP_FAILED_ACCESS_WRITE : AFX_IDP_FAILED_ACCESS_READ;
        break;
    case FileError::DirectoryFull:
        id = IDS_DIRECTORY_FULL;
        break;
    case FileError::SharingViolation:
        id = IDS_SHARING_VIOLATION;
        break;
    case FileError::DiskFull:
        id = AFX_IDP_FAILED_DISK_FULL;
        break;
    case FileError::Generic:
    case FileError::InvalidFile:
    case FileError::BadSeek:
    case FileError::HardIO:
    case FileError::LockViolation:
        id = saving ? AFX_IDP_FAILED_IO_ERROR_WRITE : AFX_IDP_FAILED_IO_ERROR_READ;
        break;
    // These two causes keep the message the caller passed in.
    case FileError::None:
    case FileError::RemoveCurrentDir:
        break;
    }
    QString text = loadString(id);
    // Plain replacement, unlike arg(), leaves a percent sign inside the path alone.
    text.replace(QLatin1String("%1"), error.fileName);
    return {text, MessageIcon::Warning};
}

} // namespace quorvane
