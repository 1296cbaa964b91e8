// Serialization of bar layouts into the bytes of a binary settings value.
#include "app/frame/barlayout.h"

#include <QDataStream>
#include <QIODevice>

#include <algorithm>

namespace quorvane {
namespace {

// "QBL" and a format version; a value without them is not ours.
constexpr quint32 kMagic = 0x51424c01;
// More bars than any frame has; guards against a corrupt count asking for huge allocations.
constexpr quint32 kMaxEntries = 64;
// The dock rows of a frame with a handful of bars take a few hundred bytes.
constexpr int kMaxDockRows = 64 * 1024;

} // namespace

BarLayoutEntry *BarLayout::find(int barId)
{
    auto it = std::find_if(entries.begin(), entries.end(),
                           [barId](const BarLayoutEntry &e) { return e.barId == barId; });
    return it == entries.end() ? nullptr : &*it;
}

const BarLayoutEntry *BarLayout::find(int barId) const
{
    return const_cast<BarLayout *>(this)->find(barId);
}

QByteArray BarLayout::serialize() const
{
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    out.setVersion(QDataStream::Qt_6_0);
    out << kMagic << quint32(entries.size());
    for (const BarLayoutEntry &e : entries) {
        out << qint32(e.barId) << quint8(e.visible) << quint8(e.floating) << quint8(e.side)
            << qint32(e.position.x()) << qint32(e.position.y());
    }
    out << dockRows;
    return bytes;
}

std::optional<BarLayout> BarLayout::deserialize(const QByteArray &bytes)
{
    QDataStream in(bytes);
    in.setVersion(QDataStream::Qt_6_0);
    quint32 magic = 0;
    quint32 count = 0;
    in >> magic >> count;
    if (in.status() != QDataStream::Ok || magic != kMagic || count > kMaxEntries)
        return std::nullopt;
    BarLayout layout;
    for (quint32 i = 0; i < count; ++i) {
        qint32 barId = 0, x = 0, y = 0;
        quint8 visible = 0, floating = 0, side = 0;
        in >> barId >> visible >> floating >> side >> x >> y;
        if (in.status() != QDataStream::Ok || visible > 1 || floating > 1
            || side > quint8(DockSide::Right))
            return std::nullopt;
        layout.entries.append({barId, visible == 1, floating == 1, DockSide(side), QPoint(x, y)});
    }
    // The rows are the rest of the value: a length (all ones for none) and that many bytes.
    quint32 rowsSize = 0;
    in >> rowsSize;
    if (in.status() != QDataStream::Ok)
        return std::nullopt;
    if (rowsSize != 0xffffffffu) {
        if (rowsSize > kMaxDockRows || rowsSize != quint32(in.device()->bytesAvailable()))
            return std::nullopt;
        layout.dockRows = in.device()->read(rowsSize);
    }
    if (!in.atEnd())
        return std::nullopt;
    return layout;
}

} // namespace quorvane
