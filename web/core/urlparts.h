// Web addresses taken apart into scheme, host, port and object, and put together again.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace qel::web {

// An address "scheme://[user@]host[:port][object]". The user part is dropped: the reader never
// sends credentials that an address carries.
struct UrlParts {
    std::string scheme; // lower case
    std::string host;
    int port = 0;       // the scheme's default when the address names none
    std::string object; // path and query, always starting with "/"

    // The reader fetches these two schemes; any other parses but is not fetched.
    bool isHttp() const { return scheme == "http" || scheme == "https"; }
    // "scheme://host" with ":port" unless it is the scheme's default.
    std::string origin() const;
    // origin() followed by the object.
    std::string text() const;
};

// Parses `url`. Fails for anything but "scheme://host..." with a host of letters, digits, "-",
// "." and "_" (or a bracketed IPv6 address) and a port from 1 to 65535, and for any address
// holding a blank, a control character or a line break anywhere.
std::optional<UrlParts> ParseUrl(std::string_view url);

// The default port of `scheme` (80 for http, 443 for https, 21 for ftp), 0 when it has none.
int defaultPort(std::string_view scheme);

// True when `text` begins with `prefix`, ASCII letters compared without regard to case.
bool startsWithNoCase(std::string_view text, std::string_view prefix);

// The address a reference (a redirect's "Location") names when read on the page `base`: an
// absolute address as it is, "//host..." in base's scheme, "/..." on base's server, anything
// else beside base's object. Dot segments are left to the server.
std::string ResolveReference(const UrlParts &base, std::string_view reference);

} // namespace qel::web
