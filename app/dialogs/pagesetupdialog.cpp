// The program's own Page Setup dialog: margins as length fields.
#include "app/dialogs/pagesetupdialog.h"

#include "app/frame/contexthelp.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QLineEdit>
#include <QVBoxLayout>

namespace quorvane {

namespace {
constexpr int kMarginLimit = 31680; // 22 inches either way
} // namespace

PageSetupDialog::PageSetupDialog(const RectL &margins, const UnitTable &units, int unitIndex,
                                 QWidget *parent)
    : QDialog(parent)
    , m_margins(margins)
    , m_units(units)
{
    setWindowTitle(tr("Page Setup"));
    auto *group = new QGroupBox(tr("Page Margins"));
    auto *form = new QFormLayout(group);
    // A margin must have a value, so a blank field is refused like an out-of-range one.
    auto field = [&](const char *name, const QString &label, int twips) {
        auto *edit = new QLineEdit;
        edit->setObjectName(QLatin1String(name));
        form->addRow(label, edit);
        auto length = std::make_unique<LengthField>(edit, m_units, unitIndex, -kMarginLimit,
                                                    kMarginLimit, false);
        length->fill(twips);
        return length;
    };
    m_top = field("top", tr("&Top:"), m_margins.top);
    m_bottom = field("bottom", tr("&Bottom:"), m_margins.bottom);
    m_left = field("left", tr("&Left:"), m_margins.left);
    m_right = field("right", tr("&Right:"), m_margins.right);

    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(group);
    layout->addWidget(buttons);
    new CContextHelp(this, {{"top", helptopic::kPageMargins},
                            {"bottom", helptopic::kPageMargins},
                            {"left", helptopic::kPageMargins},
                            {"right", helptopic::kPageMargins}});
}

PageSetupDialog::~PageSetupDialog() = default;

void PageSetupDialog::accept()
{
    const std::optional<int> top = m_top->read();
    if (!top)
        return;
    const std::optional<int> right = m_right->read();
    if (!right)
        return;
    const std::optional<int> left = m_left->read();
    if (!left)
        return;
    const std::optional<int> bottom = m_bottom->read();
    if (!bottom)
        return;
    m_margins = {*left, *top, *right, *bottom};
    QDialog::accept();
}

} // namespace quorvane
