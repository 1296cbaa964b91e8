// The Tabs dialog: setting and clearing tab positions, with the limit of 32 per paragraph.
#include "app/dialogs/tabsdialog.h"

#include "app/frame/contexthelp.h"
#include "platform/messagebox.h"
#include "resources/resourceids.h"
#include "resources/strings.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>

namespace quorvane {

using namespace qel::rt;

namespace {
// Edits a sorted list of tab positions through an editable combo box, where a length is typed or
// an existing stop is picked. Set and Clear change m_positions, and refill() then rebuilds the
// combo entries from it, so entry numbers and list indices agree. m_selectedEntry tells a picked
// entry from typed text, and updateButtons() works out from it and the text which buttons are
// enabled. Nothing reaches m_pf until accept(), which first sets a length still in the field.
constexpr int kTabLimit = 31680; // 22 inches
constexpr int kDecimals = 2;
} // namespace

TabsDialog::TabsDialog(const PARAFORMAT &format, const UnitTable &units, int unitIndex,
                       QWidget *parent)
    : QDialog(parent)
    , m_pf(format)
    , m_units(units)
    , m_unitIndex(unitIndex)
{
    setWindowTitle(tr("Tabs"));
    if (m_pf.dwMask & PFM_TABSTOPS) {
        // The count is clamped before it bounds the copy: 40 becomes 32 and -1 becomes 0, so the
        // read stays inside rgxTabs.
        const int count = std::clamp<int>(m_pf.cTabCount, 0, MAX_TAB_STOPS);
        m_positions = QList<int>(m_pf.rgxTabs, m_pf.rgxTabs + count);
    }

    m_combo = new QComboBox;
    m_combo->setObjectName(QStringLiteral("tabPositions"));
    m_combo->setEditable(true);
    m_combo->setInsertPolicy(QComboBox::NoInsert);
    m_field = std::make_unique<LengthField>(m_combo->lineEdit(), m_units, unitIndex, 0, kTabLimit,
                                            false);
    auto *label = new QLabel(tr("&Tab stop position:"));
    label->setBuddy(m_combo);

    m_set = new QPushButton(tr("&Set"));
    m_clear = new QPushButton(tr("Cl&ear"));
    m_clearAll = new QPushButton(tr("Clear A&ll"));
    m_set->setObjectName(QStringLiteral("set"));
    m_clear->setObjectName(QStringLiteral("clear"));
    m_clearAll->setObjectName(QStringLiteral("clearAll"));
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    m_ok = buttons->button(QDialogButtonBox::Ok);
    buttons->addButton(m_set, QDialogButtonBox::ActionRole);
    buttons->addButton(m_clear, QDialogButtonBox::ActionRole);
    buttons->addButton(m_clearAll, QDialogButtonBox::ActionRole);
    // Without auto-default these buttons do not become the default by taking focus, so Enter in
    // the field follows the choice made in updateButtons().
    for (QPushButton *button : {m_set, m_clear, m_clearAll, m_ok})
        button->setAutoDefault(false);

    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(m_set, &QPushButton::clicked, this, [this] {
        setTab();
        returnToField();
    });
    connect(m_clear, &QPushButton::clicked, this, [this] {
        clearTab();
        returnToField();
    });
    connect(m_clearAll, &QPushButton::clicked, this, [this] {
        clearAll();
        returnToField();
    });
    connect(m_combo, &QComboBox::activated, this, &TabsDialog::entrySelected);
    // textEdited fires for typing but not for setText(), so typing drops the picked entry while a
    // pick from the list keeps it.
    connect(m_combo->lineEdit(), &QLineEdit::textEdited, this, [this] {
        m_selectedEntry = -1;
        updateButtons();
    });
    connect(m_combo->lineEdit(), &QLineEdit::textChanged, this, &TabsDialog::updateButtons);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(label);
    layout->addWidget(m_combo);
    layout->addWidget(buttons);
    new CContextHelp(this, {{"tabPositions", helptopic::kTabPosition},
                            {"set", helptopic::kTabButtons},
                            {"clear", helptopic::kTabButtons},
                            {"clearAll", helptopic::kTabButtons}});

    refill();
    m_combo->lineEdit()->clear();
    updateButtons();
}

TabsDialog::~TabsDialog() = default;

void TabsDialog::refill()
{
    // clear() and the index reset also empty the line edit of an editable combo, so the text is
    // saved first and put back last.
    const QString text = m_combo->lineEdit()->text();
    m_combo->clear();
    for (int position : m_positions)
        m_combo->addItem(FormatMeasurement(position, kDecimals, m_units, m_unitIndex));
    m_combo->setCurrentIndex(-1);
    m_combo->lineEdit()->setText(text);
    m_selectedEntry = -1;
    updateButtons();
}

void TabsDialog::updateButtons()
{
    const bool hasText = !m_combo->lineEdit()->text().isEmpty();
    const bool enable = hasText || m_selectedEntry >= 0;
    m_clearAll->setEnabled(!m_positions.isEmpty());
    m_set->setEnabled(enable);
    m_clear->setEnabled(enable);
    m_set->setDefault(enable);
    m_ok->setDefault(!enable);
}

void TabsDialog::returnToField()
{
    m_combo->lineEdit()->setFocus();
    m_combo->lineEdit()->selectAll();
}

bool TabsDialog::setTab()
{
    if (m_combo->lineEdit()->text().trimmed().isEmpty())
        return true;
    const std::optional<int> position = m_field->read();
    if (!position)
        return false;
    if (m_positions.size() >= MAX_TAB_STOPS) {
        showMessage(this, loadString(IDS_TOO_MANY_TABS), MessageButtons::Ok, MessageIcon::None);
        // The field shows the normalised length, all of it selected; that text goes.
        m_combo->lineEdit()->selectAll();
        m_combo->lineEdit()->del();
        updateButtons();
        return true;
    }
    // The search keeps the list sorted and free of duplicates: with {720, 2160}, 1440 goes in
    // before 2160, and setting 1440 again finds it there and inserts nothing.
    const auto at = std::lower_bound(m_positions.begin(), m_positions.end(), *position);
    if (at == m_positions.end() || *at != *position)
        m_positions.insert(at, *position);
    refill();
    return true;
}

void TabsDialog::clearTab()
{
    // A picked entry is removed by index, since its text is rounded to two decimals: 1000 twips is
    // 0.694 inch, and 0.69 read back would be about 994, which removeOne() would not find.
    if (m_selectedEntry >= 0 && m_selectedEntry < m_positions.size()) {
        m_positions.removeAt(m_selectedEntry);
    } else {
        if (m_combo->lineEdit()->text().trimmed().isEmpty())
            return;
        const std::optional<int> position = m_field->read();
        if (!position)
            return;
        m_positions.removeOne(*position);
    }
    refill();
}

void TabsDialog::clearAll()
{
    m_positions.clear();
    refill();
}

void TabsDialog::entrySelected(int index)
{
    m_selectedEntry = index;
    updateButtons();
}

void TabsDialog::accept()
{
    // A length typed but not yet set is set by OK; an invalid one keeps the dialog open.
    if (m_set->isEnabled() && !setTab())
        return;
    m_pf.cTabCount = std::int16_t(m_positions.size());
    // Slots past the count are zeroed so that no stop of the original format remains: {720, 1440}
    // gives a count of 2 and zeros after it.
    std::fill(std::begin(m_pf.rgxTabs), std::end(m_pf.rgxTabs), 0);
    std::copy(m_positions.begin(), m_positions.end(), m_pf.rgxTabs);
    m_pf.dwMask = PFM_TABSTOPS;
    QDialog::accept();
}

} // namespace quorvane
