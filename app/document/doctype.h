// Document types: the kinds of file the editor reads and writes, numbered as the type table.
#pragma once

namespace quorvane {

enum DocType : int {
    DT_NONE = -1,
    DT_WORD2 = 0,
    DT_WORD6 = 1,
    DT_DEFAULT = 2,
    DT_WRITE = 3,
    DT_RTF = 4,
    DT_TEXT = 5,
    DT_DOSTEXT = 6,
    DT_ALL = 7,
    DT_EXE = 8,
    DT_EMBEDDED = 9,
    // Unicode text, written as UTF-8: a text file found to be Unicode on open, or the Save As
    // type "Unicode Text Document (UTF-8)".
    DT_UTF8TEXT = 10,
};

} // namespace quorvane
