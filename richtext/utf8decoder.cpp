// Reads UTF-8 text into a one-byte Vietnamese encoding, composed or decomposed alike.
#include "richtext/utf8decoder.h"

#include "encoding/utf8sequence.h"
#include "richtext/bytecharacter.h"

#include "encoding/letters.h"

#include <unicode/normalizer2.h>
#include <unicode/unistr.h>
#include <unicode/utf16.h>

#include <algorithm>
#include <cstdio>
#include <stdexcept>
#include <utility>
#include <vector>

namespace qel::rt {
namespace {

// Code points below this limit cover every letter and every Windows-1252 character.
constexpr char32_t kMapLimit = 0x2200;
// A segment longer than this (a run of combining marks) is normalised in parts.
constexpr std::size_t kHardLimit = 65536;
constexpr char kReplacement = '?';
constexpr char32_t kByteOrderMark = 0xFEFF;

// 1 where normalisation cannot join a character to the one before it, for the Basic
// Multilingual Plane; built once, shared by every decoder.
const std::vector<std::uint8_t> &boundaryBefore(const icu::Normalizer2 &nfc)
{
    static const std::vector<std::uint8_t> table = [&nfc] {
        std::vector<std::uint8_t> boundary(0x10000);
        for (UChar32 cp = 0; cp < 0x10000; ++cp)
            boundary[std::size_t(cp)] = nfc.hasBoundaryBefore(cp) ? 1 : 0;
        return boundary;
    }();
    return table;
}

} // namespace

struct CUtf8Decoder::Normaliser {
    const icu::Normalizer2 *nfc = nullptr;
    const std::vector<std::uint8_t> *boundaryBefore = nullptr;
    // The characters since the last normalisation boundary, not yet written: what follows may
    // still compose with them. Mostly one character.
    std::vector<char32_t> held;
};

CUtf8Decoder::CUtf8Decoder(qel::VietEncoding target, bool replace)
    : m_normaliser(std::make_unique<Normaliser>()), m_byteFor(kMapLimit, -1), m_target(target),
      m_replace(replace)
{
    UErrorCode status = U_ZERO_ERROR;
    m_normaliser->nfc = icu::Normalizer2::getNFCInstance(status);
    if (U_FAILURE(status))
        throw std::runtime_error("ICU normalisation data is missing");
    m_normaliser->boundaryBefore = &boundaryBefore(*m_normaliser->nfc);

    for (int byte = 0; byte < 256; ++byte) {
        if (qel::findLetter(target, std::uint8_t(byte)) == qel::kNoLetter)
            m_byteFor[byteCharacter(std::uint8_t(byte))] = std::int16_t(byte);
    }
    for (int letter = 0; letter < qel::kLetterCount; ++letter)
        m_byteFor[qel::letterCodePoint(letter)] = qel::letterCode(target, letter);
    m_startByte = m_byteFor;
    for (char32_t cp = 0; cp < kMapLimit; ++cp) {
        if (!(*m_normaliser->boundaryBefore)[cp])
            m_startByte[cp] = -1;
    }
}

CUtf8Decoder::~CUtf8Decoder() = default;

bool CUtf8Decoder::decode(std::string_view input, std::string &output)
{
    if (m_error)
        return false;
    m_origin = m_written - output.size();
    const bool ok = completePartial(input, output)
        && decodeBytes(reinterpret_cast<const unsigned char *>(input.data()), input.size(), output);
    m_written = m_origin + output.size();
    return ok;
}

bool CUtf8Decoder::finish(std::string &output)
{
    if (m_error)
        return false;
    m_origin = m_written - output.size();
    // A sequence still incomplete at the end of the text is malformed, byte by byte.
    bool ok = true;
    while (ok && !m_partial.empty()) {
        const std::string rest = m_partial.substr(1);
        const unsigned char first = static_cast<unsigned char>(m_partial[0]);
        m_partial.clear();
        ok = malformedByte(first, output)
            && decodeBytes(reinterpret_cast<const unsigned char *>(rest.data()), rest.size(), output);
    }
    ok = ok && flushPending(output);
    m_written = m_origin + output.size();
    return ok;
}

void CUtf8Decoder::wrote(char byte, std::size_t index)
{
    if (byte == '\n') {
        ++m_line;
        m_lineStart = m_origin + index + 1;
    }
}

std::size_t CUtf8Decoder::columnOfNext(const std::string &output) const
{
    return m_origin + output.size() - m_lineStart + 1;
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
    std::vector<char32_t> &held = m_normaliser->held;
    const std::int16_t *const startByte = m_startByte.data();
    const auto writable = [this](char32_t cp) { return cp < kMapLimit && m_byteFor[cp] >= 0; };

    // The usual case runs in locals, without a call: while `fast`, the held segment is the one
    // character `one` (held back here, not in `held`), which the target holds as `oneByte`;
    // that byte is written when the next character, one the target holds too, starts a new
    // segment. The bytes go into room made ahead (a character read gives at most one byte
    // here). Anything else goes through queue(), with the members brought up to date first.
    std::size_t written = output.size();
    output.resize(written + size);
    char *out = output.data();
    std::size_t line = m_line, lineStart = m_lineStart;
    const std::size_t origin = m_origin;
    bool fast = m_started && held.size() == 1 && writable(held[0]);
    char32_t one = fast ? held[0] : 0;
    char oneByte = fast ? char(m_byteFor[one]) : 0;
    if (fast)
        held.clear();

    const unsigned char *p = data;
    const unsigned char *const end = data + size;
    char *o = out + written;
    while (p < end) {
        char32_t cp = *p;
        int length = 1;
        if (cp >= 0x80) {
            length = decodeUtf8Sequence(p, std::size_t(end - p), cp);
            if (length == 0) {
                m_partial.assign(reinterpret_cast<const char *>(p), std::size_t(end - p));
                break;
            }
        }
        const int next = length > 0 && cp < kMapLimit ? startByte[cp] : -1;
        if (fast && next >= 0) {
            *o++ = oneByte;
            if (oneByte == '\n') {
                ++line;
                lineStart = origin + std::size_t(o - out);
            }
            one = cp;
            oneByte = char(next);
            p += length;
            continue;
        }
        if (fast)
            held.assign(1, one);
        output.resize(std::size_t(o - out));
        m_line = line;
        m_lineStart = lineStart;
        const bool ok = length < 0 ? malformedByte(*p, output) : queue(cp, output);
        p += length < 0 ? 1 : length;
        if (!ok)
            return false;
        line = m_line;
        lineStart = m_lineStart;
        written = output.size();
        output.resize(written + std::size_t(end - p));
        out = output.data();
        o = out + written;
        fast = held.size() == 1 && writable(held[0]);
        one = fast ? held[0] : 0;
        oneByte = fast ? char(m_byteFor[one]) : 0;
        if (fast)
            held.clear();
    }
    if (fast)
        held.assign(1, one);
    output.resize(std::size_t(o - out));
    m_line = line;
    m_lineStart = lineStart;
    return true;
}

bool CUtf8Decoder::queue(char32_t cp, std::string &output)
{
    if (!std::exchange(m_started, true) && cp == kByteOrderMark)
        return true;
    std::vector<char32_t> &held = m_normaliser->held;
    const bool boundary = cp < 0x10000 ? (*m_normaliser->boundaryBefore)[cp] != 0
                                       : m_normaliser->nfc->hasBoundaryBefore(UChar32(cp));
    if ((boundary || held.size() >= kHardLimit) && !flushPending(output))
        return false;
    held.push_back(cp);
    return true;
}

bool CUtf8Decoder::flushPending(std::string &output)
{
    std::vector<char32_t> &held = m_normaliser->held;
    if (held.empty())
        return true;
    // One character that the target holds is composed already: letters and Windows-1252
    // characters are all in NFC. Anything else is normalised first.
    if (held.size() == 1 && held[0] < kMapLimit && m_byteFor[held[0]] >= 0) {
        const char32_t cp = held[0];
        held.clear();
        return put(cp, output);
    }
    UErrorCode status = U_ZERO_ERROR;
    const icu::UnicodeString composed = m_normaliser->nfc->normalize(
        icu::UnicodeString::fromUTF32(reinterpret_cast<const UChar32 *>(held.data()), std::int32_t(held.size())),
        status);
    held.clear();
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
    const std::int16_t byte = cp < kMapLimit ? m_byteFor[cp] : std::int16_t(-1);
    if (byte >= 0) {
        output += char(byte);
        wrote(char(byte), output.size() - 1);
    } else if (m_replace) {
        output += kReplacement;
        ++m_replacements;
    } else {
        m_error = Error{m_line, columnOfNext(output), cp, false};
        return false;
    }
    return true;
}

bool CUtf8Decoder::malformedByte(unsigned char byte, std::string &output)
{
    // Nothing composes across a malformed byte, so what is held back can go first.
    if (!flushPending(output))
        return false;
    if (!m_replace) {
        m_error = Error{m_line, columnOfNext(output), byte, true};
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
