// Word 6 reading's event handling: what the Word library reports while it walks a document,
// turned into document events.
#pragma once

#include "converters/common/documentevents.h"

#include <cstdint>
#include <string>

namespace qel::conv {

// The character formatting the library reports for a run, in the file's own terms.
struct Word6CharFormat {
    bool bold = false;
    bool italic = false;
    bool strike = false;
    bool hidden = false;
    std::uint8_t underline = 0;   // kul: 0 none
    std::uint8_t position = 0;    // iss: 0 normal, 1 superscript, 2 subscript
    std::uint16_t halfPoints = 24;
    std::uint8_t colorIndex = 0;  // ico: 0 automatic, 1 to 16 the Word colours
    std::string face;
};

// The paragraph formatting, in the file's own terms.
struct Word6ParaFormat {
    std::uint8_t justification = 0; // jc: 0 left, 1 centre, 2 right, 3 justified
    std::int32_t left = 0;          // twips
    std::int32_t right = 0;
    std::int32_t first = 0;
};

// Receives the library's callbacks in document order and writes the events. Field codes and
// hidden text are left out; field results are kept. With `textOnly` every paragraph and run
// gets the default formats (the fallback reading). One document per object.
class Word6Events {
public:
    explicit Word6Events(bool textOnly);

    void paragraphStart(const Word6ParaFormat &format);
    void paragraphEnd();
    void charFormat(const Word6CharFormat &format);
    // A character: a byte of the file's code page when `eightBit`, else a UTF-16 unit.
    void character(std::uint16_t ch, bool eightBit);
    // A special character (field marks, pictures, footnote references).
    void special(std::uint16_t ch);

    const std::string &data() const { return m_writer.data(); }

private:
    bool skipping() const { return m_hidden || m_fieldCodeDepth > 0; }

    EventWriter m_writer;
    bool m_textOnly;
    bool m_hidden = false;
    // Fields nest; their codes (between the begin and separator marks) are not text.
    int m_fieldDepth = 0;
    int m_fieldCodeDepth = 0;
};

} // namespace qel::conv
