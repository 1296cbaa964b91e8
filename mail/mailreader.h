// The mail reader: POP and local-store sessions, the Mailbox, reading, deleting and stepping.
#pragma once

#include "mail/mailsession.h"
#include "mail/popclient.h"

#include <QByteArray>
#include <QObject>
#include <QString>

#include <functional>
#include <memory>
#include <string>

namespace qel::mail {
class MailStore;
struct MessageText;
}

namespace quorvane {

class EncodingCommands;
class MessageLine;
class RichEditControl;
struct EncodingState;

// What the reader needs of the objects around it; the view's owner fills it in.
struct MailLinks {
    // The editor's text (the view); message boxes and dialogs are owned by its window.
    RichEditControl *editor = nullptr;
    EncodingCommands *encoding = nullptr;
    EncodingState *encodingState = nullptr;
    MessageLine *messageLine = nullptr;
    // The document's "save changes?" question; false when the user cancelled.
    std::function<bool()> saveModified;
    // Makes `bytes` the document: an untitled, unmodified text document. False when the user
    // kept the document that was there.
    std::function<bool(const QByteArray &bytes)> showText;
    // Opens the desktop's mail composer with `body`; false when it could not be started.
    std::function<bool(const QString &body)> compose;
    pop::PopOptions popOptions;
    // Where the local mail store is looked for; the process's HOME and MAIL when empty.
    QString home;
    QString mailFile;
};

// The mail reader of the view (GUI thread, owned by the view and destroyed before it). The POP
// library's callbacks run inside its calls and only gather data; what they finish is carried on
// by queued calls on this object, which are dropped if it is gone. While a call to the library
// is under way the reader is busy: its commands are disabled and closing waits for abort().
class MailReader : public QObject {
    Q_OBJECT

public:
    explicit MailReader(MailLinks links, QObject *parent = nullptr);
    // Disconnects an open connection.
    ~MailReader() override;

    // Messages above this size are not read.
    static constexpr std::int64_t kMaxMessageSize = 16 * 1024 * 1024;

    // The commands of the "E-Mail" menu.
    void ConnectSystemMail();
    void ConnectPopMail();
    void ShowMailbox();
    void NextMessage();
    void PreviousMessage();
    void SendDocumentAsMail();
    void DeleteCurrentMessage();
    void DisconnectMail();

    // Their enable rules.
    bool canConnect() const { return !busy() && !m_session.Connected; }
    bool canShowMailbox() const { return !busy() && m_session.Connected; }
    bool canGoNext() const;
    bool canGoPrevious() const;
    bool canDelete() const;
    bool canSend() const { return !busy() && m_session.Connected && m_session.SystemMailMode; }
    bool canDisconnect() const { return !busy() && m_session.Connected; }

    // The connect dialog's OK: logs in, or tells why not with `owner` as the message's owner.
    void openPopConnection(const QString &server, int protocol, const QString &user,
                           QString &password, QWidget *owner);
    void ReadMailMessage(int number);
    void DeleteMailMessage(int number);

    // A call to the library is under way.
    bool busy() const { return m_transfers > 0; }
    // Ends the call under way, if any.
    void abortTransfer();

    const MailSession &session() const { return m_session; }
    // No local mail store was found when the reader was made.
    bool MapiMissing() const { return !m_store; }

private:
    class Transfer;

    static int OnListLine(pop::PopHandle handle, const char *text, int length, void *self);
    static int OnHeaderData(pop::PopHandle handle, const char *text, int length, void *self);
    static int OnMessageData(pop::PopHandle handle, const char *text, int length, void *self);
    void FetchHeaders();
    void OnMailRead(int number);
    void readStoredMessage(int number);
    void listStore();
    // Shows `text` as the document: UTF-8 converted into QEL-WINDOWS under its face, anything
    // else as it is; with `detect`, the encoding of other text is then detected.
    bool showMessageText(const std::string &text, bool utf8, bool detect);
    void reportTransferFailure(int stringId, int result);
    QString resultText(int result, const QString &detail) const;
    QWidget *window() const;

    MailLinks m_links;
    MailSession m_session;
    std::unique_ptr<qel::mail::MailStore> m_store;
    std::string m_headerBuffer;
    int m_transfers = 0;
    bool m_messageTooLarge = false;
};

} // namespace quorvane
