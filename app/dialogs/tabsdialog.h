// The Tabs dialog: the tab stops of the selected paragraphs.
#pragma once

#include "app/dialogs/lengthfield.h"
#include "richtext/paraformat.h"

#include <QDialog>
#include <QList>

#include <memory>

class QComboBox;
class QPushButton;

namespace quorvane {

// Edits a sorted list of at most 32 tab positions (twips) taken from a copy of the selection's
// paragraph format. After OK, paraFormat() carries the list with a mask of tab stops only.
class TabsDialog : public QDialog {
    Q_OBJECT

public:
    TabsDialog(const qel::rt::PARAFORMAT &format, const UnitTable &units, int unitIndex,
               QWidget *parent = nullptr);
    ~TabsDialog() override;

    const qel::rt::PARAFORMAT &paraFormat() const { return m_pf; }
    const QList<int> &positions() const { return m_positions; }

    void accept() override;

private:
    // "Set": false only when the field holds an invalid length.
    bool setTab();
    void clearTab();
    void clearAll();
    void entrySelected(int index);
    void refill();
    void updateButtons();
    void returnToField();

    qel::rt::PARAFORMAT m_pf;
    UnitTable m_units;
    int m_unitIndex;
    QList<int> m_positions;
    int m_selectedEntry = -1;
    QComboBox *m_combo;
    std::unique_ptr<LengthField> m_field;
    QPushButton *m_set;
    QPushButton *m_clear;
    QPushButton *m_clearAll;
    QPushButton *m_ok;
};

} // namespace quorvane
