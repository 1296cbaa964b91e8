// The Paragraph dialog: indents shown as lengths, alignment as a list index.
#include "app/dialogs/paragraphdialog.h"

#include "app/frame/contexthelp.h"
#include "resources/resourceids.h"
#include "resources/strings.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

namespace quorvane {

using namespace qel::rt;

namespace {

constexpr int kIndentLimit = 31680; // 22 inches either way
constexpr int kWrapNone = 0;

// The list order of the alignment box.
constexpr std::uint16_t kAlignments[] = {PFA_LEFT, PFA_RIGHT, PFA_CENTER};

QLineEdit *lengthEdit(const char *name)
{
    auto *edit = new QLineEdit;
    edit->setObjectName(QLatin1String(name));
    return edit;
}

} // namespace

int ParagraphDialog::alignmentIndex(const PARAFORMAT &format)
{
    if (!(format.dwMask & PFM_ALIGNMENT))
        return -1;
    if ((format.wAlignment & PFA_CENTER) == PFA_CENTER)
        return 2;
    return format.wAlignment == PFA_RIGHT ? 1 : 0;
}

ParagraphDialog::ParagraphDialog(const PARAFORMAT &format, int wrapMode, const UnitTable &units,
                                 int unitIndex, QWidget *parent)
    : QDialog(parent)
    , m_pf(format)
    , m_units(units)
{
    setWindowTitle(tr("Paragraph"));

    auto *firstEdit = lengthEdit("firstIndent");
    auto *leftEdit = lengthEdit("leftIndent");
    auto *rightEdit = lengthEdit("rightIndent");
    m_firstIndent = std::make_unique<LengthField>(firstEdit, m_units, unitIndex, -kIndentLimit,
                                                  kIndentLimit, true);
    m_leftIndent = std::make_unique<LengthField>(leftEdit, m_units, unitIndex, -kIndentLimit,
                                                 kIndentLimit, true);
    m_rightIndent = std::make_unique<LengthField>(rightEdit, m_units, unitIndex, -kIndentLimit,
                                                  kIndentLimit, true);

    m_alignment = new QComboBox;
    m_alignment->setObjectName(QStringLiteral("alignment"));
    m_alignment->addItems({loadString(IDS_ALIGN_LEFT), loadString(IDS_ALIGN_RIGHT),
                           loadString(IDS_ALIGN_CENTER)});
    m_alignment->setCurrentIndex(alignmentIndex(m_pf));
    m_alignmentLabel = new QLabel(tr("&Alignment:"));
    m_alignmentLabel->setBuddy(m_alignment);
    if (wrapMode == kWrapNone) {
        m_alignment->setEnabled(false);
        m_alignmentLabel->setEnabled(false);
    }

    if (m_pf.dwMask & PFM_RIGHTINDENT)
        m_rightIndent->fill(m_pf.dxRightIndent);
    if (m_pf.dwMask & PFM_OFFSET) {
        m_firstIndent->fill(-m_pf.dxOffset);
        if (m_pf.dwMask & PFM_STARTINDENT)
            m_leftIndent->fill(m_pf.dxOffset + m_pf.dxStartIndent);
    }

    auto *indents = new QGroupBox(tr("Indentation"));
    auto *form = new QFormLayout(indents);
    form->addRow(tr("&Left:"), leftEdit);
    form->addRow(tr("&Right:"), rightEdit);
    form->addRow(tr("&First Line:"), firstEdit);

    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto *alignmentRow = new QFormLayout;
    alignmentRow->addRow(m_alignmentLabel, m_alignment);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(indents);
    layout->addLayout(alignmentRow);
    layout->addWidget(buttons);

    new CContextHelp(this, {{"leftIndent", helptopic::kParagraphIndents},
                            {"rightIndent", helptopic::kParagraphIndents},
                            {"firstIndent", helptopic::kParagraphIndents},
                            {"alignment", helptopic::kParagraphAlignment}});
}

ParagraphDialog::~ParagraphDialog() = default;

void ParagraphDialog::accept()
{
    const int alignment = m_alignment->currentIndex();
    const std::optional<int> first = m_firstIndent->read();
    if (!first)
        return;
    const std::optional<int> left = m_leftIndent->read();
    if (!left)
        return;
    const std::optional<int> right = m_rightIndent->read();
    if (!right)
        return;

    m_pf.dwMask = 0;
    if (alignment >= 0) {
        m_pf.dwMask |= PFM_ALIGNMENT;
        m_pf.wAlignment = kAlignments[alignment];
    }
    if (*right != kEmptyLength) {
        m_pf.dwMask |= PFM_RIGHTINDENT;
        m_pf.dxRightIndent = *right;
    }
    if (*first != kEmptyLength) {
        m_pf.dwMask |= PFM_OFFSET;
        m_pf.dxOffset = -*first;
        if (*left != kEmptyLength) {
            m_pf.dwMask |= PFM_STARTINDENT;
            m_pf.dxStartIndent = *left + *first;
        }
    }
    QDialog::accept();
}

} // namespace quorvane
