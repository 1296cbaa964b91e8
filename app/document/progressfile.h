// The file a load or save of the document goes through, reporting progress on the status line.
#pragma once

#include "app/document/fileerror.h"

#include <QFile>
#include <QString>

#include <memory>

namespace quorvane {

class AtomicFileWriter;
class MessageLine;

// A plain file for one load or one save. Reading shows the percentage read on the frame's
// message line (when the expected length is known); writing shows the saving message and goes
// through an AtomicFileWriter, so the target changes only when Commit succeeds. Destroying it
// shows the idle prompt, or the last encoding message when there is one. GUI thread.
class CProgressFile {
public:
    enum class Mode { Read, Write };

    // `frame` may be null (no progress shown); `statusText` is the last encoding message, or
    // null.
    CProgressFile(MessageLine *frame, const QString *statusText);
    virtual ~CProgressFile();
    CProgressFile(const CProgressFile &) = delete;
    CProgressFile &operator=(const CProgressFile &) = delete;

    virtual bool Open(const QString &path, Mode mode);
    // Bytes read into `buffer`, 0 at the end, -1 on an error (see error()).
    virtual qint64 Read(char *buffer, qint64 count);
    virtual bool Write(const char *buffer, qint64 count);
    // Ends a save: the written file replaces the target.
    virtual bool Commit();
    // The size of the file opened for reading; 0 otherwise (a converter's file among them).
    qint64 GetLength() const;

    void SetPercent(int percent);
    void ShowStatus(const QString &text);

    const FileError &error() const { return m_error; }

    // Expected length in bytes for the percentage; 0 when unknown.
    qint64 m_length = 0;

protected:
    // Records a generic error on the file ("An unexpected error occurred ..."); false.
    bool fail();

    QString m_path;
    FileError m_error;
    int m_lastPercent = -1;
    MessageLine *m_frame;
    QString m_textComplete;
    QString m_textFormatting;
    QString m_textSaving;

private:
    const QString *m_statusText;
    QFile m_file;
    std::unique_ptr<AtomicFileWriter> m_writer;
};

} // namespace quorvane
