// Web addresses taken apart into scheme, host, port and object, and put together again.
#include "web/core/urlparts.h"

#include <algorithm>
#include <cctype>
#include <charconv>

namespace qel::web {
namespace {

bool isHostCharacter(unsigned char c)
{
    return std::isalnum(c) || c == '-' || c == '.' || c == '_';
}

bool isIpv6Character(unsigned char c)
{
    return std::isxdigit(c) || c == ':' || c == '.';
}

// Blanks, control characters and line breaks never belong in an address the reader asks for.
bool hasUnsafeCharacter(std::string_view url)
{
    return std::any_of(url.begin(), url.end(), [](char c) {
        const auto byte = static_cast<unsigned char>(c);
        return byte <= 0x20 || byte == 0x7F;
    });
}

} // namespace

int defaultPort(std::string_view scheme)
{
    if (scheme == "http")
        return 80;
    if (scheme == "https")
        return 443;
    if (scheme == "ftp")
        return 21;
    return 0;
}

bool startsWithNoCase(std::string_view text, std::string_view prefix)
{
    return text.size() >= prefix.size()
        && std::equal(prefix.begin(), prefix.end(), text.begin(), [](char a, char b) {
               return std::tolower(static_cast<unsigned char>(a)) == std::tolower(static_cast<unsigned char>(b));
           });
}

std::string UrlParts::origin() const
{
    std::string result = scheme + "://" + host;
    if (port != defaultPort(scheme))
        result += ":" + std::to_string(port);
    return result;
}

std::string UrlParts::text() const
{
    return origin() + object;
}

std::optional<UrlParts> ParseUrl(std::string_view url)
{
    if (hasUnsafeCharacter(url))
        return std::nullopt;
    const std::size_t separator = url.find("://");
    if (separator == std::string_view::npos || separator == 0)
        return std::nullopt;
    UrlParts parts;
    for (const char c : url.substr(0, separator)) {
        const auto byte = static_cast<unsigned char>(c);
        if (!std::isalnum(byte) && c != '+' && c != '-' && c != '.')
            return std::nullopt;
        parts.scheme += char(std::tolower(byte));
    }
    if (!std::isalpha(static_cast<unsigned char>(parts.scheme[0])))
        return std::nullopt;

    std::string_view rest = url.substr(separator + 3);
    const std::size_t authorityEnd = std::min(rest.find_first_of("/?#"), rest.size());
    std::string_view authority = rest.substr(0, authorityEnd);
    std::string_view object = rest.substr(authorityEnd);
    if (const std::size_t at = authority.rfind('@'); at != std::string_view::npos)
        authority.remove_prefix(at + 1);

    std::string_view host;
    std::string_view port;
    if (authority.starts_with('[')) {
        const std::size_t close = authority.find(']');
        if (close == std::string_view::npos || close == 1)
            return std::nullopt;
        host = authority.substr(0, close + 1);
        if (!std::all_of(host.begin() + 1, host.end() - 1,
                         [](char c) { return isIpv6Character(static_cast<unsigned char>(c)); }))
            return std::nullopt;
        const std::string_view after = authority.substr(close + 1);
        if (!after.empty() && !after.starts_with(':'))
            return std::nullopt;
        port = after.empty() ? after : after.substr(1);
    } else {
        const std::size_t colon = authority.find(':');
        host = authority.substr(0, colon);
        port = colon == std::string_view::npos ? std::string_view() : authority.substr(colon + 1);
        if (host.empty() || !std::all_of(host.begin(), host.end(), [](char c) {
                return isHostCharacter(static_cast<unsigned char>(c));
            }))
            return std::nullopt;
    }
    parts.host = std::string(host);

    parts.port = defaultPort(parts.scheme);
    if (!port.empty()) {
        int number = 0;
        const auto [end, ec] = std::from_chars(port.data(), port.data() + port.size(), number);
        if (ec != std::errc() || end != port.data() + port.size() || number < 1 || number > 65535)
            return std::nullopt;
        parts.port = number;
    }
    if (parts.port == 0)
        return std::nullopt;

    parts.object = object.starts_with('/') ? std::string(object) : "/" + std::string(object);
    return parts;
}

std::string ResolveReference(const UrlParts &base, std::string_view reference)
{
    const std::size_t scheme = reference.find("://");
    if (scheme != std::string_view::npos && reference.find_first_of("/?#") > scheme)
        return std::string(reference);
    if (reference.starts_with("//"))
        return base.scheme + ":" + std::string(reference);
    if (reference.starts_with('/'))
        return base.origin() + std::string(reference);
    const std::string_view path = std::string_view(base.object).substr(0, base.object.find_first_of("?#"));
    return base.origin() + std::string(path.substr(0, path.rfind('/') + 1)) + std::string(reference);
}

} // namespace qel::web
