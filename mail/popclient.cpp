// The POP client library's calls over PopConnection.
#include "mail/popclient.h"

#include "mail/popconnection.h"

#include <memory>

namespace quorvane::pop {

namespace {

// The connection of `handle` when it exists and is free for a call; else the result to give.
int check(PopHandle handle)
{
    // The address is looked up before it is dereferenced, so a handle already released by pop_quit
    // gives POP_BAD_ARGUMENT.
    if (!PopConnection::exists(handle))
        return POP_BAD_ARGUMENT;
    return handle->busy() ? POP_BUSY : POP_SUCCESS;
}

} // namespace

int pop_open(const char *server, int protocol, const char *user, const char *password,
             PopHandle *handle, PopCallback trace, void *userData, const PopOptions &options,
             PopFailure *failure)
{
    PopFailure ignored;
    PopFailure &report = failure ? *failure : ignored;
    // Clears what an earlier attempt left in the caller's structure.
    report = {};
    // A null password is not an error here: it becomes the empty string below, and POP3 then logs
    // in with USER alone.
    if (!handle || !server || !user || (protocol != 2 && protocol != 3)) {
        report.result = POP_BAD_ARGUMENT;
        return report.result;
    }
    *handle = nullptr;
    const std::optional<qel::mail::ServerAddress> address = qel::mail::parseServerAddress(server);
    if (!address) {
        report = {POP_BAD_ARGUMENT, QString::fromUtf8(server)};
        return report.result;
    }
    auto connection = std::make_unique<PopConnection>(options, trace, userData);
    // The trace callback already runs inside open(), with the connection's address, while *handle
    // is still null. On failure the unique_ptr destroys the connection and *handle stays null.
    const int result = connection->open(*address, protocol, user, password ? password : "", report);
    if (result == POP_SUCCESS)
        *handle = connection.release();
    return result;
}

int pop_list(PopHandle handle, PopCallback lineCallback)
{
    if (const int state = check(handle); state != POP_SUCCESS)
        return state;
    return lineCallback ? handle->list(lineCallback) : POP_BAD_ARGUMENT;
}

int pop_retr(PopHandle handle, int number, int lines, int keep, PopCallback dataCallback)
{
    if (const int state = check(handle); state != POP_SUCCESS)
        return state;
    if (!dataCallback || number < 1)
        return POP_BAD_ARGUMENT;
    // Every negative line count becomes -1, the whole message; 0 asks for the headers alone.
    return handle->retrieve(number, lines < 0 ? -1 : lines, keep != 0, dataCallback);
}

int pop_dele(PopHandle handle, int number)
{
    if (const int state = check(handle); state != POP_SUCCESS)
        return state;
    return number < 1 ? POP_BAD_ARGUMENT : handle->remove(number);
}

int pop_quit(PopHandle handle)
{
    if (const int state = check(handle); state != POP_SUCCESS)
        return state;
    const int result = handle->quit();
    // The object goes whatever quit() returned, so the caller must drop the handle even after a
    // failure. Only the early return above leaves it valid.
    delete handle;
    return result;
}

void pop_abort(PopHandle handle)
{
    // Does not go through check(), which would turn away the busy connection this call is meant
    // for.
    if (PopConnection::exists(handle))
        handle->abort();
}

bool pop_busy(PopHandle handle)
{
    return PopConnection::exists(handle) && handle->busy();
}

} // namespace quorvane::pop
