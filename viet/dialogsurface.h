// Whether a point of a dialog lies on its own surface rather than on a control.
#pragma once

#include <QPoint>

class QWidget;

namespace quorvane {

// True when `pos` (in `dialog`'s coordinates) hits no control that takes clicks itself: the bare
// dialog, a label, a group box, or a disabled control, all of which leave the click to the dialog.
bool onDialogSurface(const QWidget &dialog, QPoint pos);

} // namespace quorvane
