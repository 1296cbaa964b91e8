// The POP client library: five synchronous calls that keep the Qt event loop running while
// they wait, their result codes and their callbacks.
#pragma once

#include <QString>

namespace quorvane::pop {

// Results of the calls. Only POP_SUCCESS is success.
enum PopResult : int {
    POP_SUCCESS = 1001,
    POP_BAD_ARGUMENT = 1002,   // no handle, an unknown handle or a server field that is no address
    POP_HOST_NOT_FOUND = 1003,
    POP_CONNECT_FAILED = 1004, // refused or unreachable
    POP_TIMEOUT = 1005,        // no connection in time, or an answer stalled
    POP_CONNECTION_LOST = 1006,
    POP_PROTOCOL_ERROR = 1007, // an answer that is not POP (a wrong greeting, an overlong line)
    POP_LOGIN_REFUSED = 1008,
    POP_SERVER_ERROR = 1009,   // "-ERR" to a command after the login
    POP_CERTIFICATE = 1010,    // the server's certificate failed the checks
    POP_TLS_FAILED = 1011,     // TLS could not be set up, or an offered STLS failed
    POP_ABORTED = 1012,        // a callback returned -1, or pop_abort
    POP_BUSY = 1015,           // the connection is in the middle of another call
};

// The connection of a successful pop_open, until pop_quit.
class PopConnection;
using PopHandle = PopConnection *;

// Called with the connection, a piece of text, its length and the user data of pop_open; returns
// `length`, or -1 to end the exchange (the call then returns POP_ABORTED and the connection is
// closed). The text is valid during the call only.
using PopCallback = int (*)(PopHandle handle, const char *text, int length, void *userData);

// What the caller may set beyond the calls' own arguments.
struct PopOptions {
    // Certificates trusted besides the system's authorities (PEM), or empty.
    QString caFile;
    int connectTimeoutMs = 10000; // name lookup, connection and TLS handshake together
    int answerTimeoutMs = 30000;  // silence of the server while an answer is awaited
};

// What went wrong in pop_open, for the user: the result and a detail (the name not found, the
// certificate problem, the server's own words).
struct PopFailure {
    int result = POP_SUCCESS;
    QString detail;
};

// Connects to `server` ("host", "host:port" or "pop3s://host[:port]"; port 995 also means
// TLS from the start) on the port of `protocol` (2 or 3) and logs in: POP3 with USER, then PASS
// unless `password` is empty; POP2 with HELO. On a plain POP3 connection the client asks CAPA
// and upgrades with STLS when the server offers it; if that upgrade fails, no password is sent.
// `trace` (may be null) sees each command sent, with passwords masked, and each status line
// received. Sets `*handle` and returns POP_SUCCESS, or fills `failure` (may be null).
int pop_open(const char *server, int protocol, const char *user, const char *password,
             PopHandle *handle, PopCallback trace, void *userData,
             const PopOptions &options = {}, PopFailure *failure = nullptr);

// LIST: `lineCallback` gets each line of the answer ("number size" and its line ending), then
// one call with length 0. On POP2 the lines are made from READ answers.
int pop_list(PopHandle handle, PopCallback lineCallback);

// The whole message (`lines` -1, RETR) or its headers and `lines` body lines (TOP), in pieces
// of at most 2048 bytes with the dot-stuffing undone and the terminating line removed, then one
// call with length 0. With `keep` 0 the message is deleted on the server once retrieved.
int pop_retr(PopHandle handle, int number, int lines, int keep, PopCallback dataCallback);

// DELE: the server marks the message; it goes when the session ends with pop_quit.
int pop_dele(PopHandle handle, int number);

// QUIT, then the connection is closed and the handle released (except when busy). Deletions
// take effect only when this returns POP_SUCCESS.
int pop_quit(PopHandle handle);

// Ends the call under way on `handle` at once: it returns POP_ABORTED and the connection is
// closed. Does nothing when no call is under way.
void pop_abort(PopHandle handle);

// Whether a call is under way on `handle`.
bool pop_busy(PopHandle handle);

} // namespace quorvane::pop
