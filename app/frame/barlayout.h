// A recorded arrangement of the frame's control bars: which bars, shown or not, docked where.
#pragma once

#include <QByteArray>
#include <QList>
#include <QPoint>

#include <optional>

namespace quorvane {

enum class DockSide : int { Top = 0, Bottom = 1, Left = 2, Right = 3 };

// One control bar as the frame had it when the layout was recorded.
struct BarLayoutEntry {
    int barId = 0;
    bool visible = true;
    bool floating = false;
    DockSide side = DockSide::Top;
    // Docked: x is the bar's place within its row, y the row of its dock area (0 nearest the
    // frame's edge). Floating: the top-left corner of the floating window on the screen.
    QPoint position;

    bool operator==(const BarLayoutEntry &) const = default;
};

// An ordered list of bar entries, plus the frame's own record of its dock-area rows (which
// also carries where floating bars float). An empty layout means "nothing recorded".
struct BarLayout {
    QList<BarLayoutEntry> entries;
    QByteArray dockRows;

    bool isEmpty() const { return entries.isEmpty(); }
    void clear() { *this = BarLayout{}; }
    // The entry for `barId`, or nullptr when the layout does not mention that bar.
    BarLayoutEntry *find(int barId);
    const BarLayoutEntry *find(int barId) const;

    // The bytes stored as a binary settings value.
    QByteArray serialize() const;
    // Reads bytes written by serialize(); anything else (truncated, foreign, out of range)
    // gives nullopt.
    static std::optional<BarLayout> deserialize(const QByteArray &bytes);

    bool operator==(const BarLayout &) const = default;
};

} // namespace quorvane
