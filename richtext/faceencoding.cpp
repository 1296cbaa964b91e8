// Face encodings: the byte/character tables built from the letter table, chosen by face name.
#include "faceencoding.h"

#include "encoding/letters.h"
#include "encoding/utf8sequence.h"
#include "richtext/displayfaces.h"

#include <algorithm>

namespace qel::rt {

namespace {

// Windows-1252 characters of the bytes 80 to 9F; 0 marks the five bytes the code page leaves
// undefined. Every other byte is the character with the same number.
constexpr char32_t kWindows1252High[32] = {
    0x20AC, 0, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, // 80
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0, 0x017D, 0,      // 88
    0, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014, // 90
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0, 0x017E, 0x0178, // 98
};

// Each entry gets one shared table in forEncoding(), which picks the entries by index 0 to 3, so a
// fifth one has no effect until it is added there too.
constexpr VietEncoding kFaceEncodings[] = {ENC_QELWIN, ENC_VNUWIN, ENC_TCVN, ENC_VISCII};

// Returns 0 for a hole of the code page, which the constructor takes as the sign to use a
// private-use character. Byte 93 hex, for example, reads index 13 hex of the table and gives
// U+201C.
char32_t windows1252Char(std::uint8_t byte)
{
    return byte >= 0x80 && byte < 0xA0 ? kWindows1252High[byte - 0x80] : char32_t(byte);
}

bool isAmbiguousControl(std::uint8_t byte)
{
    return (byte < 0x20 && byte != '\t' && byte != '\n' && byte != '\r') || byte == 0x7F;
}

bool equalIgnoringAsciiCase(std::string_view a, std::string_view b)
{
    // With both ends given, std::equal also requires equal lengths. Bytes from 80 hex up have to
    // match exactly, since only A to Z are folded.
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
        const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? char(c + 32) : c; };
        return lower(x) == lower(y);
    });
}

} // namespace

char32_t sharedCharacter(char32_t faceCharacter)
{
    if (faceCharacter <= kPrivateUseBase || faceCharacter > kPrivateUseBase + 0xFF)
        return faceCharacter;
    const char32_t ansi = FaceEncoding::windows1252().decode(std::uint8_t(faceCharacter - kPrivateUseBase));
    return ansi > kPrivateUseBase && ansi <= kPrivateUseBase + 0xFF ? 0 : ansi;
}

FaceEncoding::FaceEncoding(VietEncoding encoding) : m_encoding(encoding)
{
    for (int byte = 1; byte < 256; ++byte) {
        const int letter = isVietnamese() ? findLetter(encoding, std::uint8_t(byte)) : kNoLetter;
        if (letter != kNoLetter) {
            m_isLetter[byte] = true;
            m_decode[byte] = letterCodePoint(letter);
            continue;
        }
        const char32_t ansi = windows1252Char(std::uint8_t(byte));
        const bool collides = isVietnamese() && findLetterByCodePoint(ansi) != kNoLetter;
        m_decode[byte] = ansi == 0 || collides || isAmbiguousControl(std::uint8_t(byte))
            ? kPrivateUseBase + char32_t(byte)
            : ansi;
    }
    // Letters that share a byte with another letter (the capitals of VNU-WINDOWS) encode to it too.
    if (isVietnamese()) {
        for (int letter = 0; letter < kLetterCount; ++letter)
            m_encode[letterCodePoint(letter)] = letterCode(encoding, letter);
    }
    for (int byte = 1; byte < 256; ++byte)
        m_encode[m_decode[byte]] = std::uint8_t(byte);
    // A control code or code page hole, read back from text written with byteCharacter (the
    // byte's own value when Windows-1252 has no character for it), finds the byte of its stand-in.
    for (int byte = 1; byte < 256; ++byte) {
        const char32_t ansi = windows1252Char(std::uint8_t(byte));
        const char32_t shared = ansi == 0 ? char32_t(byte) : ansi;
        if (m_decode[byte] == kPrivateUseBase + char32_t(byte) && m_encode[shared] == 0)
            m_encode[shared] = std::uint8_t(byte);
    }
}

const FaceEncoding &FaceEncoding::windows1252()
{
    static const FaceEncoding ansi(ENC_NONVIET);
    return ansi;
}

const FaceEncoding *FaceEncoding::forEncoding(VietEncoding encoding)
{
    // Built together on the first call and kept until the program ends, so the returned pointers
    // can be stored.
    static const FaceEncoding faces[] = {FaceEncoding(kFaceEncodings[0]), FaceEncoding(kFaceEncodings[1]),
                                         FaceEncoding(kFaceEncodings[2]), FaceEncoding(kFaceEncodings[3])};
    for (const FaceEncoding &face : faces) {
        if (face.encoding() == encoding)
            return &face;
    }
    return nullptr;
}

const FaceEncoding &FaceEncoding::forFace(std::string_view faceName)
{
    // The faces are listed in Windows-1252; a UTF-8 spelling is matched against their UTF-8 form.
    static const auto utf8Names = [] {
        std::array<std::string, std::size(kDisplayFaces)> names;
        for (std::size_t i = 0; i < names.size(); ++i) {
            for (const char c : kDisplayFaces[i].name)
                appendUtf8Sequence(windows1252().decode(std::uint8_t(c)), names[i]);
        }
        return names;
    }();
    for (std::size_t i = 0; i < utf8Names.size(); ++i) {
        if (equalIgnoringAsciiCase(faceName, kDisplayFaces[i].name)
            || equalIgnoringAsciiCase(faceName, utf8Names[i]))
            return *forEncoding(kDisplayFaces[i].encoding);
    }
    return windows1252();
}

std::u32string FaceEncoding::decode(std::string_view bytes) const
{
    std::u32string text;
    text.reserve(bytes.size());
    for (const char c : bytes)
        text += decode(std::uint8_t(c));
    return text;
}

// Writes one byte for each character, so positions in the text and in the result agree.
std::string FaceEncoding::encode(std::u32string_view text, char replacement) const
{
    std::string bytes;
    bytes.reserve(text.size());
    for (const char32_t ch : text) {
        const std::optional<std::uint8_t> byte = encode(ch);
        bytes += byte ? char(*byte) : replacement;
    }
    return bytes;
}

} // namespace qel::rt
