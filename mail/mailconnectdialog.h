// The "TCP/IP E-Mail Connect" dialog: server, user name, password and protocol.
#pragma once

#include <QDialog>

#include <functional>

class QLineEdit;
class QRadioButton;

namespace quorvane {

// Opens with empty fields and POP3 checked; nothing is remembered between uses. OK hands the
// fields to `login` (which logs in, and reports a failure with this dialog as owner), then
// empties the password field and closes the dialog whatever the outcome. Modal, GUI thread.
class CMailConnectDlg : public QDialog {
    Q_OBJECT

public:
    using Connect = std::function<void(const QString &server, int protocol, const QString &user,
                                       QString &password, QWidget *owner)>;

    explicit CMailConnectDlg(Connect login, QWidget *parent = nullptr);

    QLineEdit *serverEdit() const { return m_server; }
    QLineEdit *userEdit() const { return m_user; }
    QLineEdit *passwordEdit() const { return m_password; }
    QRadioButton *pop2Button() const { return m_pop2; }
    QRadioButton *pop3Button() const { return m_pop3; }

public slots:
    void accept() override;

private:
    Connect m_connect;
    QLineEdit *m_server;
    QLineEdit *m_user;
    QLineEdit *m_password;
    QRadioButton *m_pop2;
    QRadioButton *m_pop3;
};

} // namespace quorvane
