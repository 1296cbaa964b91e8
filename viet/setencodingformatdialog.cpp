// The Set Encoding Format dialog.
#include "viet/setencodingformatdialog.h"

#include "encoding/encodingmanager.h"
#include "platform/dialogtemplate.h"
#include "platform/messagebox.h"
#include "viet/dialogsurface.h"
#include "viet/encodingstate.h"

#include <QButtonGroup>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>

namespace quorvane {

namespace {

// Lets the user declare the document's encoding by writing the choice into the shared
// EncodingState. Each radio button is built from a table row, and clicking it changes
// CurrentEncoding at once, so OK has nothing left to store. Cancelling puts back the encoding
// remembered at construction. The text itself is not converted here. A right double click on the
// dialog's surface shows the detection figures held by the encoding manager.
struct FormatButton {
    int id;
    const char *text;
    QRect rect; // dialog units
    qel::VietEncoding encoding;
};

// The id serves both as the button's id in the group and as the end of its object name, for
// example "format1034" for VISCII, so ids must stay unique.
constexpr FormatButton kFormatButtons[] = {
    {1041, "Non-Viet Text", {22, 69, 62, 10}, qel::ENC_NONVIET},
    {1033, "QELWIN", {22, 86, 49, 11}, qel::ENC_QELWIN},
    {1034, "VISCII (VietStd)", {22, 105, 68, 12}, qel::ENC_VISCII},
    {1035, "VietNet (VIQR)", {22, 123, 66, 15}, qel::ENC_VIQR},
    {1036, "VNI Windows", {22, 143, 56, 13}, qel::ENC_VNIWIN},
    {1037, "VNLab (VNU) Windows", {127, 67, 93, 14}, qel::ENC_VNUWIN},
    {1038, "TCVN-1", {127, 87, 61, 12}, qel::ENC_TCVN},
    {1039, "QEL DOS", {127, 106, 72, 12}, qel::ENC_QELDOS},
    {1040, "VNU (VNLAB) DOS", {127, 123, 77, 13}, qel::ENC_VNUDOS},
    {1043, "VNI DOS", {127, 140, 79, 13}, qel::ENC_VNIDOS},
};

QString nameOf(qel::VietEncoding encoding)
{
    return QString::fromLatin1(qel::catalogueName(encoding));
}

} // namespace

SetEncodingFormatDialog::SetEncodingFormatDialog(EncodingState &state,
                                                 const qel::CEncodingManager &manager,
                                                 QWidget *parent)
    : QDialog(parent), m_state(state), m_manager(manager), m_openingEncoding(state.CurrentEncoding)
{
    setWindowTitle(QStringLiteral("Set Encoding Format "));
    auto *du = new DialogTemplate(*this, {252, 175});

    auto *ok = du->place(new QPushButton(QStringLiteral("OK"), this), {198, 7, 47, 14});
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    auto *cancel = du->place(new QPushButton(QStringLiteral("Cancel"), this), {200, 24, 45, 14});
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);

    du->place(new QLabel(QStringLiteral("Current format is:"), this), {19, 17, 54, 9});
    auto *current = du->place(new QLineEdit(nameOf(state.CurrentEncoding), this), {77, 14, 94, 12});
    current->setObjectName(QStringLiteral("currentFormat"));
    current->setReadOnly(true);
    du->place(new QLabel(QStringLiteral("If you are sure of your current encoding format, set it to:"), this),
             {15, 37, 180, 11});
    // Created before the radio buttons so that it lies beneath them and leaves them their clicks.
    du->place(new QGroupBox(QStringLiteral("Text Encoding Format"), this), {16, 54, 220, 107});

    auto *group = new QButtonGroup(this);
    for (const FormatButton &row : kFormatButtons) {
        auto *radio = du->place(new QRadioButton(QLatin1String(row.text), this), row.rect);
        radio->setObjectName(QStringLiteral("format%1").arg(row.id));
        // Decided once, at opening: with ENC_VIQR current, "format1035" stays disabled even after
        // another button is clicked, and the way back to it is Cancel. An encoding without a row
        // leaves every button enabled.
        radio->setEnabled(row.encoding != state.CurrentEncoding);
        group->addButton(radio, row.id);
        // The handler runs after the loop has ended, so it captures its own copy of the encoding.
        const qel::VietEncoding encoding = row.encoding;
        connect(radio, &QRadioButton::clicked, this, [this, encoding] { m_state.CurrentEncoding = encoding; });
    }
}

// Rebuilds the object name set in the constructor, so the two patterns must match. The result is
// null for an encoding that has no row.
QAbstractButton *SetEncodingFormatDialog::button(qel::VietEncoding encoding) const
{
    for (const FormatButton &row : kFormatButtons) {
        if (row.encoding == encoding)
            return findChild<QAbstractButton *>(QStringLiteral("format%1").arg(row.id));
    }
    return nullptr;
}

QString SetEncodingFormatDialog::scoreText(const qel::CEncodingManager &manager)
{
    QString text;
    for (int position = 0; position < qel::kCandidateCount; ++position) {
        // The records and the catalogue share one index, so the order of both must agree or scores
        // appear under the wrong names.
        const qel::DetectionRecord &r = manager.records()[std::size_t(position)];
        // Copied by pointer and length into a QByteArray, which ends its data with the zero byte
        // that %s needs.
        const QByteArray name(qel::kCatalogue[std::size_t(position)].name.data(),
                              qsizetype(qel::kCatalogue[std::size_t(position)].name.size()));
        text += QString::asprintf("%s \t%f \t%f \t%f\n \t%f\t\tScore %f\n", name.constData(),
                                  r.CaseMix, r.MultiTone, r.Marked, r.BadRhyme, r.Score);
    }
    return text;
}

// Cancel and the Escape key both arrive here. After opening on ENC_VIQR and clicking VISCII, the
// state holds ENC_VISCII until this line restores ENC_VIQR.
void SetEncodingFormatDialog::reject()
{
    m_state.CurrentEncoding = m_openingEncoding;
    QDialog::reject();
}

void SetEncodingFormatDialog::mouseDoubleClickEvent(QMouseEvent *event)
{
    if (event->button() == Qt::RightButton && onDialogSurface(*this, event->position().toPoint()))
        showMessage(this, scoreText(m_manager), MessageButtons::Ok, MessageIcon::None);
    QDialog::mouseDoubleClickEvent(event);
}

} // namespace quorvane
