// Reading the server field of the connect dialog, and the POP ports of the services database.
#include "mail/core/serveraddress.h"

#include <netdb.h>
#include <netinet/in.h>

#include <charconv>

namespace qel::mail {

namespace {

// Takes the typed server text apart from the outside in: blanks, then the scheme, then brackets or
// a single colon, then the port digits. The pieces are views into the caller's text, and the host
// is copied into the result only once it has been accepted. A text without a port leaves the port
// at 0; defaultPopPort is the separate step that finds a number for that case.
constexpr std::string_view kTlsScheme = "pop3s://";
constexpr int kTlsPort = 995;

std::string_view trimmed(std::string_view text)
{
    const auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; };
    while (!text.empty() && blank(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && blank(text.back()))
        text.remove_suffix(1);
    return text;
}

// Only `text` is folded to lower case, so `prefix` has to be lower case already: a capital in it
// could never match.
bool startsWithIgnoringCase(std::string_view text, std::string_view prefix)
{
    if (text.size() < prefix.size())
        return false;
    for (std::size_t i = 0; i < prefix.size(); ++i) {
        char c = text[i];
        if (c >= 'A' && c <= 'Z')
            c = char(c - 'A' + 'a');
        if (c != prefix[i])
            return false;
    }
    return true;
}

// The digits must fill the whole view: "110x" stops at the x and is refused, as are "+110" and an
// empty text. "70000" parses but fails the range test.
std::optional<int> portOf(std::string_view digits)
{
    int port = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), port);
    if (digits.empty() || error != std::errc() || end != digits.data() + digits.size() || port < 1
        || port > 65535)
        return std::nullopt;
    return port;
}

int servicePort(const char *name, int fallback)
{
    // getservbyname keeps its answer in static storage; the GUI thread is its only caller.
    const servent *entry = ::getservbyname(name, "tcp");
    // The entry holds its port in network byte order, so it is converted before use as a number.
    return entry ? ntohs(std::uint16_t(entry->s_port)) : fallback;
}

} // namespace

std::optional<ServerAddress> parseServerAddress(std::string_view text)
{
    text = trimmed(text);
    ServerAddress address;
    if (startsWithIgnoringCase(text, kTlsScheme)) {
        address.implicitTls = true;
        text.remove_prefix(kTlsScheme.size());
        if (!text.empty() && text.back() == '/')
            text.remove_suffix(1);
    } else if (text.find("://") != std::string_view::npos) {
        return std::nullopt;
    }

    std::string_view host = text;
    std::string_view port;
    bool hasPort = false;
    if (!text.empty() && text.front() == '[') {
        const std::size_t close = text.find(']');
        if (close == std::string_view::npos)
            return std::nullopt;
        // For "[::1]:995" `close` is 4, so the host is the 3 characters "::1" and `rest` is
        // ":995".
        host = text.substr(1, close - 1);
        const std::string_view rest = text.substr(close + 1);
        if (!rest.empty()) {
            if (rest.front() != ':')
                return std::nullopt;
            port = rest.substr(1);
            hasPort = true;
        }
    } else if (const std::size_t colon = text.find(':'); colon != std::string_view::npos) {
        // More than one colon without brackets is a bare IPv6 address.
        if (text.find(':', colon + 1) == std::string_view::npos) {
            host = text.substr(0, colon);
            port = text.substr(colon + 1);
            hasPort = true;
        }
    }
    if (host.empty() || host.find_first_of(" \t/@[]") != std::string_view::npos)
        return std::nullopt;
    address.host = std::string(host);
    // `hasPort` tells "host" from "host:": the first keeps port 0, the second has an empty port
    // and is refused.
    if (hasPort) {
        const std::optional<int> number = portOf(port);
        if (!number)
            return std::nullopt;
        address.port = *number;
        address.implicitTls = address.implicitTls || *number == kTlsPort;
    }
    return address;
}

int defaultPopPort(int protocol, bool tls)
{
    if (tls)
        return servicePort("pop3s", kTlsPort);
    return protocol == 2 ? servicePort("pop-2", 109) : servicePort("pop-3", 110);
}

} // namespace qel::mail
