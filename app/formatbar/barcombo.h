// The common part of the format bar's two boxes: text limit, keys, focus and list events.
#pragma once

#include <QComboBox>

namespace quorvane {

// An editable drop-down box of the format bar, named by its control identifier. It keeps the
// text limit it was given and reports what the bar acts on: the focus coming and going (a list
// dropping down does not take the focus away), the list closing, and the keys Tab, Escape and
// Return, which it consumes. Up and Down drop the list down when it is closed. GUI thread; owned
// by the bar.
class CBarCombo : public QComboBox {
    Q_OBJECT

public:
    CBarCombo(int id, int textLimit, QWidget *parent = nullptr);

    int id() const { return m_id; }
    int textLimit() const { return m_textLimit; }
    // Whether the keyboard focus is in the box (its edit field included).
    bool holdsFocus() const;

    void hidePopup() override;

signals:
    void focusGained();
    void focusLeft();
    // Tab (or Shift+Tab with `backward`) was pressed.
    void tabPressed(bool backward);
    void escapePressed();
    void returnPressed();
    void listClosed();

protected:
    bool event(QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;

private:
    int m_id;
    int m_textLimit;
};

} // namespace quorvane
