// The main frame: creation of its bars and menus, its commands, layouts and window tracking.
#include "app/frame/mainframe.h"

#include "app/document/doctype.h"
#include "app/document/folivandoc.h"
#include "app/editorapp.h"
#include "app/frame/aboutwindow.h"
#include "app/frame/colormenu.h"
#include "app/frame/helpwindow.h"
#include "app/options/optionssheet.h"
#include "app/view/folivanview.h"
#include "app/view/formatbarnotification.h"
#include "platform/lockkeys.h"
#include "resources/bardefinition.h"
#include "resources/menudefinition.h"
#include "resources/pictures.h"
#include "resources/resourceids.h"
#include "resources/strings.h"

#include <QApplication>
#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileInfo>
#include <QLabel>
#include <QMenuBar>
#include <QMimeData>
#include <QPixmap>
#include <QScreen>
#include <QStatusBar>
#include <QToolBar>
#include <QToolButton>
#include <QWhatsThis>

#include <algorithm>
#include <map>

namespace quorvane {
namespace {

// Builds the program's top-level window and ties its commands, bars and view together. Create
// places the frame and runs OnCreate, which makes the menu bar first, then the bars, then the
// command handlers that hold pointers to those bars. Commands arrive through the command map, and
// its state updates also make the visible format bar and ruler follow the view. Bar layouts, wrap
// modes, the frame rectangle and the recent files live in the application object, so this code
// reads and writes them there. The event overrides at the end keep that rectangle and the lock-key
// indicators current.
CMainFrame *g_mainFrame = nullptr;

// How many pen keys the Pen button currently leaves off the toolbar: 0 or 5.
int g_penKeysHidden = 0;
constexpr int kPenKeys = 5;
// The system offers no pen services here, so the toolbar starts without the Pen button.
constexpr bool kHasPenServices = false;

// Object name of whichever widget is central, the placeholder as well as the view that replaces
// it.
constexpr int kViewId = 59648;
// The File menu lists this many recent files, as commands ID_FILE_MRU_FILE1 and on.
constexpr int kRecentFileCommands = 4;

// Any area not listed, including the "no area" value, is recorded as Top, so a layout entry has a
// valid side in every case.
DockSide sideOf(Qt::ToolBarArea area)
{
    switch (area) {
    case Qt::BottomToolBarArea:
        return DockSide::Bottom;
    case Qt::LeftToolBarArea:
        return DockSide::Left;
    case Qt::RightToolBarArea:
        return DockSide::Right;
    default:
        return DockSide::Top;
    }
}

// Inverse of sideOf for the four sides. Top is handled after the switch, which also gives a value
// outside the enumeration a usable area.
Qt::ToolBarArea areaOf(DockSide side)
{
    switch (side) {
    case DockSide::Bottom:
        return Qt::BottomToolBarArea;
    case DockSide::Left:
        return Qt::LeftToolBarArea;
    case DockSide::Right:
        return Qt::RightToolBarArea;
    case DockSide::Top:
        break;
    }
    return Qt::TopToolBarArea;
}

bool isVertical(DockSide side)
{
    return side == DockSide::Left || side == DockSide::Right;
}

// Cuts a bar's picture strip into one icon per button image.
QList<QIcon> stripIcons(int pictureId)
{
    // The images are squares as high as the strip: a 64x16 strip gives four icons, cut at x = 0,
    // 16, 32 and 48, and a narrower remainder is dropped. A picture that does not load has height
    // 0, and the size test then ends the loop, which would otherwise never advance.
    const QPixmap strip(picturePath(pictureId));
    QList<QIcon> icons;
    const int size = strip.height();
    for (int x = 0; size > 0 && x + size <= strip.width(); x += size)
        icons.append(QIcon(strip.copy(x, 0, size, size)));
    return icons;
}

// The label starts empty and keeps its text in a property, where showIndicator finds it. The
// minimum width is measured from that text, so the status bar does not shift when the indicator
// turns on or off.
QLabel *indicator(const QString &text)
{
    auto *label = new QLabel;
    label->setFrameShape(QFrame::Panel);
    label->setFrameShadow(QFrame::Sunken);
    label->setAlignment(Qt::AlignCenter);
    label->setMinimumWidth(label->fontMetrics().horizontalAdvance(text) + 8);
    label->setProperty("indicatorText", text);
    return label;
}

// The "printer changed" notification, which the format bar and the ruler also take for a
// changed font list and changed system colours.
void sendPrinterChanged(QWidget *bar)
{
    // A font change can be announced before the bars exist, because the constructor already
    // connects to the font database signal.
    if (!bar)
        return;
    QEvent changed(CEditorApp::printerChangedEvent());
    QCoreApplication::sendEvent(bar, &changed);
}

void showIndicator(QLabel *label, bool on)
{
    label->setText(on ? label->property("indicatorText").toString() : QString());
}

} // namespace

// Makes a frame without bars: the bar pointers stay null until Create has run. Only what creation
// relies on is set up here, namely the command map, a placeholder for the view and the
// application-wide event filter.
CMainFrame::CMainFrame(CEditorApp &app, QWidget *parent)
    : CSnapInFrame(parent), m_app(app),
      m_docContext(
          *this,
          [this]() -> RichEditControl * {
              // Looked up on each call, so a snap-in gets the current view's control, and none
              // while the view is in print preview.
              CFolivanView *view = activeView();
              return view && !view->inPrintPreview() ? view : nullptr;
          },
          [this](const QString &text) { showMessageText(text); })
{
    g_mainFrame = this;
    setObjectName(QStringLiteral("QuorvaneClass"));
    setWindowTitle(loadString(AFX_IDS_APP_TITLE));
    setWindowIcon(QIcon(picturePath(IDR_MAINFRAME)));
    m_iconDoc = QIcon(picturePath(IDI_ICON_DOC));
    m_iconText = QIcon(picturePath(IDI_ICON_TEXT));
    m_iconWrite = QIcon(picturePath(IDI_ICON_WRITE));
    // Must exist before Create, since the menu bar takes its actions from this map.
    m_commands = new CommandMap(this);
    auto *placeholder = new QWidget(this);
    placeholder->setObjectName(QString::number(kViewId));
    setCentralWidget(placeholder);
    // Filtering the application rather than the frame lets eventFilter see lock keys whichever
    // widget has the keyboard.
    qApp->installEventFilter(this);
    connect(qApp, &QGuiApplication::fontDatabaseChanged, this, &CMainFrame::OnFontChange);
}

CMainFrame::~CMainFrame()
{
    qApp->removeEventFilter(this);
    // The pointer is cleared only when it still names this frame, so destroying an older frame
    // does not hide a newer one.
    if (g_mainFrame == this)
        g_mainFrame = nullptr;
}

CMainFrame *CMainFrame::instance()
{
    return g_mainFrame;
}

bool CMainFrame::frameRectUsable(const RectL &rect, const QSize &screen)
{
    // Corners count from 0 and the far edge is excluded: on a 1920x1080 screen a right edge of
    // 1919 passes and 1920 does not. The 64-bit parameters hold any stored coordinate without
    // narrowing.
    auto inside = [&screen](qint64 x, qint64 y) {
        return x >= 0 && x < screen.width() && y >= 0 && y < screen.height();
    };
    return rect.width() > 0 && rect.height() > 0 && inside(rect.left, rect.top)
        && inside(rect.right, rect.bottom);
}

QRect CMainFrame::firstFrameRect(const QRect &available)
{
    // For an available area of 1920x1040 the size is 1440x780, and the offsets of 240 and 130 from
    // the area's corner centre it.
    const QSize size = available.size() * 3 / 4;
    return QRect(available.topLeft() + QPoint((available.width() - size.width()) / 2,
                                              (available.height() - size.height()) / 2),
                 size);
}

bool CMainFrame::Create()
{
    // With no primary screen neither branch runs, and the window keeps its default geometry.
    const QScreen *screen = QGuiApplication::primaryScreen();
    if (screen && frameRectUsable(m_app.m_frameRect, screen->geometry().size()))
        setGeometry(m_app.m_frameRect.toQRect());
    else if (screen)
        setGeometry(firstFrameRect(screen->availableGeometry()));
    return OnCreate();
}

bool CMainFrame::OnCreate()
{
    // The snap-in host adds its Tools menu to the menu bar, so the menu bar comes first.
    createMenuBar();
    if (!CSnapInFrame::OnCreate())
        return false;
    // The order matters further down: these bars must exist before they are added to the window
    // and before registerFrameCommands captures their pointers.
    if (!createToolBar() || !createFormatBar() || !createStatusBar())
        return false;
    setDockNestingEnabled(false);
    if (!createRulerBar())
        return false;
    m_toolBar->setAllowedAreas(Qt::AllToolBarAreas);
    m_formatBar->setAllowedAreas(Qt::TopToolBarArea | Qt::BottomToolBarArea);
    // The two breaks give three rows at the top: the toolbar, the format bar, then the ruler. This
    // is the arrangement that remains when a document kind has no stored layout.
    addToolBar(Qt::TopToolBarArea, m_toolBar);
    addToolBarBreak(Qt::TopToolBarArea);
    addToolBar(Qt::TopToolBarArea, m_formatBar);
    addToolBarBreak(Qt::TopToolBarArea);
    addToolBar(Qt::TopToolBarArea, m_rulerBar);
    centralWidget()->lower();
    registerFrameCommands();
    connect(m_commands, &CommandMap::statesUpdated, this, &CSnapInFrame::UpdateSnapInCommands);
    // The bars that show follow the view whenever the command states do.
    connect(m_commands, &CommandMap::statesUpdated, this, [this] {
        if (m_formatBar->isVisible())
            m_formatBar->SyncFromView();
        if (m_rulerBar->isVisible())
            m_rulerBar->SyncFromView();
    });
    // Comes after the handlers and the connections above, so that the first update already finds
    // both.
    m_commands->updateAll();
    return true;
}

// Refills `bar` with the first `count` entries of `buttons`, where 0 stands for a separator.
// Entries from `count` on are not added, but they still use up their image and get their icon, so
// the pictures stay matched to the full list whatever part of it shows.
void CMainFrame::fillBar(QToolBar *bar, std::span<const int> buttons, int count, int smallId,
                         int largeId)
{
    const bool large = m_app.m_largeButtons;
    const QList<QIcon> icons = stripIcons(large ? largeId : smallId);
    const int image = large ? 24 : 16;
    bar->clear();
    bar->setIconSize(QSize(image, image));
    int imageIndex = 0;
    for (int i = 0; i < int(buttons.size()); ++i) {
        const int id = buttons[std::size_t(i)];
        if (id == 0) {
            if (i < count)
                bar->addSeparator();
            continue;
        }
        // The action is shared with the menus and keeps the first icon it gets, so refilling a bar
        // later does not change its pictures. If the strip has too few images, value() yields an
        // empty icon instead of failing.
        QAction *action = m_commands->action(id);
        if (action->icon().isNull())
            action->setIcon(icons.value(imageIndex));
        // Advances for commands only, because separators have no image: for the entries A, 0, B
        // the images are 0 and 1.
        ++imageIndex;
        if (i < count) {
            bar->addAction(action);
            // Fixed sizes come to 23x22 for 16-pixel images and 31x30 for 24-pixel ones.
            if (QWidget *button = bar->widgetForAction(action))
                button->setFixedSize(image + 7, image + 6);
        }
    }
}

void CMainFrame::setToolBarButtons(int count)
{
    fillBar(m_toolBar, standardToolBarButtons(), count, IDB_TOOLBAR_SMALL, IDB_TOOLBAR_LARGE);
}

bool CMainFrame::createToolBar()
{
    m_toolBar = new QToolBar(loadString(IDS_TOOLBAR), this);
    m_toolBar->setObjectName(QString::number(AFX_IDW_TOOLBAR));
    setToolBarButtons(kHasPenServices ? kToolBarButtonsPen : kToolBarButtonsNoPen);
    return true;
}

bool CMainFrame::createFormatBar()
{
    m_formatBar = new CCharFormatBar(loadString(IDS_FORMATBAR), this);
    m_formatBar->setObjectName(QString::number(ID_FORMATBAR));
    const std::span<const int> buttons = formatBarButtons();
    fillBar(m_formatBar, buttons, int(buttons.size()), IDB_FORMATBAR_SMALL, IDB_FORMATBAR_LARGE);
    // Runs once the buttons are in the bar.
    m_formatBar->PlaceCombos();
    m_colorMenu = new CColorMenu(*m_commands, this);
    return true;
}

bool CMainFrame::createStatusBar()
{
    m_statusBar = new QStatusBar(this);
    m_statusBar->setObjectName(QString::number(AFX_IDW_STATUS_BAR));
    // An ordinary status bar widget is covered while a message shows and returns when the message
    // is cleared. The two indicators are added as permanent widgets, which messages do not cover.
    auto *idle = new QLabel(loadString(AFX_IDS_IDLEMESSAGE));
    m_statusBar->addWidget(idle, 1);
    m_capsIndicator = indicator(QStringLiteral("CAP"));
    m_numIndicator = indicator(QStringLiteral("NUM"));
    m_statusBar->addPermanentWidget(m_capsIndicator);
    m_statusBar->addPermanentWidget(m_numIndicator);
    // Writes to both indicator labels, so it has to follow their creation.
    updateLockIndicators(nullptr);
    setStatusBar(m_statusBar);
    return true;
}

bool CMainFrame::createRulerBar()
{
    // The ruler gets a function rather than a pointer, so it keeps working after setView replaces
    // the central widget.
    m_rulerBar = new CParaRuler([this] { return activeView(); }, this);
    return true;
}

void CMainFrame::createMenuBar()
{
    for (const MenuPopupDef &popup : mainMenuDefinition()) {
        QMenu *menu = menuBar()->addMenu(QString::fromUtf8(popup.title));
        for (const MenuItemDef &item : popup.items) {
            if (item.command == 0)
                menu->addSeparator();
            else
                menu->addAction(m_commands->action(item.command));
            // The menu that holds the first recent-file command is remembered, along with that
            // item's original text, for updateRecentFileMenu to rebuild from.
            if (item.command == ID_FILE_MRU_FILE1) {
                m_fileMenu = menu;
                m_recentFilePlaceholder = QString::fromUtf8(item.text);
            }
        }
        m_commands->watchMenu(menu);
    }
    connect(&m_app.m_recentFiles, &RecentFileList::changed, this,
            &CMainFrame::updateRecentFileMenu);
    // The signal reports later changes only, so a list that was filled before this frame existed
    // needs this first call.
    updateRecentFileMenu();
}

void CMainFrame::registerFrameCommands()
{
    // The pointers are copied into the handlers below, which is why this method runs after all
    // four bars are made.
    const std::pair<int, QWidget *> toggles[] = {
        {ID_VIEW_TOOLBAR, m_toolBar},
        {ID_VIEW_STATUS_BAR, m_statusBar},
        {ID_VIEW_FORMATBAR, m_formatBar},
        {ID_VIEW_RULER, m_rulerBar},
    };
    for (const auto &toggle : toggles) {
        QWidget *bar = toggle.second;
        // isHidden() tells whether the bar itself was hidden. isVisible() would also be false
        // while the frame is not on screen, and the check marks would then be wrong.
        m_commands->setHandler(
            toggle.first, CommandRoute::Frame, this, [bar] { bar->setVisible(bar->isHidden()); },
            [bar](CommandState &state) { state.setCheck(!bar->isHidden()); });
    }
    m_commands->setHandler(ID_PEN_TOGGLE, CommandRoute::Frame, this, [this] { OnPenToggle(); });
    m_commands->setHandler(ID_CHAR_COLOR, CommandRoute::Frame, this, [this] { OnColor(); });
    m_commands->setHandler(
        ID_VIEW_OPTIONS, CommandRoute::Document, this, [this] { OnViewOptions(); },
        [this](CommandState &state) { state.enable(activeDocument() != nullptr); });
    // With two files in the list, entries 0 and 1 are enabled and 2 and 3 are not. With an empty
    // list the first entry is disabled as well, and it then carries the placeholder text.
    for (int index = 0; index < kRecentFileCommands; ++index) {
        m_commands->setHandler(
            ID_FILE_MRU_FILE1 + index, CommandRoute::Application, this,
            [this, index] { OnOpenRecentFile(index); },
            [this, index](CommandState &state) {
                state.enable(index < m_app.m_recentFiles.files().size());
            });
    }
    for (const int help : {ID_HELP, ID_HELP_FINDER, ID_DEFAULT_HELP})
        m_commands->setHandler(help, CommandRoute::Application, this, [this] { OnHelpFinder(); });
    m_commands->setHandler(ID_CONTEXT_HELP, CommandRoute::Application, this,
                           [] { QWhatsThis::enterWhatsThisMode(); });
    m_commands->setHandler(ID_APP_ABOUT, CommandRoute::Application, this, [this] { OnAbout(); });
    m_commands->setHandler(ID_APP_EXIT, CommandRoute::Application, this, [this] { close(); });
}

void CMainFrame::OnPenToggle()
{
    // The count is used first and flipped afterwards, so the variable holds what the next press
    // will leave off. From the start value 0, the first press shows every button and stores 5, the
    // second shows all but five and stores 0. The variable belongs to the process, not to one
    // frame.
    setToolBarButtons(kToolBarButtonsAll - g_penKeysHidden);
    g_penKeysHidden = g_penKeysHidden == 0 ? kPenKeys : 0;
    m_toolBar->update();
}

void CMainFrame::OnColor()
{
    // The button may have no widget in the bar, in which case the menu opens below the bar's left
    // end.
    QWidget *button = m_formatBar->widgetForAction(m_commands->action(ID_CHAR_COLOR));
    const QPoint at = button ? button->mapToGlobal(QPoint(0, button->height()))
                             : m_formatBar->mapToGlobal(QPoint(0, m_formatBar->height()));
    m_colorMenu->popup(at);
}

void CMainFrame::OnAbout()
{
    // The function is tested first because calling an empty std::function throws.
    CAboutWindow::showAboutBox(m_aboutSeconds ? m_aboutSeconds() : CAboutWindow::kDefaultAboutSeconds,
                               {m_app.m_fontHelv, m_app.m_fontUHoai, m_app.m_fontVNTime,
                                m_app.m_fontDotVNTime},
                               centralWidget());
}

void CMainFrame::ActivateFrame(Qt::WindowStates state)
{
    // The frame has to be shown before the states are updated: the format bar and the ruler sync
    // only while visible, and a bar is not visible until its window is.
    CSnapInFrame::ActivateFrame(state);
    m_commands->updateAll();
    repaint();
}

void CMainFrame::setView(QWidget *view)
{
    // `view` must not be null. QMainWindow takes it over and deletes the widget it replaces, so
    // pointers to an earlier view must not be kept across this call.
    view->setObjectName(QString::number(kViewId));
    setCentralWidget(view);
    view->lower();
    // The text has the keyboard when the frame comes up, not the first box of a bar.
    view->setFocus(Qt::OtherFocusReason);
}

snapin::IRichDocContext *CMainFrame::GetDocContext(unsigned)
{
    return &m_docContext;
}

com::ULONG CMainFrame::GetRequiredCategories(const com::CATID **categories)
{
    // Static, because the caller goes on reading the array through the returned pointer after this
    // method has ended.
    static constexpr com::CATID kRequired[] = {snapin::IID_IRichDocContext};
    *categories = kRequired;
    return com::ULONG(std::size(kRequired));
}

QWidget *CMainFrame::view() const
{
    return centralWidget();
}

CFolivanView *CMainFrame::activeView() const
{
    // The cast gives nullptr for the placeholder, so callers must expect no view until setView has
    // supplied one.
    return qobject_cast<CFolivanView *>(centralWidget());
}

CFolivanDoc *CMainFrame::activeDocument() const
{
    // Searched for on each call among the frame's direct children, so a document is found only
    // while the frame itself is its parent.
    return findChild<CFolivanDoc *>(QString(), Qt::FindDirectChildrenOnly);
}

void CMainFrame::showMessageText(const QString &text)
{
    m_statusBar->showMessage(text);
}

void CMainFrame::showMessageNow(const QString &text)
{
    m_statusBar->showMessage(text);
    // Paints at once instead of waiting for the event loop, so the text appears even if the caller
    // then starts long work.
    m_statusBar->repaint();
}

// For DT_NONE nothing is stored: OnBarState returns early and the wrap mode is skipped. Without a
// view only the bars are recorded.
void CMainFrame::storeKindState(int kind)
{
    OnBarState(StoreBarState, kind);
    if (CFolivanView *view = activeView(); view && kind != DT_NONE)
        m_app.OptionsForType(kind).m_wordWrap = int(view->wrapMode());
}

void CMainFrame::OnViewOptions()
{
    CFolivanDoc *doc = activeDocument();
    if (!doc)
        return;
    // Taken before the sheet opens and used again afterwards, so the state stored and the state
    // applied belong to the same kind.
    const int kind = doc->OptionsTypeOf(doc->m_docType);
    // Stored before the sheet runs, so the options already hold what is on screen. Cancelling
    // leaves this record in place and changes nothing on screen.
    storeKindState(kind);
    if (!COptionsSheet::run(m_app, kind, this))
        return;
    emit autoWordSelectChanged(m_app.m_autoWordSelect);
    OnBarState(ApplyBarState, kind);
    CFolivanView *view = activeView();
    if (view && kind != DT_NONE) {
        // Reads back the number that storeKindState wrote, or the one the sheet put in its place.
        const auto wrap = RichEditControl::WrapMode(m_app.OptionsForType(kind).m_wordWrap);
        view->ChangeWrap(wrap, view->printerLineWidth(), *this);
    }
}

// Rebuilds the entries from a known start: all but the first are removed and the first gets its
// placeholder text back. With two files, entry 0 then overwrites the placeholder and entry 1 is
// inserted after it. With no files the placeholder stays.
void CMainFrame::updateRecentFileMenu()
{
    if (!m_fileMenu)
        return;
    const QStringList &files = m_app.m_recentFiles.files();
    QAction *first = m_commands->action(ID_FILE_MRU_FILE1);
    for (int index = 1; index < kRecentFileCommands; ++index)
        m_fileMenu->removeAction(m_commands->action(ID_FILE_MRU_FILE1 + index));
    first->setText(m_recentFilePlaceholder);

    const QString currentDir = QDir::currentPath();
    const QList<QAction *> items = m_fileMenu->actions();
    // Found after the old entries are gone, so it is the item that follows the whole group.
    // Inserting each entry in front of this same item keeps them in list order. If the first entry
    // is the menu's last item, value() gives nullptr and insertAction appends.
    QAction *before = items.value(items.indexOf(first) + 1);
    // At most four entries show, so with six files the last two stay in the list but not in the
    // menu.
    for (int index = 0; index < std::min(int(files.size()), kRecentFileCommands); ++index) {
        QAction *entry = m_commands->action(ID_FILE_MRU_FILE1 + index);
        entry->setText(m_app.m_recentFiles.menuText(index, currentDir));
        entry->setStatusTip(first->statusTip());
        if (index > 0)
            m_fileMenu->insertAction(before, entry);
    }
    m_commands->updateActions(m_fileMenu->actions());
}

void CMainFrame::OnOpenRecentFile(int index)
{
    CFolivanDoc *doc = activeDocument();
    // A copy, since the list may change while the file opens. An index past the end gives an empty
    // path, which ends the method below.
    const QString path = m_app.m_recentFiles.files().value(index);
    if (!doc || path.isEmpty())
        return;
    // A file that opens is passed to the list again. One that fails stays listed as long as it
    // exists, and a missing one is looked up by path, because `index` may no longer match after
    // the attempt.
    if (doc->OpenFileWithDetection(path, DT_DEFAULT))
        m_app.m_recentFiles.add(path);
    else if (!QFileInfo::exists(path))
        m_app.m_recentFiles.removeAt(m_app.m_recentFiles.files().indexOf(path));
}

void CMainFrame::OnHelpFinder()
{
    // Asked for each time, as the window may have been deleted since. The guarded pointer turns
    // null in that case, so helpWindow() never returns a dangling one.
    m_helpWindow = CHelpWindow::programWindow(this);
    m_helpWindow->showContents();
    m_helpWindow->present();
}

CHelpWindow *CMainFrame::helpWindow() const
{
    return m_helpWindow;
}

QIcon CMainFrame::GetIconForType(int docType) const
{
    switch (docType) {
    case DT_WRITE:
        return m_iconWrite;
    case DT_TEXT:
    case DT_DOSTEXT:
        return m_iconText;
    default:
        return m_iconDoc;
    }
}

// Stores or applies the bars of one document kind. When applying, defaults come first and the
// recorded layout last, so the record wins. A text kind with no layout ends with the toolbar and
// status bar shown and the format bar and ruler hidden.
void CMainFrame::OnBarState(int request, int docType)
{
    if (docType == DT_NONE)
        return;
    BarLayout &layout = m_app.BarLayoutForType(docType, true);
    // Cleared first because RecordBarLayout appends, and a second store would otherwise double the
    // entries.
    if (request == StoreBarState) {
        layout.clear();
        RecordBarLayout(layout);
    } else if (request == ApplyBarState) {
        // A kind that has no layout yet shows every bar; a layout shows what it records.
        if (layout.isEmpty()) {
            for (QWidget *bar : layoutBars())
                bar->show();
        }
        // Text kinds show neither bar unless their layout says so.
        if (docType == DT_TEXT || docType == DT_DOSTEXT) {
            m_formatBar->hide();
            m_rulerBar->hide();
        }
        setWindowIcon(GetIconForType(docType));
        ApplyBarLayout(layout);
    }
}

// The snap-in bar takes part only while snap-ins are loaded. The other four must already exist, as
// callers use the pointers unchecked.
QList<QWidget *> CMainFrame::layoutBars() const
{
    QList<QWidget *> bars;
    if (snapInCount() > 0)
        bars.append(snapInBar());
    bars << m_toolBar << m_formatBar << m_statusBar << m_rulerBar;
    return bars;
}

void CMainFrame::RecordBarLayout(BarLayout &layout)
{
    for (QWidget *bar : layoutBars()) {
        BarLayoutEntry entry;
        // Object names double as the stored ids, and saveState() identifies toolbars by the same
        // names. Changing a name makes layouts recorded earlier miss that bar.
        entry.barId = bar->objectName().toInt();
        entry.visible = !bar->isHidden();
        if (auto *toolBar = qobject_cast<QToolBar *>(bar)) {
            entry.floating = toolBar->isFloating();
            entry.side = sideOf(toolBarArea(toolBar));
            entry.position = toolBar->pos();
        } else {
            // The status bar is no QToolBar and has no dock area to ask for.
            entry.side = DockSide::Bottom;
        }
        layout.entries.append(entry);
    }
    layout.dockRows = saveState();
}

void CMainFrame::ApplyBarLayout(const BarLayout &layout)
{
    if (layout.isEmpty())
        return;
    // Bars by id, so that entries for a bar the frame does not have now can be skipped.
    std::map<int, QWidget *> bars;
    for (QWidget *bar : layoutBars())
        bars.emplace(bar->objectName().toInt(), bar);

    // Without the frame's own record of the rows (or when it cannot be read), the docked bars
    // are arranged from the entries: per side, rows by position, left to right in a row.
    if (layout.dockRows.isEmpty() || !restoreState(layout.dockRows)) {
        QList<BarLayoutEntry> docked;
        for (const BarLayoutEntry &entry : layout.entries) {
            auto found = bars.find(entry.barId);
            // Only toolbars can be docked, so the status bar is left out here. This test is also
            // what makes the static_cast further down valid.
            if (found != bars.end() && qobject_cast<QToolBar *>(found->second))
                docked.append(entry);
        }
        // The distance from the window edge, which separates rows: y for bars at the top or
        // bottom, x for bars at the sides.
        auto across = [](const BarLayoutEntry &e) {
            return isVertical(e.side) ? e.position.x() : e.position.y();
        };
        auto along = [](const BarLayoutEntry &e) {
            return isVertical(e.side) ? e.position.y() : e.position.x();
        };
        // Toolbars recorded at the top at (0,0), (0,30) and (0,60) form three rows. Two at (0,0)
        // and (200,0) share one row, ordered by x. Equal positions keep their recorded order.
        std::stable_sort(docked.begin(), docked.end(), [&](const auto &a, const auto &b) {
            return std::tuple(int(a.side), across(a), along(a))
                < std::tuple(int(b.side), across(b), along(b));
        });
        for (qsizetype i = 0; i < docked.size(); ++i) {
            auto *bar = static_cast<QToolBar *>(bars.at(docked[i].barId));
            const Qt::ToolBarArea area = areaOf(docked[i].side);
            // Drops the break the bar had in front of it, so that only the break decided next
            // separates the rows.
            removeToolBarBreak(bar);
            if (i > 0 && docked[i - 1].side == docked[i].side
                && across(docked[i - 1]) != across(docked[i]))
                addToolBarBreak(area);
            addToolBar(area, bar);
        }
    }
    // Done after the placing, because restoreState() also sets visibility and the entries are to
    // have the last word.
    for (const BarLayoutEntry &entry : layout.entries) {
        auto found = bars.find(entry.barId);
        if (found != bars.end())
            found->second->setVisible(entry.visible);
    }
    // A layout recorded while snap-ins were loaded must not bring back their bar without them.
    if (snapInCount() == 0)
        snapInBar()->hide();
    // A bar just shown missed the syncs made while it was hidden, and the next state update brings
    // it up to date.
    m_commands->requestIdleUpdate();
}

void CMainFrame::OnFontChange()
{
    sendPrinterChanged(m_formatBar);
}

bool CMainFrame::event(QEvent *event)
{
    // Answered here in full, without reaching the base class.
    if (event->type() == CEditorApp::fontChangeEvent()) {
        OnFontChange();
        return true;
    }
    // The format bar's notifications are the view's to answer.
    if (event->type() == FormatBarNotification::eventType()) {
        // Sent on synchronously. Without an editing view the notification is dropped but still
        // counts as handled.
        if (CFolivanView *view = activeView())
            QCoreApplication::sendEvent(view, event);
        return true;
    }
    // The base class goes first, so the ruler is told only after the frame itself has processed
    // the palette change.
    const bool handled = CSnapInFrame::event(event);
    // Changed system colours reach the ruler as a printer change: it repaints in the new ones.
    if (event->type() == QEvent::ApplicationPaletteChange)
        sendPrinterChanged(m_rulerBar);
    return handled;
}

void CMainFrame::updateLockIndicators(const QKeyEvent *press)
{
    // When the platform reports the keys, its answer replaces the remembered state and `press` is
    // ignored. Otherwise a Caps Lock press turns false into true and shows CAP, and the next one
    // clears it. The final else can mean Num Lock because eventFilter passes on only these two
    // keys.
    if (const std::optional<LockKeys> keys = readLockKeys()) {
        m_capsLock = keys->capsLock;
        m_numLock = keys->numLock;
    } else if (press) {
        // Without the keyboard's own state, each press of a lock key turns its state over.
        if (press->key() == Qt::Key_CapsLock)
            m_capsLock = !m_capsLock;
        else
            m_numLock = !m_numLock;
    }
    showIndicator(m_capsIndicator, m_capsLock);
    showIndicator(m_numIndicator, m_numLock);
}

// Watches the lock keys of the whole application without taking them: the result is the base
// class's, so the keys still reach their receivers.
bool CMainFrame::eventFilter(QObject *watched, QEvent *event)
{
    const QEvent::Type type = event->type();
    if (type == QEvent::KeyPress || type == QEvent::KeyRelease) {
        const auto *key = static_cast<const QKeyEvent *>(event);
        if (key->key() == Qt::Key_CapsLock || key->key() == Qt::Key_NumLock) {
            // A key the receiver leaves goes on to its parents: the same event seen again on
            // an ancestor of its last receiver is one key press, not another.
            auto *widget = qobject_cast<QWidget *>(watched);
            // If the text gets the event and leaves it, its parent sees the same event next, and
            // being an ancestor it is not counted again. The same address on the same widget does
            // count, since a later event can reuse the address of one already gone. The stored
            // event pointer is therefore compared but never dereferenced.
            const bool passedOn = event == m_lockKeyEvent && widget && m_lockKeyReceiver
                && widget != m_lockKeyReceiver && widget->isAncestorOf(m_lockKeyReceiver);
            m_lockKeyEvent = event;
            m_lockKeyReceiver = widget;
            // A release passes nullptr, so it can re-read the keyboard but never turns over a
            // remembered state.
            if (!passedOn)
                updateLockIndicators(type == QEvent::KeyPress ? key : nullptr);
        }
    } else if (type == QEvent::ApplicationActivate) {
        // The keys may have changed while another program had the keyboard.
        updateLockIndicators(nullptr);
    }
    return CSnapInFrame::eventFilter(watched, event);
}

void CMainFrame::changeEvent(QEvent *event)
{
    CSnapInFrame::changeEvent(event);
    if (event->type() == QEvent::WindowStateChange) {
        m_app.m_frameMaximized = windowState().testFlag(Qt::WindowMaximized);
        trackNormalRect();
    }
}

// Records the geometry only in the normal state. Otherwise the maximized size would replace the
// rectangle the window should return to.
void CMainFrame::trackNormalRect()
{
    if (!(windowState() & (Qt::WindowMinimized | Qt::WindowMaximized | Qt::WindowFullScreen)))
        m_app.m_frameRect = RectL::fromQRect(geometry());
}

void CMainFrame::moveEvent(QMoveEvent *event)
{
    CSnapInFrame::moveEvent(event);
    // normalGeometry() gives the unmaximized rectangle, so a move caused by maximizing does not
    // store the maximized position.
    m_app.m_frameRect = RectL::fromQRect(normalGeometry());
}

void CMainFrame::resizeEvent(QResizeEvent *event)
{
    CSnapInFrame::resizeEvent(event);
    trackNormalRect();
}

void CMainFrame::dragEnterEvent(QDragEnterEvent *event)
{
    // Accepts anything with URLs, so the finer test is left to dropEvent: a dragged web address
    // gets in here but is ignored when dropped.
    if (event->mimeData()->hasUrls())
        event->acceptProposedAction();
}

void CMainFrame::dropEvent(QDropEvent *event)
{
    // Only the first URL counts, so dropping three files opens one. If that one is not a local
    // file, nothing is opened even when a later one is.
    const QList<QUrl> urls = event->mimeData()->urls();
    if (urls.isEmpty() || !urls.first().isLocalFile())
        return;
    event->acceptProposedAction();
    // The whole name is kept: a name cut short would open another file or none.
    emit openDocumentRequested(urls.first().toLocalFile());
}

} // namespace quorvane
