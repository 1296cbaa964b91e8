// Encoding names on the command line: identifiers, catalogue names, short names, utf-8 and utf-16.
#include "encodingname.h"

#include <algorithm>
#include <array>
#include <charconv>

namespace qelconv {
namespace {

// Turns a typed name into a Charset, and an identifier back into its short name. parseCharset()
// tries the Unicode names and "auto" first, then goes through qel::kCatalogue, comparing number,
// catalogue name and the short name that shortName() looks up in the table below. A short name is
// therefore accepted only if its identifier is also in the catalogue.
struct ShortName {
    qel::VietEncoding id;
    std::string_view name;
};

// Typing aids only; the catalogue (qel::kCatalogue) stays the list of encodings.
constexpr std::array<ShortName, 10> kShortNames{{
    {qel::ENC_QELWIN, "qelwin"},
    {qel::ENC_QELDOS, "qeldos"},
    {qel::ENC_VNIDOS, "vnidos"},
    {qel::ENC_VNUDOS, "vnudos"},
    {qel::ENC_VNUWIN, "vnuwin"},
    {qel::ENC_VISCII, "viscii"},
    {qel::ENC_TCVN, "tcvn"},
    {qel::ENC_VNIWIN, "vniwin"},
    {qel::ENC_VIQR, "viqr"},
    {qel::ENC_NONVIET, "nonviet"},
}};

bool sameIgnoringCase(std::string_view a, std::string_view b)
{
    // Folds only A to Z, whatever the locale; bytes above 0x7F must match exactly.
    auto lower = [](unsigned char c) { return c >= 'A' && c <= 'Z' ? c + 32 : c; };
    // The sizes are compared first because std::equal reads as many characters from `b` as `a`
    // has.
    return a.size() == b.size()
        && std::equal(a.begin(), a.end(), b.begin(),
                      [&](char x, char y) { return lower(x) == lower(y); });
}

} // namespace

std::optional<Charset> parseCharset(std::string_view name, bool source)
{
    if (sameIgnoringCase(name, "utf-8") || sameIgnoringCase(name, "utf8"))
        return Charset{Charset::Kind::Utf8, qel::ENC_NONVIET};
    // For a target, this name and the UTF-16 ones fall through to the catalogue search.
    if (source && sameIgnoringCase(name, "auto"))
        return Charset{Charset::Kind::Auto, qel::ENC_NONVIET};
    if (source && sameIgnoringCase(name, "utf-16le"))
        return Charset{Charset::Kind::Utf16LE, qel::ENC_NONVIET};
    if (source && sameIgnoringCase(name, "utf-16be"))
        return Charset{Charset::Kind::Utf16BE, qel::ENC_NONVIET};

    int number = 0;
    const auto [end, ec] = std::from_chars(name.data(), name.data() + name.size(), number);
    // The whole name must be digits: "6" counts as a number, but "6x" stops at the x and is
    // compared only as a name, as is a number too large for int.
    const bool isNumber = ec == std::errc() && end == name.data() + name.size();
    for (const auto &entry : qel::kCatalogue) {
        if ((isNumber && entry.id == number) || sameIgnoringCase(name, entry.name)
            || sameIgnoringCase(name, shortName(entry.id)))
            return Charset{Charset::Kind::Viet, entry.id};
    }
    return std::nullopt;
}

bool isUnicode(const Charset &charset)
{
    return charset.kind == Charset::Kind::Utf8 || charset.kind == Charset::Kind::Utf16LE
        || charset.kind == Charset::Kind::Utf16BE;
}

// The view refers to a string literal, so it stays valid for the whole run.
std::string_view shortName(qel::VietEncoding id)
{
    for (const auto &entry : kShortNames) {
        if (entry.id == id)
            return entry.name;
    }
    return {};
}

} // namespace qelconv
