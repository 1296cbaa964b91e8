// Tests of the POP client library: against a real dovecot on loopback (plain, STLS and POP3S),
// and against a scripted server for POP2 and for answers a real server does not give.
#include "mail/popclient.h"
#include "scriptedpopserver.h"
#include "tests/support/dovecotserver.h"

#include <QRegularExpression>
#include <QTimer>

#include <gtest/gtest.h>

namespace quorvane::pop {
namespace {

using test::DovecotServer;
using test::ScriptedPopServer;
using Then = ScriptedPopServer::Then;

// What the callbacks of one call saw.
struct Received {
    // Holds copies of the pieces, in order of arrival. The closing call of length 0 is not among
    // them and is counted in finalCalls.
    QList<QByteArray> pieces;
    int finalCalls = 0;
    // No piece has the index -1, so by default the transfer is not stopped.
    int stopAfter = -1; // answer -1 to the piece with this index
    // Run once, inside the first callback, while the library is still busy with the call.
    std::function<void(PopHandle)> during;

    QByteArray joined() const { return pieces.join(); }
};

int record(PopHandle handle, const char *text, int length, void *data)
{
    auto &received = *static_cast<Received *>(data);
    // The function is taken out of `during` before it is called, so later callbacks, or one caused
    // by the function itself, do not run it again.
    if (received.during)
        std::exchange(received.during, {})(handle);
    // Length 0 marks the end of the data. A transfer that is aborted, cut off or timed out must
    // not produce it, which the tests check through finalCalls.
    if (length == 0) {
        ++received.finalCalls;
        return 0;
    }
    received.pieces << QByteArray(text, length);
    // The piece just added has the index size() - 1. With stopAfter 0 the first piece is answered
    // with -1, which asks the library to stop; otherwise the full length says that the piece was
    // taken.
    return received.pieces.size() - 1 == received.stopAfter ? -1 : length;
}

// The library gives the user data of pop_open to every callback; these tests keep one
// Received per call and point the connection's user data at it.
Received *g_received = nullptr;
// Ignores its user data and writes to g_received, so a Call must be alive whenever the library can
// run it.
int recordCurrent(PopHandle handle, const char *text, int length, void *)
{
    return record(handle, text, length, g_received);
}

// Points g_received at one Received for the length of a scope. Two must not overlap, since the end
// of either one clears the pointer for both.
class Call {
public:
    explicit Call(Received &received) { g_received = &received; }
    ~Call() { g_received = nullptr; }
};

// Shared by the tests in this process, so SetUp empties it after the server has started.
QList<QByteArray> g_trace;
int trace(PopHandle, const char *text, int length, void *)
{
    g_trace << QByteArray(text, length);
    return length;
}

QByteArray message(const QByteArray &subject, const QByteArray &body)
{
    return "From: Sender <sender@example.org>\r\nDate: Mon, 1 Jan 2024 10:00:00 +0000\r\nSubject: " + subject
        + "\r\n\r\n" + body;
}

// A dovecot with one user and two messages, a short one and one of many pieces. The connection is
// opened by the test itself, since the address, password and trust differ.
class DovecotPop : public testing::Test {
protected:
    // The work is done here and not in a constructor because GTEST_SKIP and ASSERT return from
    // their function, and in SetUp they also keep the test body from running.
    void SetUp() override
    {
        const QString reason = DovecotServer::unavailableReason();
        if (!reason.isEmpty())
            GTEST_SKIP() << reason.toStdString();
        server.addUser(QStringLiteral("alice"), QStringLiteral("secret"));
        server.deliver(QStringLiteral("alice"), message("one", "first body\r\n"));
        QByteArray big;
        // Every seventh line begins with a dot, such as ".7 line", which has to be doubled on its
        // way through POP3. With 29 bytes in each line besides its number, the body is above 11600
        // bytes and cannot fit into one piece of 2048.
        for (int i = 0; i < 400; ++i)
            big += (i % 7 == 0 ? "." : "") + QByteArray::number(i) + " line of the second message\r\n";
        server.deliver(QStringLiteral("alice"), message("two", big));
        ASSERT_TRUE(server.start()) << server.errorString().toStdString();
        options.caFile = server.certificateFile();
        g_trace.clear();
    }
    void TearDown() override
    {
        // A test that quits by itself sets `handle` to null first, so a connection is not closed
        // twice.
        if (handle)
            pop_quit(handle);
    }
    // Logs in as alice; `trusted` adds the server's certificate to the trusted ones.
    int open(const QString &address, const char *password = "secret", bool trusted = true)
    {
        // Without trust, default options are passed, which lack the server's certificate file; all
        // else stays the same, so a different result comes from the certificate.
        return pop_open(address.toUtf8().constData(), 3, "alice", password, &handle, trace, nullptr,
                        trusted ? options : PopOptions(), &failure);
    }

    DovecotServer server;
    PopOptions options;
    PopHandle handle = nullptr;
    PopFailure failure;
};

// Goes through each kind of call on one connection, then compares with the server's log: one TOP,
// one RETR and one deletion out of two messages.
TEST_F(DovecotPop, ListsRetrievesDeletesAndQuits)
{
    ASSERT_EQ(open(server.plainAddress()), POP_SUCCESS) << failure.detail.toStdString();
    EXPECT_TRUE(g_trace.contains("STLS")) << "the server offers STLS, so the session is upgraded";
    // The trace shows that a password was sent but masks it; the next check makes sure that it
    // does not appear anywhere else in the trace.
    EXPECT_TRUE(g_trace.contains("PASS ****"));
    EXPECT_FALSE(g_trace.join().contains("secret"));

    Received list;
    {
        const Call call(list);
        ASSERT_EQ(pop_list(handle, recordCurrent), POP_SUCCESS);
    }
    // The list arrives as one piece for each line, with its CRLF, and without the final dot.
    ASSERT_EQ(list.pieces.size(), 2) << g_trace.join('|').toStdString() << server.log().toStdString();
    EXPECT_TRUE(list.pieces[0].startsWith("1 ") && list.pieces[0].endsWith("\r\n"));
    EXPECT_EQ(list.finalCalls, 1);

    Received top;
    {
        const Call call(top);
        // The third argument is the number of body lines wanted: 0 gives the headers alone, and -1
        // below gives the whole message.
        ASSERT_EQ(pop_retr(handle, 1, 0, 1, recordCurrent), POP_SUCCESS);
    }
    EXPECT_TRUE(top.joined().contains("Subject: one\r\n"));
    EXPECT_FALSE(top.joined().contains("first body"));

    Received whole;
    {
        const Call call(whole);
        ASSERT_EQ(pop_retr(handle, 2, -1, 1, recordCurrent), POP_SUCCESS);
    }
    EXPECT_GT(whole.pieces.size(), 2);
    for (const QByteArray &piece : whole.pieces)
        EXPECT_LE(piece.size(), 2048);
    EXPECT_TRUE(whole.joined().contains("\r\n.7 line of the second message\r\n")) << "dot-stuffing undone";
    EXPECT_TRUE(whole.joined().endsWith("399 line of the second message\r\n"));
    EXPECT_EQ(whole.finalCalls, 1);

    EXPECT_EQ(pop_dele(handle, 1), POP_SUCCESS);
    // There is no message 9. The server's refusal does not end the session, since the quit that
    // follows still succeeds.
    EXPECT_EQ(pop_dele(handle, 9), POP_SERVER_ERROR);
    EXPECT_EQ(pop_quit(std::exchange(handle, nullptr)), POP_SUCCESS);
    const QStringList logout = server.waitForLog(QRegularExpression(QStringLiteral("Logged out")));
    ASSERT_EQ(logout.size(), 1) << server.log().toStdString();
    EXPECT_TRUE(logout[0].contains(QStringLiteral("top=1/"))) << logout[0].toStdString();
    EXPECT_TRUE(logout[0].contains(QStringLiteral("retr=1/"))) << logout[0].toStdString();
    EXPECT_TRUE(logout[0].contains(QStringLiteral("del=1/2"))) << logout[0].toStdString();
    EXPECT_EQ(server.messages(QStringLiteral("alice")).size(), 1);
}

TEST_F(DovecotPop, WrongPasswordIsRefused)
{
    EXPECT_EQ(open(server.plainAddress(), "wrong"), POP_LOGIN_REFUSED);
    // A failed open leaves the handle null, so TearDown has nothing to close.
    EXPECT_EQ(handle, nullptr);
    EXPECT_FALSE(failure.detail.isEmpty());
}

// `implicit` selects pop3s, with TLS from the first byte; otherwise the connection starts in plain
// text and is upgraded by STLS.
struct TlsCase {
    const char *name;
    bool implicit;
    bool trusted;
    int result;
};

class DovecotTls : public DovecotPop, public testing::WithParamInterface<TlsCase> {};

TEST_P(DovecotTls, ChecksTheCertificateBeforeThePassword)
{
    const TlsCase &row = GetParam();
    const QString address = row.implicit ? QStringLiteral("pop3s://127.0.0.1:%1").arg(server.tlsPort())
                                         : server.plainAddress();
    EXPECT_EQ(open(address, "secret", row.trusted), row.result)
        << failure.detail.toStdString();
    if (row.result == POP_SUCCESS) {
        // The log line must mention TLS, so a login that went through without encryption would not
        // pass as a success.
        EXPECT_EQ(server.waitForLog(QRegularExpression(QStringLiteral("Login: user=<alice>.*TLS"))).size(), 1)
            << server.log().toStdString();
        return;
    }
    EXPECT_FALSE(failure.detail.isEmpty());
    EXPECT_FALSE(g_trace.join().contains("USER")) << "nothing of the login is sent";
    // Waits until the server has noted the end of the connection; only then does the absence of a
    // login in its log mean anything.
    server.waitForLog(QRegularExpression(QStringLiteral("Disconnected")));
    EXPECT_FALSE(server.log().contains(QStringLiteral("Login:")));
}

// Both ways of starting TLS, each with and without the certificate. The result depends on trust
// alone, and the names become part of the test names.
INSTANTIATE_TEST_SUITE_P(Mail, DovecotTls,
                         testing::Values(TlsCase{"pop3sTrusted", true, true, POP_SUCCESS},
                                         TlsCase{"pop3sUntrusted", true, false, POP_CERTIFICATE},
                                         TlsCase{"stlsTrusted", false, true, POP_SUCCESS},
                                         TlsCase{"stlsUntrusted", false, false, POP_CERTIFICATE}),
                         [](const testing::TestParamInfo<TlsCase> &info) { return std::string(info.param.name); });

TEST_F(DovecotPop, ASecondCallOnABusyConnectionIsRefused)
{
    ASSERT_EQ(open(server.plainAddress()), POP_SUCCESS);
    Received list;
    int nested = 0;
    // The nested call is made from inside the list callback on the same handle. It gets POP_BUSY
    // at once, and the outer list is not disturbed and still succeeds.
    list.during = [&nested](PopHandle busy) { nested = pop_dele(busy, 1); };
    {
        const Call call(list);
        EXPECT_EQ(pop_list(handle, recordCurrent), POP_SUCCESS);
    }
    EXPECT_EQ(nested, POP_BUSY);
    EXPECT_EQ(pop_list(nullptr, recordCurrent), POP_BAD_ARGUMENT);
}

TEST(PopClient, ConnectionFailuresAreReported)
{
    PopHandle handle = nullptr;
    PopFailure failure;
    EXPECT_EQ(pop_open("imap://host", 3, "u", "p", &handle, nullptr, nullptr, {}, &failure), POP_BAD_ARGUMENT);
    QTcpServer closed;
    // Port 0 lets the system choose a free port. Its number is read before close(), after which
    // nothing listens there and the connection is refused.
    closed.listen(QHostAddress::LocalHost, 0);
    const QByteArray address = "127.0.0.1:" + QByteArray::number(closed.serverPort());
    closed.close();
    EXPECT_EQ(pop_open(address.constData(), 3, "u", "p", &handle, nullptr, nullptr, {}, &failure), POP_CONNECT_FAILED);
    EXPECT_EQ(handle, nullptr);
}

// One scripted session: what the client sent and what the calls returned.
struct ScriptCase {
    // `steps` has one answer for each command the client sends, in order. `results` has one entry
    // for each letter in `calls`, while `data` and `finalCalls` describe the last call alone.
    const char *name;
    int protocol;
    QByteArray greeting;
    QList<ScriptedPopServer::Step> steps;
    const char *password;
    int openResult;
    // The calls after a successful open, run in order: 'L' list, 'T' top 0 of 1, 'R' retr 1,
    // 'D' dele 1, 'Q' quit.
    const char *calls;
    QList<int> results;
    QList<QByteArray> sent;
    QByteArray data; // what the callbacks of the last call received
    int finalCalls = 1;
};

class Scripted : public testing::TestWithParam<ScriptCase> {};

TEST_P(Scripted, SendsAndReceives)
{
    const ScriptCase &row = GetParam();
    ScriptedPopServer server(row.greeting, row.steps);
    PopOptions options;
    // Short, so that the row with the stalled answer ends quickly; the scripted server answers the
    // other commands at once.
    options.answerTimeoutMs = 300;
    PopHandle handle = nullptr;
    ASSERT_EQ(pop_open(server.address().toUtf8().constData(), row.protocol, "bob", row.password, &handle,
                       nullptr, nullptr, options),
              row.openResult);
    QList<int> results;
    Received received;
    for (const char *call = row.calls; *call; ++call) {
        // Emptied for each call, which is why only what the last one received can be compared
        // after the loop.
        received = {};
        const Call current(received);
        switch (*call) {
        case 'L': results << pop_list(handle, recordCurrent); break;
        case 'T': results << pop_retr(handle, 1, 0, 1, recordCurrent); break;
        case 'R': results << pop_retr(handle, 1, -1, 1, recordCurrent); break;
        case 'D': results << pop_dele(handle, 1); break;
        case 'Q': results << pop_quit(std::exchange(handle, nullptr)); break;
        }
    }
    // Rows without a 'Q' are closed here. That may send one more QUIT, so the comparison below
    // takes only as many commands as the row lists.
    if (handle)
        pop_quit(handle);
    EXPECT_EQ(results, row.results);
    EXPECT_EQ(server.received().mid(0, row.sent.size()), row.sent);
    // Without calls no callback has run, so there is nothing to compare.
    if (*row.calls) {
        EXPECT_EQ(received.joined(), row.data);
        EXPECT_EQ(received.finalCalls, row.finalCalls);
    }
}

using Step = ScriptedPopServer::Step;
const QByteArray kOk = "+OK\r\n";
// A refused CAPA means that no STLS is offered, so these sessions go on in plain text with USER.
const QByteArray kNoCapa = "-ERR no CAPA\r\n";

// "=26" is the exact length of the scripted message: 10 for "Subject: s", 4 for its two line ends,
// and 12 for the two body lines. POP2 cannot fetch headers alone, so the whole message is read and
// the callback gets the first 14 bytes. In "droppedMidRetr" the empty data and zero final calls
// belong to the deletion after the broken RETR. In "stalledAnswer" the one list line that did
// arrive is not passed on before the timeout.
INSTANTIATE_TEST_SUITE_P(
    Mail, Scripted,
    testing::Values(
        ScriptCase{"emptyPasswordSkipsPass", 3, "+OK hi\r\n", {{kNoCapa}, {kOk}, {"+OK 0\r\n.\r\n"}}, "",
                   POP_SUCCESS, "L", {POP_SUCCESS}, {"CAPA", "USER bob", "LIST"}, "", 1},
        ScriptCase{"noStlsOfferedLogsInPlain", 3, "+OK hi\r\n",
                   {{"+OK\r\nUSER\r\n.\r\n"}, {kOk}, {kOk}, {"+OK bye\r\n", Then::Close}}, "pw", POP_SUCCESS,
                   "Q", {POP_SUCCESS}, {"CAPA", "USER bob", "PASS pw", "QUIT"}, "", 0},
        ScriptCase{"stlsRefusedSendsNoPassword", 3, "+OK hi\r\n", {{"+OK\r\nSTLS\r\n.\r\n"}, {"-ERR not now\r\n"}},
                   "pw", POP_TLS_FAILED, "", {}, {"CAPA", "STLS"}, "", 0},
        ScriptCase{"wrongGreeting", 3, "* OK IMAP4rev1 ready\r\n", {}, "pw", POP_PROTOCOL_ERROR, "", {}, {}, "", 0},
        ScriptCase{"droppedMidRetr", 3, "+OK\r\n", {{kNoCapa}, {kOk}, {kOk}, {"+OK\r\nDate: x\r\n\r\nhalf", Then::Close}},
                   "pw", POP_SUCCESS, "RD", {POP_CONNECTION_LOST, POP_CONNECTION_LOST},
                   {"CAPA", "USER bob", "PASS pw", "RETR 1"}, "", 0},
        ScriptCase{"stalledAnswer", 3, "+OK\r\n", {{kNoCapa}, {kOk}, {kOk}, {"+OK\r\n1 10\r\n", Then::Stall}}, "pw",
                   POP_SUCCESS, "L", {POP_TIMEOUT}, {"CAPA", "USER bob", "PASS pw", "LIST"}, "", 0},
        ScriptCase{"malformedListLinePassesThrough", 3, "+OK\r\n",
                   {{kNoCapa}, {kOk}, {kOk}, {"+OK\r\n1 10\r\ngarbage\r\n3 x\r\n.\r\n"}}, "pw", POP_SUCCESS, "L",
                   {POP_SUCCESS}, {"CAPA", "USER bob", "PASS pw", "LIST"}, "1 10\r\ngarbage\r\n3 x\r\n", 1},
        ScriptCase{"pop2Session", 2, "+ POP2 server ready\r\n",
                   {{"#2 messages\r\n"},
                    {"=26\r\n"}, {"=0\r\n"},                                  // list: READ 1, READ 2
                    {"=26\r\n"}, {"Subject: s\r\n\r\nbody\r\nmore\r\n"}, {"=0\r\n"},    // top: READ, RETR, ACKS
                    {"=26\r\n"}, {"Subject: s\r\n\r\nbody\r\nmore\r\n"}, {"=0\r\n"},    // dele: READ, RETR, ACKD
                    {"+ bye\r\n"}},
                   "pw", POP_SUCCESS, "LTDQ", {POP_SUCCESS, POP_SUCCESS, POP_SUCCESS, POP_SUCCESS},
                   {"HELO bob pw", "READ 1", "READ 2", "READ 1", "RETR", "ACKS", "READ 1", "RETR", "ACKD", "QUIT"},
                   "", 0},
        ScriptCase{"pop2TopGivesTheHeaders", 2, "+ POP2\r\n",
                   {{"#1\r\n"}, {"=26\r\n"}, {"Subject: s\r\n\r\nbody\r\nmore\r\n"}, {"=0\r\n"}}, "pw", POP_SUCCESS,
                   "T", {POP_SUCCESS}, {"HELO bob pw", "READ 1", "RETR", "ACKS"}, "Subject: s\r\n\r\n", 1},
        ScriptCase{"pop2LoginRefused", 2, "+ POP2\r\n", {{"- no such user\r\n"}}, "pw", POP_LOGIN_REFUSED, "", {},
                   {"HELO bob pw"}, "", 0}),
    [](const testing::TestParamInfo<ScriptCase> &info) { return std::string(info.param.name); });

TEST(PopClient, AbortEndsAStalledCallAndACallbackMayStopTheTransfer)
{
    ScriptedPopServer server("+OK\r\n", {{kNoCapa}, {kOk}, {kOk}, {"+OK\r\nDate: x\r\n", Then::Stall}});
    PopHandle handle = nullptr;
    ASSERT_EQ(pop_open(server.address().toUtf8().constData(), 3, "bob", "pw", &handle, nullptr, nullptr), POP_SUCCESS);
    // The timer can fire only when an event loop runs, which here happens inside pop_retr while it
    // waits for the stalled answer.
    QTimer::singleShot(0, [handle] { pop_abort(handle); });
    Received received;
    {
        const Call call(received);
        EXPECT_EQ(pop_retr(handle, 1, -1, 1, recordCurrent), POP_ABORTED);
    }
    EXPECT_EQ(received.finalCalls, 0);
    // Aborting gives up the connection, so the quit reports it as lost; pop_quit is still called
    // to finish with the handle before it is used again.
    EXPECT_EQ(pop_quit(handle), POP_CONNECTION_LOST);

    // 5000 bytes need at least three pieces of 2048, so a single recorded piece proves that the
    // transfer ended early.
    ScriptedPopServer second("+OK\r\n", {{kNoCapa}, {kOk}, {kOk}, {"+OK\r\n" + QByteArray(5000, 'x') + "\r\n.\r\n"}});
    ASSERT_EQ(pop_open(second.address().toUtf8().constData(), 3, "bob", "pw", &handle, nullptr, nullptr), POP_SUCCESS);
    Received stopped;
    stopped.stopAfter = 0;
    {
        const Call call(stopped);
        // Stopping from the callback gives the same result as pop_abort, and here too the closing
        // call of length 0 is left out.
        EXPECT_EQ(pop_retr(handle, 1, -1, 1, recordCurrent), POP_ABORTED);
    }
    EXPECT_EQ(stopped.pieces.size(), 1);
    EXPECT_EQ(stopped.finalCalls, 0);
    pop_quit(handle);
}

} // namespace
} // namespace quorvane::pop
