// Writes text of a one-byte Vietnamese encoding as UTF-8.
#include "richtext/utf8encoder.h"

#include "richtext/bytecharacter.h"
#include "encoding/utf8sequence.h"

#include "encoding/letters.h"

namespace qel::rt {
CUtf8Encoder::CUtf8Encoder(qel::VietEncoding source)
{
    for (int byte = 0; byte < 256; ++byte) {
        const int letter = qel::findLetter(source, std::uint8_t(byte));
        const char32_t cp = letter == qel::kNoLetter ? byteCharacter(std::uint8_t(byte))
                                                     : qel::letterCodePoint(letter);
        std::string utf8;
        appendUtf8Sequence(cp, utf8);
        Sequence &sequence = m_sequences[byte];
        sequence.length = static_cast<unsigned char>(utf8.size());
        utf8.copy(sequence.bytes, utf8.size());
    }
}

void CUtf8Encoder::encode(std::string_view input, std::string &output) const
{
    output.reserve(output.size() + input.size() * 2);
    for (const char c : input) {
        const Sequence &sequence = m_sequences[static_cast<unsigned char>(c)];
        output.append(sequence.bytes, sequence.length);
    }
}

} // namespace qel::rt
