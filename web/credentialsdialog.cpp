// The dialog that asks for a user name and password when a web server denies access.
#include "web/credentialsdialog.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

namespace quorvane {

// Builds a small form whose two line edits hold the answer. The getters read those edits live, so
// they work only while the dialog exists, and they return what was typed even after Cancel; the
// dialog's result has to be checked before they are used.
CredentialsDialog::CredentialsDialog(const QString &site, QWidget *parent)
    : QDialog(parent), m_user(new QLineEdit(this)), m_password(new QLineEdit(this))
{
    setWindowTitle(QStringLiteral("Enter Network Password"));
    m_user->setObjectName(QStringLiteral("userName"));
    m_password->setObjectName(QStringLiteral("password"));
    m_password->setEchoMode(QLineEdit::Password);

    auto *prompt = new QLabel(QStringLiteral("Type your user name and password for %1.").arg(site), this);
    prompt->setWordWrap(true);
    auto *fields = new QFormLayout;
    // Given a text, addRow makes the label the field's buddy, so the letter after "&" moves the
    // focus to that field.
    fields->addRow(QStringLiteral("&User name:"), m_user);
    fields->addRow(QStringLiteral("&Password:"), m_password);
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    // OK accepts without looking at the fields, so a caller can receive an empty user name or
    // password.
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(prompt);
    layout->addLayout(fields);
    layout->addWidget(buttons);
}

QString CredentialsDialog::user() const
{
    return m_user->text();
}

QString CredentialsDialog::password() const
{
    return m_password->text();
}

} // namespace quorvane
