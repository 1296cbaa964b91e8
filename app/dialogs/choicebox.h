// The choice box: a modal message box with buttons the caller names.
#pragma once

#include "platform/messagebox.h"

#include <QDialog>
#include <QList>
#include <QString>

namespace quorvane {

// Shows an icon, a message and one row of buttons from a newline-separated list. Pressing a
// button ends the box with that button's index; Escape or the close box end it with the
// cancel index, and do nothing when there is none. Button i is named "button<10 + i>", its
// command identifier. The context-help button shows only when help identifiers are given.
class CChoiceBox : public QDialog {
    Q_OBJECT

public:
    static constexpr int kNoCancel = -1;

    CChoiceBox(const QString &text, const QString &caption, const QString &buttons,
               MessageIcon icon, int defaultButton, int cancelButton,
               const QList<int> &helpIds = {}, QWidget *parent = nullptr);

    // The index of the button that ended the box (the cancel index after Escape).
    int choice() const { return m_choice; }
    const QList<int> &helpIds() const { return m_helpIds; }

    // Runs the box modally and returns choice().
    int ask();

    void reject() override;

private:
    void choose(int index);

    int m_cancel;
    int m_choice;
    QList<int> m_helpIds;
};

} // namespace quorvane
