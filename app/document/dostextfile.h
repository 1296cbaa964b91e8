// MS-DOS text: a progress-reporting file that reads and writes the OEM code page.
#pragma once

#include "app/document/progressfile.h"

namespace quorvane {

// Reads code page 437 into the ANSI page and writes the ANSI page back as code page 437;
// characters the other page lacks take their closest look-alike. GUI thread.
class CDosTextFile : public CProgressFile {
public:
    using CProgressFile::CProgressFile;

    qint64 Read(char *buffer, qint64 count) override;
    // The caller's bytes are left as they are; a translated copy is written.
    bool Write(const char *buffer, qint64 count) override;
};

} // namespace quorvane
