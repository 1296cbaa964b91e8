// The connect dialog's fields and its OK.
#include "mail/mailconnectdialog.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QRadioButton>

namespace quorvane {

// Collects the login fields and hands them to the login callback before closing. The dialog ends
// as accepted even when the login failed, so the caller must learn the outcome from its own state,
// not from the dialog's result. The password travels by reference, which lets the callback change
// the dialog's local string.
CMailConnectDlg::CMailConnectDlg(Connect login, QWidget *parent)
    : QDialog(parent)
    , m_connect(std::move(login))
    , m_server(new QLineEdit)
    , m_user(new QLineEdit)
    , m_password(new QLineEdit)
    , m_pop2(new QRadioButton(tr("POP2")))
    , m_pop3(new QRadioButton(tr("POP3")))
{
    setWindowTitle(tr("TCP/IP E-Mail Connect"));
    m_server->setObjectName(QStringLiteral("serverName"));
    m_user->setObjectName(QStringLiteral("userName"));
    m_password->setObjectName(QStringLiteral("password"));
    m_password->setEchoMode(QLineEdit::Password);
    m_pop3->setChecked(true);

    auto *protocols = new QHBoxLayout;
    protocols->addWidget(m_pop2);
    protocols->addWidget(m_pop3);
    protocols->addStretch();
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    connect(buttons, &QDialogButtonBox::accepted, this, &CMailConnectDlg::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto *form = new QFormLayout(this);
    form->addRow(tr("E-Mail Server Name:"), m_server);
    form->addRow(tr("User Name:"), m_user);
    form->addRow(tr("Password:"), m_password);
    form->addRow(protocols);
    form->addRow(buttons);
}

void CMailConnectDlg::accept()
{
    // The text is taken out and the field emptied before the callback runs, so the field is
    // already blank while the callback shows a message over this dialog.
    QString password = m_password->text();
    m_password->clear();
    if (m_connect)
        m_connect(m_server->text(), m_pop3->isChecked() ? 3 : 2, m_user->text(), password, this);
    password.fill(QChar(0));
    QDialog::accept();
}

} // namespace quorvane
