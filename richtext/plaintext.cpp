// Plain-text streams.
#include "plaintext.h"

namespace qel::rt {

// Converts between 8-bit text and a document, one paragraph per line. Reading gives the whole text
// one character format and every paragraph the same paragraph format, and reports the first line
// ending so that a caller can hand it to write(). Writing keeps only the bytes of the runs.
PlainTextReadResult PlainText::read(std::string_view bytes, const CHARFORMAT &format,
                                    const PARAFORMAT &paraFormat)
{
    PlainTextReadResult result;
    result.document.paragraphs().front().format = paraFormat;
    bool sawLineEnd = false;
    std::size_t lineStart = 0;
    const auto takeLine = [&](std::size_t end) {
        std::string_view line = bytes.substr(lineStart, end - lineStart);
        Paragraph &paragraph = result.document.paragraphs().back();
        // Appends the pieces between NUL bytes; as they share one format, appendText() joins them
        // into a single run.
        for (std::size_t nul; (nul = line.find('\0')) != std::string_view::npos; line.remove_prefix(nul + 1))
            paragraph.appendText(format, line.substr(0, nul));
        paragraph.appendText(format, line);
    };
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        if (bytes[i] != '\r' && bytes[i] != '\n')
            continue;
        // The pair counts as one line end, and the extra step further down passes over its second
        // byte.
        const bool crlf = bytes[i] == '\r' && i + 1 < bytes.size() && bytes[i + 1] == '\n';
        if (!sawLineEnd) {
            result.lineEnding = crlf ? LineEnding::CRLF : bytes[i] == '\r' ? LineEnding::CR : LineEnding::LF;
            sawLineEnd = true;
        }
        takeLine(i);
        result.document.appendParagraph(paraFormat);
        if (crlf)
            ++i;
        lineStart = i + 1;
    }
    // The rest after the last line end, possibly nothing: "a\n" gives two paragraphs, the second
    // empty, and write() returns "a\n" again.
    takeLine(bytes.size());
    return result;
}

std::string PlainText::write(const RichDocument &document, LineEnding lineEnding)
{
    const std::string_view separator = lineEnding == LineEnding::CRLF ? "\r\n"
        : lineEnding == LineEnding::CR                                 ? "\r"
                                                                       : "\n";
    std::string text;
    text.reserve(document.length() + document.paragraphs().size());
    bool first = true;
    for (const Paragraph &paragraph : document.paragraphs()) {
        if (!first)
            text += separator;
        first = false;
        for (const Run &run : paragraph.runs)
            text += run.isObject() ? std::string_view(&kObjectPlaceholder, 1) : std::string_view(run.text);
    }
    return text;
}

} // namespace qel::rt
