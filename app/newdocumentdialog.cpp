// The New dialog: a list of the three types a new document can have.
#include "app/newdocumentdialog.h"

#include "app/contexthelp.h"
#include "app/doctype.h"
#include "resources/resourceids.h"
#include "resources/strings.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QListWidget>
#include <QVBoxLayout>

namespace quorvane {

namespace {
// The list order.
constexpr int kTypes[] = {DT_DEFAULT, DT_RTF, DT_TEXT};
} // namespace

NewDocumentDialog::NewDocumentDialog(QWidget *parent)
    : QDialog(parent)
{
    setWindowTitle(tr("New"));
    m_list = new QListWidget;
    m_list->setObjectName(QStringLiteral("types"));
    // The items must stand in the order of kTypes, because docType() uses the row as an index into
    // that array; row 1, for example, is DT_RTF. A new type needs an entry at the same position in
    // both.
    m_list->addItems({loadString(IDS_NEW_WORD6_DOC), loadString(IDS_NEW_RTF_DOC),
                      loadString(IDS_NEW_TEXT_DOC)});
    // With a row current from the start, pressing OK at once yields DT_DEFAULT.
    m_list->setCurrentRow(0);
    connect(m_list, &QListWidget::itemDoubleClicked, this, &QDialog::accept);
    auto *label = new QLabel(tr("New document type:"));
    label->setBuddy(m_list);
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(label);
    layout->addWidget(m_list);
    layout->addWidget(buttons);
    // The key "types" repeats the object name given to the list above; change both together.
    new CContextHelp(this, {{"types", helptopic::kNewDocumentType}});
}

int NewDocumentDialog::docType() const
{
    const int row = m_list->currentRow();
    // currentRow() is -1 when the list has no current item, so the range check keeps the index
    // inside kTypes and falls back to the default type.
    return row >= 0 && row < int(std::size(kTypes)) ? kTypes[row] : DT_DEFAULT;
}

} // namespace quorvane
