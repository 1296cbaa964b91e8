// The popup of text colours that the format bar's Color button opens.
#pragma once

#include <QColor>
#include <QMenu>

class QPalette;

namespace quorvane {

class CommandMap;

// Seventeen owner-drawn items, commands 32782 ("Black") to 32798 ("Automatic"), each with a
// swatch of its colour; choosing one sends its command along the command route. Owned by the
// frame.
class CColorMenu : public QMenu {
    Q_OBJECT

public:
    CColorMenu(CommandMap &commands, QWidget *parent);

    // The colour of item `id`: the standard VGA colour of its name; "Automatic" (and any other
    // identifier) is the palette's window-text colour.
    static QColor colorOf(int id, const QPalette &palette);

    // Horizontal layout of an item, in pixels from its left edge.
    static constexpr int kSwatchLeft = 5;
    static constexpr int kSwatchRight = 45;
    static constexpr int kTextLeft = 50;
    static constexpr int kSwatchInset = 2; // from the item's top and bottom
};

} // namespace quorvane
