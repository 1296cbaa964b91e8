// The rich-text model: paragraphs of runs of 8-bit text, each run with its character format.
#pragma once

#include "charformat.h"
#include "paraformat.h"

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace qel::rt {

// Bytes with a meaning inside a run's text.
inline constexpr char kTabByte = '\t';
inline constexpr char kLineBreakByte = '\n';   // a line break inside a paragraph
inline constexpr char kParagraphBreak = '\r';  // the break between paragraphs, in plainText()
inline constexpr char kObjectPlaceholder = ' '; // an object's one character, in plainText()

// A piece of text in one format, or an embedded object (picture or OLE object) kept as the RTF
// group that described it, so that the writer writes it back unchanged. Text never holds the
// bytes 00 or 0D (a paragraph break ends the paragraph instead).
struct Run {
    CHARFORMAT format;
    std::string text;
    std::string object; // the whole "{\pict ...}" or "{\object ...}" group; empty for text

    bool isObject() const { return !object.empty(); }
    // Characters the run occupies: one per byte, one for an object.
    std::size_t length() const { return isObject() ? 1 : text.size(); }
    bool operator==(const Run &other) const = default;
};

struct Paragraph {
    PARAFORMAT format = makeParaFormat();
    std::vector<Run> runs;

    std::size_t length() const;
    // Appends bytes in `format`, extending the last run when it has the same format.
    void appendText(const CHARFORMAT &format, std::string_view bytes);
    void appendObject(const CHARFORMAT &format, std::string_view rtfGroup);
    bool operator==(const Paragraph &other) const = default;
};

// A document: at least one paragraph. Positions count one character per byte, one per object
// and one per paragraph break (there is no break after the last paragraph), the positions of
// the control that shows the document.
class RichDocument {
public:
    RichDocument();

    std::vector<Paragraph> &paragraphs() { return m_paragraphs; }
    const std::vector<Paragraph> &paragraphs() const { return m_paragraphs; }

    // Starts a new, empty paragraph in `format` after the last one.
    Paragraph &appendParagraph(const PARAFORMAT &format);

    // Number of characters: sum of the paragraph lengths plus one per paragraph break.
    std::size_t length() const;

    // The bytes of the document, paragraphs separated by kParagraphBreak, objects as
    // kObjectPlaceholder: byte i is character i.
    std::string plainText() const;

    // The characters [from, to) as a document of their own, formats kept (positions clamped).
    RichDocument slice(std::size_t from, std::size_t to) const;

    // Merges neighbouring text runs of equal format and drops empty text runs, so that equal
    // content compares equal however it was built.
    void normalize();

    bool operator==(const RichDocument &other) const = default;

private:
    std::vector<Paragraph> m_paragraphs;
};

} // namespace qel::rt
