// The New dialog: the type of a new document.
#pragma once

#include "app/dialogs/listchoicedialog.h"

namespace quorvane {

// Offers "Word 6 Document", "Rich Text Document" and "Text Document", the first selected; a
// double click acts as OK. After OK, docType() is DT_DEFAULT, DT_RTF or DT_TEXT.
class NewDocumentDialog : public ListChoiceDialog {
    Q_OBJECT

public:
    explicit NewDocumentDialog(QWidget *parent = nullptr);

    int docType() const;
};

} // namespace quorvane
