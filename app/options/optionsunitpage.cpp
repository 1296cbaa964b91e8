// The Options dialog's unit page.
#include "app/options/optionsunitpage.h"

#include "app/frame/contexthelp.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QGroupBox>
#include <QRadioButton>
#include <QVBoxLayout>

namespace quorvane {

// Offers the choice of measurement unit and the automatic word selection switch, starting from the
// two values passed in. Each radio's position in the list serves as its id in the button group, so
// the checked id is directly the unit index and no translation is needed. The page changes nothing
// outside itself: the caller reads both settings back through the accessors once the user has
// confirmed.
COptionsUnitPage::COptionsUnitPage(int unitIndex, bool autoWordSelect, QWidget *parent)
    : QWidget(parent), m_units(new QButtonGroup(this))
{
    struct Choice {
        int controlId;
        const char *text;
    };
    // The order must follow rows 0 to 3 of the unit table: checking Points, at position 2, makes
    // unitIndex() return 2, the table's row for points.
    static constexpr Choice kChoices[] = {
        {1024, "&Inches"}, {1025, "&Centimeters"}, {1026, "&Points"}, {1027, "Pic&as"}};

    auto *group = new QGroupBox(tr("Measurement units"), this);
    auto *groupLayout = new QVBoxLayout(group);
    ContextHelpTable help;
    for (int row = 0; row < int(std::size(kChoices)); ++row) {
        auto *radio = new QRadioButton(QString::fromUtf8(kChoices[row].text), group);
        radio->setObjectName(QString::number(kChoices[row].controlId));
        help.append({radio->objectName(), helptopic::kMeasurementUnits});
        m_units->addButton(radio, row);
        groupLayout->addWidget(radio);
    }
    // An index without a radio, such as 5 for one of the rows that only help typing, finds no
    // button; nothing is checked and unitIndex() then returns -1.
    if (QAbstractButton *chosen = m_units->button(unitIndex))
        chosen->setChecked(true);

    m_autoWordSelect = new QCheckBox(tr("Automatic &word selection"), this);
    m_autoWordSelect->setObjectName(QStringLiteral("1029"));
    m_autoWordSelect->setChecked(autoWordSelect);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(group);
    layout->addWidget(m_autoWordSelect);
    layout->addStretch();
    // The help entry reuses the object name, so it has to be added after setObjectName() and
    // before the table is passed on.
    help.append({m_autoWordSelect->objectName(), helptopic::kAutoWordSelect});
    new CContextHelp(this, help);
}

int COptionsUnitPage::unitIndex() const
{
    return m_units->checkedId();
}

bool COptionsUnitPage::autoWordSelect() const
{
    return m_autoWordSelect->isChecked();
}

} // namespace quorvane
