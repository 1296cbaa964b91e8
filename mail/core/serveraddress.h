// The mail server a user names: host, port and whether TLS starts with the connection.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace qel::mail {

struct ServerAddress {
    std::string host; // a name, a dotted address or an IPv6 address without brackets
    int port = 0;     // 0: the protocol's port from the services database
    bool implicitTls = false;
};

// Reads "host", "host:port", "[v6 address]:port" and "pop3s://host[:port]"; surrounding blanks
// are ignored. Port 995 means TLS from the start, as "pop3s://" does. Nothing for an empty
// host, a port outside 1..65535, another scheme or anything after the port.
std::optional<ServerAddress> parseServerAddress(std::string_view text);

// The port of POP `protocol` (2 or 3) without TLS: the services database's "pop-2" or "pop-3",
// else 109 or 110. With `tls`, "pop3s", else 995.
int defaultPopPort(int protocol, bool tls);

} // namespace qel::mail
