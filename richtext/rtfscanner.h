// Tokens of RTF for the readers of embedded-object groups: braces, control words, symbols, text
// and binary data.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace qel::rt {

// Splits RTF bytes into tokens, one at a time. The data of \binN comes back as one Binary token
// of at most the N bytes that remain, so that its bytes are never read as braces or words.
// Parameters saturate at ±2^30. Every token but End consumes at least one byte.
class RtfScanner {
public:
    enum class Kind { End, Open, Close, Word, Symbol, Text, Binary };

    struct Token {
        Kind kind = Kind::End;
        std::string_view text; // the word's name, the symbol, the text or the binary data
        bool hasParam = false;
        std::int32_t param = 0;
        std::size_t offset = 0; // where the token starts in the input
    };

    explicit RtfScanner(std::string_view input) : m_in(input) {}

    Token next();
    std::size_t position() const { return m_pos; }

private:
    std::string_view m_in;
    std::size_t m_pos = 0;
};

// The value of a hexadecimal digit, -1 for any other byte.
int hexDigitValue(char c);

} // namespace qel::rt
