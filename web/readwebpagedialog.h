// The Read Web Page dialog: an address to read, or one picked from the surfing history.
#pragma once

#include <QDialog>

#include <string>

class QLineEdit;
class QListWidget;

namespace qel::web {
struct WebPageState;
}

namespace quorvane {

// Dialog 182, "Read Web Page": the "Web Site:" field starts at CurrentUrl; picking a title of
// the sorted "Surfing History" puts its address in the field; OK takes the field's text as the
// chosen address. Titles and addresses are bytes shown through the Windows-1252 face. Modal,
// GUI thread; reads the state it is given and changes nothing in it.
class ReadWebPageDialog : public QDialog {
    Q_OBJECT

public:
    ReadWebPageDialog(const qel::web::WebPageState &state, QWidget *parent = nullptr);

    // The address chosen on OK.
    const std::string &chosen() const { return m_chosen; }


public slots:
    void accept() override;

private:
    const qel::web::WebPageState &m_state;
    QLineEdit *m_address;
    QListWidget *m_history;
    std::string m_chosen;
};

} // namespace quorvane
