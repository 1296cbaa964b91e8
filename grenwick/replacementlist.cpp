// Reading and writing the AutoReplace list file.
#include "grenwick/replacementlist.h"

#include "richtext/faceencoding.h"

#include <algorithm>
#include <cstdint>

namespace quorvane::grenwick {
namespace {

// Turns the bytes of a list file into paired words and replacements, and back. Reading goes
// through a cursor that checks the bytes left before it advances; any failed read is passed up as
// an empty optional, so a partly read list is never returned. Writing picks the length form by
// size, using the same limits as reading, so both sides must change together.
constexpr std::uint32_t kByteLengthLimit = 0xFF;   // one-byte lengths are below it
constexpr std::uint32_t kWordLengthLimit = 0xFFFE; // two-byte lengths are below it
constexpr std::uint32_t kUtf16Marker = 0xFFFE;
constexpr std::uint32_t kLongLength = 0xFFFF;

// Little-endian reads that fail, instead of reading on, at the end of the bytes.
class Reader {
public:
    explicit Reader(std::string_view bytes) : m_bytes(bytes) {}

    // m_at never passes the end, so this cannot wrap below zero.
    std::size_t left() const { return m_bytes.size() - m_at; }

    // Leaves the position alone on failure. The bytes 34 12 read with size 2 give 0x1234. A size
    // above 4 would shift past the 32-bit value.
    std::optional<std::uint32_t> integer(std::size_t size)
    {
        if (left() < size)
            return std::nullopt;
        std::uint32_t value = 0;
        for (std::size_t i = 0; i < size; ++i)
            value |= std::uint32_t(std::uint8_t(m_bytes[m_at + i])) << (8 * i);
        m_at += size;
        return value;
    }

    // The size is 64 bits wide and compared before it is narrowed, so an oversized length fails
    // instead of wrapping. The result points into the reader's bytes and is valid as long as they
    // are.
    std::optional<std::string_view> take(std::uint64_t size)
    {
        if (size > left())
            return std::nullopt;
        const std::string_view taken = m_bytes.substr(m_at, std::size_t(size));
        m_at += std::size_t(size);
        return taken;
    }

private:
    std::string_view m_bytes;
    std::size_t m_at = 0;
};

struct Length {
    // Counted in bytes, or in 16-bit units when utf16 is set.
    std::uint32_t value;
    bool utf16;
};

// One length: FF FE FF (once) marks UTF-16 text, then the length proper.
std::optional<Length> readLength(Reader &reader)
{
    bool utf16 = false;
    // Runs at most twice, the second time after the marker. FF FE FF 02 sets utf16 on the first
    // pass and gives length 2 on the second, so four bytes of text follow.
    for (;;) {
        const std::optional<std::uint32_t> first = reader.integer(1);
        if (!first)
            return std::nullopt;
        if (*first < kByteLengthLimit)
            return Length{*first, utf16};
        const std::optional<std::uint32_t> word = reader.integer(2);
        if (!word)
            return std::nullopt;
        if (*word == kUtf16Marker) {
            // A second marker makes the string invalid, which also bounds the loop.
            if (utf16)
                return std::nullopt;
            utf16 = true;
            continue;
        }
        if (*word != kLongLength)
            return Length{*word, utf16};
        const std::optional<std::uint32_t> length = reader.integer(4);
        if (!length)
            return std::nullopt;
        return Length{*length, utf16};
    }
}

// UTF-16LE units in the ANSI code page; an unpaired surrogate cannot be held either.
std::string ansiFromUtf16(std::string_view units)
{
    std::u32string text;
    text.reserve(units.size() / 2);
    auto unit = [&units](std::size_t i) {
        return char16_t(std::uint8_t(units[2 * i]) | std::uint8_t(units[2 * i + 1]) << 8);
    };
    const std::size_t count = units.size() / 2;
    for (std::size_t i = 0; i < count; ++i) {
        const char16_t u = unit(i);
        // The i + 1 test comes before the next unit is read, so a high surrogate at the very end
        // counts as unpaired.
        if (u >= 0xD800 && u < 0xDC00 && i + 1 < count && unit(i + 1) >= 0xDC00 && unit(i + 1) < 0xE000) {
            // D83D DE00 gives 0x10000 + (0x3D << 10) + 0x200 = 0x1F600; the extra ++i skips the
            // low half.
            text += char32_t(0x10000 + ((u - 0xD800) << 10) + (unit(i + 1) - 0xDC00));
            ++i;
        } else {
            text += (u >= 0xD800 && u < 0xE000) ? char32_t(0xFFFD) : char32_t(u);
        }
    }
    return qel::rt::FaceEncoding::windows1252().encode(text);
}

std::optional<std::string> readString(Reader &reader)
{
    const std::optional<Length> length = readLength(reader);
    if (!length)
        return std::nullopt;
    // Widened before doubling, as a 32-bit length of 0x80000000 units would otherwise wrap to 0
    // bytes.
    const std::optional<std::string_view> text = reader.take(std::uint64_t(length->value) * (length->utf16 ? 2 : 1));
    if (!text)
        return std::nullopt;
    return length->utf16 ? ansiFromUtf16(*text) : std::string(*text);
}

void appendInteger(std::string &out, std::uint32_t value, std::size_t size)
{
    for (std::size_t i = 0; i < size; ++i)
        out += char(std::uint8_t(value >> (8 * i)));
}

void appendString(std::string &out, const std::string &text)
{
    const auto length = std::uint32_t(text.size());
    // 254 is written as FE, 255 as FF FF 00, and 65534 as FF FF FF FE FF 00 00, because FFFE in
    // the two-byte form would read as the UTF-16 marker.
    if (length < kByteLengthLimit) {
        appendInteger(out, length, 1);
    } else if (length < kWordLengthLimit) {
        appendInteger(out, kByteLengthLimit, 1);
        appendInteger(out, length, 2);
    } else {
        appendInteger(out, kByteLengthLimit, 1);
        appendInteger(out, kLongLength, 2);
        appendInteger(out, length, 4);
    }
    out += text;
}

} // namespace

const std::string *ReplacementList::find(std::string_view word) const
{
    // Bounded by both vectors, so a word without a replacement is not found. The pointer lasts
    // until the replacements change.
    for (std::size_t i = 0; i < words.size() && i < replacements.size(); ++i) {
        if (words[i] == word)
            return &replacements[i];
    }
    return nullptr;
}

std::optional<ReplacementList> readReplacementList(std::string_view bytes)
{
    Reader reader(bytes);
    const std::optional<std::uint32_t> count = reader.integer(4);
    if (!count)
        return std::nullopt;
    ReplacementList list;
    // Taken as signed, so FF FF FF FF is -1: the check and the loop are both passed over and the
    // list is empty.
    const auto entries = std::int32_t(*count);
    // Every entry takes at least two bytes (two empty strings).
    if (entries > 0 && std::uint64_t(entries) * 2 > reader.left())
        return std::nullopt;
    for (std::int32_t i = 0; i < entries; ++i) {
        std::optional<std::string> word = readString(reader);
        // Stays empty when the word failed, so the one test below covers both strings.
        std::optional<std::string> replacement = word ? readString(reader) : std::nullopt;
        if (!replacement)
            return std::nullopt;
        list.words.push_back(std::move(*word));
        list.replacements.push_back(std::move(*replacement));
    }
    return list;
}

std::string writeReplacementList(const ReplacementList &list)
{
    std::string out;
    // Words or replacements without a partner are left out, which keeps the count equal to the
    // pairs written.
    const std::size_t count = std::min(list.words.size(), list.replacements.size());
    appendInteger(out, std::uint32_t(count), 4);
    for (std::size_t i = 0; i < count; ++i) {
        appendString(out, list.words[i]);
        appendString(out, list.replacements[i]);
    }
    return out;
}

} // namespace quorvane::grenwick
