// The Options dialog's per-kind pages and the rules between their check boxes and layouts.
#include "app/options/optionskindpage.h"

#include "app/frame/contexthelp.h"
#include "app/options/dockindoptions.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QGroupBox>
#include <QRadioButton>
#include <QVBoxLayout>

#include <algorithm>

namespace quorvane {
namespace {

// Shows one kind's wrap mode and bar visibility as radio buttons and check boxes, and writes them
// back on request. Bar identifiers are translated to box positions by their place in kOptionBars,
// and -1 marks a bar the page does not offer. The constructor reads the options once; afterwards
// the controls alone hold the edits until store() copies them into a record. The two free
// functions convert between layouts and boxes in both directions, so they must agree on that
// order.
int boxOf(int barId)
{
    const auto *found = std::find(kOptionBars.begin(), kOptionBars.end(), barId);
    return found == kOptionBars.end() ? -1 : int(found - kOptionBars.begin());
}

} // namespace

BarChecks checksFromLayout(const BarLayout &layout)
{
    BarChecks checks;
    // The starting value covers both cases: true for an empty layout, false otherwise, so that a
    // bar without an entry ends up unchecked. A layout with 59392 visible and 59393 hidden gives
    // true, false, false, false.
    checks.fill(layout.isEmpty());
    for (const BarLayoutEntry &entry : layout.entries) {
        const int box = boxOf(entry.barId);
        if (box >= 0 && entry.visible)
            checks[std::size_t(box)] = true;
    }
    return checks;
}

void applyChecksToLayout(const BarChecks &checks, BarLayout &layout)
{
    for (BarLayoutEntry &entry : layout.entries) {
        const int box = boxOf(entry.barId);
        // Bars outside the four have box -1 and keep their visibility; without the test, -1 would
        // index far outside the array.
        if (box >= 0)
            entry.visible = checks[std::size_t(box)];
    }
}

COptionsKindPage::COptionsKindPage(const CDocKindOptions &options, bool embedded, QWidget *parent)
    : QWidget(parent), m_embedded(embedded), m_wrap(new QButtonGroup(this))
{
    struct Choice {
        int controlId;
        const char *text;
        int value;
    };
    // The value becomes the button's id in the group, so checkedId() returns a WordWrapMode
    // directly, whatever order the radios are shown in.
    static constexpr Choice kWraps[] = {
        {1027, "&No wrap", WrapNone},
        {1026, "&Wrap to window", WrapToWindow},
        {1025, "Wr&ap to ruler", WrapToRuler},
    };
    // Here the value is the box's position, which must match the order of kOptionBars because it
    // indexes both checks and m_bars.
    static constexpr Choice kBars[] = {
        {1028, "&Toolbar", 0}, {1029, "&Format bar", 1}, {1030, "&Ruler", 2}, {1031, "&Status bar", 3}};

    auto *wrapGroup = new QGroupBox(tr("Word wrap"), this);
    auto *wrapLayout = new QVBoxLayout(wrapGroup);
    ContextHelpTable help;
    for (const Choice &choice : kWraps) {
        auto *radio = new QRadioButton(QString::fromUtf8(choice.text), wrapGroup);
        radio->setObjectName(QString::number(choice.controlId));
        help.append({radio->objectName(), helptopic::kWordWrap});
        m_wrap->addButton(radio, choice.value);
        wrapLayout->addWidget(radio);
    }
    // button() returns null for a mode that has no radio; then none is checked and wordWrap()
    // reports -1.
    if (QAbstractButton *chosen = m_wrap->button(options.m_wordWrap))
        chosen->setChecked(true);

    BarChecks checks = checksFromLayout(options.m_barLayout);
    // The Embedded page has one set of boxes for two layouts, so a bar hidden in the primary
    // layout but visible in the auxiliary one starts checked. An auxiliary layout without entries
    // counts as all visible and therefore checks every box.
    if (embedded) {
        const BarChecks aux = checksFromLayout(options.m_barLayoutAux);
        for (std::size_t i = 0; i < checks.size(); ++i)
            checks[i] = checks[i] || aux[i];
    }
    auto *barGroup = new QGroupBox(tr("Toolbars"), this);
    auto *barLayout = new QVBoxLayout(barGroup);
    for (const Choice &choice : kBars) {
        auto *box = new QCheckBox(QString::fromUtf8(choice.text), barGroup);
        box->setObjectName(QString::number(choice.controlId));
        help.append({box->objectName(), helptopic::kBars});
        box->setChecked(checks[std::size_t(choice.value)]);
        barLayout->addWidget(box);
        m_bars[std::size_t(choice.value)] = box;
    }
    // The last box is the status bar's. It is hidden rather than left out because checks() reads
    // all four pointers, and its state still takes part in store().
    if (embedded)
        m_bars.back()->hide();

    auto *layout = new QHBoxLayout(this);
    layout->addWidget(wrapGroup);
    layout->addWidget(barGroup);
    new CContextHelp(this, help);
}

int COptionsKindPage::wordWrap() const
{
    return m_wrap->checkedId();
}

BarChecks COptionsKindPage::checks() const
{
    BarChecks checks;
    for (std::size_t i = 0; i < checks.size(); ++i)
        checks[i] = m_bars[i]->isChecked();
    return checks;
}

void COptionsKindPage::store(CDocKindOptions &options) const
{
    const BarChecks boxes = checks();
    applyChecksToLayout(boxes, options.m_barLayout);
    // Both layouts receive the same boxes, so after storing, their entries for these bars agree
    // even where they differed before.
    if (m_embedded)
        applyChecksToLayout(boxes, options.m_barLayoutAux);
    // A negative id means that no radio is checked; the record then keeps its mode.
    if (wordWrap() >= 0)
        options.m_wordWrap = wordWrap();
}

} // namespace quorvane
