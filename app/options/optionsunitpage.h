// The first page of the Options dialog: measurement unit and automatic word selection.
#pragma once

#include <QWidget>

class QButtonGroup;
class QCheckBox;

namespace quorvane {

// Page "Options": the unit row the user works in (0 inches to 3 picas) and whether the editor
// selects whole words automatically.
class COptionsUnitPage : public QWidget {
    Q_OBJECT

public:
    COptionsUnitPage(int unitIndex, bool autoWordSelect, QWidget *parent = nullptr);

    int unitIndex() const;
    bool autoWordSelect() const;

private:
    QButtonGroup *m_units;
    QCheckBox *m_autoWordSelect;
};

} // namespace quorvane
