// The mail composer through xdg-email: a private copy of the document, then the composer started.
#include "app/document/mailcomposer.h"

#include "app/document/atomicfilewriter.h"

#include <QDir>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <cerrno>

namespace quorvane {

namespace {

// Where the private folders of attachments go: the per-user runtime folder when there is one.
QString attachmentRoot()
{
    const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
    return !runtime.isEmpty() && QDir(runtime).exists() ? runtime : QDir::tempPath();
}

} // namespace

MailComposer MailComposer::find()
{
    MailComposer composer;
    composer.m_program = QStandardPaths::findExecutable(QStringLiteral("xdg-email"));
    return composer;
}

QString MailComposer::attachmentFileName(const QString &name)
{
    QString safe = name;
    safe.replace(QLatin1Char('/'), QLatin1Char('_'));
    safe.remove(QChar());
    if (safe.isEmpty() || safe == QLatin1String(".") || safe == QLatin1String(".."))
        safe = QStringLiteral("document");
    return safe;
}

bool MailComposer::compose(const QString &body) const
{
    // An argument list and no shell: the text is never read as anything but the body.
    return available()
        && QProcess::startDetached(m_program, {QStringLiteral("--utf8"), QStringLiteral("--body"), body});
}

MailComposer::Result MailComposer::attach(const QString &fileName, const QByteArray &bytes) const
{
    Result result;
    if (!available())
        return result;
    // mkdtemp makes the folder with mode 0700, so no other user can read or swap the copy.
    QTemporaryDir folder(attachmentRoot() + QStringLiteral("/quorvane-mail-XXXXXX"));
    const QString path = folder.path() + QLatin1Char('/') + attachmentFileName(fileName);
    if (!folder.isValid()) {
        result.copyError = FileError::fromErrno(errno ? errno : EACCES, path);
        return result;
    }
    result.copyError = writeFileAtomically(path, bytes);
    if (result.copyError.cause != FileError::None)
        return result;
    // An argument list and no shell: the file name is never read as anything but a path.
    result.started = QProcess::startDetached(m_program, {QStringLiteral("--attach"), path});
    folder.setAutoRemove(!result.started);
    return result;
}

} // namespace quorvane
