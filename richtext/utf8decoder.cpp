// Reads UTF-8 text into a one-byte Vietnamese encoding, composed or decomposed alike.
#include "richtext/utf8decoder.h"

#include "encoding/utf8sequence.h"
#include "richtext/bytecharacter.h"

#include "encoding/letters.h"

#include <unicode/normalizer2.h>
#include <unicode/unistr.h>
#include <unicode/utf16.h>

#include <cstdio>
#include <stdexcept>
#include <utility>

namespace qel::rt {
namespace {

// Code points below this limit cover every letter and every Windows-1252 character.
constexpr char32_t kMapLimit = 0x2200;
// Held-back text is normalised at the next boundary once it is this long...
constexpr int32_t kFlushLength = 4096;
// ...and regardless of boundaries once it is this long.
constexpr int32_t kHardLimit = 65536;
constexpr char kReplacement = '?';
constexpr char32_t kByteOrderMark = 0xFEFF;

} // namespace

struct CUtf8Decoder::Normaliser {
    const icu::Normalizer2 *nfc = nullptr;
    icu::UnicodeString pending;
};

CUtf8Decoder::CUtf8Decoder(qel::VietEncoding target, bool replace)
    : m_normaliser(std::make_unique<Normaliser>()), m_byteFor(kMapLimit, -1), m_target(target),
      m_replace(replace)
{
    UErrorCode status = U_ZERO_ERROR;
    m_normaliser->nfc = icu::Normalizer2::getNFCInstance(status);
    if (U_FAILURE(status))
        throw std::runtime_error("ICU normalisation data is missing");

    for (int byte = 0; byte < 256; ++byte) {
        if (qel::findLetter(target, std::uint8_t(byte)) == qel::kNoLetter)
            m_byteFor[byteCharacter(std::uint8_t(byte))] = std::int16_t(byte);
    }
    for (int letter = 0; letter < qel::kLetterCount; ++letter)
        m_byteFor[qel::letterCodePoint(letter)] = qel::letterCode(target, letter);
}

CUtf8Decoder::~CUtf8Decoder() = default;

bool CUtf8Decoder::decode(std::string_view input, std::string &output)
{
    if (m_error)
        return false;
    if (!completePartial(input, output))
        return false;
    return decodeBytes(reinterpret_cast<const unsigned char *>(input.data()), input.size(),
                       output);
}

bool CUtf8Decoder::finish(std::string &output)
{
    if (m_error)
        return false;
    // A sequence still incomplete at the end of the text is malformed, byte by byte.
    while (!m_partial.empty()) {
        const std::string rest = m_partial.substr(1);
        const unsigned char first = static_cast<unsigned char>(m_partial[0]);
        m_partial.clear();
        if (!malformedByte(first, output))
            return false;
        if (!decodeBytes(reinterpret_cast<const unsigned char *>(rest.data()), rest.size(),
                         output))
            return false;
    }
    return flushPending(output);
}

bool CUtf8Decoder::completePartial(std::string_view &input, std::string &output)
{
    while (!m_partial.empty() && !input.empty()) {
        m_partial += input.front();
        input.remove_prefix(1);
        char32_t cp = 0;
        const auto *bytes = reinterpret_cast<const unsigned char *>(m_partial.data());
        const int length = decodeUtf8Sequence(bytes, m_partial.size(), cp);
        if (length == 0)
            continue;
        const std::string held = std::exchange(m_partial, std::string());
        if (length > 0) {
            if (!queue(cp, output))
                return false;
            continue;
        }
        // The lead byte is malformed; the bytes after it are read again from the start.
        if (!malformedByte(static_cast<unsigned char>(held[0]), output)
            || !decodeBytes(reinterpret_cast<const unsigned char *>(held.data()) + 1,
                            held.size() - 1, output))
            return false;
    }
    return true;
}

bool CUtf8Decoder::decodeBytes(const unsigned char *data, std::size_t size, std::string &output)
{
    std::size_t i = 0;
    while (i < size) {
        char32_t cp = 0;
        const int length = decodeUtf8Sequence(data + i, size - i, cp);
        if (length == 0) {
            m_partial.assign(reinterpret_cast<const char *>(data + i), size - i);
            return true;
        }
        if (length < 0) {
            if (!malformedByte(data[i], output))
                return false;
            ++i;
            continue;
        }
        if (!queue(cp, output))
            return false;
        i += std::size_t(length);
    }
    return true;
}

bool CUtf8Decoder::queue(char32_t cp, std::string &output)
{
    if (!std::exchange(m_started, true) && cp == kByteOrderMark)
        return true;
    icu::UnicodeString &pending = m_normaliser->pending;
    const bool boundary = pending.length() >= kFlushLength
        && m_normaliser->nfc->hasBoundaryBefore(UChar32(cp));
    if (boundary || pending.length() >= kHardLimit) {
        if (!flushPending(output))
            return false;
    }
    pending.append(UChar32(cp));
    return true;
}

bool CUtf8Decoder::flushPending(std::string &output)
{
    icu::UnicodeString &pending = m_normaliser->pending;
    if (pending.isEmpty())
        return true;
    UErrorCode status = U_ZERO_ERROR;
    const icu::UnicodeString composed = m_normaliser->nfc->normalize(pending, status);
    pending.remove();
    if (U_FAILURE(status))
        throw std::runtime_error("ICU normalisation failed");
    for (int32_t i = 0; i < composed.length();) {
        const UChar32 cp = composed.char32At(i);
        i += U16_LENGTH(cp);
        if (!put(char32_t(cp), output))
            return false;
    }
    return true;
}

bool CUtf8Decoder::put(char32_t cp, std::string &output)
{
    ++m_column;
    const std::int16_t byte = cp < kMapLimit ? m_byteFor[cp] : std::int16_t(-1);
    if (byte >= 0) {
        output += char(byte);
    } else if (m_replace) {
        output += kReplacement;
        ++m_replacements;
    } else {
        m_error = Error{m_line, m_column, cp, false};
        return false;
    }
    if (cp == U'\n') {
        ++m_line;
        m_column = 0;
    }
    return true;
}

bool CUtf8Decoder::malformedByte(unsigned char byte, std::string &output)
{
    // Nothing composes across a malformed byte, so what is held back can go first.
    if (!flushPending(output))
        return false;
    ++m_column;
    if (!m_replace) {
        m_error = Error{m_line, m_column, byte, true};
        return false;
    }
    output += kReplacement;
    ++m_replacements;
    return true;
}

std::string CUtf8Decoder::errorString() const
{
    if (!m_error)
        return {};
    char text[160];
    if (m_error->malformed) {
        std::snprintf(text, sizeof text, "line %zu, column %zu: malformed UTF-8 (byte %02X)",
                      m_error->line, m_error->column, unsigned(m_error->codePoint));
    } else {
        const std::string_view name = qel::catalogueName(m_target);
        std::snprintf(text, sizeof text, "line %zu, column %zu: U+%04X cannot be written in %.*s",
                      m_error->line, m_error->column, unsigned(m_error->codePoint),
                      int(name.size()), name.data());
    }
    return text;
}

} // namespace qel::rt
