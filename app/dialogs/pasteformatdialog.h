// The Paste Special dialog: the formats the clipboard offers, one to paste.
#pragma once

#include "app/dialogs/listchoicedialog.h"
#include "platform/richeditcontrol.h"

namespace quorvane {

// Lists `formats` by name, the first chosen; format() is the one chosen.
class PasteFormatDialog : public ListChoiceDialog {
    Q_OBJECT

public:
    PasteFormatDialog(const QList<RichEditControl::PasteFormat> &formats, QWidget *parent = nullptr);

    RichEditControl::PasteFormat format() const;

    static QString nameOf(RichEditControl::PasteFormat format);

private:
    QList<RichEditControl::PasteFormat> m_formats;
};

} // namespace quorvane
