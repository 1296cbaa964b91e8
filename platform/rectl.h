// A rectangle given by its edges (left, top, right exclusive, bottom exclusive), as stored.
#pragma once

#include <QRect>
#include <QtGlobal>

namespace quorvane {

struct RectL {
    qint32 left = 0;
    qint32 top = 0;
    qint32 right = 0;
    qint32 bottom = 0;

    qint64 width() const { return qint64(right) - left; }
    qint64 height() const { return qint64(bottom) - top; }
    bool isEmpty() const { return width() <= 0 || height() <= 0; }
    QRect toQRect() const { return QRect(QPoint(left, top), QPoint(right - 1, bottom - 1)); }
    static RectL fromQRect(const QRect &r)
    {
        return {r.left(), r.top(), r.left() + r.width(), r.top() + r.height()};
    }

    bool operator==(const RectL &) const = default;
};

} // namespace quorvane
