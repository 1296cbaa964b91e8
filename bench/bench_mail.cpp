// The mail reader's two timed paths against a loopback dovecot: connecting, listing and fetching
// the headers of 100 messages up to the filled Mailbox, and reading a 1 MB message into the view.
#include "mail/core/headerrecord.h"
#include "mail/core/messagetext.h"
#include "mail/mailboxdialog.h"
#include "mail/mailsession.h"
#include "mail/popclient.h"
#include "platform/richeditcontrol.h"
#include "tests/support/dovecotserver.h"

#include <QApplication>
#include <QTreeWidget>

#include <benchmark/benchmark.h>

namespace {

using namespace quorvane;
using namespace quorvane::pop;

QApplication &application()
{
    static int argc = 1;
    static char name[] = "bench_mail";
    static char *argv[] = {name, nullptr};
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static QApplication app(argc, argv);
    return app;
}

// The server with 100 small messages for "alice" and one of 1 MB for "bob".
test::DovecotServer &server()
{
    application();
    static test::DovecotServer dovecot;
    static const bool started = [] {
        dovecot.addUser(QStringLiteral("alice"), QStringLiteral("secret"));
        dovecot.addUser(QStringLiteral("bob"), QStringLiteral("secret"));
        for (int i = 0; i < 100; ++i)
            dovecot.deliver(QStringLiteral("alice"), "From: Sender " + QByteArray::number(i)
                                                         + " <s@example.org>\r\nDate: Mon, 1 Jan 2024 10:00:00 +0000\r\n"
                                                           "Subject: message " + QByteArray::number(i) + "\r\n\r\nbody\r\n");
        QByteArray big = "From: b@example.org\r\nDate: d\r\nSubject: big\r\n\r\n";
        while (big.size() < 1024 * 1024)
            big += "M\xf4t d\xf2ng ti\xea\xb4ng Vi\xea\xb5t, l\xe2\xb8p l\xe1i cho \xf0\xfa d\xe0i.\r\n";
        dovecot.deliver(QStringLiteral("bob"), big);
        return dovecot.start();
    }();
    if (!started)
        qFatal("dovecot: %s", qPrintable(dovecot.errorString()));
    return dovecot;
}

struct Gathered {
    MailSession session;
    std::string piece;
};

int onList(PopHandle, const char *text, int length, void *data)
{
    auto &gathered = *static_cast<Gathered *>(data);
    if (length > 0) {
        gathered.session.MessageSizes.push_back(0);
        ++gathered.session.MessageCount;
    }
    (void)text;
    return length;
}

int onHeaders(PopHandle, const char *text, int length, void *data)
{
    auto &gathered = *static_cast<Gathered *>(data);
    if (length == 0)
        gathered.session.Headers.push_back(qel::mail::readHeaderRecord(std::exchange(gathered.piece, {})));
    else
        gathered.piece.append(text, std::size_t(length));
    return length;
}

int onMessage(PopHandle, const char *text, int length, void *data)
{
    static_cast<std::string *>(data)->append(text, std::size_t(length));
    return length;
}

PopOptions trusted()
{
    PopOptions options;
    options.caFile = server().certificateFile();
    return options;
}

void BM_MailboxOf100(benchmark::State &state)
{
    const QByteArray address = server().plainAddress().toUtf8();
    for (auto _ : state) {
        Gathered gathered;
        PopHandle handle = nullptr;
        if (pop_open(address.constData(), 3, "alice", "secret", &handle, nullptr, &gathered, trusted()) != POP_SUCCESS)
            state.SkipWithError("cannot log in");
        pop_list(handle, onList);
        for (int n = 1; n <= gathered.session.MessageCount; ++n)
            pop_retr(handle, n, 0, 1, onHeaders);
        CMailboxDlg mailbox(gathered.session, {});
        mailbox.show();
        QApplication::processEvents();
        pop_quit(handle);
        benchmark::DoNotOptimize(mailbox.list()->topLevelItemCount());
    }
}
BENCHMARK(BM_MailboxOf100)->Unit(benchmark::kMillisecond);

void BM_Read1MBMessage(benchmark::State &state)
{
    const QByteArray address = server().plainAddress().toUtf8();
    std::string message;
    PopHandle handle = nullptr;
    if (pop_open(address.constData(), 3, "bob", "secret", &handle, nullptr, &message, trusted()) != POP_SUCCESS)
        state.SkipWithError("cannot log in");
    RichEditControl view;
    for (auto _ : state) {
        message.clear();
        pop_retr(handle, 1, -1, 1, onMessage);
        const qel::mail::MessageText text = qel::mail::readMessageText(message);
        view.streamIn(RichEditControl::StreamFormat::Text, text.shown(), false);
        benchmark::DoNotOptimize(view.textLength());
    }
    pop_quit(handle);
}
BENCHMARK(BM_Read1MBMessage)->Unit(benchmark::kMillisecond);

} // namespace
