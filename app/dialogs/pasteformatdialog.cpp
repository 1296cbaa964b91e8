// The Paste Special dialog: the formats the clipboard offers, one to paste.
#include "app/dialogs/pasteformatdialog.h"

#include "app/frame/contexthelp.h"

#include <QListWidget>

namespace quorvane {

namespace {

// Turns the offered formats into display names for the list dialog and the chosen row back into a
// format, which works because the names and m_formats follow the same order.
QStringList namesOf(const QList<RichEditControl::PasteFormat> &formats)
{
    QStringList names;
    for (const RichEditControl::PasteFormat format : formats)
        names << PasteFormatDialog::nameOf(format);
    return names;
}

} // namespace

PasteFormatDialog::PasteFormatDialog(const QList<RichEditControl::PasteFormat> &formats, QWidget *parent)
    : ListChoiceDialog(tr("Paste Special"), tr("&As:"), QStringLiteral("formats"), namesOf(formats),
                       helptopic::kPasteSpecial, parent),
      m_formats(formats)
{
}

RichEditControl::PasteFormat PasteFormatDialog::format() const
{
    const int row = list()->currentRow();
    // With no current row (-1) the first format stands in; on an empty list value(0) yields a
    // default-constructed PasteFormat instead of reading out of range.
    return row >= 0 && row < m_formats.size() ? m_formats[row] : m_formats.value(0);
}

QString PasteFormatDialog::nameOf(RichEditControl::PasteFormat format)
{
    switch (format) {
    case RichEditControl::PasteFormat::Native: return tr("Quorvane Document");
    case RichEditControl::PasteFormat::Rtf: return tr("Rich Text Format (RTF)");
    case RichEditControl::PasteFormat::Picture: return tr("Picture");
    case RichEditControl::PasteFormat::Text: return tr("Unformatted Text");
    }
    return {};
}

} // namespace quorvane
