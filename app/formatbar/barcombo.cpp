// The common part of the format bar's two boxes: text limit, keys, focus and list events.
#include "app/formatbar/barcombo.h"

#include <QApplication>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>

namespace quorvane {

// Reports keys, focus changes and list closing as signals, so that the bar can act on them without
// subclassing the box. Tab is caught in event(), Escape and Return in keyPressEvent(), and
// whatever is not consumed goes on to QComboBox. NoInsert keeps typed text from becoming a list
// item on Return.
CBarCombo::CBarCombo(int id, int textLimit, QWidget *parent)
    : QComboBox(parent), m_id(id), m_textLimit(textLimit)
{
    setObjectName(QString::number(id));
    setEditable(true);
    setInsertPolicy(QComboBox::NoInsert);
    setFocusPolicy(Qt::StrongFocus);
    lineEdit()->setMaxLength(textLimit);
}

bool CBarCombo::holdsFocus() const
{
    const QWidget *focus = QApplication::focusWidget();
    return focus && (focus == this || isAncestorOf(focus));
}

void CBarCombo::hidePopup()
{
    // The base class closes the list first, so receivers of listClosed find it already closed.
    QComboBox::hidePopup();
    emit listClosed();
}

bool CBarCombo::event(QEvent *event)
{
    // Tab moves between the bar's boxes before the widget's focus chain sees it.
    if (event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent *>(event)->key();
        if (key == Qt::Key_Tab || key == Qt::Key_Backtab) {
            emit tabPressed(key == Qt::Key_Backtab);
            return true;
        }
    }
    return QComboBox::event(event);
}

void CBarCombo::keyPressEvent(QKeyEvent *event)
{
    // Only Alt and Ctrl make an arrow not plain; with either one the key goes to QComboBox.
    const bool plainArrow = !(event->modifiers() & (Qt::AltModifier | Qt::ControlModifier));
    switch (event->key()) {
    case Qt::Key_Escape:
        emit escapePressed();
        return;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        emit returnPressed();
        return;
    case Qt::Key_Up:
    case Qt::Key_Down:
        if (plainArrow) {
            showPopup();
            return;
        }
        break;
    default:
        break;
    }
    QComboBox::keyPressEvent(event);
}

void CBarCombo::focusInEvent(QFocusEvent *event)
{
    QComboBox::focusInEvent(event);
    // Focus that returns because a popup closed never counted as lost, so it is not reported as
    // gained.
    if (event->reason() != Qt::PopupFocusReason)
        emit focusGained();
}

void CBarCombo::focusOutEvent(QFocusEvent *event)
{
    QComboBox::focusOutEvent(event);
    if (event->reason() != Qt::PopupFocusReason)
        emit focusLeft();
}

} // namespace quorvane
