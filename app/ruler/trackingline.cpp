// The dotted line drawn through the editing view while a ruler marker is dragged.
#include "app/ruler/trackingline.h"

#include <QPainter>

namespace quorvane {

TrackingLine::TrackingLine(QWidget *viewport) : QWidget(viewport)
{
    setObjectName(QStringLiteral("trackingLine"));
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_NoSystemBackground);
    hide();
}

void TrackingLine::showAt(int x)
{
    setGeometry(x, 0, 1, parentWidget()->height());
    show();
    raise();
}

void TrackingLine::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setPen(QPen(palette().color(QPalette::Text), 0, Qt::DotLine));
    painter.drawLine(0, 0, 0, height());
}

} // namespace quorvane
