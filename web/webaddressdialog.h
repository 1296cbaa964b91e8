// The shape the Read Web Page and Links dialogs share: a list, an address field, OK and Cancel.
#pragma once

#include <QDialog>

#include <string>
#include <string_view>

class QLineEdit;
class QListWidget;

namespace quorvane {

// A list and an address field, each with its label, beside OK and Cancel. The texts are bytes
// shown through the face `face`; picking an entry is the subclass's business, OK takes the
// field's text as the chosen address. Modal, GUI thread.
class WebAddressDialog : public QDialog {
    Q_OBJECT

public:
    // The address chosen on OK (or set by the subclass before).
    const std::string &chosen() const { return m_chosen; }

public slots:
    void accept() override;

protected:
    // The list is named `listName`, the field `addressName`; with `addressFirst` the field
    // stands above the list.
    WebAddressDialog(const QString &title, const QString &listLabel, const QString &listName,
                     const QString &addressLabel, const QString &addressName, bool addressFirst,
                     const QString &face, QWidget *parent);

    QListWidget *list() const { return m_list; }
    // `bytes` as the dialog's face shows them.
    QString shown(std::string_view bytes) const;
    // Makes `address` the chosen address and shows it in the field.
    void choose(const std::string &address);
    // Shows `address` in the field only.
    void showAddress(const std::string &address);

private:
    QString m_face;
    QLineEdit *m_address;
    QListWidget *m_list;
    std::string m_chosen;
};

} // namespace quorvane
