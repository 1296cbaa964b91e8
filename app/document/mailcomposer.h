// Handing a copy of the document to the desktop's mail composer as an attachment.
#pragma once

#include "app/document/fileerror.h"

#include <QByteArray>
#include <QString>

namespace quorvane {

// The desktop's mail composer, reached through the `xdg-email` program. Which program that is
// is decided once, by find(); without one the composer is unavailable and mail cannot be sent.
// GUI thread only.
class MailComposer {
public:
    // What handing over a document gave.
    struct Result {
        bool started = false;
        FileError copyError; // set when the copy could not be written
    };

    // The `xdg-email` found on PATH now, or an unavailable composer.
    static MailComposer find();

    bool available() const { return !m_program.isEmpty(); }
    const QString &program() const { return m_program; }

    // Writes `bytes` as `fileName` into a new folder that only this user may enter, in the
    // per-user runtime folder (else the temporary folder), and starts the composer on it,
    // detached. The copy stays behind: the composer reads it after this returns.
    Result attach(const QString &fileName, const QByteArray &bytes) const;

    // Starts the composer, detached, on a new message whose body is `body`. False when there
    // is no composer or it did not start.
    bool compose(const QString &body) const;

    // `name` made safe as the last part of a path: no folder separators, never "." or "..".
    static QString attachmentFileName(const QString &name);

private:
    QString m_program;
};

} // namespace quorvane
