// The colour popup: items measured and painted with their colour swatches.
#include "app/frame/colormenu.h"

#include "app/frame/commandmap.h"
#include "resources/resourceids.h"

#include <QPainter>
#include <QPalette>
#include <QProxyStyle>
#include <QStyleOptionMenuItem>

namespace quorvane {
namespace {

// The sixteen standard colours of commands 32782..32797, in command order.
constexpr QRgb kItemColors[] = {
    0x000000, // Black
    0x800000, // Maroon
    0x008000, // Green
    0x808000, // Olive
    0x000080, // Navy
    0x800080, // Purple
    0x008080, // Teal
    0x808080, // Gray
    0xC0C0C0, // Silver
    0xFF0000, // Red
    0x00FF00, // Lime
    0xFFFF00, // Yellow
    0x0000FF, // Blue
    0xFF00FF, // Fuchsia
    0x00FFFF, // Aqua
    0xFFFFFF, // White
};
// 32798 - 32782 gives 16, one table entry per fixed colour. Adding or dropping an entry without
// moving the identifiers stops the build instead of letting colorOf() index out of step.
static_assert(std::size(kItemColors) == ID_COLOR_AUTOMATIC - ID_COLOR_FIRST);

// Measures and paints the colour items; the menu asks its style for both.
class ColorItemStyle : public QProxyStyle {
public:
    using QProxyStyle::QProxyStyle;

    // The width is the text's advance plus the 50 pixels kept free for the swatch, so a text 60
    // pixels wide gives an item of 110. The size proposed by the menu is ignored for these items.
    QSize sizeFromContents(ContentsType type, const QStyleOption *option, const QSize &size,
                           const QWidget *widget) const override
    {
        const auto *item = qstyleoption_cast<const QStyleOptionMenuItem *>(option);
        if (type != CT_MenuItem || !item || item->menuItemType == QStyleOptionMenuItem::Separator)
            return QProxyStyle::sizeFromContents(type, option, size, widget);
        const QFontMetrics metrics(item->font);
        return {metrics.horizontalAdvance(item->text) + CColorMenu::kTextLeft, metrics.height()};
    }

    void drawControl(ControlElement element, const QStyleOption *option, QPainter *painter,
                     const QWidget *widget) const override
    {
        const auto *item = qstyleoption_cast<const QStyleOptionMenuItem *>(option);
        // The style option does not say which action it belongs to, so the action is found by
        // asking the menu what lies at the item's centre. Without an action there is no command
        // and hence no colour, and the base style paints instead.
        const auto *menu = qobject_cast<const QMenu *>(widget);
        QAction *action = menu ? menu->actionAt(option->rect.center()) : nullptr;
        if (element != CE_MenuItem || !item || !action) {
            QProxyStyle::drawControl(element, option, painter, widget);
            return;
        }
        const QRect r = option->rect;
        const bool selected = option->state & State_Selected;
        const QPalette &pal = option->palette;
        painter->save();
        painter->fillRect(r, pal.color(selected ? QPalette::Highlight : QPalette::Window));
        if (option->state & State_HasFocus) {
            QStyleOptionFocusRect focus;
            // Copies just the base part (rectangle, state, palette); the fields specific to a
            // focus rectangle keep their defaults.
            focus.QStyleOption::operator=(*option);
            proxy()->drawPrimitive(PE_FrameFocusRect, &focus, painter, widget);
        }
        const QColor textColor = pal.color(
            option->state & State_Enabled ? QPalette::Active : QPalette::Disabled,
            selected ? QPalette::HighlightedText : QPalette::WindowText);
        painter->setPen(textColor);
        painter->setFont(item->font);
        painter->drawText(r.adjusted(CColorMenu::kTextLeft, 0, 0, 0),
                          Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, item->text);
        // A QRect built from two points includes both corners, hence the -1: the swatch covers x 5
        // to 44, 40 pixels. In an item 16 pixels high it covers y 2 to 13.
        const QRect swatch(QPoint(r.left() + CColorMenu::kSwatchLeft, r.top() + CColorMenu::kSwatchInset),
                           QPoint(r.left() + CColorMenu::kSwatchRight - 1,
                                  r.bottom() - CColorMenu::kSwatchInset));
        painter->setPen(Qt::black);
        // The data is the command identifier that CommandMap::action() stored.
        painter->setBrush(CColorMenu::colorOf(action->data().toInt(), pal));
        // A one-pixel pen draws one pixel beyond the rectangle's width and height, so shrinking it
        // by one keeps the outline inside the swatch.
        painter->drawRect(swatch.adjusted(0, 0, -1, -1));
        painter->restore();
    }
};

} // namespace

CColorMenu::CColorMenu(CommandMap &commands, QWidget *parent) : QMenu(parent)
{
    auto *style = new ColorItemStyle;
    // setStyle() does not take ownership; the parent makes the style go away with the menu.
    style->setParent(this);
    setStyle(style);
    // The upper bound is included, so "Automatic" follows the sixteen fixed colours.
    for (int id = ID_COLOR_FIRST; id <= ID_COLOR_AUTOMATIC; ++id)
        addAction(commands.action(id));
    commands.watchMenu(this);
}

QColor CColorMenu::colorOf(int id, const QPalette &palette)
{
    // Identifier 32783 gives index 1, maroon. The table's values carry no alpha, which does no
    // harm because QColor's constructor from a QRgb ignores it and makes an opaque colour.
    if (id >= ID_COLOR_FIRST && id < ID_COLOR_AUTOMATIC)
        return QColor(kItemColors[id - ID_COLOR_FIRST]);
    return palette.color(QPalette::WindowText);
}

} // namespace quorvane
