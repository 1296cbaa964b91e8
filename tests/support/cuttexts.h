// Finds the texts of a window that do not show whole: labels, buttons, group titles and tabs.
#pragma once

#include <QAbstractButton>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QStringList>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTabBar>
#include <QTextDocument>

namespace quorvane::test {

// One line for every visible text of `window` that its control cuts off, naming the control,
// the text, the width the text needs and the width it has; empty when every text shows whole.
// A text is measured in its control's own font against the room its style leaves for it.
inline QStringList cutTexts(const QWidget &window)
{
    QStringList cut;
    const auto check = [&cut](const QWidget &widget, const QString &text, int need, int room) {
        if (need > room)
            cut << QStringLiteral("%1 \"%2\": needs %3, has %4")
                       .arg(QLatin1String(widget.metaObject()->className()), text)
                       .arg(need)
                       .arg(room);
    };
    for (const QWidget *widget : window.findChildren<QWidget *>()) {
        if (!widget->isVisibleTo(&window))
            continue;
        const QFontMetrics metrics = widget->fontMetrics();
        const auto textWidth = [&metrics](const QString &text) {
            return metrics.size(Qt::TextShowMnemonic, text).width();
        };
        if (const auto *label = qobject_cast<const QLabel *>(widget)) {
            if (label->text().isEmpty())
                continue;
            const QRect room = label->contentsRect().adjusted(label->margin(), label->margin(),
                                                              -label->margin(), -label->margin());
            if (label->wordWrap()) {
                check(*label, label->text(), label->heightForWidth(label->width()), label->height());
            } else if (Qt::mightBeRichText(label->text()) && label->textFormat() != Qt::PlainText) {
                check(*label, label->text(), label->minimumSizeHint().width(), label->width());
            } else {
                check(*label, label->text(), textWidth(label->text()), room.width() - std::max(0, label->indent()));
            }
        } else if (const auto *button = qobject_cast<const QAbstractButton *>(widget)) {
            if (button->text().isEmpty())
                continue;
            QStyleOptionButton option;
            option.initFrom(button);
            option.text = button->text();
            const QStyle::SubElement contents = qobject_cast<const QCheckBox *>(button) ? QStyle::SE_CheckBoxContents
                : qobject_cast<const QRadioButton *>(button)                        ? QStyle::SE_RadioButtonContents
                                                                                    : QStyle::SE_PushButtonContents;
            const int room = button->style()->subElementRect(contents, &option, button).width();
            const int icon = button->icon().isNull() ? 0 : button->iconSize().width() + 4;
            check(*button, button->text(), textWidth(button->text()) + icon, room);
        } else if (const auto *box = qobject_cast<const QGroupBox *>(widget)) {
            if (!box->title().isEmpty())
                check(*box, box->title(), box->minimumSizeHint().width(), box->width());
        } else if (const auto *tabs = qobject_cast<const QTabBar *>(widget)) {
            for (int i = 0; i < tabs->count(); ++i) {
                const QRect tab = tabs->tabRect(i);
                check(*tabs, tabs->tabText(i), textWidth(tabs->tabText(i)), tab.width());
                // A tab past the bar's end is reached only through the scroll arrows.
                check(*tabs, tabs->tabText(i), tab.right() + 1, tabs->width());
            }
        }
    }
    return cut;
}

} // namespace quorvane::test
