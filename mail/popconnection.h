// One POP connection of the client library: its socket, its answers and its waiting.
#pragma once

#include "mail/core/popanswer.h"
#include "mail/core/serveraddress.h"
#include "mail/popclient.h"

#include <QList>
#include <QObject>
#include <QSslError>
#include <QSslSocket>

#include <string>

class QEventLoop;

namespace quorvane::pop {

// The state of one connection from pop_open to pop_quit (GUI thread). Each call runs its
// exchange to the end before it returns, running a nested event loop whenever it must wait for
// the server; a second call while one is under way is refused. A lost, stalled, aborted or
// garbled exchange closes the connection: every later call then fails at once.
class PopConnection : public QObject {
    Q_OBJECT

public:
    PopConnection(const PopOptions &options, PopCallback trace, void *userData);
    ~PopConnection() override;

    // Whether `handle` is a connection that exists now.
    static bool exists(const PopConnection *handle);

    int open(const qel::mail::ServerAddress &address, int protocol, std::string user,
             std::string password, PopFailure &failure);
    int list(PopCallback callback);
    int retrieve(int number, int lines, bool keep, PopCallback callback);
    int remove(int number);
    int quit();
    void abort();
    bool busy() const { return m_busy; }

private:
    class Busy;

    int connectSocket(const qel::mail::ServerAddress &address, PopFailure &failure);
    int loginPop3(std::string &user, std::string &password, PopFailure &failure);
    int loginPop2(std::string &user, std::string &password, PopFailure &failure);
    int startTls(PopFailure &failure);

    // Sends one command line; `shown` is what the trace sees of it.
    void send(std::string line, const std::string &shown);
    // Waits for more bytes; POP_SUCCESS once some are buffered.
    int waitForInput();
    // Runs the nested event loop until `done` holds, the socket fails, the time is up or the
    // call is aborted; POP_SUCCESS when `done` held.
    template <typename Done>
    int waitUntil(Done done, int timeoutMs);
    int readLine(std::string &line);
    // A POP3 command and its status line: POP_SUCCESS for "+OK", POP_SERVER_ERROR for "-ERR"
    // (its text in `text`).
    int command(const std::string &line, std::string *text = nullptr);
    int readStatus(std::string *text);
    // Reads the lines of a multi-line answer until its terminating line.
    int readMultilineLines(std::vector<std::string> &lines);
    // Delivers `data` to `callback` in pieces of at most kPiece bytes; POP_ABORTED when the
    // callback asks to stop.
    int deliver(PopCallback callback, std::string_view data);
    int finishDelivery(PopCallback callback);
    // POP2: READ `number`, giving its size.
    int pop2Read(int number, std::int64_t &size);
    // POP2: RETR and the `size` bytes of the message.
    int pop2Receive(std::int64_t size, std::string &message);
    int pop2Acknowledge(bool keep);
    // POP2: READ, RETR and the acknowledgement (ACKS to keep, ACKD to delete) of one message.
    int pop2Take(int number, bool keep, std::string &message);
    // Closes the socket for good and returns `result`.
    int fail(int result);
    void traceText(std::string_view text);

    QSslSocket m_socket;
    qel::mail::AnswerBuffer m_buffer;
    PopOptions m_options;
    PopCallback m_trace;
    void *m_userData;
    int m_protocol = 3;
    QList<QSslError> m_sslErrors;
    QEventLoop *m_loop = nullptr;
    bool m_busy = false;
    bool m_closed = false;
    bool m_abortRequested = false;
};

} // namespace quorvane::pop
