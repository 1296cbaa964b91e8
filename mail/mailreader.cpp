// The mail reader's sessions: POP through the client library, or the local mail store.
#include "mail/mailreader.h"

#include "mail/core/listline.h"
#include "mail/core/mailstore.h"
#include "mail/core/messagetext.h"
#include "mail/mailboxdialog.h"
#include "mail/mailconnectdialog.h"
#include "platform/busycursor.h"
#include "platform/dialogrunner.h"
#include "platform/messagebox.h"
#include "platform/richeditcontrol.h"
#include "resources/resourceids.h"
#include "resources/strings.h"
#include "richtext/utf8decoder.h"
#include "viet/encodingcommands.h"
#include "viet/encodingstate.h"
#include "viet/messageline.h"

#include <QFile>
#include <QPointer>
#include <QTextDocument>

namespace quorvane {

using namespace pop;

namespace {

// A header block longer than this is not gathered further: the listed headers are near its top.
constexpr std::size_t kMaxHeaderBlock = 64 * 1024;
// "&Send Message" hands over at most this many characters of the text.
constexpr int kMaxSentCharacters = 1024;

// Runs one mail session at a time, over a POP connection or from the local store, and hands the
// text of a message to the editor side through the links. Both kinds share `m_session`, where
// message n has its size, header record and stored id at index n - 1. POP data arrives in static
// callbacks, where a length of 0 ends the data; the next step is then queued instead of being run
// inside the callback. Listing leads in this way to the headers, the headers to the Mailbox, and a
// retrieved message to its display.
struct ResultString {
    int result;
    int stringId;
};

// The detail takes the place of "%1" in these texts. A result without a row, POP_SUCCESS among
// them, yields the bare detail, which is empty when the caller had none.
constexpr ResultString kResultStrings[] = {
    {POP_BAD_ARGUMENT, IDS_MAIL_BAD_ADDRESS},   {POP_HOST_NOT_FOUND, IDS_MAIL_HOST_NOT_FOUND},
    {POP_CONNECT_FAILED, IDS_MAIL_CONNECT_FAILED}, {POP_TIMEOUT, IDS_MAIL_TIMEOUT},
    {POP_CONNECTION_LOST, IDS_MAIL_CONNECTION_LOST}, {POP_PROTOCOL_ERROR, IDS_MAIL_PROTOCOL_ERROR},
    {POP_LOGIN_REFUSED, IDS_MAIL_LOGIN_REFUSED}, {POP_CERTIFICATE, IDS_MAIL_CERTIFICATE},
    {POP_TLS_FAILED, IDS_MAIL_TLS_FAILED},       {POP_SERVER_ERROR, IDS_MAIL_SERVER_ERROR},
};

// The cast is unchecked: `self` has to be the MailReader pointer that openPopConnection gave to
// pop_open. With a null handle or reader the callbacks return 0 and touch no session.
MailReader *readerOf(PopHandle handle, void *self)
{
    return handle && self ? static_cast<MailReader *>(self) : nullptr;
}

QByteArray environmentOr(const QString &given, const char *variable)
{
    return given.isEmpty() ? qgetenv(variable) : QFile::encodeName(given);
}

} // namespace

// One call to the library: the reader is busy and the wait cursor is up until it returns.
class MailReader::Transfer {
public:
    // A count, not a flag: the end of an inner transfer leaves the outer one still counted.
    explicit Transfer(MailReader &reader) : m_reader(reader) { ++m_reader.m_transfers; }
    ~Transfer() { --m_reader.m_transfers; }
    Transfer(const Transfer &) = delete;
    Transfer &operator=(const Transfer &) = delete;

private:
    MailReader &m_reader;
    BusyCursor m_cursor;
};

MailReader::MailReader(MailLinks links, QObject *parent)
    : QObject(parent), m_links(std::move(links))
{
    // The environment is consulted only here, so a later change of HOME or MAIL does not move the
    // store. A path given in the links takes precedence over its variable.
    const QByteArray home = environmentOr(m_links.home, "HOME");
    const QByteArray mail = environmentOr(m_links.mailFile, "MAIL");
    m_store = qel::mail::MailStore::find(home.constData(), mail.constData());
}

MailReader::~MailReader()
{
    abortTransfer();
    // The quit is itself a transfer, so it is left out while another one is still running.
    if (m_session.Connected && !busy())
        DisconnectMail();
}

QWidget *MailReader::window() const
{
    return m_links.editor ? m_links.editor->window() : nullptr;
}

void MailReader::abortTransfer()
{
    if (m_session.PopHandle)
        pop_abort(m_session.PopHandle);
}

QString MailReader::resultText(int result, const QString &detail) const
{
    for (const ResultString &row : kResultStrings) {
        if (row.result == result)
            return loadString(row.stringId).replace(QLatin1String("%1"), detail);
    }
    return detail;
}

void MailReader::reportTransferFailure(int stringId, int result)
{
    // Success is filtered out here, so callers can pass on any result. The inner text gets an
    // empty detail, and trimming removes blanks left at the ends.
    if (result == POP_SUCCESS || !m_links.messageLine)
        return;
    m_links.messageLine->showMessageText(
        loadString(stringId).replace(QLatin1String("%1"), resultText(result, {})).trimmed());
}

// ---- Enable rules ----

bool MailReader::canGoNext() const
{
    return !busy() && m_session.Connected && m_session.isMessage(m_session.CurrentMessage + 1);
}

bool MailReader::canGoPrevious() const
{
    return !busy() && m_session.Connected && m_session.isMessage(m_session.CurrentMessage - 1);
}

bool MailReader::canDelete() const
{
    return !busy() && m_session.Connected && m_session.isMessage(m_session.CurrentMessage);
}

// ---- POP ----

void MailReader::ConnectPopMail()
{
    if (busy())
        return;
    m_session.CurrentMessage = 0;
    m_session.MessageCount = 0;
    // The old session ends before the dialog opens, so cancelling the dialog leaves the reader
    // disconnected.
    if (m_session.Connected)
        DisconnectMail();
    m_session.SystemMailMode = false;

    CMailConnectDlg dialog(
        [this](const QString &server, int protocol, const QString &user, QString &password,
               QWidget *owner) { openPopConnection(server, protocol, user, password, owner); },
        window());
    // Accepted says only that OK was pressed; `Connected`, set by openPopConnection, says whether
    // the login worked.
    if (execDialog(dialog) != QDialog::Accepted || !m_session.Connected)
        return;

    // OnListLine appends to the sizes and counts up from the 0 set above, so leftovers of an
    // earlier session would shift each message's entry.
    m_session.MessageSizes.clear();
    m_session.Headers.clear();
    m_session.MessageMarks.clear();
    const QPointer<MailReader> alive(this);
    int result;
    {
        const Transfer transfer(*this);
        result = pop_list(m_session.PopHandle, &MailReader::OnListLine);
    }
    if (alive)
        reportTransferFailure(IDS_MAIL_LIST_FAILED, result);
}

void MailReader::openPopConnection(const QString &server, int protocol, const QString &user,
                                   QString &password, QWidget *owner)
{
    m_session.SystemMailMode = false;
    QByteArray secret = password.toUtf8();
    // From here on only the UTF-8 copy is used, so the caller's string is overwritten before
    // connecting; the copy follows once pop_open has returned.
    password.fill(QChar(0));
    PopFailure failure;
    PopHandle handle = nullptr;
    int result;
    {
        const Transfer transfer(*this);
        // The toUtf8() temporaries live until the end of this statement, so their pointers are
        // good for the duration of the call only.
        result = pop_open(server.toUtf8().constData(), protocol, user.toUtf8().constData(),
                          secret.constData(), &handle, nullptr, this, m_links.popOptions, &failure);
    }
    secret.fill('\0');
    m_session.Connected = result == POP_SUCCESS;
    m_session.PopHandle = handle;
    if (m_session.Connected)
        return;
    const QString detail = resultText(result, failure.detail);
    QString text = loadString(IDS_MAIL_CANNOT_CONNECT);
    if (!detail.isEmpty())
        text += QLatin1Char('\n') + detail;
    messageBoxes().show(owner, text, MessageButtons::Ok, MessageIcon::Information,
                        loadString(AFX_IDS_APP_TITLE));
}

int MailReader::OnListLine(PopHandle handle, const char *text, int length, void *self)
{
    MailReader *reader = readerOf(handle, self);
    if (!reader)
        return 0;
    MailSession &session = reader->m_session;
    if (length == 0) {
        // pop_list is still running at this point and FetchHeaders returns at once while the
        // reader is busy, so a direct call would fetch nothing.
        QMetaObject::invokeMethod(reader, &MailReader::FetchHeaders, Qt::QueuedConnection);
        return 0;
    }
    // Size and count grow together: the third line received becomes message 3, with its size at
    // index 2.
    session.MessageSizes.push_back(qel::mail::listLineSize(std::string_view(text, std::size_t(length))));
    ++session.MessageCount;
    return length;
}

void MailReader::FetchHeaders()
{
    // This runs from the event queue, so the session may have ended or changed its kind since the
    // call was posted.
    if (!m_session.Connected || m_session.SystemMailMode || busy())
        return;
    m_session.clearMarks();
    m_session.Headers.clear();
    m_session.HeadersReceived = 0;
    // Without messages OnHeaderData never runs and so never queues the Mailbox; it is opened from
    // here instead.
    if (m_session.MessageCount == 0) {
        ShowMailbox();
        return;
    }
    const QPointer<MailReader> alive(this);
    for (int number = 1; number <= m_session.MessageCount; ++number) {
        m_headerBuffer.clear();
        int result;
        {
            const Transfer transfer(*this);
            result = pop_retr(m_session.PopHandle, number, 0, 1, &MailReader::OnHeaderData);
        }
        // A null guard means the reader was destroyed during the call; the loop ends without
        // touching its members.
        if (!alive)
            return;
        // The first failure ends the fetch. While fewer headers than messages have arrived,
        // OnHeaderData does not queue the Mailbox.
        if (result != POP_SUCCESS) {
            reportTransferFailure(IDS_MAIL_LIST_FAILED, result);
            return;
        }
    }
}

int MailReader::OnHeaderData(PopHandle handle, const char *text, int length, void *self)
{
    MailReader *reader = readerOf(handle, self);
    if (!reader)
        return 0;
    MailSession &session = reader->m_session;
    if (length == 0) {
        // FetchHeaders asks for the messages in ascending order, so appending puts the record of
        // message n at index n - 1.
        session.Headers.push_back(qel::mail::readHeaderRecord(reader->m_headerBuffer));
        reader->m_headerBuffer.clear();
        // The last record opens the Mailbox. It is queued because ShowMailbox does nothing during
        // a transfer.
        if (++session.HeadersReceived == session.MessageCount)
            QMetaObject::invokeMethod(reader, &MailReader::ShowMailbox, Qt::QueuedConnection);
        return 0;
    }
    // The test looks at the size before the piece is added, so the buffer can pass the limit by
    // one piece: with 65000 bytes held, 4000 more are still taken and the next piece is dropped.
    // The full length is returned either way.
    if (reader->m_headerBuffer.size() < kMaxHeaderBlock)
        reader->m_headerBuffer.append(text, std::size_t(length));
    return length;
}

// ---- The Mailbox ----

void MailReader::ShowMailbox()
{
    if (!m_session.Connected || busy())
        return;
    CMailboxDlg dialog(m_session, [this](int number) { DeleteMailMessage(number); }, window());
    // The choice is read after the dialog has closed, so the message is not fetched underneath it.
    // Deleting, in contrast, happens while it is open.
    if (execDialog(dialog) == QDialog::Accepted && dialog.chosenMessage() >= 1)
        ReadMailMessage(dialog.chosenMessage());
}

void MailReader::ReadMailMessage(int number)
{
    if (busy() || !m_session.Connected || !m_session.isMessage(number))
        return;
    // Asked before the session is changed: if the user backs out, the current message stays what
    // it was.
    if (m_links.saveModified && !m_links.saveModified())
        return;
    // Set before the transfer because OnMessageData takes the number from here. It stays set if
    // the read then fails.
    m_session.CurrentMessage = number;
    m_session.MessageText.clear();
    const std::int64_t size = m_session.sizeOf(number);
    // This tests the size the list announced and saves a needless transfer. OnMessageData counts
    // the bytes that really arrive, in case the two differ.
    if (size > kMaxMessageSize) {
        showMessage(window(), loadString(IDS_MAIL_TOO_LARGE).arg(size));
        return;
    }
    if (m_session.SystemMailMode) {
        readStoredMessage(number);
        return;
    }
    m_messageTooLarge = false;
    const QPointer<MailReader> alive(this);
    int result;
    {
        const Transfer transfer(*this);
        result = pop_retr(m_session.PopHandle, number, -1, 1, &MailReader::OnMessageData);
    }
    if (!alive)
        return;
    // Tested before the result, so the user gets the message about the size and not a general read
    // failure as well.
    if (m_messageTooLarge) {
        m_session.MessageText.clear();
        showMessage(window(), loadString(IDS_MAIL_TOO_LARGE).arg(QStringLiteral("> %1").arg(kMaxMessageSize)));
        return;
    }
    reportTransferFailure(IDS_MAIL_READ_FAILED, result);
}

int MailReader::OnMessageData(PopHandle handle, const char *text, int length, void *self)
{
    MailReader *reader = readerOf(handle, self);
    if (!reader)
        return 0;
    MailSession &session = reader->m_session;
    if (length == 0) {
        // The number is captured now, so a change of the current message before the queued call
        // runs cannot mark the wrong one as read.
        QMetaObject::invokeMethod(
            reader, [reader, number = session.CurrentMessage] { reader->OnMailRead(number); },
            Qt::QueuedConnection);
        return 0;
    }
    // Checked before appending: a message of exactly kMaxMessageSize bytes is kept, one byte more
    // stops it.
    if (session.MessageText.size() + length > kMaxMessageSize) {
        reader->m_messageTooLarge = true;
        return -1;
    }
    session.MessageText.append(text, length);
    return length;
}

void MailReader::OnMailRead(int number)
{
    // Takes the text out of the session without copying it, so the session holds none of it even
    // if one of the returns below is taken.
    const QByteArray message = std::exchange(m_session.MessageText, {});
    if (!m_session.Connected || m_session.SystemMailMode)
        return;
    const qel::mail::MessageText text
        = qel::mail::readMessageText(std::string_view(message.constData(), std::size_t(message.size())));
    // If the text was not shown, the message keeps its mark and does not count as read.
    if (!showMessageText(text.shown(), text.utf8, true))
        return;
    // The deleted mark wins: reading such a message must not hide that it is to go, since
    // NextMessage, PreviousMessage and DisconnectMail look for this mark.
    if (m_session.markOf(number) != MailSession::kDeleted)
        m_session.setMark(number, MailSession::kRead);
}

// Text that is not UTF-8 goes on byte for byte, with the encoding detected afterwards if `detect`
// is set. UTF-8 is converted to ENC_QELWIN first, so the encoding is known and is set directly.
// Encoding and font change only after the text was accepted, so a refusal leaves them matching the
// old text.
bool MailReader::showMessageText(const std::string &text, bool utf8, bool detect)
{
    if (!utf8) {
        if (!m_links.showText(QByteArray::fromStdString(text)))
            return false;
        if (detect && m_links.encoding)
            m_links.encoding->OnAutoDetect();
        return true;
    }
    qel::rt::CUtf8Decoder decoder(qel::ENC_QELWIN, true);
    std::string converted;
    decoder.decode(text, converted);
    decoder.finish(converted);
    if (!m_links.showText(QByteArray::fromStdString(converted)))
        return false;
    if (m_links.encodingState)
        m_links.encodingState->CurrentEncoding = qel::ENC_QELWIN;
    if (m_links.encoding)
        m_links.encoding->ApplyEncodingFont(qel::ENC_QELWIN);
    return true;
}

void MailReader::DeleteMailMessage(int number)
{
    if (busy() || !m_session.Connected || !m_session.isMessage(number))
        return;
    bool deleted = false;
    int result = POP_SUCCESS;
    if (m_session.SystemMailMode) {
        // `result` stays POP_SUCCESS in store mode, so when the store cannot remove the message,
        // the text below appears without a reason.
        deleted = m_store && std::size_t(number) <= m_session.SystemMessageIds.size()
            && m_store->remove(m_session.SystemMessageIds[std::size_t(number) - 1]);
    } else {
        const QPointer<MailReader> alive(this);
        {
            const Transfer transfer(*this);
            result = pop_dele(m_session.PopHandle, number);
        }
        if (!alive)
            return;
        deleted = result == POP_SUCCESS;
    }
    // The message is marked, not taken out of the lists, so the numbers of the others remain
    // valid.
    if (deleted)
        m_session.setMark(number, MailSession::kDeleted);
    else if (m_links.messageLine)
        m_links.messageLine->showMessageText(
            loadString(IDS_MAIL_DELETE_FAILED).replace(QLatin1String("%1"), resultText(result, {})).trimmed());
}

void MailReader::DeleteCurrentMessage()
{
    if (m_session.isMessage(m_session.CurrentMessage))
        DeleteMailMessage(m_session.CurrentMessage);
}

void MailReader::NextMessage()
{
    if (!canGoNext())
        return;
    // Skips messages marked deleted: from 2, with 3 deleted, this reads 4. If all the later ones
    // are deleted, nothing happens.
    for (int number = m_session.CurrentMessage + 1; number <= m_session.MessageCount; ++number) {
        if (m_session.markOf(number) != MailSession::kDeleted) {
            ReadMailMessage(number);
            return;
        }
    }
}

void MailReader::PreviousMessage()
{
    if (!canGoPrevious())
        return;
    for (int number = m_session.CurrentMessage - 1; number >= 1; --number) {
        if (m_session.markOf(number) != MailSession::kDeleted) {
            ReadMailMessage(number);
            return;
        }
    }
}

void MailReader::DisconnectMail()
{
    if (busy())
        return;
    // Looked up first because the marks are cleared below. A POP3 server removes messages only at
    // QUIT, so a failed quit matters to the user when there were deletions, and is passed over
    // otherwise.
    const bool deletions = std::find(m_session.MessageMarks.begin(), m_session.MessageMarks.end(),
                                     MailSession::kDeleted)
        != m_session.MessageMarks.end();
    if (!m_session.SystemMailMode && m_session.PopHandle) {
        const QPointer<MailReader> alive(this);
        int result;
        {
            const Transfer transfer(*this);
            result = pop_quit(m_session.PopHandle);
        }
        if (!alive)
            return;
        // Any result but POP_BUSY gives up the handle, failures included, so later calls cannot
        // use it again.
        if (result != POP_BUSY)
            m_session.PopHandle = nullptr;
        if (result != POP_SUCCESS && deletions)
            showMessage(window(), loadString(IDS_MAIL_QUIT_FAILED).replace(QLatin1String("%1"), resultText(result, {})).trimmed());
    }
    // Sizes, headers and the current message are left as they are; they are reset before a new
    // list is filled.
    m_session.SystemMessageIds.clear();
    m_session.Connected = false;
    m_session.MessageCount = 0;
    m_session.MessageMarks.clear();
}

// ---- The local mail store ----

void MailReader::ConnectSystemMail()
{
    // Unlike ConnectPopMail, this does not replace an open session: it has to be disconnected
    // first.
    if (busy() || m_session.Connected)
        return;
    // Set even when there is no store, which matters to SendDocumentAsMail: it works only in this
    // mode.
    m_session.SystemMailMode = true;
    if (!m_store) {
        m_session.Connected = false;
        messageBoxes().show(m_links.editor, loadString(IDS_MAIL_CANNOT_CONNECT) + QLatin1Char('\n') + loadString(IDS_MAIL_NO_STORE),
                            MessageButtons::Ok, MessageIcon::Information, loadString(AFX_IDS_APP_TITLE));
        return;
    }
    m_session.Connected = true;
    m_session.CurrentMessage = 0;
    // The store is listed within this call, so the Mailbox can open directly, with no queued step
    // between.
    listStore();
    ShowMailbox();
}

void MailReader::listStore()
{
    const BusyCursor cursor;
    const std::vector<qel::mail::StoredMessage> messages = m_store->list();
    m_session.SystemMessageIds.clear();
    m_session.Headers.clear();
    m_session.MessageSizes.clear();
    for (const qel::mail::StoredMessage &message : messages) {
        // The three lists grow in step, so one index serves for the id, the headers and the size
        // of a message.
        m_session.SystemMessageIds.push_back(message.id);
        m_session.Headers.push_back(qel::mail::readHeaderRecord(message.headers));
        m_session.MessageSizes.push_back(std::int64_t(message.size));
    }
    m_session.MessageCount = int(messages.size());
    m_session.clearMarks();
}

void MailReader::readStoredMessage(int number)
{
    // The number was checked against the session's count, not against the ids, so the index is
    // tested separately here.
    if (!m_store || std::size_t(number) > m_session.SystemMessageIds.size())
        return;
    std::optional<std::string> message;
    {
        const BusyCursor cursor;
        message = m_store->read(m_session.SystemMessageIds[std::size_t(number) - 1]);
    }
    if (!message) {
        if (m_links.messageLine)
            m_links.messageLine->showMessageText(loadString(IDS_MAIL_READ_FAILED).replace(QLatin1String("%1"), QString()).trimmed());
        return;
    }
    const qel::mail::MessageText text = qel::mail::readMessageText(*message);
    // Unlike OnMailRead, this shows the body alone, tries no detection and leaves the message's
    // mark unchanged.
    showMessageText(text.body, text.utf8, false);
}

void MailReader::SendDocumentAsMail()
{
    if (MapiMissing() || !m_session.SystemMailMode || !m_links.editor || !m_links.compose)
        return;
    const QString text = m_links.editor->document()->toPlainText();
    // The first characters, not UTF-16 units: a letter outside the first plane stays whole.
    const QList<uint> characters = text.toUcs4();
    // mid() returns the whole list if the text is shorter. The limit counts code points, so 1024
    // of them can make up to 2048 UTF-16 units in `body`.
    const QList<uint> first = characters.mid(0, kMaxSentCharacters);
    const QString body = QString::fromUcs4(reinterpret_cast<const char32_t *>(first.constData()), first.size());
    if (!m_links.compose(body))
        showMessage(window(), loadString(AFX_IDP_FAILED_MAPI_SEND));
}

} // namespace quorvane
