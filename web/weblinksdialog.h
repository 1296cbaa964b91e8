// The Links dialog: the texts of the current page's links, and the address to follow.
#pragma once

#include <QDialog>

#include <string>

class QLineEdit;
class QListWidget;

namespace qel::web {
struct WebPageState;
}

namespace quorvane {

// Dialog 183, "Links from current Web page", in the face "Sans Serif KESTRA" so that link texts
// converted to QEL-WINDOWS read correctly. Lists every link text that is offered, in list order;
// picking one puts its address in the "Web Address:" field, where the user may change it; OK
// takes the field's text as the chosen address. Modal, GUI thread; changes nothing in the state.
class WebLinksDialog : public QDialog {
    Q_OBJECT

public:
    WebLinksDialog(const qel::web::WebPageState &state, QWidget *parent = nullptr);

    const std::string &chosen() const { return m_chosen; }

    static constexpr const char *kFace = "Sans Serif KESTRA";

public slots:
    void accept() override;

private:
    const qel::web::WebPageState &m_state;
    QLineEdit *m_address;
    QListWidget *m_links;
    std::string m_chosen;
};

} // namespace quorvane
