// Face encodings: how the bytes of a run decode to characters, chosen by the run's face name.
#pragma once

#include "encoding/vietencoding.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace qel::rt {

// First private-use code point: a byte that cannot decode to its own character decodes to
// kPrivateUseBase + byte.
inline constexpr char32_t kPrivateUseBase = 0xF700;

// What other programs are to see of a character that a face decoded: itself, or for a
// private-use stand-in the Windows-1252 character of its byte; nothing (0) when that byte has
// none (a code page hole or a control code).
char32_t sharedCharacter(char32_t faceCharacter);

// A lossless table from each byte 01-FF to one character and back. Faces of a Vietnamese
// encoding decode the letters of that encoding to the letters; every other byte decodes to its
// Windows-1252 character, except bytes whose character would be ambiguous (a letter of the face
// at another byte, a code page hole, a control code other than tab, line feed and carriage
// return), which decode to private-use characters; the control code or hole of such a byte
// (byteCharacter) encodes to it too. Immutable and shared; any thread.
class FaceEncoding {
public:
    // The encoding of `faceName`, given in Windows-1252 or in UTF-8 (font names compare without
    // regard to ASCII case). Faces without a Vietnamese encoding get windows1252().
    static const FaceEncoding &forFace(std::string_view faceName);
    // The Windows-1252 face encoding (also the reading of face names and the interface's text).
    static const FaceEncoding &windows1252();
    // The face encoding of one of the Vietnamese display encodings, or nullptr for any other.
    static const FaceEncoding *forEncoding(VietEncoding encoding);

    // ENC_NONVIET for the Windows-1252 face encoding.
    VietEncoding encoding() const { return m_encoding; }
    bool isVietnamese() const { return m_encoding != ENC_NONVIET; }

    // True when `byte` is a Vietnamese letter of this face.
    bool isLetter(std::uint8_t byte) const { return m_isLetter[byte]; }

    char32_t decode(std::uint8_t byte) const { return m_decode[byte]; }
    // The byte of `ch`, or nothing when the face cannot hold it (callers write "?").
    std::optional<std::uint8_t> encode(char32_t ch) const
    {
        if (ch >= m_encode.size() || m_encode[ch] == 0)
            return std::nullopt;
        return m_encode[ch];
    }
    bool holds(char32_t ch) const { return ch < m_encode.size() && m_encode[ch] != 0; }

    std::u32string decode(std::string_view bytes) const;
    // Characters the face cannot hold become `replacement`.
    std::string encode(std::u32string_view text, char replacement = '?') const;

private:
    explicit FaceEncoding(VietEncoding encoding);

    VietEncoding m_encoding;
    std::array<char32_t, 256> m_decode{};
    std::array<bool, 256> m_isLetter{};
    // The byte of every character of the Basic Multilingual Plane, 0 for those the face cannot
    // hold (no face holds a character beyond it).
    std::array<std::uint8_t, 0x10000> m_encode{};
};

} // namespace qel::rt
