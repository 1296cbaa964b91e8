// RTF of our own from document events: what the converter modules hand to the program.
#pragma once

#include "converters/common/documentevents.h"

#include <string>
#include <vector>

namespace qel::conv {

// Builds one RTF document: paragraphs with their alignment and indents, runs with face, size,
// colour, bold, italic, underline, strike-out and super- or subscript. Text bytes are kept exactly
// (bytes above 7F as \'hh), so a legacy Vietnamese byte reaches the document unchanged; UTF-8
// text takes its Windows-1252 byte, or \uN for a character that page lacks.
class RtfBuilder {
public:
    void add(const DocumentEvent &event);
    // The whole document; the builder is empty afterwards.
    std::string finish();

private:
    void ensureParagraph();
    void closeSpan();
    void openSpan();
    void text(std::string_view bytes);
    std::size_t faceIndex(const std::string &face);
    std::size_t colorIndex(std::uint32_t color);

    std::vector<std::string> m_faces;
    std::vector<std::uint32_t> m_colors;
    std::string m_body;
    SpanFormat m_span;
    bool m_inParagraph = false;
    bool m_spanOpen = false;
};

std::string buildRtf(const std::vector<DocumentEvent> &events);

} // namespace qel::conv
