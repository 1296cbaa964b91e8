// The Write module's own reading of a Write 3 file: its header, its text bytes and its
// paragraphs, every offset checked against the file.
#pragma once

#include "converters/common/documentevents.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace qel::conv {

struct WriteParagraph {
    std::string text; // the file's bytes, without the paragraph mark
    ParagraphFormat format;
    bool runningHead = false; // a header or footer
    bool picture = false;     // the bytes are a picture, not text
};

// A Write file as this module reads it. The text is the file's own bytes; the paragraphs come
// from the paragraph property pages when they can be read, else from the paragraph marks.
class WriteFile {
public:
    // Nothing when `file` is not a Write 3 file.
    static std::optional<WriteFile> read(std::string_view file);

    const std::string &text() const { return m_text; }
    const std::vector<WriteParagraph> &paragraphs() const { return m_paragraphs; }
    // The bytes of the paragraphs that are body text, in order (what the text of a body reading
    // is aligned with).
    std::string bodyText() const;
    // The fallback reading: the body's paragraphs with their formats and the default character
    // format.
    std::vector<DocumentEvent> events() const;

private:
    std::string m_text;
    std::vector<WriteParagraph> m_paragraphs;
};

// Whether `file` starts like a Write 3 file (what the module tells the program it reads).
bool looksLikeWrite(std::string_view file);

} // namespace qel::conv
