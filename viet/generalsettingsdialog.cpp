// The General Settings dialog.
#include "viet/generalsettingsdialog.h"

#include "platform/dialogtemplate.h"
#include "platform/messagebox.h"
#include "viet/dialogsurface.h"
#include "viet/vietsettings.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpressionValidator>

namespace quorvane {

namespace {

// Loads the VietSettings values into a fixed layout of widgets and writes them back when the
// dialog is accepted. The two keyboard radio buttons bypass that path: their click handlers write
// to the settings directly, so Cancel keeps the choice. Accepting first runs both number edits
// through integerIn, and one bad value keeps the dialog open with the other settings untouched. A
// right double click sets the flag that decides whether accepting stores the threshold.
QLineEdit *numberEdit(QWidget *parent, const char *name, int value)
{
    auto *edit = new QLineEdit(QString::number(value), parent);
    edit->setObjectName(QLatin1String(name));
    edit->setAlignment(Qt::AlignRight);
    // The pattern keeps signs and letters out but still lets through an empty edit or a number of
    // any length, so integerIn has to catch those. The edit is the validator's parent and deletes
    // it.
    edit->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), edit));
    return edit;
}

} // namespace

GeneralSettingsDialog::GeneralSettingsDialog(VietSettings &settings, QWidget *parent)
    : QDialog(parent), m_settings(settings)
{
    setWindowTitle(QStringLiteral("General Settings"));
    auto *du = new DialogTemplate(*this, {296, 181});

    auto *ok = du->place(new QPushButton(QStringLiteral("OK"), this), {239, 7, 50, 14});
    ok->setDefault(true);
    // QDialog::accept is virtual, so this connection reaches the override below and OK runs its
    // checks.
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    auto *cancel = du->place(new QPushButton(QStringLiteral("Cancel"), this), {179, 7, 50, 14});
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);

    // The box is a sibling of the controls it frames, not their parent. Later siblings stack on
    // top, so it has to be created before them or it would cover them and take their clicks.
    du->place(new QGroupBox(QStringLiteral("Vietnamese Keyboard Sofware"), this), {7, 24, 276, 57});
    du->place(new QLabel(QStringLiteral("QELWIN Folder:"), this), {15, 44, 58, 9});
    m_folder = du->place(new QLineEdit(settings.QelwinFolder, this), {77, 41, 197, 13});
    m_folder->setObjectName(QStringLiteral("qelwinFolder"));

    m_win95 = du->place(new QRadioButton(QStringLiteral("Win 95 Version (QELKEYS)"), this), {17, 66, 109, 11});
    m_win95->setObjectName(QStringLiteral("win95Version"));
    m_winNt = du->place(new QRadioButton(QStringLiteral("Win NT Version (QELKEYS32)"), this), {159, 64, 111, 15});
    m_winNt->setObjectName(QStringLiteral("winNtVersion"));
    auto *versions = new QButtonGroup(this);
    versions->addButton(m_win95);
    versions->addButton(m_winNt);
    (settings.UseNtKeyboard ? m_winNt : m_win95)->setChecked(true);
    // setChecked does not emit clicked, so marking the current version above writes nothing to the
    // settings.
    connect(m_win95, &QRadioButton::clicked, this, [this] { m_settings.UseNtKeyboard = false; });
    connect(m_winNt, &QRadioButton::clicked, this, [this] { m_settings.UseNtKeyboard = true; });

    du->place(new QGroupBox(this), {19, 86, 249, 37});
    m_detectOnOpen = du->place(new QCheckBox(QStringLiteral(
        "Auto-Detect/Convert of Vietnamese encoding format on File Open"), this), {33, 94, 222, 11});
    m_detectOnOpen->setObjectName(QStringLiteral("detectOnOpen"));
    m_detectOnOpen->setChecked(settings.DetectOnOpen);
    m_detectOnPaste = du->place(new QCheckBox(QStringLiteral(
        "Auto-Detect/Convert of Vietnamese encoding format on Edit Paste"), this), {33, 108, 234, 11});
    m_detectOnPaste->setObjectName(QStringLiteral("detectOnPaste"));
    m_detectOnPaste->setChecked(settings.DetectOnPaste);

    du->place(new QLabel(QStringLiteral("Display About information for:"), this), {30, 134, 104, 8});
    m_aboutSeconds = du->place(numberEdit(this, "aboutSeconds", settings.AboutSeconds), {137, 132, 24, 12});
    du->place(new QLabel(QStringLiteral("seconds."), this), {166, 134, 38, 9});
    du->place(new QLabel(QStringLiteral("Threshold value for AutoDetect:"), this), {19, 157, 104, 9});
    m_threshold = du->place(numberEdit(this, "threshold", settings.AutoDetectThreshold()), {137, 156, 23, 11});
    m_threshold->setEnabled(false);
}

// toInt fails on empty text and on a number too large for int, such as 99999999999, so both get
// the same message as a value out of range. The bounds themselves are accepted. The refused text
// stays and is selected, so typing replaces it.
std::optional<int> GeneralSettingsDialog::integerIn(QLineEdit *edit, int minimum, int maximum)
{
    bool isNumber = false;
    const int value = edit->text().toInt(&isNumber);
    if (isNumber && value >= minimum && value <= maximum)
        return value;
    showMessage(this, QStringLiteral("Please enter an integer between %1 and %2.").arg(minimum).arg(maximum));
    edit->setFocus();
    edit->selectAll();
    return std::nullopt;
}

void GeneralSettingsDialog::accept()
{
    const auto seconds = integerIn(m_aboutSeconds, VietSettings::kMinAboutSeconds, VietSettings::kMaxAboutSeconds);
    if (!seconds)
        return;
    const auto threshold = integerIn(m_threshold, VietSettings::kMinThreshold, VietSettings::kMaxThreshold);
    if (!threshold)
        return;
    // This hides the dialog and emits accepted() before the assignments below, so a slot connected
    // directly to that signal still sees the old settings. A caller of exec() gets control back
    // only after they are done.
    QDialog::accept();

    m_settings.QelwinFolder = m_folder->text();
    m_settings.DetectOnOpen = m_detectOnOpen->isChecked();
    m_settings.DetectOnPaste = m_detectOnPaste->isChecked();
    m_settings.AboutSeconds = *seconds;
    // Once revealed, the threshold is stored and confirmed on OK even if its number was not
    // edited.
    if (m_thresholdRevealed) {
        m_settings.setAutoDetectThreshold(*threshold);
        showMessage(this, QStringLiteral("AutoDetectThreshold set to new value %1").arg(*threshold),
                    MessageButtons::Ok, MessageIcon::Information);
    }
}

void GeneralSettingsDialog::mouseDoubleClickEvent(QMouseEvent *event)
{
    if (event->button() == Qt::RightButton && onDialogSurface(*this, event->position().toPoint())) {
        m_threshold->setEnabled(true);
        m_thresholdRevealed = true;
        update();
    }
    QDialog::mouseDoubleClickEvent(event);
}

} // namespace quorvane
