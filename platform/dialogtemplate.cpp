// Dialog templates: places in dialog units, widened to the texts in the font in use.
#include "platform/dialogtemplate.h"

#include <QAbstractButton>
#include <QDialog>
#include <QEvent>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionButton>

#include <algorithm>
#include <functional>

namespace quorvane {

namespace {

// A control's horizontal extent while the template is fitted: [left, left + width).
struct Span {
    QWidget *widget;
    QRect base; // the template's place in pixels
    int need;
    int left = 0;
};

bool sameRows(const QRect &a, const QRect &b)
{
    return a.top() <= b.bottom() && b.top() <= a.bottom();
}

bool holds(const Span &outer, const Span &inner)
{
    return &outer != &inner && qobject_cast<QGroupBox *>(outer.widget) && outer.base.contains(inner.base);
}

} // namespace

DialogTemplate::DialogTemplate(QDialog &dialog, QSize units)
    : QObject(&dialog), m_dialog(dialog), m_units(dialog.font()), m_size(m_units.size(units.width(), units.height()))
{
    m_dialog.setFixedSize(m_size);
    m_dialog.installEventFilter(this);
}

int DialogTemplate::neededWidth(const QWidget &widget, int width)
{
    if (const auto *label = qobject_cast<const QLabel *>(&widget))
        return label->wordWrap() ? width : std::max(width, label->sizeHint().width());
    if (const auto *button = qobject_cast<const QPushButton *>(&widget)) {
        // The style's least width for a push button is no need of its text: only the text
        // has to fit inside the button's frame and margins.
        QStyleOptionButton option;
        option.initFrom(button);
        option.rect = QRect(QPoint(0, 0), QSize(width, button->height()));
        option.text = button->text();
        const int chrome = width - button->style()->subElementRect(QStyle::SE_PushButtonContents, &option, button).width();
        const int text = button->fontMetrics().size(Qt::TextShowMnemonic, button->text()).width();
        return std::max(width, text + chrome + (button->icon().isNull() ? 0 : button->iconSize().width() + 4));
    }
    if (qobject_cast<const QAbstractButton *>(&widget) || qobject_cast<const QGroupBox *>(&widget))
        return std::max(width, widget.minimumSizeHint().width());
    return width;
}

void DialogTemplate::fit()
{
    std::vector<Span> spans;
    for (const Control &control : m_controls) {
        if (!control.widget)
            continue;
        const QRect base = m_units.rect(control.units.x(), control.units.y(), control.units.width(), control.units.height());
        spans.push_back({control.widget, base, neededWidth(*control.widget, base.width())});
    }
    std::stable_sort(spans.begin(), spans.end(),
                     [](const Span &a, const Span &b) { return a.base.left() < b.base.left(); });
    // Where a control ends once fitted; a group box keeps its margin beyond what it holds.
    std::function<int(const Span &)> end = [&](const Span &span) {
        int right = span.left + span.need;
        for (const Span &inner : spans) {
            if (holds(span, inner))
                right = std::max(right, end(inner) + span.base.right() - inner.base.right());
        }
        return right;
    };
    // Controls that start at one place make a column, and the column moves as one.
    for (auto column = spans.begin(); column != spans.end();) {
        const auto next = std::find_if(column, spans.end(),
                                       [&](const Span &span) { return span.base.left() != column->base.left(); });
        int left = column->base.left();
        for (auto span = column; span != next; ++span) {
            for (auto before = spans.begin(); before != column; ++before) {
                if (holds(*before, *span))
                    left = std::max(left, before->left + span->base.left() - before->base.left());
                else if (before->base.right() < span->base.left() && sameRows(before->base, span->base))
                    left = std::max(left, end(*before) + span->base.left() - before->base.right() - 1);
            }
        }
        for (auto span = column; span != next; ++span)
            span->left = left;
        column = next;
    }
    int width = m_size.width();
    for (const Span &span : spans) {
        const int right = end(span);
        span.widget->setGeometry(span.left, span.base.top(), right - span.left, span.base.height());
        width = std::max(width, right + std::max(0, m_size.width() - span.base.right() - 1));
    }
    m_dialog.setFixedSize(width, m_size.height());
}

bool DialogTemplate::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == &m_dialog && event->type() == QEvent::Show)
        fit();
    return QObject::eventFilter(watched, event);
}

} // namespace quorvane
