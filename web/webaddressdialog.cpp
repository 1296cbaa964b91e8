// The shape the Read Web Page and Links dialogs share.
#include "web/webaddressdialog.h"

#include "web/webdialogtext.h"

#include <QDialogButtonBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>

namespace quorvane {

// Lays out a list and an address field and keeps the chosen address as bytes. Subclasses fill the
// list and answer a pick with choose(), which changes the result at once, or with showAddress(),
// which changes only the field. OK then overwrites the result with the field's text, while Cancel
// leaves it as it was.
WebAddressDialog::WebAddressDialog(const QString &title, const QString &listLabel, const QString &listName,
                                   const QString &addressLabel, const QString &addressName, bool addressFirst,
                                   const QString &face, QWidget *parent)
    : QDialog(parent), m_face(face), m_address(new QLineEdit(this)), m_list(new QListWidget(this))
{
    setWindowTitle(title);
    m_address->setObjectName(addressName);
    m_list->setObjectName(listName);
    // accept() is virtual, so a double click and the OK button both run the override below, which
    // takes the address from the field and not from the clicked item.
    connect(m_list, &QListWidget::itemDoubleClicked, this, &QDialog::accept);

    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, Qt::Vertical, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto *listText = new QLabel(listLabel, this);
    listText->setBuddy(m_list);
    auto *addressText = new QLabel(addressLabel, this);
    addressText->setBuddy(m_address);
    // The two rows swap through 1 - addressRow: with addressFirst the field is in row 0 and the
    // list in row 1, otherwise the field is in row 1 and the list in row 0. The buttons span both.
    const int addressRow = addressFirst ? 0 : 1;
    auto *layout = new QGridLayout(this);
    layout->addWidget(addressText, addressRow, 0);
    layout->addWidget(m_address, addressRow, 1);
    layout->addWidget(listText, 1 - addressRow, 0, Qt::AlignTop);
    layout->addWidget(m_list, 1 - addressRow, 1);
    layout->addWidget(buttons, 0, 2, 2, 1, Qt::AlignTop);
    m_address->setMinimumWidth(m_address->fontMetrics().averageCharWidth() * 48);
}

QString WebAddressDialog::shown(std::string_view bytes) const
{
    return dialogText(bytes, m_face);
}

void WebAddressDialog::choose(const std::string &address)
{
    m_chosen = address;
    showAddress(address);
}

void WebAddressDialog::showAddress(const std::string &address)
{
    m_address->setText(shown(address));
}

void WebAddressDialog::accept()
{
    // The field must be read before the base class closes the dialog, so that chosen() is right
    // once the dialog has returned.
    m_chosen = dialogBytes(m_address->text(), m_face);
    QDialog::accept();
}

} // namespace quorvane
