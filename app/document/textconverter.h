// A converter module seen by the document as a file: Word 6 and Write files read as RTF.
#pragma once

#include "app/document/progressfile.h"

#include <chrono>
#include <memory>

namespace quorvane {

class AtomicFileWriter;
class ConverterModule;
class TextConversion;

// Reading, the module turns the foreign file into RTF on a worker thread and Read hands that
// RTF out; writing, Write hands RTF to the module, which writes a temporary file beside the
// target, and Commit renames it over the target once the module reports success. An empty
// file reads as no data and starts no worker. A module that fails or stops making progress
// makes Read, Write or Commit fail with a generic error. GUI thread.
class CTextConverter : public CProgressFile {
public:
    // Without `module`, nothing can be converted.
    CTextConverter(std::shared_ptr<ConverterModule> module, MessageLine *frame,
                   const QString *statusText);
    ~CTextConverter() override;

    bool Open(const QString &path, Mode mode) override;
    qint64 Read(char *buffer, qint64 count) override;
    bool Write(const char *buffer, qint64 count) override;
    bool Commit() override;

    // How long a wait for the module may last without progress.
    std::chrono::milliseconds m_stallLimit;

private:
    std::shared_ptr<ConverterModule> m_module;
    std::unique_ptr<TextConversion> m_conversion;
    std::unique_ptr<AtomicFileWriter> m_target;
};

} // namespace quorvane
