// The editing view: default formats, the plain-format test, dialogs, page setup and keys.
#include "app/view/folivanview.h"

#include "app/dialogs/datetimedialog.h"
#include "app/dialogs/fontdialog.h"
#include "app/dialogs/pagesetupdialog.h"
#include "app/dialogs/paragraphdialog.h"
#include "app/dialogs/tabsdialog.h"
#include "app/editorapp.h"
#include "app/frame/colormenu.h"
#include "app/frame/commandmap.h"
#include "app/frame/mainframe.h"
#include "app/view/findreplace.h"
#include "app/view/formatbarnotification.h"
#include "app/view/mailcommands.h"
#include "app/view/objectcommands.h"
#include "mail/mailreader.h"
#include "platform/dialogrunner.h"
#include "platform/facecodec.h"
#include "platform/richeditformats.h"
#include "platform/richeditpictures.h"
#include "resources/resourceids.h"
#include "resources/strings.h"
#include "viet/encodingcommands.h"
#include "viet/messageline.h"
#include "viet/vietsettings.h"
#include "web/webcommands.h"

#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QMimeData>
#include <QMouseEvent>
#include <QPageSetupDialog>
#include <QAbstractTextDocumentLayout>
#include <QPainter>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <QScopedValueRollback>
#include <QTimerEvent>

namespace quorvane {

using namespace qel::rt;

namespace {

// Ties the rich-edit control to the program's commands, printer and format bar. Commands arrive
// through the handlers set in registerCommands, which runs after the optional encoding, mail and
// web parts have been attached. Most format commands read the format of the selection, build one
// whose mask names just what changes, and apply it; their update handlers read cached copies that
// are dropped when text, caret or selection changes. Margins and paper size are kept in twips and
// set both the wrap width on screen and the text area on paper. Printer changes come in as an
// event, after which the layout widths are worked out again.
constexpr std::uint32_t kDefaultFormatMask = 0xD000001F | CFM_FACE;
constexpr int kDefaultHeight = 200; // twips: 10 points
// The unit index at which page setup works in millimetres; with any other index it works in
// inches.
constexpr int kCentimetreUnit = 1;
constexpr int kHundredthsOfMmPerInch = 2540;
constexpr int kThousandthsOfInchPerInch = 1000;
constexpr int kItemDelay = 1000; // milliseconds from the last change to the item update

// The context menu; 0 is a separator. Without pen services there are no keystroke items.
struct ContextItem {
    int id;
    const char *text;
};

constexpr ContextItem kContextMenu[] = {
    {ID_EDIT_CUT, "Cu&t"},
    {ID_EDIT_COPY, "&Copy"},
    {ID_EDIT_PASTE, "&Paste"},
    {0, nullptr},
    {ID_FORMAT_FONT, "&Font..."},
    {ID_INSERT_BULLET, "&Bullet Style"},
    {ID_FORMAT_PARAGRAPH, "P&aragraph..."},
    {0, nullptr},
    {ID_OLE_EDIT_PROPERTIES, "Object P&roperties"},
};

// One command that stands for a key press: the key code and the character that the event carries
// with it.
struct Keystroke {
    int id;
    int key;
    char text;
};

constexpr Keystroke kKeystrokes[] = {
    {ID_PEN_PERIOD, Qt::Key_Period, '.'},  {ID_PEN_SPACE, Qt::Key_Space, ' '},
    {ID_PEN_TAB, Qt::Key_Tab, '\t'},       {ID_PEN_NEWLINE, Qt::Key_Return, '\n'},
    {ID_PEN_BACKSPACE, Qt::Key_Backspace, '\b'},
};

// Two character formats count as the same plain format when they agree on everything but the
// character set, which includes its mask bit: the control always reports one.
bool sameCharFormat(const CHARFORMAT &a, const CHARFORMAT &b)
{
    // The masks have to agree as well as the values, so a format that lacks a mask bit of the
    // default, or has one more, is not plain.
    return (a.dwMask & ~CFM_CHARSET) == (b.dwMask & ~CFM_CHARSET) && a.dwEffects == b.dwEffects && a.yHeight == b.yHeight
        && a.yOffset == b.yOffset && a.crTextColor == b.crTextColor
        && a.bPitchAndFamily == b.bPitchAndFamily && a.faceName() == b.faceName();
}

// Paragraph formats compare without their alignment, which includes its mask bit: paragraphs
// aligned differently leave it out.
bool sameParaFormat(const PARAFORMAT &a, const PARAFORMAT &b)
{
    if ((a.dwMask & ~PFM_ALIGNMENT) != (b.dwMask & ~PFM_ALIGNMENT) || a.wNumbering != b.wNumbering || a.wReserved != b.wReserved
        || a.dxStartIndent != b.dxStartIndent || a.dxRightIndent != b.dxRightIndent
        || a.dxOffset != b.dxOffset || a.cTabCount != b.cTabCount)
        return false;
    // Only the tab stops in use are compared, and the clamp keeps a stray count inside the array.
    // With a count of 0 nothing is compared and the tabs agree.
    const int count = std::clamp<int>(a.cTabCount, 0, MAX_TAB_STOPS);
    return std::equal(a.rgxTabs, a.rgxTabs + count, b.rgxTabs);
}

} // namespace

// Sets up the view so that it also works without an application object, in which case margins and
// printer keep their initial values. The margins are copied before OnPrinterChanged runs, because
// that derives the line width from them.
CFolivanView::CFolivanView(QWidget *parent)
    : RichEditControl(parent)
{
    LoadDefaultFormat(m_defaultTextFormat, IDS_TEXT_FONT_NAME);
    LoadDefaultFormat(m_defaultRichFormat, IDS_RICH_FONT_NAME);
    // The control has no text yet, so what it reports here is its own untouched paragraph format,
    // and this becomes the measure of "plain". With the tab count at 0, a document with tab stops
    // of its own does not count as plain.
    m_defaultParaFormat = selectionParaFormat();
    m_defaultParaFormat.cTabCount = 0;
    m_printer = std::make_unique<QPrinter>();
    if (CEditorApp *app = CEditorApp::instance()) {
        m_margins = app->m_pageMargins;
        if (app->m_cmdLinePrinter) {
            m_printer->setPrinterName(app->m_cmdLinePrinter->device);
            // Keeps OnPrinterChanged from putting the default printer in place of the one named on
            // the command line.
            m_printerIsDefault = false;
        }
        app->addPrinterWatcher(this);
        setAutoWordSelect(app->m_autoWordSelect);
    }
    // Called directly to work out the paper size, the line width and the picture limit for the
    // first time; later calls come through the printer event.
    OnPrinterChanged();
    // The border beside the text is part of the text's blank page, not of the window around it.
    setViewportMargins(kInsetLeft, kInsetTop, 0, 0);
    setBackgroundRole(QPalette::Base);
    setAutoFillBackground(true);
    connect(this, &QTextEdit::textChanged, this, &CFolivanView::OnChange);
    // The snap-ins hear of every change of the characters (not of formats alone).
    connect(this, &RichEditControl::charactersChanged, this, [] {
        if (CMainFrame *frame = CMainFrame::instance())
            frame->BroadcastDocChange(CSnapInFrame::kDocChangeCode);
    });
    // The cached formats describe the selection at one moment. Each signal that can make them
    // stale is connected to this, and the next update handler reads them afresh.
    const auto forgetFormat = [this] {
        m_updateFormat.reset();
        m_updateParaFormat.reset();
    };
    connect(document(), &QTextDocument::contentsChanged, this, forgetFormat);
    connect(this, &QTextEdit::cursorPositionChanged, this, forgetFormat);
    connect(this, &QTextEdit::selectionChanged, this, forgetFormat);
    connect(this, &QTextEdit::currentCharFormatChanged, this, forgetFormat);
    // The clipboard is examined again only after its contents have changed, when an update handler
    // next asks.
    connect(QGuiApplication::clipboard(), &QClipboard::dataChanged, this,
            [this] { m_clipboardPastable.reset(); });
}

// Cuts the view's connections before its members go, then delivers an item update that is still
// waiting.
CFolivanView::~CFolivanView()
{
    m_mailReader.reset();
    // The control's teardown must not reach this part of the object.
    document()->disconnect(this);
    // Connections from the view to itself need their own call. The base classes are destroyed
    // after this class's members, and a signal sent then would run lambdas on members that no
    // longer exist.
    disconnect(this, nullptr, this, nullptr);
    if (CEditorApp *app = CEditorApp::instance())
        app->removePrinterWatcher(this);
    // A change made less than a second before closing would otherwise never reach the item
    // updater.
    if (m_itemTimer)
        OnItemTimer();
}

// Sets the function that OnItemTimer and OnChange call through updateAllItems. It is called only
// while the owner is set as well, so a null owner switches it off.
void CFolivanView::setItemUpdater(QObject *owner, std::function<void()> update)
{
    m_itemUpdaterOwner = owner;
    m_itemUpdater = std::move(update);
}

void CFolivanView::updateAllItems()
{
    if (m_itemUpdaterOwner && m_itemUpdater)
        m_itemUpdater();
}

// Puts off the item update until the text has been left alone for kItemDelay, by starting the
// timer again at each change. Changes at 0, 400 and 900 ms thus give one update at about 1900 ms.
// If no timer can be had, startTimer returns 0 and the update runs at once.
void CFolivanView::OnChange()
{
    if (m_itemTimer)
        killTimer(m_itemTimer);
    m_itemTimer = startTimer(kItemDelay);
    if (m_itemTimer)
        m_itemUpdatePending = true;
    else
        updateAllItems();
}

// Ends the waiting started by OnChange and runs the update. Called when the timer fires and from
// the destructor, in both cases with a running timer.
void CFolivanView::OnItemTimer()
{
    // Qt timers repeat, so it has to be stopped to fire once. The identifier is cleared before the
    // update, which lets OnChange start a new timer should the update itself change the text.
    killTimer(m_itemTimer);
    m_itemTimer = 0;
    if (m_itemUpdatePending)
        updateAllItems();
    // Cleared after the update, not before: a text change made by the updater itself sets the flag
    // again through OnChange, and clearing it here keeps that change from causing an update after
    // update.
    m_itemUpdatePending = false;
}

void CFolivanView::timerEvent(QTimerEvent *event)
{
    if (m_itemTimer && event->timerId() == m_itemTimer)
        OnItemTimer();
    else
        RichEditControl::timerEvent(event);
}

// The width of a text line on paper, in twips. Paper 12240 twips wide (8.5 inches) with side
// margins of 1800 each leaves 8640.
int CFolivanView::printerLineWidth() const
{
    return m_paperSize.width() - m_margins.left - m_margins.right;
}

// Brings everything that depends on the printer, the paper or the margins up to date. It is also
// the way a change of margins reaches the wrap width, so it must run after m_margins has been set.
void CFolivanView::OnPrinterChanged()
{
    const CEditorApp *app = CEditorApp::instance();
    // Naming the printer again would reset the paper chosen for it.
    if (app && m_printerIsDefault && !app->m_defaultPrinter.isEmpty()
        && m_printer->outputFormat() == QPrinter::NativeFormat
        && m_printer->printerName() != app->m_defaultPrinter)
        m_printer->setPrinterName(app->m_defaultPrinter);
    // The full rectangle is the whole sheet with its margins. It comes in points, so a sheet of
    // 612 by 792 points becomes 12240 by 15840 twips.
    const QSizeF points = m_printer->pageLayout().fullRect(QPageLayout::Point).size();
    m_paperSize = QSize(qRound(points.width() * kTwipsPerPoint), qRound(points.height() * kTwipsPerPoint));
    // Only wrapping to the printer's line depends on the paper; the other modes are left as they
    // are.
    if (wrapMode() == WrapMode::FixedWidth)
        setWrap(WrapMode::FixedWidth, printerLineWidth());
    setPictureWidthLimit(printerLineWidth());
}

// Decides after an accepted dialog whether the view goes on following the default printer.
// Choosing a different printer or output to a file ends that, and choosing the default printer
// again resumes it. With a printer from the command line the view does not follow the default.
void CFolivanView::noteChosenPrinter()
{
    const CEditorApp *app = CEditorApp::instance();
    m_printerIsDefault = app && !app->m_cmdLinePrinter && m_printer->outputFormat() == QPrinter::NativeFormat
        && m_printer->printerName() == app->m_defaultPrinter;
}

// Passes a change of the "windows" section, in upper or lower case, on to the whole application.
// Nothing is sent while printing, since OnFilePrint sends its own notice at the end.
void CFolivanView::OnSettingChange(const QString &section)
{
    CEditorApp *app = CEditorApp::instance();
    if (app && !m_inPrint && section.compare(QLatin1String("windows"), Qt::CaseInsensitive) == 0)
        app->BroadcastPrinterChange(true);
}

void CFolivanView::changeEvent(QEvent *event)
{
    RichEditControl::changeEvent(event);
    // The system announces no change of the default printer; the view looks for one whenever
    // its window becomes active.
    const CEditorApp *app = CEditorApp::instance();
    // The name is compared first, so merely switching between windows does not set off a new
    // layout.
    if (event->type() == QEvent::ActivationChange && isActiveWindow() && app
        && QPrinterInfo::defaultPrinterName() != app->m_defaultPrinter)
        OnSettingChange(QStringLiteral("windows"));
}

// Must come before attachWebCommands, which uses the object made here, and before
// registerCommands, which sets handlers only for parts that exist. Those handlers keep a reference
// to the object, so it must not be replaced afterwards.
void CFolivanView::attachEncodingCommands(EncodingState &state, VietSettings &settings,
                                          MessageLine &line)
{
    m_encodingCommands = std::make_unique<EncodingCommands>(*this, state, settings, line);
}

// Attach before registerCommands, which otherwise sets no mail handlers.
void CFolivanView::attachMailReader(MailLinks links)
{
    m_mailReader = std::make_unique<MailReader>(std::move(links));
}

// Needs attachEncodingCommands to have run, because it dereferences m_encodingCommands. Like the
// other parts it has to be in place before registerCommands.
void CFolivanView::attachWebCommands(PageDocument document, EncodingState &state, VietSettings &settings)
{
    m_webCommands = std::make_unique<WebCommands>(*this, *m_encodingCommands, state, settings.encodingManager(),
                                                  std::move(document));
}

// Fills a format with the defaults that the text and rich formats share: automatic colour and 10
// points. They differ only in the face, whose name comes from the string table.
void CFolivanView::LoadDefaultFormat(CHARFORMAT &format, int stringId)
{
    format = CHARFORMAT();
    format.dwMask = kDefaultFormatMask;
    format.dwEffects = CFE_AUTOCOLOR;
    format.yHeight = kDefaultHeight;
    format.setFaceName(loadString(stringId).toLatin1().toStdString());
}

// Changes the stored format alone, not the text on screen. From then on IsPlainFormatted measures
// against the new face, and the next ApplyDefaultFormats for text applies it.
void CFolivanView::setDefaultTextFace(const QByteArray &face)
{
    m_defaultTextFormat.setFaceName(std::string_view(face.constData(), std::size_t(face.size())));
}

// Tests whether the text could be kept without formatting: one character format throughout, equal
// to the text default, and one paragraph format equal to the default. Character set and alignment
// are left out of the comparison. The control reports formats only for its selection, so
// everything is selected for a moment and the old range is put back.
bool CFolivanView::IsPlainFormatted()
{
    const int start = selectionStart();
    const int end = selectionEnd();
    // Keeps the passing selection of the whole text from being seen.
    setUpdatesEnabled(false);
    setSelection(0, -1);
    bool plain = sameCharFormat(selectionCharFormat(), m_defaultTextFormat);
    if (plain)
        plain = sameParaFormat(selectionParaFormat(), m_defaultParaFormat);
    setSelection(start, end);
    setUpdatesEnabled(true);
    return plain;
}

// Gives the whole text the default format for plain or rich text, puts the caret at the start and
// makes the document count as unchanged. The undo history is lost, so this belongs where a
// document's contents are new.
void CFolivanView::ApplyDefaultFormats(bool text)
{
    const CHARFORMAT &format = text ? m_defaultTextFormat : m_defaultRichFormat;
    setSelection(0, -1);
    // Text typed later takes this format; the next call covers the text that is already there.
    setDefaultCharFormat(format);
    setSelectionCharFormat(format);
    setSelectionParaFormat(m_defaultParaFormat);
    setSelection(0, 0);
    // The formatting above is itself an undoable change that marks the document as modified, so
    // the undo buffer and the flag are reset only after it.
    emptyUndoBuffer();
    setModified(false);
}

// Bundles what document code needs from the view as functions. They capture the view itself and
// must not be called once it is gone.
DocumentLinks CFolivanView::documentLinks()
{
    DocumentLinks links;
    links.editor = this;
    links.setDefaultTextFace = [this](const QByteArray &face) { setDefaultTextFace(face); };
    links.isPlainFormatted = [this] { return IsPlainFormatted(); };
    links.applyDefaultFormats = [this](bool text) { ApplyDefaultFormats(text); };
    links.defaultTextFormat = [this] { return m_defaultTextFormat; };
    // Looks for the encoding commands when called, so the links may be made before those are
    // attached; until then detection does nothing.
    links.detectText = [this] {
        if (m_encodingCommands)
            m_encodingCommands->OnAutoDetect();
    };
    return links;
}

// Deletes the selection without touching the clipboard, unlike Cut. textCursor returns a copy,
// which is why the cursor is set again afterwards. Without a selection nothing is removed.
void CFolivanView::OnEditClear()
{
    QTextCursor cursor = textCursor();
    cursor.removeSelectedText();
    setTextCursor(cursor);
}

void CFolivanView::OnFormatFont()
{
    FontDialog dialog(selectionCharFormat(), palette(), window());
    if (execDialog(dialog) == QDialog::Accepted)
        setSelectionCharFormat(dialog.charFormat());
}

// Switches one effect for the selection. A mask without the effect's bit means that the selection
// is mixed, and mixed text is switched on as a whole: a half-bold selection becomes all bold, and
// the second call makes none of it bold.
void CFolivanView::OnCharEffect(std::uint32_t effect)
{
    const CHARFORMAT current = selectionCharFormat();
    CHARFORMAT change;
    change.dwMask = effect; // the effect bits of bold, italic and underline equal their mask bits
    if (!(current.dwMask & effect) || !(current.dwEffects & effect))
        change.dwEffects = effect;
    setSelectionCharFormat(change);
}

// The mask names the alignment alone, so indents, tabs and bullets of the paragraphs stay as they
// are.
void CFolivanView::OnParaAlign(std::uint16_t alignment)
{
    PARAFORMAT format;
    format.dwMask = PFM_ALIGNMENT;
    format.wAlignment = alignment;
    setSelectionParaFormat(format);
}

// Gives the update handlers the format of the selection, reading it once and then from the cache,
// as several of them ask in one round. The reference holds only until the next change of text,
// caret or selection.
const CHARFORMAT &CFolivanView::selectionFormatForUpdate()
{
    if (!m_updateFormat)
        m_updateFormat = selectionCharFormat();
    return *m_updateFormat;
}

// The paragraph counterpart of selectionFormatForUpdate, with the same limit on how long the
// reference holds.
const PARAFORMAT &CFolivanView::paragraphFormatForUpdate()
{
    if (!m_updateParaFormat)
        m_updateParaFormat = selectionParaFormat();
    return *m_updateParaFormat;
}

// Switches bullets for the selected paragraphs. As with the character effects, paragraphs that
// differ are first all given bullets.
void CFolivanView::OnInsertBullet()
{
    const PARAFORMAT &current = paragraphFormatForUpdate();
    PARAFORMAT format;
    format.dwMask = PFM_NUMBERING;
    // Worked out before the new format is applied: applying it changes the document, which empties
    // the cache that `current` refers to.
    const bool bulleted = (current.dwMask & PFM_NUMBERING) && current.wNumbering == PFN_BULLET;
    format.wNumbering = bulleted ? 0 : PFN_BULLET;
    setSelectionParaFormat(format);
}

// The time is taken when the dialog opens, and the text chosen there replaces the selection.
// Cancel leaves the document alone.
void CFolivanView::OnInsertDateTime()
{
    DateTimeDialog dialog(QDateTime::currentDateTime(), QLocale::system(), window());
    if (execDialog(dialog) != QDialog::Accepted)
        return;
    // The text is stored as the face at the insertion point holds it.
    const std::string_view face = selectionCharFormat().faceName();
    std::string bytes;
    FaceCodec::forFace(QString::fromLatin1(face.data(), qsizetype(face.size())))
        .encode(dialog.text(), bytes);
    replaceSelection(bytes, false);
}

void CFolivanView::OnFormatParagraph()
{
    const CEditorApp *app = CEditorApp::instance();
    ParagraphDialog dialog(selectionParaFormat(), int(wrapMode()), app->m_unitTable,
                           app->m_unitIndex, window());
    if (execDialog(dialog) == QDialog::Accepted)
        setSelectionParaFormat(dialog.paraFormat());
}

// The dialog receives the whole paragraph format and hands one back, which is applied in a single
// step; Cancel applies nothing.
void CFolivanView::OnFormatTabs()
{
    const CEditorApp *app = CEditorApp::instance();
    TabsDialog dialog(selectionParaFormat(), app->m_unitTable, app->m_unitIndex, window());
    if (execDialog(dialog) == QDialog::Accepted)
        setSelectionParaFormat(dialog.paraFormat());
}

// Rounds to the nearest multiple of ten, halves away from zero. 14 gives 10 and 15 gives 20; C++
// remainders take the sign of the value, so -15 has remainder -5 and gives -20.
int CFolivanView::roundToTen(qint64 value)
{
    const qint64 remainder = value % 10;
    if (remainder >= 5)
        return int(value + 10 - remainder);
    if (remainder <= -5)
        return int(value - 10 - remainder);
    return int(value - remainder);
}

// Converts twips to dialog units rounded to tens, with `scale` units to the inch. 1800 twips are
// 1250 thousandths of an inch; in hundredths of a millimetre they are 3175, rounded to 3180. The
// product is formed in 64 bits so that it cannot overflow.
int CFolivanView::toPageSetupUnits(int twips, int scale)
{
    return roundToTen(qint64(twips) * scale / kTwipsPerInch);
}

// The way back from dialog units to twips, cut to whole twips. 1250 thousandths of an inch give
// 1800 again, while 3180 hundredths of a millimetre give 1802, so a margin in metric units may
// come back slightly changed.
int CFolivanView::fromPageSetupUnits(int value, int scale)
{
    return int(qint64(roundToTen(value)) * kTwipsPerInch / scale);
}

// Stores the margins here and in the application, then announces them. The notice comes last
// because handling it works out the line width from the stored margins.
void CFolivanView::setPageMargins(const RectL &margins)
{
    m_margins = margins;
    CEditorApp *app = CEditorApp::instance();
    app->m_pageMargins = margins;
    app->BroadcastPrinterChange(false);
}

// Lets the user set paper and margins. Margins are offered in the unit chosen for the program and
// rounded to tens of dialog units, and the accepted ones are converted back to twips.
void CFolivanView::OnPageSetup()
{
    CEditorApp *app = CEditorApp::instance();
    const bool centimetres = app->m_unitIndex == kCentimetreUnit;
    const int scale = centimetres ? kHundredthsOfMmPerInch : kThousandthsOfInchPerInch;
    // The page layout takes millimetres or inches; the dialog units are their hundredths and
    // thousandths.
    const QPageLayout::Unit unit = centimetres ? QPageLayout::Millimeter : QPageLayout::Inch;
    // Turns dialog units into the layout's unit: 1250 thousandths become 1.25 inches, and 3180
    // hundredths become 31.8 millimetres.
    const double perUnit = centimetres ? 100.0 : 1000.0;

    QPrinter &printer = *m_printer;
    // Without a valid printer the system's dialog is not used; the program's own dialog asks for
    // the margins.
    if (!printer.isValid()) {
        PageSetupDialog own(m_margins, app->m_unitTable, app->m_unitIndex, window());
        if (execDialog(own) == QDialog::Accepted)
            setPageMargins(own.margins());
        return;
    }
    auto proposed = [&](int twips) { return toPageSetupUnits(twips, scale) / perUnit; };
    printer.setPageMargins(QMarginsF(proposed(m_margins.left), proposed(m_margins.top),
                                     proposed(m_margins.right), proposed(m_margins.bottom)),
                           unit);
    QPageSetupDialog dialog(&printer, window());
    if (execDialog(dialog) != QDialog::Accepted)
        return;
    // The dialog may also have changed the printer, so this is settled before the margins are
    // announced and OnPrinterChanged looks at m_printerIsDefault.
    noteChosenPrinter();
    const QMarginsF chosen = printer.pageLayout().margins(unit);
    auto back = [&](double value) { return fromPageSetupUnits(qRound(value * perUnit), scale); };
    setPageMargins({back(chosen.left()), back(chosen.top()), back(chosen.right()),
                    back(chosen.bottom())});
}

// Colours the selection. Automatic is an effect and not a colour value; for a fixed colour the
// mask names the colour while the effect bit stays unset, which also turns automatic colour off.
void CFolivanView::OnColor(int id)
{
    CHARFORMAT format;
    format.dwMask = CFM_COLOR;
    if (id == ID_COLOR_AUTOMATIC) {
        format.dwEffects = CFE_AUTOCOLOR;
    } else {
        format.crTextColor = RichEditFormats::colorRef(CColorMenu::colorOf(id, palette()));
    }
    setSelectionCharFormat(format);
}

// Sends the view a key press and release as if the key had been struck, so the character takes the
// same way as typed text. An identifier outside the table does nothing.
void CFolivanView::OnKeystroke(int id)
{
    for (const Keystroke &key : kKeystrokes) {
        if (key.id != id)
            continue;
        // Backspace is recognised by its key code and is sent without text.
        const QString text = key.key == Qt::Key_Backspace ? QString() : QString(QChar(key.text));
        QKeyEvent press(QEvent::KeyPress, key.key, Qt::NoModifier, text);
        QKeyEvent release(QEvent::KeyRelease, key.key, Qt::NoModifier, text);
        QApplication::sendEvent(this, &press);
        QApplication::sendEvent(this, &release);
    }
}

// Prints the document, with `direct` skipping the print dialog. While m_inPrint is set, activation
// changes caused by the dialog lead to no printer notice; one is sent at the end instead, even
// after Cancel.
void CFolivanView::OnFilePrint(bool direct)
{
    m_inPrint = true;
    QPrinter &printer = *m_printer;
    // The printer takes the margins in inches: 1800 twips become 1.25.
    printer.setPageMargins(QMarginsF(double(m_margins.left) / kTwipsPerInch,
                                     double(m_margins.top) / kTwipsPerInch,
                                     double(m_margins.right) / kTwipsPerInch,
                                     double(m_margins.bottom) / kTwipsPerInch),
                           QPageLayout::Inch);
    bool print = true;
    if (!direct) {
        QPrintDialog dialog(&printer, window());
        print = execDialog(dialog) == QDialog::Accepted;
        if (print)
            noteChosenPrinter();
    }
    if (print)
        printPages(printer, false);
    if (CEditorApp *app = CEditorApp::instance())
        app->BroadcastPrinterChange(false);
    m_inPrint = false;
}

// Four lines across the whole sheet, one along each margin, in device pixels from the sheet's top
// left corner. At 600 dpi a margin of 1800 twips lies 750 pixels from its edge.
QList<QLineF> CFolivanView::marginGuides(const RectL &margins, const QSizeF &paper, int dpi)
{
    auto pixels = [dpi](int twips) { return qreal(qint64(twips) * dpi / kTwipsPerInch); };
    const qreal top = pixels(margins.top);
    const qreal bottom = paper.height() - pixels(margins.bottom);
    const qreal left = pixels(margins.left);
    const qreal right = paper.width() - pixels(margins.right);
    return {QLineF(0, top, paper.width(), top), QLineF(0, bottom, paper.width(), bottom),
            QLineF(left, 0, left, paper.height()), QLineF(right, 0, right, paper.height())};
}

// Draws the document page by page for both printing and the preview, which adds the margin lines
// through `guides`. The margins come from m_margins, whatever the printer's own layout says.
void CFolivanView::printPages(QPrinter &printer, bool guides)
{
    // The whole paper is the painter's; the text goes inside the margins.
    printer.setFullPage(true);
    const int dpi = printer.logicalDpiX();
    const QRectF paper = printer.paperRect(QPrinter::DevicePixel);
    auto pixels = [dpi](int twips) { return qreal(qint64(twips) * dpi / kTwipsPerInch); };
    const QRectF body = paper.adjusted(pixels(m_margins.left), pixels(m_margins.top),
                                       -pixels(m_margins.right), -pixels(m_margins.bottom));
    // A copy is laid out for the paper, so the text on screen keeps its own page size and
    // wrapping.
    std::unique_ptr<QTextDocument> copy(document()->clone());
    // Set before the page size, so that the lines are measured at the printer's resolution and the
    // page count fits it.
    copy->documentLayout()->setPaintDevice(&printer);
    // Handlers for embedded objects belong to a document's layout, and the copy has a new one.
    RichEditPictures::install(copy.get());
    copy->setPageSize(body.size());

    QPainter painter(&printer);
    const QList<QLineF> lines = marginGuides(m_margins, paper.size(), dpi);
    QPen dotted(palette().color(QPalette::Text), 0, Qt::DotLine);
    for (int page = 0; page < copy->pageCount(); ++page) {
        // The painter starts on the first sheet, so a new one is asked for only from the second
        // page on.
        if (page > 0)
            printer.newPage();
        painter.save();
        // The copy is one tall column of pages, and this brings the current one to the top of the
        // body. With a body 6000 high starting at 750, page index 2 moves by 750 - 12000 = -11250,
        // so its first line at 12000 lands at 750.
        painter.translate(body.left(), body.top() - page * body.height());
        copy->drawContents(&painter, QRectF(0, page * body.height(), body.width(), body.height()));
        // Takes back the shift and the clipping, since the guides are given in sheet coordinates.
        painter.restore();
        if (guides) {
            painter.setPen(dotted);
            painter.drawLines(lines);
        }
    }
}

// Shows the pages with margin lines. The dialog asks for them anew whenever it needs them, so the
// drawing must not alter the document. The flag falls back to its old value however the function
// is left.
void CFolivanView::OnFilePrintPreview()
{
    const QScopedValueRollback<bool> previewing(m_inPrintPreview, true);
    QPrintPreviewDialog preview(m_printer.get(), window());
    connect(&preview, &QPrintPreviewDialog::paintRequested, this,
            [this](QPrinter *target) { printPages(*target, true); });
    execDialog(preview);
}

// Changes the wrap mode, with a message and a wait cursor while the text is laid out again. The
// same mode returns at once even with another width; a new paper width comes through
// OnPrinterChanged.
void CFolivanView::ChangeWrap(WrapMode mode, int widthTwips, MessageLine &line)
{
    if (mode == wrapMode())
        return;
    line.showMessageText(loadString(IDS_WRAP_FORMATTING));
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    setWrap(mode, widthTwips);
    QGuiApplication::restoreOverrideCursor();
    line.showMessageText(loadString(AFX_IDS_IDLEMESSAGE));
}

// Builds the menu on first use and keeps it. The items hold only command identifiers, and their
// state is taken from the commands each time the menu opens.
void CFolivanView::showContextMenu(const QPoint &globalPos)
{
    if (!m_contextMenu) {
        m_contextMenu = new QMenu(this);
        m_contextMenu->setObjectName(QStringLiteral("contextMenu"));
        for (const ContextItem &item : kContextMenu) {
            if (item.id == 0) {
                m_contextMenu->addSeparator();
                continue;
            }
            QAction *action = m_contextMenu->addAction(QString::fromLatin1(item.text));
            action->setData(item.id);
            // The identifier is captured by value and m_commands is looked up when the item is
            // chosen, so the menu may be built before the commands are registered.
            connect(action, &QAction::triggered, this, [this, id = item.id] {
                if (m_commands)
                    m_commands->execute(id);
            });
        }
    }
    for (QAction *action : m_contextMenu->actions()) {
        if (action->isSeparator())
            continue;
        QAction *command = m_commands ? m_commands->action(action->data().toInt()) : nullptr;
        // A command's enabled state may date from an earlier selection, so its update handler runs
        // before the state is copied. An item whose command has no action is greyed.
        if (command)
            m_commands->updateActions({command});
        action->setEnabled(command && command->isEnabled());
    }
    m_contextMenu->popup(globalPos);
}

// Answers the format bar. A result of 1 tells it that a format was delivered or applied; the other
// codes track whether the bar has the focus, which mousePressEvent needs, or hand the focus back
// to the text.
void CFolivanView::OnFormatBarNotify(FormatBarNotification &notification)
{
    switch (notification.code()) {
    case FormatBarNotification::GetFormat:
        notification.charFormat() = selectionFormatForUpdate();
        notification.result = 1;
        break;
    case FormatBarNotification::SetFormat:
        setSelectionCharFormat(notification.charFormat());
        notification.result = 1;
        break;
    case FormatBarNotification::SetFocus: m_formatBarFocus = true; break;
    case FormatBarNotification::KillFocus: m_formatBarFocus = false; break;
    case FormatBarNotification::Return: setFocus(); break;
    }
}

// While the format bar has the focus, a click only brings the focus back. It does not reach the
// control, so the selection being formatted stays.
void CFolivanView::mousePressEvent(QMouseEvent *event)
{
    if (!m_formatBarFocus) {
        RichEditControl::mousePressEvent(event);
        return;
    }
    setFocus(Qt::MouseFocusReason);
    event->accept();
}

// A middle click pastes the primary selection through the encoding commands rather than the text
// edit's own paste. Where the platform has no such selection, or the view is read-only, the
// control handles the click as usual.
void CFolivanView::mouseReleaseEvent(QMouseEvent *event)
{
    const QMimeData *selection = event->button() == Qt::MiddleButton && !isReadOnly() && m_encodingCommands
        ? primarySelection()
        : nullptr;
    if (!selection) {
        RichEditControl::mouseReleaseEvent(event);
        return;
    }
    // The paste goes in where the mouse is, so the caret moves there first; this also drops the
    // old selection, which is therefore not replaced.
    setTextCursor(cursorForPosition(event->position().toPoint()));
    m_encodingCommands->paste(*selection);
    event->accept();
}

const QMimeData *CFolivanView::primarySelection() const
{
    return QGuiApplication::clipboard()->mimeData(QClipboard::Selection);
}

// Refuses data that names a local file, even among other addresses, so that a dropped file is not
// inserted into the text as its path.
bool CFolivanView::canInsertFromMimeData(const QMimeData *source) const
{
    const QList<QUrl> urls = source->urls();
    if (std::any_of(urls.begin(), urls.end(), [](const QUrl &url) { return url.isLocalFile(); }))
        return false;
    return RichEditControl::canInsertFromMimeData(source);
}

void CFolivanView::contextMenuEvent(QContextMenuEvent *event)
{
    showContextMenu(event->globalPos());
}

// Picks out the program's own events and the keys that belong to window commands; everything else
// goes on to the control.
bool CFolivanView::event(QEvent *event)
{
    if (event->type() == FormatBarNotification::eventType()) {
        OnFormatBarNotify(static_cast<FormatBarNotification &>(*event));
        return true;
    }
    if (event->type() == CEditorApp::printerChangedEvent()) {
        OnPrinterChanged();
        return true;
    }
    // A key of the accelerator table runs its command (Ctrl+V pastes with detection) instead
    // of the text edit's own handling of that key.
    if (event->type() == QEvent::ShortcutOverride) {
        const QKeySequence key(static_cast<QKeyEvent *>(event)->keyCombination());
        const QList<QAction *> actions = window()->actions();
        if (std::any_of(actions.begin(), actions.end(), [&key](const QAction *action) {
                return action->isEnabled() && action->shortcuts().contains(key);
            })) {
            // An ignored override lets Qt run the shortcut, while an accepted one would arrive as
            // an ordinary key press. Returning true keeps the text edit from claiming the key.
            // Disabled commands do not get this far, so their keys stay with the control.
            event->ignore();
            return true;
        }
    }
    return RichEditControl::event(event);
}

void CFolivanView::keyPressEvent(QKeyEvent *event)
{
    // Shift+F10 opens the context menu at the end of the selection, wherever the mouse is.
    if (event->key() == Qt::Key_F10 && event->modifiers() == Qt::ShiftModifier) {
        // A copy of the cursor is moved, so the selection itself stays.
        QTextCursor end = textCursor();
        end.setPosition(selectionEnd());
        showContextMenu(viewport()->mapToGlobal(cursorRect(end).bottomLeft()));
    }
    RichEditControl::keyPressEvent(event);
}

// Connects the commands of the view to its methods. Optional parts are asked for here, once, so
// those attached later get no handlers.
void CFolivanView::registerCommands(CommandMap &commands)
{
    m_commands = &commands;
    const auto view = CommandRoute::View;
    commands.setHandler(ID_FILE_PRINT, view, this, [this] { OnFilePrint(false); });
    commands.setHandler(ID_FILE_PRINT_DIRECT, view, this, [this] { OnFilePrint(true); });
    commands.setHandler(ID_FILE_PRINT_PREVIEW, view, this, [this] { OnFilePrintPreview(); });
    commands.setHandler(ID_INSERT_DATE_TIME, view, this, [this] { OnInsertDateTime(); });
    commands.setHandler(ID_FORMAT_PARAGRAPH, view, this, [this] { OnFormatParagraph(); });
    commands.setHandler(ID_FORMAT_TABS, view, this, [this] { OnFormatTabs(); });
    commands.setHandler(ID_FILE_PAGE_SETUP, view, this, [this] { OnPageSetup(); });
    // Relies on the fixed colours having consecutive identifiers that end just before the
    // automatic one, which alone gets an update handler.
    for (int id = ID_COLOR_FIRST; id < ID_COLOR_AUTOMATIC; ++id)
        commands.setHandler(id, view, this, [this, id] { OnColor(id); });
    commands.setHandler(
        ID_COLOR_AUTOMATIC, view, this, [this] { OnColor(ID_COLOR_AUTOMATIC); },
        [this](CommandState &state) {
            const CHARFORMAT &format = selectionFormatForUpdate();
            // Checked only if the whole selection has automatic colour; with mixed colours the
            // mask lacks the bit.
            state.setCheck((format.dwMask & CFM_COLOR) && (format.dwEffects & CFE_AUTOCOLOR));
        });
    for (const Keystroke &key : kKeystrokes)
        commands.setHandler(key.id, view, this, [this, id = key.id] { OnKeystroke(id); });
    registerEditCommands(commands);
    FindReplace::registerCommands(commands, *this, window());
    ObjectCommands::registerCommands(commands, *this, window(), [this] { return clipboardPastable(); });
    if (m_encodingCommands)
        registerEncodingCommands(commands);
    if (m_mailReader)
        registerMailCommands(commands, *m_mailReader, this);
    if (m_webCommands)
        registerWebCommands(commands);
}

// Sets the editing and format commands together with the conditions that enable them. Commands
// that change the text are off while the view is read-only; Copy and Select All stay available.
void CFolivanView::registerEditCommands(CommandMap &commands)
{
    const auto view = CommandRoute::View;
    const auto editable = [this](CommandState &state) { state.enable(!isReadOnly()); };
    const auto selectionEditable = [this](CommandState &state) {
        state.enable(!isReadOnly() && textCursor().hasSelection());
    };
    commands.setHandler(ID_EDIT_CUT, view, this, [this] { cut(); }, selectionEditable);
    commands.setHandler(ID_EDIT_CLEAR, view, this, [this] { OnEditClear(); }, selectionEditable);
    commands.setHandler(
        ID_EDIT_COPY, view, this, [this] { copy(); },
        [this](CommandState &state) { state.enable(textCursor().hasSelection()); });
    commands.setHandler(
        ID_EDIT_UNDO, view, this, [this] { undo(); },
        [this](CommandState &state) { state.enable(!isReadOnly() && canUndo()); });
    commands.setHandler(
        ID_EDIT_SELECT_ALL, view, this, [this] { selectAll(); },
        [this](CommandState &state) { state.enable(textLength() > 0); });
    commands.setHandler(ID_FORMAT_FONT, view, this, [this] { OnFormatFont(); }, editable);

    constexpr std::pair<int, std::uint32_t> kEffects[] = {
        {ID_CHAR_BOLD, CFE_BOLD}, {ID_CHAR_ITALIC, CFE_ITALIC}, {ID_CHAR_UNDERLINE, CFE_UNDERLINE}};
    for (const auto &entry : kEffects) {
        const std::uint32_t effect = entry.second; // a named variable: lambdas capture it
        commands.setHandler(entry.first, view, this, [this, effect] { OnCharEffect(effect); },
                            [this, effect](CommandState &state) {
                                state.enable(!isReadOnly());
                                const CHARFORMAT &format = selectionFormatForUpdate();
                                // The mask bit is tested too, so a selection that is only partly
                                // bold shows no check, matching OnCharEffect, which would then
                                // switch it on.
                                state.setCheck((format.dwMask & effect) && (format.dwEffects & effect));
                            });
    }
    commands.setHandler(ID_INSERT_BULLET, view, this, [this] { OnInsertBullet(); },
                        [this](CommandState &state) {
                            state.enable(!isReadOnly());
                            const PARAFORMAT &format = paragraphFormatForUpdate();
                            state.setCheck((format.dwMask & PFM_NUMBERING) && format.wNumbering == PFN_BULLET);
                        });
    // Alignment means nothing to lines that do not wrap.
    constexpr std::pair<int, std::uint16_t> kAlignments[] = {
        {ID_PARA_LEFT, PFA_LEFT}, {ID_PARA_CENTER, PFA_CENTER}, {ID_PARA_RIGHT, PFA_RIGHT}};
    for (const auto &entry : kAlignments) {
        const std::uint16_t alignment = entry.second;
        commands.setHandler(entry.first, view, this, [this, alignment] { OnParaAlign(alignment); },
                            [this, alignment](CommandState &state) {
                                state.enable(!isReadOnly() && wrapMode() != WrapMode::None);
                                const PARAFORMAT &format = paragraphFormatForUpdate();
                                state.setCheck((format.dwMask & PFM_ALIGNMENT)
                                               && format.wAlignment == alignment);
                            });
    }
}

// Remembers whether the control can paste the clipboard's contents, since more than one update
// handler asks for it. The clipboard's change signal clears the answer.
bool CFolivanView::clipboardPastable()
{
    if (!m_clipboardPastable)
        m_clipboardPastable = canPaste();
    return *m_clipboardPastable;
}

// Sets the encoding commands and also Paste, which goes through them; a view without encoding
// commands therefore gets no Paste handler here.
void CFolivanView::registerEncodingCommands(CommandMap &commands)
{
    EncodingCommands &encoding = *m_encodingCommands;
    const auto view = CommandRoute::View;
    commands.setHandler(ID_ENC_AUTODETECT, view, this, [&encoding] { encoding.OnAutoDetect(); });
    commands.setHandler(
        ID_ENC_NEXT_GUESS, view, this, [&encoding] { encoding.OnNextGuess(); },
        [&encoding](CommandState &state) { state.enable(encoding.canTryNextGuess()); });
    commands.setHandler(ID_ENC_SET_CURRENT, view, this,
                        [&encoding] { encoding.OnSetCurrentFormat(); });
    commands.setHandler(
        ID_EDIT_PASTE, view, this, [&encoding] { encoding.OnPaste(); },
        [this](CommandState &state) { state.enable(!isReadOnly() && clipboardPastable()); });
    // The conversion commands are the identifiers of the Encoding range that have a target.
    for (int id = ID_ENC_TO_QELWIN; id <= ID_ENC_TO_VNIWIN; ++id) {
        // Identifiers in the range without a conversion target are left without a handler.
        if (EncodingCommands::conversionTarget(id) != qel::ENC_NONVIET)
            commands.setHandler(id, view, this, [&encoding, id] { encoding.OnConvertCommand(id); });
    }
}

// These commands have no update handlers. The lambdas refer to the object held by m_webCommands,
// which must stay the same after this.
void CFolivanView::registerWebCommands(CommandMap &commands)
{
    WebCommands &web = *m_webCommands;
    const auto view = CommandRoute::View;
    commands.setHandler(ID_WEB_READ, view, this, [&web] { web.OnReadWebPage(); });
    commands.setHandler(ID_WEB_LINKS, view, this, [&web] { web.OnWebLinks(); });
    commands.setHandler(ID_WEB_BROWSE, view, this, [&web] { web.OnBrowseWeb(); });
    commands.setHandler(ID_WEB_ADD_FAVORITE, view, this, [&web] { web.OnAddFavorite(); });
}

} // namespace quorvane
