// Hit testing of a dialog's surface.
#include "viet/dialogsurface.h"

#include <QGroupBox>
#include <QLabel>
#include <QWidget>

namespace quorvane {

bool onDialogSurface(const QWidget &dialog, QPoint pos)
{
    const QWidget *child = dialog.childAt(pos);
    return !child || !child->isEnabled() || qobject_cast<const QLabel *>(child)
           || qobject_cast<const QGroupBox *>(child);
}

} // namespace quorvane
