// Loading and saving through a file that shows its progress on the status line.
#include "app/document/progressfile.h"

#include "app/document/atomicfilewriter.h"
#include "resources/resourceids.h"
#include "resources/strings.h"
#include "viet/messageline.h"

#include <cerrno>

namespace quorvane {

CProgressFile::CProgressFile(MessageLine *frame, const QString *statusText)
    : m_frame(frame)
    , m_textComplete(loadString(IDS_PERCENT_COMPLETE))
    , m_textFormatting(loadString(IDS_PERCENT_FORMATTING))
    , m_textSaving(loadString(IDS_SAVING_FILE))
    , m_statusText(statusText)
{
}

CProgressFile::~CProgressFile()
{
    SetPercent(100);
    if (!m_frame)
        return;
    const bool encodingMessage = m_statusText && !m_statusText->isEmpty();
    m_frame->showMessageText(encodingMessage ? *m_statusText : loadString(AFX_IDS_IDLEMESSAGE));
}

bool CProgressFile::fail()
{
    m_error.cause = FileError::Generic;
    m_error.fileName = m_path;
    return false;
}

bool CProgressFile::Open(const QString &path, Mode mode)
{
    m_path = path;
    if (mode == Mode::Write) {
        m_writer = std::make_unique<AtomicFileWriter>(path);
        m_error = m_writer->open();
        return m_error.cause == FileError::None;
    }
    m_file.setFileName(path);
    if (!m_file.open(QIODevice::ReadOnly)) {
        m_error = FileError::fromErrno(errno ? errno : EIO, path);
        return false;
    }
    return true;
}

qint64 CProgressFile::Read(char *buffer, qint64 count)
{
    const qint64 n = m_file.read(buffer, count);
    if (n < 0) {
        fail();
        return -1;
    }
    if (m_length > 0)
        SetPercent(int(qMin<qint64>(100, m_file.pos() * 100 / m_length)));
    return n;
}

bool CProgressFile::Write(const char *buffer, qint64 count)
{
    if (!m_writer)
        return fail();
    m_error = m_writer->write(buffer, count);
    ShowStatus(m_textSaving);
    return m_error.cause == FileError::None;
}

bool CProgressFile::Commit()
{
    if (!m_writer)
        return fail();
    m_error = m_writer->commit();
    return m_error.cause == FileError::None;
}

qint64 CProgressFile::GetLength() const
{
    return m_file.isOpen() ? m_file.size() : 0;
}

void CProgressFile::SetPercent(int percent)
{
    if (!m_frame || percent == m_lastPercent)
        return;
    m_lastPercent = percent;
    QString text = percent == 100 ? m_textFormatting : m_textComplete;
    text.replace(QLatin1String("%d%%"), QString::number(percent) + QLatin1Char('%'));
    ShowStatus(text.left(63));
}

void CProgressFile::ShowStatus(const QString &text)
{
    if (m_frame)
        m_frame->showMessageNow(text);
}

} // namespace quorvane
