// Placing a dialog's controls by the dialog units of its layout.
#pragma once

#include <QFont>
#include <QRect>
#include <QSize>

namespace quorvane {

// Converts dialog units to pixels for one dialog font: a horizontal unit is a quarter of the
// font's average character width, a vertical unit an eighth of its height.
class DialogUnits {
public:
    explicit DialogUnits(const QFont &font);

    QRect rect(int x, int y, int width, int height) const;
    QSize size(int width, int height) const;

    // Gives `widget` the geometry of `area` (in dialog units) and returns it.
    template <typename Widget>
    Widget *place(Widget *widget, QRect area) const
    {
        widget->setGeometry(rect(area.x(), area.y(), area.width(), area.height()));
        return widget;
    }

private:
    int m_baseX;
    int m_baseY;
};

} // namespace quorvane
