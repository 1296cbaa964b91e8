// Plain-text streams: documents read from and written to 8-bit text with its line endings.
#pragma once

#include "richdocument.h"

#include <string>
#include <string_view>

namespace qel::rt {

enum class LineEnding { LF, CRLF, CR };

struct PlainTextReadResult {
    RichDocument document;
    LineEnding lineEnding = LineEnding::LF; // the first line end of the file; LF when it has none
};

// Text files are bytes as they are: LF, CR LF and CR each end a line (a paragraph); NUL bytes
// are dropped. Every line ending written is the one given.
class PlainText {
public:
    static PlainTextReadResult read(std::string_view bytes, const CHARFORMAT &format,
                                    const PARAFORMAT &paraFormat = makeParaFormat());
    // Paragraphs joined by `lineEnding` (no line end after the last); objects as a blank.
    static std::string write(const RichDocument &document, LineEnding lineEnding = LineEnding::LF);
};

} // namespace qel::rt
