// Writes text of a one-byte Vietnamese encoding as UTF-8.
#pragma once

#include "encoding/vietencoding.h"

#include <array>
#include <string>
#include <string_view>

namespace qel::rt {

// Turns each byte of a one-byte encoding into UTF-8: a letter of that encoding becomes the
// letter's code point, every other byte its Windows-1252 character. Stateless, so text may be
// handed over in pieces of any size.
class CUtf8Encoder {
public:
    explicit CUtf8Encoder(qel::VietEncoding source);

    // Appends the UTF-8 form of `input` to `output`.
    void encode(std::string_view input, std::string &output) const;

private:
    struct Sequence {
        unsigned char length;
        char bytes[3];
    };
    std::array<Sequence, 256> m_sequences{};
};

} // namespace qel::rt
