// Tests of the mail reader as a user meets it: connect, the Mailbox, reading, deleting and
// stepping against the tests' own dovecot, the local mail store, sending, and the enable rules.
#include "app/document/mailcomposer.h"
#include "app/frame/commandmap.h"
#include "app/view/mailcommands.h"
#include "encoding/encodingmanager.h"
#include "mail/mailboxdialog.h"
#include "mail/mailconnectdialog.h"
#include "mail/mailreader.h"
#include "platform/richeditcontrol.h"
#include "resources/resourceids.h"
#include "scriptedpopserver.h"
#include "tests/support/dovecotserver.h"
#include "tests/support/recordingmessageboxes.h"
#include "tests/support/rundialogs.h"
#include "viet/encodingcommands.h"
#include "viet/encodingstate.h"
#include "viet/messageline.h"
#include "viet/vietsettings.h"

#include <QAction>
#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QMainWindow>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTreeWidget>

#include <gtest/gtest.h>

#include <deque>

namespace quorvane {
namespace {

using test::DovecotServer;

// A file that does not open is recorded as a failure by EXPECT_TRUE, but the function still
// returns, then with an empty array, so later comparisons in the same test may fail as well.
QByteArray sample(const char *encoding)
{
    QFile file(QStringLiteral(QUORVANE_SAMPLES "/vietnamese.%1.txt").arg(QLatin1String(encoding)));
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << encoding;
    return file.readAll();
}

// Quoted-printable of `bytes`, in lines of at most 76 characters.
QByteArray quotedPrintable(const QByteArray &bytes)
{
    QByteArray out;
    int column = 0;
    for (const char c : bytes) {
        // The byte is made unsigned first: a plain char holding 0xC3 may be negative, which would
        // break both the range test and the hexadecimal number.
        const auto byte = static_cast<unsigned char>(c);
        // Three cases: a line feed becomes CRLF, printable ASCII and the space stay as they are,
        // and the rest is escaped. '=' is escaped too, as "=3D", and a tab becomes "=09" because
        // the number is padded to two digits.
        QByteArray piece = byte == '\n' ? QByteArray("\r\n")
            : (byte >= 33 && byte <= 126 && byte != '=') || byte == ' ' ? QByteArray(1, c)
                                                                        : "=" + QByteArray::number(byte, 16).toUpper().rightJustified(2, '0');
        // The limit here is 75 so that the "=" of a soft line break still fits as the 76th
        // character. At column 74 the piece "=C3" would reach 77, so the break comes first; at
        // column 72 it reaches 75 and stays. Pieces are measured whole, so an escape is not split
        // between lines.
        if (byte != '\n' && column + piece.size() > 75) {
            out += "=\r\n";
            column = 0;
        }
        out += piece;
        column = byte == '\n' ? 0 : column + int(piece.size());
    }
    return out;
}

// Stands in for the program's message line and keeps the texts in order. The reader reports there,
// so the tests can wait for a report or print what was said when a wait fails.
class RecordingMessageLine final : public MessageLine {
public:
    void showMessageText(const QString &text) override { shown << text; }
    QStringList shown;
};

// The rows of a Mailbox dialog, each as its six cells joined by "|".
QStringList rowsOf(const CMailboxDlg &dialog)
{
    QStringList rows;
    for (int i = 0; i < dialog.list()->topLevelItemCount(); ++i) {
        QStringList cells;
        // Empty cells are kept as empty strings, so a row has five bars whatever it holds, and
        // tests can match a missing subject or date by its position.
        for (int column = 0; column < 6; ++column)
            cells << dialog.list()->topLevelItem(i)->text(column);
        rows << cells.join(QLatin1Char('|'));
    }
    return rows;
}

// Runs the event loop until `done` holds (the reader carries on through queued calls).
bool waitFor(const std::function<bool()> &done)
{
    // The 20 seconds are an upper bound for a slow machine; the loop ends as soon as the condition
    // holds. `done` is called many times and must therefore have no effects of its own.
    QDeadlineTimer deadline(20000);
    while (!done() && !deadline.hasExpired())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    // Asked once more after the loop, so that a condition which came true in the last round before
    // the deadline still counts.
    return done();
}

// Holds a reader with an editor, command map, message line and dialogs of its own. A test delivers
// its mail, starts a server if it needs one, calls makeReader(), queues answers in `script`, and
// then executes commands by their ids as a menu would.
class MailReaderTest : public testing::Test {
protected:
    MailReaderTest()
    {
        // The temporary files of the test go into its own folder, which disappears with the
        // fixture. The destructor removes the variable and does not put an earlier value back.
        qputenv("TMP", temporary.path().toLocal8Bit());
        QDir(temporary.path()).mkpath(QStringLiteral("home"));
    }
    ~MailReaderTest() override { qunsetenv("TMP"); }

    // Called by each test itself, after the server has started or the local mail is in place,
    // because the links are filled from what exists at that moment.
    void makeReader()
    {
        // The links hold pointers to members of this fixture. Those members are declared before
        // `reader`, so they are destroyed after it and stay valid for the reader's whole life.
        MailLinks links;
        links.editor = &editor;
        links.encoding = &encoding;
        links.encodingState = &state;
        links.messageLine = &line;
        // False means that the document is kept and the reading must stop. Only these refusals are
        // counted in `questions`; with keepDocument off the answer is true and the counter stays
        // unchanged.
        links.saveModified = [this] { return keepDocument ? (++questions, false) : true; };
        // Puts the message into the editor in place of a new document and counts it. Retrieval may
        // finish after the command has returned, so the tests wait on `documents` to know that a
        // message has arrived.
        links.showText = [this](const QByteArray &bytes) {
            editor.streamIn(RichEditControl::StreamFormat::Text, std::string_view(bytes.constData(), std::size_t(bytes.size())), false);
            ++documents;
            return true;
        };
        // The composer is looked up at each call and not once here, which lets the sending test
        // change PATH after the reader has been made.
        links.compose = [this](const QString &body) { return MailComposer::find().compose(body); };
        // The certificate is passed on only if its file exists by now, so a test using dovecot
        // must call server.start() before makeReader(). Tests without that server keep the default
        // options.
        if (QFile::exists(server.certificateFile()))
            links.popOptions.caFile = server.certificateFile();
        links.home = temporary.path() + QStringLiteral("/home");
        // Nothing creates this file. With both paths inside the temporary folder, the reader is
        // not pointed at the mail of the user who runs the tests.
        links.mailFile = temporary.path() + QStringLiteral("/home/no-mbox");
        reader = std::make_unique<MailReader>(std::move(links));
        registerMailCommands(commands, *reader, &window);
    }
    bool startServer()
    {
        // Despite its name this only checks that dovecot can be used and adds the user; the test
        // delivers its messages and then calls server.start(). The reason is handed back through
        // `skipReason` because GTEST_SKIP returns from the function it stands in, so it has to be
        // in the test body.
        const QString reason = DovecotServer::unavailableReason();
        if (!reason.isEmpty()) {
            skipReason = reason.toStdString();
            return false;
        }
        server.addUser(QStringLiteral("alice"), QStringLiteral("secret"));
        return true;
    }

    // Answers the next dialogs in order: the connect dialog with `password`, then each Mailbox
    // with the row to read (0 reads nothing, -1 cancels), recording what the Mailbox showed.
    void answerConnect(const QString &password)
    {
        // Queued here and run when the dialog opens. The cast is to a reference, so a dialog of
        // another type in this place throws std::bad_cast instead of being filled in wrongly.
        script.push_back([this, password](QDialog &dialog) {
            auto &connect = dynamic_cast<CMailConnectDlg &>(dialog);
            EXPECT_TRUE(connect.pop3Button()->isChecked());
            EXPECT_EQ(connect.passwordEdit()->echoMode(), QLineEdit::Password);
            connect.serverEdit()->setText(server.plainAddress());
            connect.userEdit()->setText(QStringLiteral("alice"));
            connect.passwordEdit()->setText(password);
            connect.accept();
            // Checked after accept(): the dialog must not leave the password in its field once the
            // connection has been tried.
            EXPECT_TRUE(connect.passwordEdit()->text().isEmpty());
            return int(QDialog::Accepted);
        });
    }
    // Rows are counted from 1, like the message numbers, so row 2 selects item 1 of the list.
    // `also` runs after the rows are recorded and before the selection: what it changes in the
    // dialog is not in `mailboxes` for that showing.
    void answerMailbox(int row, std::function<void(CMailboxDlg &)> also = {})
    {
        script.push_back([this, row, also](QDialog &dialog) {
            auto &mailbox = dynamic_cast<CMailboxDlg &>(dialog);
            mailboxes << rowsOf(mailbox);
            currentShown << mailbox.currentMessageEdit()->text();
            if (also)
                also(mailbox);
            if (row < 0)
                return int(QDialog::Rejected);
            if (row > 0)
                mailbox.list()->topLevelItem(row - 1)->setSelected(true);
            // Row 0 arrives here with nothing selected and still clicks Read. The click decides
            // the dialog's result, which is then passed back as the answer.
            mailbox.readButton()->click();
            return dialog.result();
        });
    }
    bool enabled(int id)
    {
        // An action keeps the state of the last update, so the rules are evaluated again before
        // the state is read.
        commands.updateAll();
        return commands.action(id)->isEnabled();
    }
    QByteArray text() const { return editor.text(); }

    // Declared first and so destroyed last: the folder is removed after the reader and the server
    // that use files in it.
    QTemporaryDir temporary;
    qel::CEncodingManager manager;
    VietSettings settings{manager};
    EncodingState state;
    RecordingMessageLine line;
    RichEditControl editor;
    // Built from four members above it, so `editor`, `state`, `settings` and `line` must stay
    // declared before it.
    EncodingCommands encoding{editor, state, settings, line};
    test::RecordingMessageBoxes boxes;
    DovecotServer server;
    QMainWindow window;
    CommandMap commands{&window};
    std::unique_ptr<MailReader> reader;
    // Answers for dialogs still to come, used from the front. Each expected dialog takes exactly
    // one entry, so a test must queue them in the order in which the dialogs open.
    std::deque<std::function<int(QDialog &)>> script;
    test::RunDialogs dialogs{[this](QDialog &dialog) {
        // An unplanned dialog fails the test and is rejected at once; waiting for a user would
        // hang the run.
        if (script.empty()) {
            ADD_FAILURE() << "an unexpected dialog: " << dialog.windowTitle().toStdString();
            return int(QDialog::Rejected);
        }
        // The entry is taken off the queue before it runs, so an answer that leads to another
        // dialog finds the following entry at the front.
        auto next = std::move(script.front());
        script.pop_front();
        return next(dialog);
    }};
    QList<QStringList> mailboxes;
    QStringList currentShown;
    bool keepDocument = false;
    int questions = 0;
    int documents = 0;
    std::string skipReason;
};

// One POP session from connect to logout. Messages 1, 2, 1 and 3 are read in that order and 1 and
// 2 are deleted; the server's own counts at the end confirm what was really sent.
TEST_F(MailReaderTest, ReadsDeletesAndStepsThroughADovecotMailbox)
{
    if (!startServer())
        GTEST_SKIP() << skipReason;
    // Return-Path and From stand before "Date:", so a text that begins with "Date:" shows that
    // they were cut off. In the encoded name "_" is a space, C3 AA is U+00EA and C4 83 is U+0103.
    server.deliver(QStringLiteral("alice"),
                   "Return-Path: <relay@example.org>\r\nFrom: =?UTF-8?Q?L=C3=AA_V=C4=83n?= <le@example.org>\r\n"
                   "Date: Mon, 1 Jan 2024 10:00:00 +0000\r\nSubject: viscii\r\n\r\n"
                   + sample("viscii").replace("\n", "\r\n"));
    server.deliver(QStringLiteral("alice"),
                   "From: Mai <mai@example.org>\r\nDate: Tue, 2 Jan 2024 10:00:00 +0000\r\n"
                   "Subject: =?utf-8?Q?th=C6=B0?=\r\nMIME-Version: 1.0\r\n"
                   "Content-Type: text/plain; charset=utf-8\r\nContent-Transfer-Encoding: quoted-printable\r\n\r\n"
                   + quotedPrintable(sample("utf8")));
    // Has neither date nor subject, for the empty cells in the list and for the display of a
    // message in which there is no "Date:" to start from.
    server.deliver(QStringLiteral("alice"), "From: nobody@example.org\r\n\r\nno date, no subject\r\n");
    ASSERT_TRUE(server.start()) << server.errorString().toStdString();
    makeReader();
    EXPECT_TRUE(enabled(ID_MAIL_CONNECT_POP));
    EXPECT_FALSE(enabled(ID_MAIL_DISCONNECT));

    answerConnect(QStringLiteral("secret"));
    answerMailbox(1);
    commands.execute(ID_MAIL_CONNECT_POP);
    // The dialogs are answered inside execute(), but the message may come later through the event
    // loop, hence the wait. If it fails, the message line tells why.
    ASSERT_TRUE(waitFor([this] { return documents == 1; })) << line.shown.join('\n').toStdString();
    ASSERT_EQ(mailboxes.size(), 1);
    const QStringList rows = mailboxes[0];
    ASSERT_EQ(rows.size(), 3);
    // The number follows two spaces, the mark cell is blank for an unread message, and the next
    // cell begins with at least two spaces.
    EXPECT_TRUE(rows[0].startsWith(QStringLiteral("  1|   |  "))) << rows[0].toStdString();
    EXPECT_TRUE(rows[0].endsWith(QStringLiteral("|L\u00EA V\u0103n <le@example.org>|viscii|Mon, 1 Jan 2024 10:00:00 +0000")))
        << rows[0].toStdString();
    EXPECT_TRUE(rows[1].endsWith(QStringLiteral("|Mai <mai@example.org>|th\u01B0|Tue, 2 Jan 2024 10:00:00 +0000")));
    EXPECT_TRUE(rows[2].endsWith(QStringLiteral("|nobody@example.org||"))) << "the columns stay aligned";

    // The VISCII message, from its "Date:" on, detected and shown in QEL-WINDOWS.
    EXPECT_TRUE(text().startsWith("Date: Mon, 1 Jan 2024")) << text().left(80).toStdString();
    // The editor gives line ends back as a single CR, so the sample's line feeds are turned into
    // CR before comparing.
    EXPECT_TRUE(text().contains(sample("qelwin").left(200).replace("\n", "\r")));
    EXPECT_EQ(state.CurrentEncoding, qel::ENC_QELWIN);
    EXPECT_EQ(reader->session().markOf(1), MailSession::kRead);
    EXPECT_FALSE(enabled(ID_MAIL_PREVIOUS));
    EXPECT_TRUE(enabled(ID_MAIL_NEXT));
    EXPECT_FALSE(enabled(ID_MAIL_SEND));

    // Next: the UTF-8 quoted-printable message, converted into QEL-WINDOWS.
    commands.execute(ID_MAIL_NEXT);
    ASSERT_TRUE(waitFor([this] { return documents == 2; }));
    EXPECT_TRUE(text().contains(sample("qelwin").left(200).replace("\n", "\r")));
    EXPECT_EQ(reader->session().CurrentMessage, 2);

    // Delete message 2 from the view, step back to 1, then 3 is next, past the deleted 2.
    commands.execute(ID_MAIL_DELETE);
    // The deletion replaces the mark that reading had set; message 2 stays the current one, so
    // Previous goes from there to 1.
    EXPECT_EQ(reader->session().markOf(2), MailSession::kDeleted);
    commands.execute(ID_MAIL_PREVIOUS);
    // Going back retrieves message 1 a second time, which is why the log below counts four RETR
    // for three messages.
    ASSERT_TRUE(waitFor([this] { return documents == 3; }));
    commands.execute(ID_MAIL_NEXT);
    ASSERT_TRUE(waitFor([this] { return documents == 4; }));
    EXPECT_EQ(reader->session().CurrentMessage, 3);
    EXPECT_TRUE(text().startsWith("From: nobody@example.org")) << "a message without Date: is shown whole";
    EXPECT_FALSE(enabled(ID_MAIL_NEXT));

    // The Mailbox again: the marks, the current message, and a deletion from the dialog.
    answerMailbox(-1, [](CMailboxDlg &mailbox) {
        // This runs after the rows were recorded, and the dialog is then cancelled. The deletion
        // is therefore looked up in the session below, where it must stand although the dialog was
        // rejected.
        mailbox.list()->topLevelItem(0)->setSelected(true);
        mailbox.deleteButton()->click();
    });
    commands.execute(ID_MAIL_VIEW_MAILBOX);
    ASSERT_EQ(mailboxes.size(), 2);
    EXPECT_TRUE(mailboxes[1][1].startsWith(QStringLiteral("  2|Delete|")));
    EXPECT_TRUE(mailboxes[1][2].startsWith(QStringLiteral("  3|Read|")));
    EXPECT_EQ(currentShown[1], QStringLiteral("3"));
    EXPECT_EQ(reader->session().markOf(1), MailSession::kDeleted);

    commands.execute(ID_MAIL_DISCONNECT);
    EXPECT_TRUE(enabled(ID_MAIL_CONNECT_POP));
    const QStringList logout = server.waitForLog(QRegularExpression(QStringLiteral("Logged out")));
    ASSERT_EQ(logout.size(), 1) << server.log().toStdString();
    // Three TOP, one for each row: opening the Mailbox a second time did not ask the server for
    // the headers again.
    EXPECT_TRUE(logout[0].contains(QStringLiteral("top=3/"))) << logout[0].toStdString();
    EXPECT_TRUE(logout[0].contains(QStringLiteral("retr=4/"))) << logout[0].toStdString();
    // Two of three messages are deleted, one from the view and one from the dialog, so one remains
    // in the store.
    EXPECT_TRUE(logout[0].contains(QStringLiteral("del=2/3"))) << logout[0].toStdString();
    EXPECT_EQ(server.messages(QStringLiteral("alice")).size(), 1);
    EXPECT_TRUE(boxes.shown.isEmpty());
}

// The refusal is shown before execute() returns, so no wait is needed. No Mailbox is answered: if
// one opened, the empty script would fail the test.
TEST_F(MailReaderTest, WrongPasswordCannotConnect)
{
    if (!startServer())
        GTEST_SKIP() << skipReason;
    ASSERT_TRUE(server.start()) << server.errorString().toStdString();
    makeReader();
    answerConnect(QStringLiteral("wrong"));
    commands.execute(ID_MAIL_CONNECT_POP);
    ASSERT_EQ(boxes.shown.size(), 1);
    EXPECT_TRUE(boxes.shown[0].text.startsWith(QStringLiteral("Cannot connect to host\n")));
    EXPECT_EQ(boxes.shown[0].icon, MessageIcon::Information);
    EXPECT_TRUE(enabled(ID_MAIL_CONNECT_POP));
    EXPECT_TRUE(enabled(ID_MAIL_CONNECT_SYSTEM));
    EXPECT_FALSE(enabled(ID_MAIL_VIEW_MAILBOX));
}

TEST_F(MailReaderTest, EmptyMailboxLargeMessagesAndTheSaveQuestion)
{
    if (!startServer())
        GTEST_SKIP() << skipReason;
    server.addUser(QStringLiteral("empty"), QStringLiteral("secret"));
    // The body alone has the full limit, and the 25 bytes of headers and blank line put the
    // message above it.
    server.deliver(QStringLiteral("alice"), "Date: d\r\nSubject: big\r\n\r\n" + QByteArray(MailReader::kMaxMessageSize, 'x'));
    server.deliver(QStringLiteral("alice"), "Date: d\r\nSubject: small\r\n\r\nsmall\r\n");
    ASSERT_TRUE(server.start()) << server.errorString().toStdString();
    makeReader();

    // The user keeps a modified document: nothing is retrieved.
    keepDocument = true;
    answerConnect(QStringLiteral("secret"));
    // The small message is chosen, so its size cannot be the reason why nothing is retrieved; only
    // the user's answer can.
    answerMailbox(2);
    commands.execute(ID_MAIL_CONNECT_POP);
    ASSERT_TRUE(waitFor([this] { return questions == 1; }));
    EXPECT_EQ(documents, 0);
    // Allowed again, so that in the next step only the size can stop the message.
    keepDocument = false;

    // The message above 16 MB is refused before it is retrieved.
    answerMailbox(1);
    commands.execute(ID_MAIL_VIEW_MAILBOX);
    ASSERT_EQ(boxes.shown.size(), 1);
    EXPECT_TRUE(boxes.shown[0].text.contains(QStringLiteral("16 MB")));
    EXPECT_EQ(documents, 0);
    commands.execute(ID_MAIL_DISCONNECT);
    // One count covers both refusals: in the whole session no RETR reached the server.
    EXPECT_TRUE(server.waitForLog(QRegularExpression(QStringLiteral("Logged out.*retr=0/"))).size() == 1)
        << server.log().toStdString();

    // An empty mailbox shows an empty Mailbox.
    script.push_back([this](QDialog &dialog) {
        // Written out here because answerConnect() logs in as alice.
        auto &connect = dynamic_cast<CMailConnectDlg &>(dialog);
        connect.serverEdit()->setText(server.plainAddress());
        connect.userEdit()->setText(QStringLiteral("empty"));
        connect.passwordEdit()->setText(QStringLiteral("secret"));
        connect.accept();
        return int(QDialog::Accepted);
    });
    answerMailbox(0);
    commands.execute(ID_MAIL_CONNECT_POP);
    // Two Mailboxes were already recorded for alice, so the empty one is the third, at index 2.
    ASSERT_TRUE(waitFor([this] { return mailboxes.size() == 3; }));
    EXPECT_TRUE(mailboxes[2].isEmpty());
    EXPECT_EQ(reader->session().MessageCount, 0);
}

// One message more than the list shows. The last row is number 100 with subject 100, so the first
// hundred are listed and not the newest, while MessageCount still gives all 101.
TEST_F(MailReaderTest, AHundredRowsAtMost)
{
    if (!startServer())
        GTEST_SKIP() << skipReason;
    for (int i = 1; i <= 101; ++i)
        server.deliver(QStringLiteral("alice"), "Date: d\r\nSubject: " + QByteArray::number(i) + "\r\n\r\nx\r\n");
    ASSERT_TRUE(server.start()) << server.errorString().toStdString();
    makeReader();
    answerConnect(QStringLiteral("secret"));
    answerMailbox(-1);
    commands.execute(ID_MAIL_CONNECT_POP);
    ASSERT_TRUE(waitFor([this] { return mailboxes.size() == 1; }));
    ASSERT_EQ(mailboxes[0].size(), MailSession::MaxMailMessages);
    EXPECT_TRUE(mailboxes[0].last().startsWith(QStringLiteral("  100|   |")));
    EXPECT_TRUE(mailboxes[0].last().contains(QStringLiteral("|100|")));
    EXPECT_EQ(reader->session().MessageCount, 101);
}

TEST_F(MailReaderTest, AbortedTransferLeavesTheTextAndReportsIt)
{
    // The answers follow the commands in order: CAPA is refused, then USER, LIST, TOP and RETR.
    // The password stays empty, so no PASS is sent and there is no step for it. The last answer
    // stops after one header line.
    test::ScriptedPopServer stalling("+OK\r\n", {{"-ERR\r\n"}, {"+OK\r\n"}, {"+OK\r\n1 20\r\n.\r\n"},
                                                 {"+OK\r\nDate: d\r\n\r\n.\r\n"},
                                                 {"+OK\r\nDate: d\r\n", test::ScriptedPopServer::Then::Stall}});
    makeReader();
    editor.streamIn(RichEditControl::StreamFormat::Text, "kept", false);
    script.push_back([&stalling](QDialog &dialog) {
        auto &connect = dynamic_cast<CMailConnectDlg &>(dialog);
        connect.serverEdit()->setText(stalling.address());
        connect.userEdit()->setText(QStringLiteral("u"));
        connect.accept();
        return int(QDialog::Accepted);
    });
    answerMailbox(1, [this](CMailboxDlg &) {
        // Posted and not called directly: at this moment the dialog is still open and no transfer
        // has begun. The event loop delivers the call once the reader is waiting for the rest of
        // the message.
        QMetaObject::invokeMethod(&window, [this] {
            EXPECT_TRUE(reader->busy());
            EXPECT_FALSE(enabled(ID_MAIL_DISCONNECT));
            reader->abortTransfer();
        }, Qt::QueuedConnection);
    });
    commands.execute(ID_MAIL_CONNECT_POP);
    ASSERT_TRUE(waitFor([this] { return !line.shown.isEmpty(); }));
    // The document's text is replaced only by a complete message, and the message stays unread.
    // Disconnect, disabled during the transfer, is available again.
    EXPECT_EQ(text(), "kept");
    EXPECT_EQ(reader->session().markOf(1), MailSession::kUnread);
    EXPECT_FALSE(reader->busy());
    EXPECT_TRUE(enabled(ID_MAIL_DISCONNECT));
}

class SystemMailTest : public MailReaderTest {
protected:
    // `name` includes the Maildir folder, as in "new/2.b", and `age` is in seconds before now. A
    // failed ASSERT in here leaves this helper only; the test itself goes on.
    void deliverLocal(const QString &name, const QByteArray &bytes, int age)
    {
        const QString path = temporary.path() + QStringLiteral("/home/Maildir/") + name;
        QDir().mkpath(QFileInfo(path).path());
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        file.close();
        // Opened again for the time alone: setFileTime() needs an open file, and a later write
        // would set the modification time to now.
        ASSERT_TRUE(file.open(QIODevice::Append));
        file.setFileTime(QDateTime::currentDateTime().addSecs(-age), QFileDevice::FileModificationTime);
    }
};

TEST_F(SystemMailTest, MissingStoreCannotConnect)
{
    makeReader();
    // There is no Maildir and no mail file yet. The command still runs and answers with a message
    // box.
    EXPECT_TRUE(reader->MapiMissing());
    commands.execute(ID_MAIL_CONNECT_SYSTEM);
    ASSERT_EQ(boxes.shown.size(), 1);
    EXPECT_TRUE(boxes.shown[0].text.startsWith(QStringLiteral("Cannot connect to host")));
    EXPECT_FALSE(enabled(ID_MAIL_SEND));
}

TEST_F(SystemMailTest, ListsReadsDeletesAndSends)
{
    // Ages 10 and 20 make "First" the older message, and it is listed first although it is written
    // second.
    deliverLocal(QStringLiteral("new/2.b"), "From: Second <b@example.org>\r\nDate: later\r\nSubject: two\r\n\r\nsecond body\r\n", 10);
    // The cut at 40 bytes may split a character; the comparison further down uses at most the
    // first 20 bytes of the shown text.
    deliverLocal(QStringLiteral("cur/1.a:2,S"),
                 "From: First <a@example.org>\r\nDate: earlier\r\nSubject: one\r\nContent-Type: text/plain; charset=utf-8\r\n"
                 "Content-Transfer-Encoding: base64\r\n\r\n" + sample("utf8").left(40).toBase64() + "\r\n", 20);
    QDir().mkpath(temporary.path() + QStringLiteral("/home/Maildir/tmp"));
    makeReader();
    // A known value beforehand, so that a detection during reading would be noticed.
    state.CurrentEncoding = qel::ENC_NONVIET;

    answerMailbox(2);
    commands.execute(ID_MAIL_CONNECT_SYSTEM);
    ASSERT_EQ(mailboxes.size(), 1);
    ASSERT_EQ(mailboxes[0].size(), 2);
    EXPECT_TRUE(mailboxes[0][0].endsWith(QStringLiteral("|First <a@example.org>|one|earlier")));
    EXPECT_TRUE(mailboxes[0][1].endsWith(QStringLiteral("|Second <b@example.org>|two|later")));
    // The body alone, as it is: no mark, no detection.
    EXPECT_EQ(text(), "second body\r");
    EXPECT_EQ(reader->session().markOf(2), MailSession::kUnread);
    EXPECT_EQ(state.CurrentEncoding, qel::ENC_NONVIET);

    commands.execute(ID_MAIL_PREVIOUS);
    EXPECT_EQ(documents, 2);
    EXPECT_TRUE(sample("qelwin").startsWith(text().left(20))) << "UTF-8 is converted into QEL-WINDOWS";

    commands.execute(ID_MAIL_DELETE);
    EXPECT_EQ(reader->session().markOf(1), MailSession::kDeleted);
    // Deleting keeps the file and adds the flag T to its name: "1.a:2,S" becomes "1.a:2,ST".
    EXPECT_TRUE(QFile::exists(temporary.path() + QStringLiteral("/home/Maildir/cur/1.a:2,ST")));

    // Send: the first 1024 characters of the text, to a recording xdg-email first on PATH.
    QTemporaryDir bin;
    const QString record = bin.filePath(QStringLiteral("record"));
    QFile stub(bin.filePath(QStringLiteral("xdg-email")));
    ASSERT_TRUE(stub.open(QIODevice::WriteOnly));
    // Each argument is written with a line "--" after it. The script writes to a ".part" file and
    // renames it at the end, so as soon as `record` exists it is complete.
    stub.write("#!/bin/sh\nfor a in \"$@\"; do printf '%s\\n--\\n' \"$a\"; done > '" + QFile::encodeName(record)
               + ".part'\nmv '" + QFile::encodeName(record) + ".part' '" + QFile::encodeName(record) + "'\n");
    stub.close();
    stub.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    const QByteArray oldPath = qgetenv("PATH");
    qputenv("PATH", QFile::encodeName(bin.path()) + ":" + oldPath);
    // 2016 characters: 16 in front and 2000 times "z", so 1008 of the "z" fit into the first 1024.
    // The first letter takes three bytes in UTF-8 but counts as one character, and the "$(...)"
    // would create a file if a shell evaluated it.
    const QString long_ = QStringLiteral("\u1EA1;$(touch pwned)") + QString(2000, QLatin1Char('z'));
    editor.setPlainText(long_);
    EXPECT_TRUE(enabled(ID_MAIL_SEND));
    commands.execute(ID_MAIL_SEND);
    // Put back before the wait, so that a failed ASSERT cannot leave the changed PATH to other
    // tests.
    qputenv("PATH", oldPath);
    ASSERT_TRUE(waitFor([&record] { return QFile::exists(record); }));
    QFile sent(record);
    ASSERT_TRUE(sent.open(QIODevice::ReadOnly));
    // The text after the last separator is an empty string, so at least three parts are required
    // and not exactly three.
    const QStringList arguments = QString::fromUtf8(sent.readAll()).split(QStringLiteral("\n--\n"));
    ASSERT_GE(arguments.size(), 3);
    EXPECT_EQ(arguments[0], QStringLiteral("--utf8"));
    EXPECT_EQ(arguments[1], QStringLiteral("--body"));
    EXPECT_EQ(arguments[2], long_.left(1024));
    EXPECT_FALSE(QFile::exists(QStringLiteral("pwned")));

    commands.execute(ID_MAIL_DISCONNECT);
    EXPECT_FALSE(enabled(ID_MAIL_SEND));
}

} // namespace
} // namespace quorvane
