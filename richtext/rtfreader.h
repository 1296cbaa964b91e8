// Reading RTF into the rich-text model.
#pragma once

#include "richdocument.h"
#include "unicodetext.h"

#include <string_view>

namespace qel::rt {

enum class RtfReadStatus {
    Ok,
    NotRtf,    // the input does not begin with "{\rtf": nothing was read
    Malformed, // unbalanced groups or a truncated end: the text that could be read is kept
};

struct RtfReadResult {
    RichDocument document;
    RtfReadStatus status = RtfReadStatus::Ok;
    // Characters that no face could hold, written as "?".
    UnheldCharacters unheld;
    // Characters their faces could not hold that went into the working encoding.
    std::size_t workingCharacters = 0;
};

// Reads the RTF that word processors write. Text given as \'hh is kept byte for byte; a
// character given as \uN (or a symbol word such as \emdash) is stored as the byte the run's
// face encoding gives it. A character the face cannot hold goes into the working encoding,
// QEL-WINDOWS under the face "QEL Helv" with the run's other formats, and takes the rest of its
// word with it, so that no face changes inside a word; only a character neither face holds
// becomes "?". A combining mark composes with the character before it. Tables become tab-separated
// paragraphs; pictures and OLE objects become object runs; destinations the model has no place
// for are skipped. Any input finishes in time and memory bounded by its size.
class RtfReader {
public:
    // True when `bytes` begins with "{\rtf" (leading blanks allowed).
    static bool looksLikeRtf(std::string_view bytes);

    static RtfReadResult read(std::string_view rtf);
};

} // namespace qel::rt
