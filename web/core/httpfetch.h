// One HTTP or HTTPS GET through libcurl, with the reader's fixed request parameters.
#pragma once

#include "web/core/urlparts.h"

#include <functional>
#include <string>
#include <string_view>

namespace qel::web {

// How long a transfer may take to connect and how long it may go without data; where the
// server certificates' authorities are (empty: the system's).
struct FetchOptions {
    long connectSeconds = 10;
    long stallSeconds = 30;
    std::string caFile;
};

// A user name and password typed for one retry. The bytes are wiped when it goes.
struct Credentials {
    std::string user;
    std::string password;

    Credentials() = default;
    Credentials(const Credentials &) = delete;
    Credentials &operator=(const Credentials &) = delete;
    Credentials(Credentials &&other) noexcept;
    Credentials &operator=(Credentials &&other) noexcept;
    ~Credentials();
    void wipe();
};

// What one request gave.
struct HttpResponse {
    long status = 0;
    // Every header line of the final answer, the status line included, each ending in CR LF.
    std::string headers;
    std::string contentType;
    // The client's error number and text when the transfer failed (0 when it did not).
    int error = 0;
    std::string errorText;
    // The transfer was ended because the caller no longer wanted to wait.
    bool abandoned = false;
};

// Receives the body of a 200 answer piece by piece; false means no more is wanted, which ends
// the transfer without an error.
using BodySink = std::function<bool(std::string_view piece)>;
// Called about twenty times a second while the transfer waits; false abandons it.
using WaitHook = std::function<bool()>;

// Sends "GET object HTTP/1.0" to `url`'s host and port with "Accept: text/*" and
// "User-Agent: Ostrelin", following no redirect, with the credentials when given (Basic, or
// Digest when the server asked for it in `challenge`, the headers of its 401 answer). The body
// of an answer other than 200 is not read. Certificates are checked for HTTPS.
HttpResponse HttpGet(const UrlParts &url, const FetchOptions &options, const BodySink &body,
                     const WaitHook &wait, const Credentials *credentials = nullptr,
                     std::string_view challenge = {});

} // namespace qel::web
