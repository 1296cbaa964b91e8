// Reads UTF-16 text, in pieces of any size, as UTF-8.
#pragma once

#include <string>
#include <string_view>

namespace qel::rt {

// Turns UTF-16 bytes of one byte order into UTF-8. A byte-order mark at the very start is a
// signature, not text, and is dropped; an unpaired surrogate and an odd last byte become
// U+FFFD. A unit or a pair cut between pieces is completed by the next piece.
class CUtf16Transcoder {
public:
    explicit CUtf16Transcoder(bool bigEndian) : m_bigEndian(bigEndian) {}

    // Appends the UTF-8 form of what `input` completes to `output`.
    void transcode(std::string_view input, std::string &output);
    // Ends the text: what is still held back is written.
    void finish(std::string &output);

private:
    void write(std::u16string_view units, std::string &output);

    bool m_bigEndian;
    bool m_started = false;
    std::string m_oddByte;  // the first byte of a unit cut off by the end of a piece
    char16_t m_high = 0;    // a high surrogate waiting for its pair; 0 when none
};

} // namespace qel::rt
