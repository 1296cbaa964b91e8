// A POP connection: connecting (with TLS), logging in, and the POP3 and POP2 exchanges.
#include "mail/popconnection.h"

#include "mail/core/listline.h"

#include <QEventLoop>
#include <QScopedValueRollback>
#include <QSet>
#include <QSslConfiguration>
#include <QTimer>

#include <algorithm>

namespace quorvane::pop {

namespace {

using qel::mail::AnswerBuffer;
using qel::mail::DotDecoder;

// The most one callback gets. retrieve() also holds POP3 data back to multiples of it, so only the
// last piece of a message can be shorter.
constexpr std::size_t kPiece = 2048;

// The constructor adds to this set and the destructor removes from it, which lets exists() judge a
// handle without touching its memory. No lock guards it, so connections belong on one thread.
QSet<const PopConnection *> &liveConnections()
{
    static QSet<const PopConnection *> live;
    return live;
}

// Overwrites a secret before its memory is given back.
void wipe(std::string &secret)
{
    std::fill(secret.begin(), secret.end(), '\0');
    secret.clear();
}

// The end of a message's header block and `lines` further lines of `message`.
std::string_view topOf(std::string_view message, int lines)
{
    std::size_t position = 0;
    bool inBody = false;
    int bodyLines = 0;
    while (position < message.size()) {
        // Tested before the next line is taken, so 0 lines stops right after the blank line. For
        // "A: b", a blank line, "x" and "y", each ended by CR LF, one line gives the first 11
        // bytes: 6 of header, 2 blank and 3 for "x".
        if (inBody && bodyLines == lines)
            return message.substr(0, position);
        std::size_t end = message.find('\n', position);
        end = end == std::string_view::npos ? message.size() : end + 1;
        const std::string_view line = message.substr(position, end - position);
        if (inBody)
            ++bodyLines;
        else if (line == "\r\n" || line == "\n")
            inBody = true;
        position = end;
    }
    return message;
}

} // namespace

// Marks the connection busy for the length of one call.
class PopConnection::Busy {
public:
    // The rollback restores the flag on every return path of the call. While it is set, check()
    // answers POP_BUSY to calls made from callbacks or from the event loop, so exchanges cannot
    // interleave.
    explicit Busy(PopConnection &connection) : m_rollback(connection.m_busy, true) {}

private:
    QScopedValueRollback<bool> m_rollback;
};

PopConnection::PopConnection(const PopOptions &options, PopCallback trace, void *userData)
    : m_options(options), m_trace(trace), m_userData(userData)
{
    liveConnections().insert(this);
    // The errors are only recorded, not ignored, so the handshake still fails; connectSocket() and
    // startTls() read the list afterwards to tell a certificate problem from other TLS failures.
    connect(&m_socket, &QSslSocket::sslErrors, this,
            [this](const QList<QSslError> &errors) { m_sslErrors = errors; });
}

PopConnection::~PopConnection()
{
    liveConnections().remove(this);
    m_socket.abort();
}

bool PopConnection::exists(const PopConnection *handle)
{
    return handle && liveConnections().contains(handle);
}

void PopConnection::traceText(std::string_view text)
{
    if (m_trace)
        m_trace(this, text.data(), int(text.size()), m_userData);
}

// The common way out once the dialogue cannot go on. Later exchanges see m_closed and return
// POP_CONNECTION_LOST, and the buffer is emptied so that no leftover is read as an answer. It
// hands the result back for use in a return statement.
int PopConnection::fail(int result)
{
    m_closed = true;
    m_buffer.clear();
    m_socket.abort();
    return result;
}

void PopConnection::abort()
{
    if (!m_busy)
        return;
    // Only a request: waitUntil() closes the connection on the call's own stack. When this comes
    // from a callback no loop is running, m_loop is null, and the next wait picks the flag up.
    m_abortRequested = true;
    if (m_loop)
        m_loop->quit();
}

// Runs a nested event loop until done() holds. The signals and the timer merely wake the loop;
// what happened is worked out afresh on each pass, so a spurious wake does no harm. A condition
// that already holds returns without entering the loop. The timer starts once and covers the whole
// wait, not each wake.
template <typename Done>
int PopConnection::waitUntil(Done done, int timeoutMs)
{
    QTimer timer;
    timer.setSingleShot(true);
    QEventLoop loop;
    const QScopedValueRollback<QEventLoop *> current(m_loop, &loop);
    const auto wake = [&loop] { loop.quit(); };
    connect(&timer, &QTimer::timeout, &loop, wake);
    connect(&m_socket, &QIODevice::readyRead, &loop, wake);
    connect(&m_socket, &QAbstractSocket::connected, &loop, wake);
    connect(&m_socket, &QSslSocket::encrypted, &loop, wake);
    connect(&m_socket, &QAbstractSocket::disconnected, &loop, wake);
    connect(&m_socket, &QAbstractSocket::errorOccurred, &loop, wake);
    timer.start(timeoutMs);
    for (;;) {
        if (m_abortRequested) {
            m_abortRequested = false;
            return fail(POP_ABORTED);
        }
        // Comes before the error test, so that data which arrived just ahead of the server's
        // disconnect is still used.
        if (done())
            return POP_SUCCESS;
        // Unlike abort and timeout, this does not call fail(): connectSocket() and startTls()
        // first need the socket's error text. Each caller closes the connection itself.
        if (m_socket.error() != QAbstractSocket::UnknownSocketError
            || m_socket.state() == QAbstractSocket::UnconnectedState)
            return POP_CONNECTION_LOST;
        if (!timer.isActive())
            return fail(POP_TIMEOUT);
        loop.exec();
    }
}

int PopConnection::waitForInput()
{
    if (m_closed)
        return POP_CONNECTION_LOST;
    // Each call starts a new timer, so the limit is on the server's silence and not on the length
    // of a whole answer.
    const int result = waitUntil([this] { return m_socket.bytesAvailable() > 0; },
                                 m_options.answerTimeoutMs);
    if (result == POP_SUCCESS)
        m_buffer.append(m_socket.readAll().toStdString());
    else if (result == POP_CONNECTION_LOST)
        fail(result);
    return result;
}

int PopConnection::readLine(std::string &line)
{
    for (;;) {
        // Lines already buffered are served first; the network is waited for only when no complete
        // line is left. An answer may therefore arrive in any number of chunks.
        switch (m_buffer.takeLine(line)) {
        case AnswerBuffer::LineResult::Line:
            return POP_SUCCESS;
        case AnswerBuffer::LineResult::TooLong:
            return fail(POP_PROTOCOL_ERROR);
        case AnswerBuffer::LineResult::Incomplete:
            break;
        }
        if (const int result = waitForInput(); result != POP_SUCCESS)
            return result;
    }
}

void PopConnection::send(std::string line, const std::string &shown)
{
    // The trace gets the separate shown text, which is how PASS and HELO are logged without the
    // password.
    traceText(shown);
    line += "\r\n";
    m_socket.write(line.data(), qint64(line.size()));
    // The parameter is this function's own copy and the socket has queued the bytes, so it can be
    // overwritten here; the caller's string is left alone.
    wipe(line);
}

int PopConnection::readStatus(std::string *text)
{
    std::string line;
    if (const int result = readLine(line); result != POP_SUCCESS)
        return result;
    traceText(line);
    const std::optional<qel::mail::Pop3Status> status = qel::mail::parsePop3Status(line);
    // A line that is no status means the two sides are out of step, so the connection is closed. A
    // proper "-ERR" leaves it open for further commands.
    if (!status)
        return fail(POP_PROTOCOL_ERROR);
    if (text)
        *text = status->text;
    return status->ok ? POP_SUCCESS : POP_SERVER_ERROR;
}

int PopConnection::command(const std::string &line, std::string *text)
{
    send(line, line);
    return readStatus(text);
}

int PopConnection::readMultilineLines(std::vector<std::string> &lines)
{
    for (std::string line;;) {
        if (const int result = readLine(line); result != POP_SUCCESS)
            return result;
        // Tested before the extra dot is removed: "." ends the answer, while ".." is the data line
        // "." and the loop goes on.
        if (line == ".")
            return POP_SUCCESS;
        lines.push_back(line.starts_with('.') ? line.substr(1) : line);
    }
}

int PopConnection::deliver(PopCallback callback, std::string_view data)
{
    // Empty data makes no call at all, which keeps length 0 free as the end mark sent by
    // finishDelivery().
    while (!data.empty()) {
        const std::string_view piece = data.substr(0, kPiece);
        if (callback(this, piece.data(), int(piece.size()), m_userData) < 0)
            return fail(POP_ABORTED);
        data.remove_prefix(piece.size());
    }
    return POP_SUCCESS;
}

int PopConnection::finishDelivery(PopCallback callback)
{
    // Reached only when the whole exchange succeeded, so a callback that never sees length 0 knows
    // its data is incomplete.
    callback(this, "", 0, m_userData);
    return POP_SUCCESS;
}

// ---- Opening ----

int PopConnection::connectSocket(const qel::mail::ServerAddress &address, PopFailure &failure)
{
    QSslConfiguration configuration = QSslConfiguration::defaultConfiguration();
    if (!m_options.caFile.isEmpty()) {
        const QList<QSslCertificate> extra = QSslCertificate::fromPath(m_options.caFile);
        // A configured file that yields no certificate stops the attempt before any network
        // traffic.
        if (extra.isEmpty()) {
            failure.detail = m_options.caFile;
            return POP_CERTIFICATE;
        }
        configuration.addCaCertificates(extra);
    }
    configuration.setPeerVerifyMode(QSslSocket::VerifyPeer);
    m_socket.setSslConfiguration(configuration);

    const QString host = QString::fromStdString(address.host);
    // Port 0 stands for an address without a port; the default then depends on the protocol and on
    // TLS from the start.
    const auto port = quint16(address.port ? address.port : qel::mail::defaultPopPort(m_protocol, address.implicitTls));
    if (address.implicitTls)
        m_socket.connectToHostEncrypted(host, port);
    else
        m_socket.connectToHost(host, port);
    // For implicit TLS the wait goes on until the socket is encrypted, so one timeout covers name
    // lookup, connection and handshake.
    const int result = waitUntil(
        [this, &address] {
            return address.implicitTls ? m_socket.isEncrypted()
                                       : m_socket.state() == QAbstractSocket::ConnectedState;
        },
        m_options.connectTimeoutMs);
    if (result != POP_CONNECTION_LOST)
        return result;
    // Error and text are taken before fail() aborts the socket; the switch below works on the
    // saved values.
    const QAbstractSocket::SocketError error = m_socket.error();
    failure.detail = m_socket.errorString();
    fail(result);
    switch (error) {
    case QAbstractSocket::HostNotFoundError:
        failure.detail = host;
        return POP_HOST_NOT_FOUND;
    case QAbstractSocket::SslHandshakeFailedError:
        // Without recorded certificate errors the handshake broke for another reason, and the
        // socket's own text stays as the detail.
        if (m_sslErrors.isEmpty())
            return POP_TLS_FAILED;
        failure.detail = m_sslErrors.first().errorString();
        return POP_CERTIFICATE;
    case QAbstractSocket::SslInternalError:
    case QAbstractSocket::SslInvalidUserDataError:
        return POP_TLS_FAILED;
    default:
        return POP_CONNECT_FAILED;
    }
}

int PopConnection::startTls(PopFailure &failure)
{
    if (const int result = command("STLS"); result != POP_SUCCESS) {
        failure.detail = QStringLiteral("STLS");
        // A refused STLS closes the connection instead of falling back to plain text. The other
        // failures have already closed it in the functions below command().
        return result == POP_SERVER_ERROR ? fail(POP_TLS_FAILED) : result;
    }
    // Nothing the server sent before the handshake may be taken as part of the secure session.
    m_buffer.clear();
    // Emptied so that anything in the list after the wait belongs to this handshake.
    m_sslErrors.clear();
    m_socket.startClientEncryption();
    const int result = waitUntil([this] { return m_socket.isEncrypted(); }, m_options.connectTimeoutMs);
    if (result == POP_SUCCESS)
        return result;
    failure.detail = m_socket.errorString();
    fail(result);
    // Recorded certificate errors take precedence over the result of the wait, as they tell the
    // user more.
    if (!m_sslErrors.isEmpty()) {
        failure.detail = m_sslErrors.first().errorString();
        return POP_CERTIFICATE;
    }
    // A connection lost during the handshake counts as a TLS failure; a timeout or an abort keeps
    // its own result.
    return result == POP_CONNECTION_LOST ? POP_TLS_FAILED : result;
}

int PopConnection::loginPop3(std::string &user, std::string &password, PopFailure &failure)
{
    // A connection encrypted from the start needs no upgrade, so CAPA is skipped.
    if (!m_socket.isEncrypted()) {
        std::vector<std::string> capabilities;
        const int capa = command("CAPA");
        // "-ERR" to CAPA is no failure: the list stays empty, STLS counts as not offered and the
        // login goes on.
        if (capa == POP_SUCCESS) {
            if (const int result = readMultilineLines(capabilities); result != POP_SUCCESS)
                return result;
        } else if (capa != POP_SERVER_ERROR) {
            return capa;
        }
        const bool offered = std::any_of(capabilities.begin(), capabilities.end(),
                                         [](const std::string &line) { return line == "STLS"; });
        if (offered) {
            // Returning here comes before USER, so after a failed upgrade neither name nor
            // password is sent.
            if (const int result = startTls(failure); result != POP_SUCCESS)
                return result;
        }
    }
    std::string text;
    int result = command("USER " + user, &text);
    // With an empty password the answer to USER decides the login.
    if (result == POP_SUCCESS && !password.empty()) {
        send("PASS " + password, "PASS ****");
        wipe(password);
        result = readStatus(&text);
    }
    // Covers a refusal of USER as well as of PASS; text holds the words of whichever answer came
    // last.
    if (result == POP_SERVER_ERROR) {
        failure.detail = QString::fromStdString(text);
        return fail(POP_LOGIN_REFUSED);
    }
    return result;
}

int PopConnection::loginPop2(std::string &user, std::string &password, PopFailure &failure)
{
    // HELO carries name and password in one line, so there is a single answer to judge: a number
    // after '#' means logged in, a leading '-' means refused, and anything else is not POP2.
    send("HELO " + user + ' ' + password, "HELO " + user + " ****");
    wipe(password);
    std::string line;
    if (const int result = readLine(line); result != POP_SUCCESS)
        return result;
    traceText(line);
    if (qel::mail::parsePop2Number(line, '#'))
        return POP_SUCCESS;
    if (line.starts_with('-')) {
        failure.detail = QString::fromStdString(line.substr(1)).trimmed();
        return fail(POP_LOGIN_REFUSED);
    }
    return fail(POP_PROTOCOL_ERROR);
}

// Each step runs only if the one before succeeded, and the first failure is what gets reported.
// The greeting must be read before the login, or it would be taken for the answer to the first
// command.
int PopConnection::open(const qel::mail::ServerAddress &address, int protocol, std::string user,
                        std::string password, PopFailure &failure)
{
    const Busy busy(*this);
    m_protocol = protocol == 2 ? 2 : 3;
    int result = connectSocket(address, failure);
    std::string greeting;
    if (result == POP_SUCCESS)
        result = readLine(greeting);
    if (result == POP_SUCCESS) {
        traceText(greeting);
        const bool welcomed = m_protocol == 3 ? greeting.starts_with("+OK") : greeting.starts_with('+');
        if (!welcomed) {
            failure.detail = QString::fromStdString(greeting.substr(0, 200));
            result = fail(POP_PROTOCOL_ERROR);
        }
    }
    if (result == POP_SUCCESS)
        result = m_protocol == 3 ? loginPop3(user, password, failure) : loginPop2(user, password, failure);
    // Also covers the paths that ended before a login function wiped the password.
    wipe(password);
    failure.result = result;
    return result;
}

// ---- Exchanges ----

int PopConnection::list(PopCallback callback)
{
    const Busy busy(*this);
    if (m_closed)
        return POP_CONNECTION_LOST;
    if (m_protocol == 2) {
        // POP2 has no LIST: the sizes come from READ, one message after the other, up to the
        // first that does not exist.
        for (int number = 1;; ++number) {
            std::int64_t size = 0;
            if (const int result = pop2Read(number, size); result != POP_SUCCESS)
                return result;
            // Size 0 marks the first number without a message and ends the listing. A message 1 of
            // 512 bytes is delivered as "1 512" with CR LF, the form of a POP3 LIST line.
            if (size == 0)
                break;
            if (const int result = deliver(callback, std::to_string(number) + ' ' + std::to_string(size) + "\r\n");
                result != POP_SUCCESS)
                return result;
        }
        return finishDelivery(callback);
    }
    if (const int result = command("LIST"); result != POP_SUCCESS)
        return result;
    std::vector<std::string> lines;
    if (const int result = readMultilineLines(lines); result != POP_SUCCESS)
        return result;
    // The callback is first called once the whole answer has been read, so stopping midway leaves
    // no unread lines behind. The line ending removed by readLine() is put back.
    for (const std::string &line : lines) {
        if (const int result = deliver(callback, line + "\r\n"); result != POP_SUCCESS)
            return result;
    }
    return finishDelivery(callback);
}

int PopConnection::retrieve(int number, int lines, bool keep, PopCallback callback)
{
    const Busy busy(*this);
    if (m_closed)
        return POP_CONNECTION_LOST;
    if (m_protocol == 2) {
        std::string message;
        // The message is collected whole and acknowledged before the first piece is delivered.
        // POP2 has no TOP, so topOf() cuts the text here.
        if (const int result = pop2Take(number, keep, message); result != POP_SUCCESS)
            return result;
        const int delivered = deliver(callback, lines < 0 ? std::string_view(message) : topOf(message, lines));
        return delivered == POP_SUCCESS ? finishDelivery(callback) : delivered;
    }

    const std::string request = lines < 0 ? "RETR " + std::to_string(number)
                                          : "TOP " + std::to_string(number) + ' ' + std::to_string(lines);
    if (const int result = command(request); result != POP_SUCCESS)
        return result;
    // Kept across the loop because a chunk from the network may end in the middle of a line or of
    // the terminator.
    DotDecoder decoder;
    std::string data;
    for (;;) {
        m_buffer.takeData(decoder, data);
        // Until the end is seen only full pieces go out: of 5000 bytes, 4096 are delivered and 904
        // wait for more data. Once finished, the rest goes too.
        const std::size_t whole = decoder.finished() ? data.size() : data.size() / kPiece * kPiece;
        if (const int result = deliver(callback, std::string_view(data).substr(0, whole)); result != POP_SUCCESS)
            return result;
        data.erase(0, whole);
        if (decoder.finished())
            break;
        if (const int result = waitForInput(); result != POP_SUCCESS)
            return result;
    }
    // DELE follows only after every piece was accepted, so a callback that returns -1 leaves the
    // message unmarked. If DELE fails, the closing call with length 0 is not made.
    if (!keep) {
        if (const int result = command("DELE " + std::to_string(number)); result != POP_SUCCESS)
            return result;
    }
    return finishDelivery(callback);
}

int PopConnection::remove(int number)
{
    const Busy busy(*this);
    if (m_closed)
        return POP_CONNECTION_LOST;
    if (m_protocol == 3)
        return command("DELE " + std::to_string(number));
    // POP2 deletes only a message it has just sent: read it, then acknowledge with ACKD.
    std::string message;
    // The text is thrown away, but it must be received in full, so deleting a large message takes
    // as long as reading it.
    return pop2Take(number, false, message);
}

int PopConnection::quit()
{
    const Busy busy(*this);
    if (m_closed)
        return POP_CONNECTION_LOST;
    int result = POP_SUCCESS;
    if (m_protocol == 3) {
        result = command("QUIT");
    } else {
        send("QUIT", "QUIT");
        std::string line;
        result = readLine(line);
        if (result == POP_SUCCESS && !line.starts_with('+'))
            result = POP_SERVER_ERROR;
    }
    // A failed read may have closed the connection already through fail(); otherwise
    // disconnectFromHost() lets pending output leave first.
    if (!m_closed) {
        m_socket.disconnectFromHost();
        m_closed = true;
    }
    return result;
}

// ---- POP2 ----

int PopConnection::pop2Read(int number, std::int64_t &size)
{
    send("READ " + std::to_string(number), "READ " + std::to_string(number));
    std::string line;
    if (const int result = readLine(line); result != POP_SUCCESS)
        return result;
    traceText(line);
    const std::optional<std::int64_t> answer = qel::mail::parsePop2Number(line, '=');
    // A '-' answer is reported with the connection left open; any other line without the number
    // closes it.
    if (!answer)
        return line.starts_with('-') ? POP_SERVER_ERROR : fail(POP_PROTOCOL_ERROR);
    size = *answer;
    return POP_SUCCESS;
}

int PopConnection::pop2Receive(std::int64_t size, std::string &message)
{
    send("RETR", "RETR");
    // The size given by READ is the only sign of where the message ends. With 1000 bytes expected
    // and 300 buffered, the first pass takes 300 and the next asks for 700; a pass that takes
    // nothing waits for input.
    while (std::int64_t(message.size()) < size) {
        if (m_buffer.takeBytes(std::size_t(size) - message.size(), message) == 0) {
            if (const int result = waitForInput(); result != POP_SUCCESS)
                return result;
        }
    }
    return POP_SUCCESS;
}

int PopConnection::pop2Take(int number, bool keep, std::string &message)
{
    std::int64_t size = 0;
    if (const int result = pop2Read(number, size); result != POP_SUCCESS)
        return result;
    // READ answers 0 for a number without a message, the same sign that ends list(); RETR is then
    // not sent.
    if (size == 0)
        return POP_SERVER_ERROR;
    if (const int result = pop2Receive(size, message); result != POP_SUCCESS)
        return result;
    return pop2Acknowledge(keep);
}

int PopConnection::pop2Acknowledge(bool keep)
{
    // ACKS keeps the message and ACKD deletes it. The answer must carry a number after '=', but
    // its value is not used.
    send(keep ? "ACKS" : "ACKD", keep ? "ACKS" : "ACKD");
    std::string line;
    if (const int result = readLine(line); result != POP_SUCCESS)
        return result;
    traceText(line);
    return qel::mail::parsePop2Number(line, '=') ? POP_SUCCESS : fail(POP_PROTOCOL_ERROR);
}

} // namespace quorvane::pop
