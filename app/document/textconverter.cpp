// Loading and saving through a converter module on its worker thread.
#include "app/document/textconverter.h"

#include "app/document/atomicfilewriter.h"
#include "platform/convertermodule.h"
#include "platform/textconversion.h"

#include <cerrno>

namespace quorvane {

CTextConverter::CTextConverter(std::shared_ptr<ConverterModule> module, MessageLine *frame,
                               const QString *statusText)
    : CProgressFile(frame, statusText)
    , m_stallLimit(TextConversion::kStallLimit)
    , m_module(std::move(module))
{
}

// The conversion ends (or is abandoned) before the target's temporary file goes.
CTextConverter::~CTextConverter()
{
    m_conversion.reset();
}

bool CTextConverter::Open(const QString &path, Mode mode)
{
    m_path = path;
    QByteArray nativeName = QFile::encodeName(path);
    if (mode == Mode::Read) {
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly)) {
            m_error = FileError::fromErrno(errno ? errno : EIO, path);
            return false;
        }
        if (file.size() == 0)
            return true;
    } else {
        // The module writes a temporary file beside the target; the target is replaced only
        // when the module succeeds.
        m_target = std::make_unique<AtomicFileWriter>(path);
        m_error = m_target->open();
        if (m_error.cause == FileError::None)
            m_error = m_target->handOver();
        if (m_error.cause != FileError::None)
            return false;
        nativeName = m_target->temporaryName();
    }
    if (!m_module)
        return fail();
    m_lastPercent = -1;
    m_conversion = std::make_unique<TextConversion>(m_module, m_stallLimit);
    if (!m_conversion->start(nativeName.toStdString(), mode == Mode::Read
                                                            ? TextConversion::Direction::Import
                                                            : TextConversion::Direction::Export))
        return fail();
    return true;
}

qint64 CTextConverter::Read(char *buffer, qint64 count)
{
    if (!m_conversion)
        return 0;
    const std::optional<std::size_t> n = m_conversion->read(buffer, std::size_t(count));
    if (!n) {
        fail();
        return -1;
    }
    SetPercent(m_conversion->percent());
    return qint64(*n);
}

bool CTextConverter::Write(const char *buffer, qint64 count)
{
    if (!m_conversion || !m_conversion->write(buffer, std::size_t(count)))
        return fail();
    ShowStatus(m_textSaving);
    return true;
}

bool CTextConverter::Commit()
{
    if (!m_conversion || !m_target || !m_conversion->finish())
        return fail();
    m_error = m_target->commit();
    return m_error.cause == FileError::None;
}

} // namespace quorvane
