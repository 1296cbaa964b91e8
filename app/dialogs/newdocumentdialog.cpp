// The New dialog: a list of the three types a new document can have.
#include "app/dialogs/newdocumentdialog.h"

#include "app/document/doctype.h"
#include "app/frame/contexthelp.h"
#include "resources/resourceids.h"
#include "resources/strings.h"

#include <QListWidget>

namespace quorvane {

namespace {
// The list order.
constexpr int kTypes[] = {DT_DEFAULT, DT_RTF, DT_TEXT};
} // namespace

NewDocumentDialog::NewDocumentDialog(QWidget *parent)
    : ListChoiceDialog(tr("New"), tr("New document type:"), QStringLiteral("types"),
                       {loadString(IDS_NEW_WORD6_DOC), loadString(IDS_NEW_RTF_DOC),
                        loadString(IDS_NEW_TEXT_DOC)},
                       helptopic::kNewDocumentType, parent)
{
}

int NewDocumentDialog::docType() const
{
    const int row = list()->currentRow();
    return row >= 0 && row < int(std::size(kTypes)) ? kTypes[row] : DT_DEFAULT;
}

} // namespace quorvane
