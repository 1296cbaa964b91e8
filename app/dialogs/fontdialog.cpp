// The Font dialog: the selection's character format with blanks for what the selection mixes.
#include "app/dialogs/fontdialog.h"

#include "app/frame/colormenu.h"
#include "app/options/measureunit.h"
#include "platform/facefonts.h"
#include "platform/richeditformats.h"
#include "resources/resourceids.h"
#include "resources/strings.h"
#include "richtext/faceencoding.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDoubleValidator>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QVBoxLayout>

namespace quorvane {

using namespace qel::rt;

namespace {

constexpr double kMaxPoints = 1638; // the largest height a twips field of the record holds
constexpr int kCustomColor = -1;
constexpr int kColorRole = Qt::UserRole + 1; // the colour an item of the colour box stands for

struct Style {
    const char *name;
    std::uint32_t effects;
};

constexpr Style kStyles[] = {{"Regular", 0},
                             {"Italic", CFE_ITALIC},
                             {"Bold", CFE_BOLD},
                             {"Bold Italic", CFE_BOLD | CFE_ITALIC}};

QIcon swatch(const QColor &color)
{
    QPixmap pixmap(16, 12);
    pixmap.fill(color);
    return QIcon(pixmap);
}

// A three-state box shows a member the selection mixes as partly checked.
void setEffect(QCheckBox *box, const CHARFORMAT &format, std::uint32_t member)
{
    box->setTristate(!(format.dwMask & member));
    box->setCheckState(!(format.dwMask & member)   ? Qt::PartiallyChecked
                       : format.dwEffects & member ? Qt::Checked
                                                   : Qt::Unchecked);
}

void takeEffect(const QCheckBox *box, CHARFORMAT &format, std::uint32_t member)
{
    if (box->checkState() == Qt::PartiallyChecked)
        return;
    format.dwMask |= member;
    if (box->checkState() == Qt::Checked)
        format.dwEffects |= member;
}

} // namespace

FontDialog::FontDialog(const CHARFORMAT &format, const QPalette &palette, QWidget *parent)
    : QDialog(parent)
    , m_face(new QComboBox)
    , m_style(new QComboBox)
    , m_size(new QComboBox)
    , m_strikeOut(new QCheckBox(tr("Stri&keout")))
    , m_underline(new QCheckBox(tr("&Underline")))
    , m_color(new QComboBox)
    , m_sample(new QLabel(QStringLiteral("AaBbYyZz")))
{
    setWindowTitle(tr("Font"));
    m_face->setObjectName(QStringLiteral("face"));
    m_face->setEditable(true);
    m_face->setInsertPolicy(QComboBox::NoInsert);
    m_face->addItems(FaceFonts::faceList());
    m_face->setEditText(format.dwMask & CFM_FACE ? RichEditFormats::faceName(format) : QString());

    m_style->setObjectName(QStringLiteral("style"));
    for (const Style &style : kStyles)
        m_style->addItem(tr(style.name), uint(style.effects));
    constexpr std::uint32_t kStyleMask = CFM_BOLD | CFM_ITALIC;
    m_style->setCurrentIndex((format.dwMask & kStyleMask) == kStyleMask
                                 ? m_style->findData(uint(format.dwEffects & kStyleMask))
                                 : -1);

    m_size->setObjectName(QStringLiteral("size"));
    m_size->setEditable(true);
    m_size->setInsertPolicy(QComboBox::NoInsert);
    for (int points : kStandardPointSizes)
        m_size->addItem(QString::number(points));
    auto *validator = new QDoubleValidator(1, kMaxPoints, 1, m_size);
    validator->setNotation(QDoubleValidator::StandardNotation);
    validator->setLocale(QLocale::c());
    m_size->setValidator(validator);
    m_size->setEditText(format.dwMask & CFM_SIZE
                            ? QString::number(format.yHeight / double(kTwipsPerPoint))
                            : QString());

    m_strikeOut->setObjectName(QStringLiteral("strikeOut"));
    m_underline->setObjectName(QStringLiteral("underline"));
    setEffect(m_strikeOut, format, CFE_STRIKEOUT);
    setEffect(m_underline, format, CFE_UNDERLINE);

    m_color->setObjectName(QStringLiteral("color"));
    const auto addColor = [this](const QColor &color, const QString &name, int id) {
        m_color->addItem(swatch(color), name, id);
        m_color->setItemData(m_color->count() - 1, color, kColorRole);
    };
    for (int id = ID_COLOR_FIRST; id <= ID_COLOR_AUTOMATIC; ++id)
        addColor(CColorMenu::colorOf(id, palette), loadString(id), id);
    int colorIndex = -1;
    if (format.dwMask & CFM_COLOR) {
        if (format.dwEffects & CFE_AUTOCOLOR) {
            colorIndex = m_color->findData(ID_COLOR_AUTOMATIC);
        } else {
            const QColor color = RichEditFormats::color(format.crTextColor);
            for (int id = ID_COLOR_FIRST; id < ID_COLOR_AUTOMATIC && colorIndex < 0; ++id) {
                if (CColorMenu::colorOf(id, palette) == color)
                    colorIndex = m_color->findData(id);
            }
            if (colorIndex < 0) {
                addColor(color, tr("Custom"), kCustomColor);
                colorIndex = m_color->count() - 1;
            }
        }
    }
    m_color->setCurrentIndex(colorIndex);

    m_sample->setObjectName(QStringLiteral("sample"));
    m_sample->setMinimumHeight(60);
    m_sample->setAlignment(Qt::AlignCenter);
    m_sample->setFrameShape(QFrame::StyledPanel);

    auto *fields = new QFormLayout;
    fields->addRow(tr("&Font:"), m_face);
    fields->addRow(tr("F&ont style:"), m_style);
    fields->addRow(tr("&Size:"), m_size);
    fields->addRow(tr("&Color:"), m_color);
    auto *effects = new QHBoxLayout;
    effects->addWidget(m_strikeOut);
    effects->addWidget(m_underline);
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(fields);
    layout->addLayout(effects);
    layout->addWidget(m_sample);
    layout->addWidget(buttons);

    connect(m_face, &QComboBox::currentTextChanged, this, &FontDialog::updateSample);
    connect(m_style, &QComboBox::currentIndexChanged, this, &FontDialog::updateSample);
    connect(m_size, &QComboBox::currentTextChanged, this, &FontDialog::updateSample);
    connect(m_strikeOut, &QCheckBox::stateChanged, this, &FontDialog::updateSample);
    connect(m_underline, &QCheckBox::stateChanged, this, &FontDialog::updateSample);
    connect(m_color, &QComboBox::currentIndexChanged, this, &FontDialog::updateSample);
    updateSample();
}

FontDialog::~FontDialog() = default;

CHARFORMAT FontDialog::charFormat() const
{
    CHARFORMAT format;
    const QString face = m_face->currentText().trimmed();
    if (!face.isEmpty()) {
        format.dwMask |= CFM_FACE;
        format.setFaceName(FaceEncoding::windows1252().encode(face.toStdU32String()));
    }
    if (m_style->currentIndex() >= 0) {
        format.dwMask |= CFM_BOLD | CFM_ITALIC;
        format.dwEffects |= m_style->currentData().toUInt();
    }
    bool isNumber = false;
    const double points = QLocale::c().toDouble(m_size->currentText().trimmed(), &isNumber);
    if (isNumber && points >= 1 && points <= kMaxPoints) {
        format.dwMask |= CFM_SIZE;
        format.yHeight = int(std::lround(points * kTwipsPerPoint));
    }
    takeEffect(m_strikeOut, format, CFE_STRIKEOUT);
    takeEffect(m_underline, format, CFE_UNDERLINE);
    if (m_color->currentIndex() >= 0) {
        format.dwMask |= CFM_COLOR;
        if (m_color->currentData().toInt() == ID_COLOR_AUTOMATIC)
            format.dwEffects |= CFE_AUTOCOLOR;
        else
            format.crTextColor = RichEditFormats::colorRef(m_color->currentData(kColorRole).value<QColor>());
    }
    return format;
}

void FontDialog::updateSample()
{
    const CHARFORMAT format = charFormat();
    QFont font = m_sample->font();
    if (format.dwMask & CFM_FACE)
        font.setFamilies({RichEditFormats::faceName(format)});
    if (format.dwMask & CFM_SIZE)
        font.setPointSizeF(format.yHeight / double(kTwipsPerPoint));
    font.setBold(format.dwEffects & CFE_BOLD);
    font.setItalic(format.dwEffects & CFE_ITALIC);
    font.setStrikeOut(format.dwEffects & CFE_STRIKEOUT);
    font.setUnderline(format.dwEffects & CFE_UNDERLINE);
    m_sample->setFont(font);
    QPalette colors = m_sample->palette();
    colors.setColor(QPalette::WindowText,
                    (format.dwMask & CFM_COLOR) && !(format.dwEffects & CFE_AUTOCOLOR)
                        ? RichEditFormats::color(format.crTextColor)
                        : palette().color(QPalette::WindowText));
    m_sample->setPalette(colors);
}

} // namespace quorvane
