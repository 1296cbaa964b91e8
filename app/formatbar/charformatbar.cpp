// The format bar: its buttons, the font name and size boxes, and their exchange with the view.
#include "app/formatbar/charformatbar.h"

#include "app/editorapp.h"
#include "app/formatbar/facenamecombo.h"
#include "app/formatbar/pointsizecombo.h"
#include "platform/facefonts.h"
#include "platform/messagebox.h"
#include "platform/richeditformats.h"
#include "resources/resourceids.h"
#include "resources/strings.h"

#include <QApplication>
#include <QFontMetrics>

namespace quorvane {

using namespace qel::rt;

namespace {

// Carries formats between the two boxes and the owner through synchronous notification events.
// SyncFromView asks the owner for the selection's format and shows it, while leaving a box sends
// the changed face or size back. The text recorded on gaining focus decides whether anything
// changed, so it has to be taken before the user edits. PlaceCombos expects the buttons and
// separators to be in the bar already.
constexpr int kFaceBoxChars = 48;
constexpr int kSizeBoxChars = 10;
constexpr int kDropDownHeight = 200;

// Falls back to the application's font when there is no CEditorApp instance.
QFont controlFont()
{
    const CEditorApp *app = CEditorApp::instance();
    return app ? app->m_guiFontDesc : QApplication::font();
}

void setUpBox(CBarCombo *box, int width, int itemHeight)
{
    box->setFont(controlFont());
    box->setFixedWidth(width);
    // The height limit becomes a count of items: at 16 pixels an item, 200 / 16 gives 12. The
    // inner max prevents a division by zero, the outer one keeps at least one item visible.
    box->setMaxVisibleItems(std::max(1, kDropDownHeight / std::max(1, itemHeight)));
    box->setStatusTip(commandPrompt(box->id()));
    box->setToolTip(commandTooltip(box->id()));
    box->setWhatsThis(box->statusTip());
}

} // namespace

CCharFormatBar::CCharFormatBar(const QString &title, QWidget *parent) : QToolBar(title, parent)
{
    // The units are measured before the boxes are made, because the face box takes its item height
    // from them and both widths are multiples of the average character width.
    const QFontMetrics metrics(controlFont());
    m_baseUnits = QSize(metrics.averageCharWidth(), metrics.height());
    if (CEditorApp *app = CEditorApp::instance())
        app->addPrinterWatcher(this);
    m_faceBox = new CFaceNameCombo(m_baseUnits.height(), this);
    m_sizeBox = new CPointSizeCombo(this);
    setUpBox(m_faceBox, kFaceBoxChars * m_baseUnits.width(),
             std::max(m_baseUnits.height(), CFaceNameCombo::kGlyphHeight));
    setUpBox(m_sizeBox, kSizeBoxChars * m_baseUnits.width(), m_baseUnits.height());
    m_faceBox->FillFaceList();
    connectBox(m_faceBox);
    connectBox(m_sizeBox);
    connect(m_faceBox, &CBarCombo::focusLeft, this, &CCharFormatBar::onFaceLeft);
    connect(m_sizeBox, &CBarCombo::focusLeft, this, &CCharFormatBar::onSizeLeft);
    connect(m_sizeBox, &CPointSizeCombo::listOpening, this, &CCharFormatBar::onSizeListOpening);
}

CCharFormatBar::~CCharFormatBar()
{
    // The bar registered itself in the constructor and must be taken off the list before it is
    // gone. The application object is looked up again, since it may no longer exist.
    if (CEditorApp *app = CEditorApp::instance())
        app->removePrinterWatcher(this);
}

void CCharFormatBar::connectBox(CBarCombo *box)
{
    connect(box, &CBarCombo::focusGained, this, [this, box] { onFocusGained(box); });
    connect(box, &CBarCombo::returnPressed, this, [this] { notify(FormatBarNotification::Return); });
    // Closing the list counts as finishing with the box, so the owner gets the same notification
    // as for Return.
    connect(box, &CBarCombo::listClosed, this, [this] { notify(FormatBarNotification::Return); });
    connect(box, &CBarCombo::escapePressed, this, [this, box] {
        // The box still has the focus here, so the sync has to be forced. The order matters: the
        // restored text is recorded before Return is sent, so that if the owner then moves the
        // focus away, the leave handler finds nothing changed.
        SyncFromView(true);
        m_textAtFocus = box->currentText(); // what the selection has: leaving changes nothing
        notify(FormatBarNotification::Return);
    });
    connect(box, &CBarCombo::tabPressed, this, [this, box](bool) {
        // The bar's tab order has the two boxes; either way the other one is next.
        (box == m_faceBox ? static_cast<CBarCombo *>(m_sizeBox) : m_faceBox)->setFocus(Qt::TabFocusReason);
    });
}

void CCharFormatBar::PlaceCombos()
{
    // Both boxes get the size box's height, so they line up in the bar.
    m_faceBox->setFixedHeight(m_sizeBox->sizeHint().height());
    // Each separator is replaced by exactly one widget action, so later indices do not shift and
    // index 2 is still the third entry after index 0 was replaced. An index past the end or an
    // entry that is no separator is left alone, which also makes a second call harmless.
    const auto place = [this](int index, CBarCombo *box) {
        QAction *separator = actions().value(index);
        if (!separator || !separator->isSeparator())
            return;
        QAction *boxAction = insertWidget(separator, box);
        boxAction->setData(box->id());
        removeAction(separator);
        delete separator;
    };
    place(0, m_faceBox);
    place(2, m_sizeBox);
}

void CCharFormatBar::notify(FormatBarNotification &notification)
{
    // m_owner turns null when the owner is destroyed, and the parent then receives the
    // notifications.
    QObject *owner = m_owner ? m_owner.data() : parent();
    if (owner)
        QCoreApplication::sendEvent(owner, &notification);
}

void CCharFormatBar::notify(FormatBarNotification::Code code)
{
    FormatBarNotification notification(code);
    notify(notification);
}

void CCharFormatBar::SyncFromView(bool evenWithFocus)
{
    // Without this test a change of selection would overwrite what the user is typing.
    if (!evenWithFocus && (m_faceBox->holdsFocus() || m_sizeBox->holdsFocus()))
        return;
    // sendEvent returns only after the owner has handled the event, so the format can be read from
    // the same object right afterwards.
    FormatBarNotification get(FormatBarNotification::GetFormat);
    notify(get);
    const CHARFORMAT &format = get.charFormat();
    // The character set means nothing to the text model: the face alone is compared.
    m_faceBox->SelectFace(format.dwMask & CFM_FACE ? RichEditFormats::faceName(format) : QString());
    // When the size bit is missing from the mask, -1 makes the box show no text.
    m_sizeBox->SetTwips(format.dwMask & CFM_SIZE ? format.yHeight : -1);
}

void CCharFormatBar::onFocusGained(CBarCombo *box)
{
    // Recorded before the owner hears of the focus, so nothing it does in response can alter the
    // text compared on leaving.
    m_textAtFocus = box->currentText();
    notify(FormatBarNotification::SetFocus);
}

void CCharFormatBar::onFaceLeft()
{
    // The owner is told of the lost focus in every case, before the checks below can end the
    // method.
    notify(FormatBarNotification::KillFocus);
    const QString typed = m_faceBox->currentText().trimmed();
    if (typed.isEmpty())
        return;
    // A typed beginning of a listed name becomes that name.
    m_faceBox->selectBeginning(typed);
    // Read again because the completion may have replaced the typed text: "ari" becomes "Arial" if
    // that is the first match.
    const QString face = m_faceBox->currentText();
    // A name with a character outside Windows-1252 could not be stored with the text.
    const std::optional<std::string> name = FaceFonts::recordName(face);
    if (face == m_textAtFocus || !name)
        return;
    CHARFORMAT format;
    format.dwMask = CFM_FACE | CFM_CHARSET;
    format.setFaceName(*name);
    // A face missing from the list has flags -1 and gets the default character set; a listed one
    // gets 0.
    format.bCharSet = m_faceBox->flagsOf(face) < 0 ? DEFAULT_CHARSET : 0;
    FormatBarNotification set(FormatBarNotification::SetFormat, format);
    notify(set);
}

// kEmpty passes through, because an empty box is no error. Of the rest only 20 to 32760 is
// accepted: "0.5" is 10 twips and is refused, "1638" is 32760 and passes, "1639" arrives as 32761
// and is refused. A negative number arrives as 0 and gets the size message too.
std::optional<int> CCharFormatBar::validSize(int twips)
{
    if (twips == CPointSizeCombo::kInvalid) {
        showMessage(this, loadString(IDS_INVALID_NUMBER), MessageButtons::Ok, MessageIcon::Information);
        return std::nullopt;
    }
    if (twips >= 0 && (twips < CPointSizeCombo::kMinTwips || twips > CPointSizeCombo::kMaxTwips)) {
        showMessage(this, loadString(IDS_INVALID_FONTSIZE), MessageButtons::Ok, MessageIcon::Information);
        return std::nullopt;
    }
    return twips;
}

void CCharFormatBar::onSizeLeft()
{
    notify(FormatBarNotification::KillFocus);
    const std::optional<int> twips = validSize(m_sizeBox->GetTwips());
    // "12.0" where the box showed "12" is the size the selection has.
    if (!twips || *twips == CPointSizeCombo::kEmpty || *twips == CPointSizeCombo::twipsOf(m_textAtFocus))
        return;
    CHARFORMAT format;
    format.dwMask = CFM_SIZE;
    // Only 20 to 32760 reaches this line, since validSize has refused other sizes and the empty
    // box has returned above.
    format.yHeight = *twips;
    FormatBarNotification set(FormatBarNotification::SetFormat, format);
    notify(set);
}

void CCharFormatBar::onSizeListOpening()
{
    const QString face = m_faceBox->currentText();
    // The size is read before the refill replaces the items and is shown again afterwards. If the
    // text is not a valid size, the user is told and the last size set takes its place.
    const int twips = validSize(m_sizeBox->GetTwips()).value_or(m_sizeBox->lastTwips());
    // A face that is not in the list has no known family, so the size list is left empty for it.
    m_sizeBox->FillSizeList(m_faceBox->flagsOf(face) < 0 ? QString() : CFaceNameCombo::fontFamilyOf(face));
    m_sizeBox->SetTwips(twips);
}

bool CCharFormatBar::event(QEvent *event)
{
    if (event->type() == CEditorApp::printerChangedEvent()) {
        // The refill keeps the text shown, so a change of printer does not disturb the face in the
        // box.
        m_faceBox->FillFaceList();
        return true;
    }
    return QToolBar::event(event);
}

} // namespace quorvane
