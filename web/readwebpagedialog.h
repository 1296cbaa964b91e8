// The Read Web Page dialog: an address to read, or one picked from the surfing history.
#pragma once

#include "web/webaddressdialog.h"

namespace qel::web {
struct WebPageState;
}

namespace quorvane {

// Dialog 182, "Read Web Page": the "Web Site:" field starts at CurrentUrl; picking a title of
// the sorted "Surfing History" chooses its address; OK takes the field's text. Titles and
// addresses are shown through the Windows-1252 face. Reads the state and changes nothing in it.
class ReadWebPageDialog : public WebAddressDialog {
    Q_OBJECT

public:
    ReadWebPageDialog(const qel::web::WebPageState &state, QWidget *parent = nullptr);
};

} // namespace quorvane
