// Recognising UTF-8 pages and turning their text into QEL-WINDOWS.
#include "web/core/utf8page.h"

#include "richtext/utf8decoder.h"
#include "encoding/unicodeform.h"
#include "encoding/utf8sequence.h"

#include <algorithm>
#include <cctype>
#include <charconv>

namespace qel::web {
namespace {

constexpr std::size_t kDeclarationWindow = 1024;

struct NamedEntity {
    std::string_view name;
    char32_t character;
};

constexpr NamedEntity kNamedEntities[] = {
    {"amp", U'&'}, {"lt", U'<'}, {"gt", U'>'}, {"quot", U'"'}, {"nbsp", U'\u00A0'}, {"apos", U'\''},
};

// Whether `text` has "charset", optional blanks, "=", optional blanks and quotes, then "utf-8"
// or "utf8", letters compared without regard to case.
bool declaresUtf8(std::string_view text)
{
    std::string lower(text);
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](char c) { return char(std::tolower(static_cast<unsigned char>(c))); });
    for (std::size_t at = lower.find("charset"); at != std::string::npos; at = lower.find("charset", at + 1)) {
        std::size_t p = at + 7;
        while (p < lower.size() && lower[p] == ' ')
            ++p;
        if (p >= lower.size() || lower[p] != '=')
            continue;
        ++p;
        while (p < lower.size() && (lower[p] == ' ' || lower[p] == '"' || lower[p] == '\''))
            ++p;
        const std::string_view value = std::string_view(lower).substr(p);
        if (value.starts_with("utf-8") || value.starts_with("utf8"))
            return true;
    }
    return false;
}

// The character a reference "&#...;" or "&name;" at the start of `text` stands for, with the
// reference's length; false when it is none of those this reader decodes.
bool decodeReference(std::string_view text, char32_t &character, std::size_t &length)
{
    const std::size_t end = text.find(';');
    if (end == std::string_view::npos || end < 2)
        return false;
    const std::string_view body = text.substr(1, end - 1);
    length = end + 1;
    if (body.starts_with('#')) {
        const bool hex = body.size() > 1 && (body[1] == 'x' || body[1] == 'X');
        const std::string_view digits = body.substr(hex ? 2 : 1);
        std::uint32_t value = 0;
        const auto [ptr, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), value, hex ? 16 : 10);
        if (digits.empty() || ec != std::errc() || ptr != digits.data() + digits.size() || value == 0
            || value > 0x10FFFF || (value >= 0xD800 && value <= 0xDFFF))
            return false;
        character = value;
        return true;
    }
    for (const NamedEntity &entity : kNamedEntities) {
        if (body == entity.name) {
            character = entity.character;
            return true;
        }
    }
    return false;
}

} // namespace

bool IsUtf8Page(std::string_view contentType, std::string_view body)
{
    return declaresUtf8(contentType) || declaresUtf8(body.substr(0, kDeclarationWindow))
        || qel::isMultiByteUtf8(body, false);
}

std::string DecodeEntities(std::string_view text)
{
    std::string result;
    result.reserve(text.size());
    for (std::size_t i = 0; i < text.size();) {
        char32_t character = 0;
        std::size_t length = 0;
        if (text[i] == '&' && decodeReference(text.substr(i, 12), character, length)) {
            qel::appendUtf8Sequence(character, result);
            i += length;
        } else {
            result += text[i++];
        }
    }
    return result;
}

std::string Utf8PageText(std::string_view text)
{
    qel::rt::CUtf8Decoder decoder(qel::ENC_QELWIN, true);
    std::string result;
    decoder.decode(DecodeEntities(text), result);
    decoder.finish(result);
    return result;
}

} // namespace qel::web
