// The Links dialog: the texts of the current page's links, and the address to follow.
#pragma once

#include "web/webaddressdialog.h"

namespace qel::web {
struct WebPageState;
}

namespace quorvane {

// Dialog 183, "Links from current Web page", in the face "Sans Serif KESTRA" so that link texts
// converted to QEL-WINDOWS read correctly. Lists every link text that is offered, in list order;
// picking one shows its address in the "Web Address:" field, where the user may change it; OK
// takes the field's text. Reads the state and changes nothing in it.
class WebLinksDialog : public WebAddressDialog {
    Q_OBJECT

public:
    WebLinksDialog(const qel::web::WebPageState &state, QWidget *parent = nullptr);

    static constexpr const char *kFace = "Sans Serif KESTRA";
};

} // namespace quorvane
