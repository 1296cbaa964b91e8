// The program's own Page Setup dialog: the four page margins.
#pragma once

#include "app/dialogs/lengthfield.h"
#include "platform/rectl.h"

#include <QDialog>

#include <memory>

namespace quorvane {

// Edits page margins in twips; used when the system's page-setup dialog cannot run. After OK,
// margins() holds left, top, right and bottom.
class PageSetupDialog : public QDialog {
    Q_OBJECT

public:
    PageSetupDialog(const RectL &margins, const UnitTable &units, int unitIndex,
                    QWidget *parent = nullptr);
    ~PageSetupDialog() override;

    const RectL &margins() const { return m_margins; }

    void accept() override;

private:
    RectL m_margins;
    UnitTable m_units;
    std::unique_ptr<LengthField> m_top;
    std::unique_ptr<LengthField> m_bottom;
    std::unique_ptr<LengthField> m_left;
    std::unique_ptr<LengthField> m_right;
};

} // namespace quorvane
