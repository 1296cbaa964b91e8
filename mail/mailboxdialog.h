// The "Mailbox" dialog: one row per message, Read, Delete and the current message.
#pragma once

#include <QDialog>

#include <functional>

class QLineEdit;
class QPushButton;
class QTreeWidget;

namespace quorvane {

struct MailSession;

// Lists the first MailSession::MaxMailMessages messages of `session` with their number,
// mark, size, sender, subject and date. "Read" closes it with the selected message as its
// choice; "Delete" hands the selected message to `deleteMessage` and shows the rows again,
// staying open. Modal, GUI thread; `session` outlives it.
class CMailboxDlg : public QDialog {
    Q_OBJECT

public:
    CMailboxDlg(const MailSession &session, std::function<void(int number)> deleteMessage,
                QWidget *parent = nullptr);

    // The message chosen with "Read" (0 for none).
    int chosenMessage() const { return m_chosen; }

    QTreeWidget *list() const { return m_list; }
    QLineEdit *currentMessageEdit() const { return m_current; }
    QPushButton *readButton() const { return m_read; }
    QPushButton *deleteButton() const { return m_delete; }

    // The text of a row's status cell for `mark`.
    static QString statusText(char mark);

private:
    void fillRows();
    // The message of the first selected row, or 0.
    int selectedMessage() const;
    void onRead();
    void onDelete();

    const MailSession &m_session;
    std::function<void(int)> m_deleteMessage;
    QTreeWidget *m_list;
    QLineEdit *m_current;
    QPushButton *m_read;
    QPushButton *m_delete;
    int m_chosen = 0;
};

} // namespace quorvane
