// The dialog that asks for a user name and password when a web server denies access.
#pragma once

#include <QDialog>

class QLineEdit;

namespace quorvane {

// Asks for the credentials of one site; the password field hides what is typed. Modal, GUI
// thread; the caller takes the texts right after it closes and lets it go.
class CredentialsDialog : public QDialog {
    Q_OBJECT

public:
    CredentialsDialog(const QString &site, QWidget *parent = nullptr);

    QString user() const;
    QString password() const;

private:
    QLineEdit *m_user;
    QLineEdit *m_password;
};

} // namespace quorvane
