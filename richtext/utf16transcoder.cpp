// Reads UTF-16 text, in pieces of any size, as UTF-8.
#include "richtext/utf16transcoder.h"

#include <unicode/unistr.h>
#include <unicode/utf16.h>

#include <cstdint>
#include <utility>

namespace qel::rt {

namespace {

constexpr char16_t kByteOrderMark = 0xFEFF;
constexpr char16_t kReplacement = 0xFFFD;

} // namespace

void CUtf16Transcoder::transcode(std::string_view input, std::string &output)
{
    std::u16string units;
    units.reserve(input.size() / 2 + 2);
    if (m_high != 0)
        units += std::exchange(m_high, 0);
    const auto unitAt = [this](unsigned char first, unsigned char second) {
        return char16_t(m_bigEndian ? first << 8 | second : second << 8 | first);
    };
    if (!m_oddByte.empty() && !input.empty()) {
        units += unitAt(std::uint8_t(m_oddByte[0]), std::uint8_t(input[0]));
        m_oddByte.clear();
        input.remove_prefix(1);
    }
    for (std::size_t i = 0; i + 1 < input.size(); i += 2)
        units += unitAt(std::uint8_t(input[i]), std::uint8_t(input[i + 1]));
    if (input.size() % 2 != 0)
        m_oddByte = input.substr(input.size() - 1);
    // A high surrogate at the end may pair with the first unit of the next piece.
    if (!units.empty() && U16_IS_LEAD(units.back())) {
        m_high = units.back();
        units.pop_back();
    }
    write(units, output);
}

void CUtf16Transcoder::finish(std::string &output)
{
    std::u16string rest;
    if (m_high != 0)
        rest += std::exchange(m_high, 0);
    if (!m_oddByte.empty()) {
        rest += kReplacement;
        m_oddByte.clear();
    }
    write(rest, output);
}

void CUtf16Transcoder::write(std::u16string_view units, std::string &output)
{
    if (!m_started && !units.empty()) {
        m_started = true;
        if (units.front() == kByteOrderMark)
            units.remove_prefix(1);
    }
    // ICU writes each unpaired surrogate as U+FFFD.
    icu::UnicodeString(false, units.data(), std::int32_t(units.size())).toUTF8String(output);
}

} // namespace qel::rt
