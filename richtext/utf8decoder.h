// Reads UTF-8 text into a one-byte Vietnamese encoding, composed or decomposed alike.
#pragma once

#include "encoding/vietencoding.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace qel::rt {

// Turns UTF-8 into the bytes of a one-byte encoding. The text is put in NFC first (ICU), so a
// letter written as base plus combining marks becomes the same byte as the precomposed letter;
// a letter becomes its code in the target, any other character its Windows-1252 byte when that
// byte is not a letter of the target. Anything else (and every byte of malformed UTF-8) stops
// the decoding with an error naming its line and column, or becomes "?" in replace mode. A
// byte-order mark at the very start is a signature, not text, and is dropped.
//
// Input may arrive in pieces of any size: a sequence cut between pieces is completed by the
// next one, and characters are held back only until a normalisation boundary follows. Memory
// stays bounded: a run of more than 65536 characters with no boundary is normalised in parts.
// A lone character the target holds (the usual case) is written without normalising it.
class CUtf8Decoder {
public:
    struct Error {
        std::size_t line = 0;   // 1-based
        std::size_t column = 0; // 1-based, in characters after composition
        char32_t codePoint = 0; // the character, or the malformed byte
        bool malformed = false; // true: codePoint holds a byte of malformed UTF-8
    };

    CUtf8Decoder(qel::VietEncoding target, bool replace);
    ~CUtf8Decoder();
    CUtf8Decoder(const CUtf8Decoder &) = delete;
    CUtf8Decoder &operator=(const CUtf8Decoder &) = delete;

    // Appends the target bytes of what `input` completes to `output`; false once an error
    // stopped the decoding (see error()).
    bool decode(std::string_view input, std::string &output);
    // Ends the text: converts everything still held back.
    bool finish(std::string &output);

    // Characters written as "?" in replace mode.
    std::size_t replacements() const { return m_replacements; }
    const std::optional<Error> &error() const { return m_error; }
    // "line 3, column 7: ..." for the error, or an empty string.
    std::string errorString() const;

private:
    bool decodeBytes(const unsigned char *data, std::size_t size, std::string &output);
    bool completePartial(std::string_view &input, std::string &output);
    bool queue(char32_t cp, std::string &output);
    bool flushPending(std::string &output);
    bool put(char32_t cp, std::string &output);
    bool malformedByte(unsigned char byte, std::string &output);
    // Line accounting for `byte`, written at `index` of the current call's output.
    void wrote(char byte, std::size_t index);
    // The column of the character about to be written.
    std::size_t columnOfNext(const std::string &output) const;

    struct Normaliser;
    std::unique_ptr<Normaliser> m_normaliser;
    std::vector<std::int16_t> m_byteFor; // code point -> target byte, -1 when none
    // The same for the characters that begin a normalisation segment, -1 for the others.
    std::vector<std::int16_t> m_startByte;
    qel::VietEncoding m_target;
    bool m_replace;
    std::string m_partial; // the start of a sequence cut off by the end of a piece
    bool m_started = false; // a character has been read
    // Every character read gives one byte of output, so positions count bytes written: the
    // line, where it starts, all bytes written before this call, and the position of the first
    // byte of this call's output.
    std::size_t m_line = 1;
    std::size_t m_lineStart = 0;
    std::size_t m_written = 0;
    std::size_t m_origin = 0;
    std::size_t m_replacements = 0;
    std::optional<Error> m_error;
};

} // namespace qel::rt
