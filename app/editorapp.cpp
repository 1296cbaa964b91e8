// The application object: start-up and shutdown sequences and the values kept between them.
#include "app/editorapp.h"

#include "app/document/doctype.h"
#include "app/frame/aboutwindow.h"
#include "app/frame/mainframe.h"
#include "platform/classesstore.h"
#include "platform/desktopentry.h"
#include "platform/fontinstaller.h"
#include "platform/installlayout.h"
#include "platform/messagebox.h"
#include "platform/mimeappslist.h"
#include "platform/processlauncher.h"
#include "platform/settingsstore.h"
#include "platform/shellregistration.h"
#include "platform/singleinstance.h"
#include "resources/resourceids.h"
#include "resources/strings.h"

#include <QApplication>
#include <QFileInfo>
#include <QMainWindow>
#include <QPrinterInfo>
#include <QScreen>
#include <QStandardPaths>
#include <QThread>
#include <QWidget>

namespace quorvane {
namespace {

// Takes the program from its command line to a shown main window and stores its settings at the
// end. InitInstance runs named steps in a fixed order, because later ones use what earlier ones
// set up: the store before the settings, the fonts before the splash window, the frame before the
// command that opens a file in it. The hooks in m_windows can replace the steps that create
// windows and handle documents. ExitInstance writes the settings and the recent files back. Shell
// registration may run on a thread of its own, which both ExitInstance and the destructor wait
// for.
CEditorApp *g_app = nullptr;

const QString kRegistryKey = QStringLiteral("QEL\\Quorvane");
const QString kOptions = QStringLiteral("Options");
const QString kHelpFile = QStringLiteral("FOLIVAN.HLP");
// How long start-up waits for the plug-in server registration before the frame looks for snap-ins.
constexpr std::chrono::milliseconds kServerRegistrationWait{2000};
// The document server's class identifier; the same in every release.
const QString kClassId = QStringLiteral("{5B0C3E61-8A4D-4F2E-9C71-2D6E4A9B1F07}");
const QString kDesktopId = QStringLiteral("quorvane.desktop");

// The show states a starting program may be asked for, by number.
enum ShowState { ShowHide = 0, ShowNormal = 1, ShowMinimized = 2, ShowMaximized = 3,
                 ShowMinimize = 6, ShowMinNoActive = 7, ShowLast = 10 };

// The sections of the per-kind records; the "other" record is never stored.
struct KindSection {
    // A pointer to member lets ReadSettings and WriteSettings go through the same table, so a kind
    // added here is both loaded and saved.
    CDocKindOptions CEditorApp::*options;
    const char *section;
};
constexpr KindSection kKindSections[] = {
    {&CEditorApp::m_textOptions, "Text"},    {&CEditorApp::m_rtfOptions, "RTF"},
    {&CEditorApp::m_word6Options, "Word6"},  {&CEditorApp::m_writeOptions, "Write"},
    {&CEditorApp::m_embeddedOptions, "IP"},
};

// The extensions the program registers, with the string whose fourth field names them.
struct ShellExtension {
    const char *extension;
    const char *fileTypeId;
    int nameString;
    int iconIndex;
    const char *mimeType;
};
constexpr ShellExtension kShellExtensions[] = {
    {".rtf", "rtffile", 130, 1, "application/rtf"},
    {".wri", "wrifile", 131, 2, "application/x-mswrite"},
    {".doc", "Folivan.Document.1", 133, 1, "application/msword"},
};

// Fields are counted from 0, and value() gives an empty string when the resource has fewer fields.
QString stringField(int id, int field)
{
    return loadString(id).split(u'\n').value(field);
}

ShellTypes shellTypes()
{
    ShellTypes types;
    types.classId = kClassId;
    types.fileTypeId = stringField(IDR_MAINFRAME, 5);
    types.program = QCoreApplication::applicationFilePath();
    types.fileNewName = stringField(IDR_MAINFRAME, 2);
    types.fileTypeName = stringField(IDR_MAINFRAME, 6);
    types.appTitle = loadString(AFX_IDS_APP_TITLE);
    for (const ShellExtension &ext : kShellExtensions) {
        types.extensions.append({QLatin1String(ext.extension), QLatin1String(ext.fileTypeId),
                                 stringField(ext.nameString, 3), ext.iconIndex});
    }
    return types;
}

DesktopEntry desktopEntry()
{
    DesktopEntry entry;
    entry.desktopId = kDesktopId;
    entry.name = loadString(AFX_IDS_APP_TITLE);
    entry.comment = stringField(IDR_MAINFRAME, 6);
    entry.program = QCoreApplication::applicationFilePath();
    entry.icon = QStringLiteral("quorvane"); // installed in the hicolor theme
    for (const ShellExtension &ext : kShellExtensions)
        entry.mimeTypes.append(QLatin1String(ext.mimeType));
    return entry;
}

QFont displayFont(const QString &face)
{
    QFont font(face);
    font.setPixelSize(10);
    font.setWeight(QFont::Normal);
    font.setStyleStrategy(QFont::PreferDefault);
    // The hint steers Qt to a sans-serif face when the named font is not installed.
    font.setStyleHint(QFont::SansSerif);
    return font;
}

void sendToTopLevelWindows(QEvent::Type type)
{
    for (QWidget *window : QApplication::topLevelWidgets()) {
        // The event is made anew for each window, so one receiver's accepting it does not carry
        // over to the next. Delivery is immediate, which is why it can live on the stack.
        QEvent event(type);
        QCoreApplication::sendEvent(window, &event);
    }
}

} // namespace

CEditorApp::CEditorApp(StartupWindows windows, QObject *parent)
    : QObject(parent), m_windows(std::move(windows))
{
    m_pageMargins = {1800, 1440, 1800, 1440};
    g_app = this;
    setApplicationTitle(loadString(AFX_IDS_APP_TITLE));
}

CEditorApp::~CEditorApp()
{
    // The thread's function captures this object, so it must finish before any member goes away.
    if (m_registration)
        m_registration->wait();
    delete m_splash;
    delete m_mainWnd;
    // A later application object may have taken over the pointer; it is cleared only if it still
    // names this one.
    if (g_app == this)
        g_app = nullptr;
}

CEditorApp *CEditorApp::instance()
{
    return g_app;
}

QEvent::Type CEditorApp::printerChangedEvent()
{
    // The number is registered on the first call and kept for the life of the process, so senders
    // and receivers compare the same value.
    static const auto type = QEvent::Type(QEvent::registerEventType());
    return type;
}

QEvent::Type CEditorApp::fontChangeEvent()
{
    static const auto type = QEvent::Type(QEvent::registerEventType());
    return type;
}

void CEditorApp::setStepObserver(std::function<void(const QString &)> observer)
{
    m_stepObserver = std::move(observer);
}

void CEditorApp::step(const QString &name)
{
    if (m_stepObserver)
        m_stepObserver(name);
}

// Returns false when another instance already shows the file, when no main window came up, or when
// the command is one that ends the program, such as printing. The observer hears of each step just
// before it runs.
bool CEditorApp::InitInstance(const QStringList &arguments)
{
    step(QStringLiteral("ParseCommandLine"));
    m_cmdInfo = CommandLine::parse(arguments);

    step(QStringLiteral("FindInstanceShowing"));
    // This test comes before the store is created, so an early return leaves m_store null.
    // WriteSettings and ExitInstance allow for that.
    if (FindInstanceShowing(m_cmdInfo.m_fileName))
        return false;

    step(QStringLiteral("SetRegistryKey"));
    m_store = std::make_unique<SettingsStore>(kRegistryKey, loadString(AFX_IDS_APP_TITLE));

    step(QStringLiteral("ReadSettings"));
    ReadSettings();

    step(QStringLiteral("RegisterSnapInServer"));
    startServerRegistration();

    step(QStringLiteral("InstallFonts"));
    installFonts();

    step(QStringLiteral("CreateDisplayFonts"));
    createDisplayFonts();

    step(QStringLiteral("DecideSplash"));
    const bool splash = decideSplash();
    if (splash) {
        step(QStringLiteral("ShowSplash"));
        showSplash();
    }

    step(QStringLiteral("LoadUnitTable"));
    m_unitTable = LoadUnitTable();

    step(QStringLiteral("SetCommandLinePrinter"));
    // The printer is taken from the command line only when all three names are given; an
    // incomplete set is ignored.
    if (!m_cmdInfo.m_printerName.isEmpty() && !m_cmdInfo.m_driverName.isEmpty()
        && !m_cmdInfo.m_portName.isEmpty())
        m_cmdLinePrinter = PrinterNames{m_cmdInfo.m_printerName, m_cmdInfo.m_driverName,
                                        m_cmdInfo.m_portName};
    // The watchers are told in either case, but the system's default printer is read only when the
    // command line named none.
    BroadcastPrinterChange(!m_cmdLinePrinter);

    step(QStringLiteral("SetHelpFile"));
    m_helpFile = kHelpFile;

    step(QStringLiteral("LoadRecentFileList"));
    m_recentFiles.read(*m_store);

    // A start as a server ends here successfully, without a first document, a main window or shell
    // registration.
    if (m_cmdInfo.m_runEmbedded || m_cmdInfo.m_runAutomation) {
        step(QStringLiteral("RunAsServer"));
        return true;
    }

    step(QStringLiteral("CreateFirstDocument"));
    createFirstDocument();

    if (splash) {
        step(QStringLiteral("DestroySplash"));
        delete m_splash;
    }

    step(QStringLiteral("CheckMainWindow"));
    // Past this point the main window exists, which openDocument and the drop setting below rely
    // on.
    if (!m_mainWnd)
        return false;

    step(QStringLiteral("ShellCommand"));
    if (!runShellCommand())
        return false;

    step(QStringLiteral("AcceptDrops"));
    m_mainWnd->setAcceptDrops(true);

    step(QStringLiteral("RegisterShellTypes"));
    // Registration comes last, so a start that ends after printing or unregistering never begins
    // it.
    startShellRegistration();
    return true;
}

int CEditorApp::ExitInstance()
{
    step(QStringLiteral("ClearHelpFile"));
    m_helpFile.clear();

    // The settings are written before the keyboard driver hook is called, and the recent files
    // only after the registration thread has finished.
    step(QStringLiteral("WriteSettings"));
    WriteSettings();

    step(QStringLiteral("CloseKeyboardDriver"));
    if (m_windows.closeKeyboardDriver)
        m_windows.closeKeyboardDriver(*this);

    // The registration thread writes files of its own; it must not outlive the process.
    if (m_registration)
        m_registration->wait();

    step(QStringLiteral("WriteRecentFileList"));
    if (m_store) {
        m_recentFiles.write(*m_store);
        m_store->sync();
    }
    return 0;
}

bool CEditorApp::FindInstanceShowing(const QString &path)
{
    return SingleInstance::findInstanceShowing(path);
}

// The path must already be canonical, because only the shown document's path is converted here.
// Two empty paths do not count as a match.
bool CEditorApp::showsDocument(const QString &path)
{
    // The hook, when set, knows the active document; otherwise the path remembered by openDocument
    // stands in for it.
    const QString shown = m_windows.activeDocumentPath ? m_windows.activeDocumentPath(*this)
                                                       : m_shownPath;
    return !path.isEmpty() && !shown.isEmpty() && SingleInstance::canonicalPath(shown) == path;
}

// Clips the remembered frame to the screen. On a 1280 by 1024 screen, left -50 and right 700
// become 0 and 700, while a frame from 2000 to 2600 gets a width of -720. Anything under 10 in
// either direction gives an empty rectangle.
RectL CEditorApp::frameRectOnScreen(const RectL &stored, const QSize &screen)
{
    const RectL clipped{std::max(stored.left, 0), std::max(stored.top, 0),
                        std::min(stored.right, qint32(screen.width())),
                        std::min(stored.bottom, qint32(screen.height()))};
    if (clipped.width() < 10 || clipped.height() < 10)
        return {};
    return clipped;
}

int CEditorApp::defaultUnitIndex(QLocale::MeasurementSystem system)
{
    // Index 0 is chosen for the US system alone; the UK imperial system gets 1 like the metric
    // one.
    return system == QLocale::ImperialUSSystem ? 0 : 1;
}

void CEditorApp::ReadSettings()
{
    const auto readBool = [this](const char *name, bool fallback) {
        const std::optional<qint32> value = m_store->readInt(kOptions, QLatin1String(name));
        // Any nonzero number counts as true, and the fallback applies only when the value is
        // absent.
        return value ? *value != 0 : fallback;
    };
    m_autoWordSelect = readBool("WordSel", true);
    m_frameMaximized = readBool("Maximized", false);

    const std::optional<qint32> units = m_store->readInt(kOptions, QStringLiteral("Units"));
    // An index outside the choosable units would select no unit at all.
    m_unitIndex = units && *units >= 0 && *units < kChoosableUnitCount
                      ? *units
                      : defaultUnitIndex(QLocale::system().measurementSystem());

    const QScreen *screen = QGuiApplication::primaryScreen();
    // Without a screen the default QSize is -1 by -1, so the clipping below yields an empty frame
    // rectangle.
    const QSize screenSize = screen ? screen->size() : QSize();
    m_frameRect = frameRectOnScreen(
        m_store->readRect(kOptions, QStringLiteral("FrameRect")).value_or(RectL{}), screenSize);
    m_pageMargins = m_store->readRect(kOptions, QStringLiteral("PageMargin"))
                        .value_or(RectL{1800, 1440, 1800, 1440});

    for (const KindSection &kind : kKindSections)
        (this->*kind.options).Load(m_store->settings(), QLatin1String(kind.section));

    m_guiFontDesc = QGuiApplication::font();
    // 120 dots per inch is 125 percent of the usual 96; without a screen the small buttons are
    // kept.
    m_largeButtons = screen && screen->logicalDotsPerInchX() >= 120;
}

// Uses the same value names as ReadSettings, so a name changed in one must change in the other.
void CEditorApp::WriteSettings()
{
    if (!m_store)
        return;
    m_store->writeInt(kOptions, QStringLiteral("WordSel"), m_autoWordSelect ? 1 : 0);
    m_store->writeInt(kOptions, QStringLiteral("Units"), m_unitIndex);
    m_store->writeInt(kOptions, QStringLiteral("Maximized"), m_frameMaximized ? 1 : 0);
    m_store->writeRect(kOptions, QStringLiteral("FrameRect"), m_frameRect);
    m_store->writeRect(kOptions, QStringLiteral("PageMargin"), m_pageMargins);
    for (const KindSection &kind : kKindSections)
        (this->*kind.options).Save(m_store->settings(), QLatin1String(kind.section));
}

// The reference points into this object, so changes made through it are what WriteSettings stores.
// Both DT_WORD6 and DT_DEFAULT share one record, as do the two text types. Types without a record,
// such as DT_WORD2 or DT_NONE, share the "other" one, so their changes last until the program
// ends.
CDocKindOptions &CEditorApp::OptionsForType(int docType)
{
    switch (docType) {
    case DT_WORD6:
    case DT_DEFAULT: return m_word6Options;
    case DT_WRITE: return m_writeOptions;
    case DT_RTF: return m_rtfOptions;
    case DT_TEXT:
    case DT_DOSTEXT: return m_textOptions;
    case DT_EMBEDDED: return m_embeddedOptions;
    default: return m_otherOptions;
    }
}

BarLayout &CEditorApp::BarLayoutForType(int docType, bool primary)
{
    CDocKindOptions &options = OptionsForType(docType);
    return primary ? options.m_barLayout : options.m_barLayoutAux;
}

void CEditorApp::BroadcastPrinterChange(bool reReadDefault)
{
    if (reReadDefault)
        m_defaultPrinter = QPrinterInfo::defaultPrinterName();
    // A copy: a watcher may remove itself while it is told.
    const QList<QPointer<QObject>> watchers = m_printerWatchers;
    for (const QPointer<QObject> &watcher : watchers) {
        // The guarded pointer turns null when its watcher is destroyed, even by an earlier watcher
        // during this loop.
        if (!watcher)
            continue;
        QEvent event(printerChangedEvent());
        QCoreApplication::sendEvent(watcher, &event);
    }
}

void CEditorApp::addPrinterWatcher(QObject *watcher)
{
    // Adding a watcher twice means it is told twice; removePrinterWatcher takes out all its
    // entries at once.
    m_printerWatchers.append(watcher);
}

void CEditorApp::removePrinterWatcher(QObject *watcher)
{
    m_printerWatchers.removeAll(watcher);
}

// Besides answering, this sets m_showState, which createFirstDocument later turns into the frame's
// window state. It reads m_frameMaximized, so the settings must be loaded first.
bool CEditorApp::decideSplash()
{
    m_showState = ShowNormal;
    if (!m_cmdInfo.m_showSplash)
        return false;
    switch (m_showState) {
    case ShowHide:
    case ShowMinimized:
    case ShowMinimize:
    case ShowMinNoActive: return false;
    default:
        if (m_showState <= ShowLast && m_frameMaximized)
            m_showState = ShowMaximized;
        return true;
    }
}

void CEditorApp::createDisplayFonts()
{
    m_fontSplash = displayFont(QStringLiteral("Sans Serif KESTRA 1.0"));
    m_fontHelv = displayFont(QStringLiteral("QEL Helv"));
    m_fontUHoai = displayFont(QStringLiteral("U Ho\u00e0i 1.1"));
    m_fontVNTime = displayFont(QStringLiteral("VNTime"));
    m_fontDotVNTime = displayFont(QStringLiteral(".VNTime"));
}

void CEditorApp::startServerRegistration()
{
    const QString tool = QString::fromStdString((programFolder() / "qelregsvr").string());
    const QString server = QString::fromStdString((moduleFolder() / "libgrenwick.so").string());
    qint64 pid = 0;
    if (QFileInfo(tool).isExecutable() && QFileInfo::exists(server)
        && startHidden(tool, {QStringLiteral("/s"), server}, &pid)) {
        m_serverRegistration = pid;
        m_serverRegistrationDeadline = QDeadlineTimer(kServerRegistrationWait);
    }
}

void CEditorApp::awaitServerRegistration()
{
    if (!m_serverRegistration)
        return;
    // A registration that takes longer is left to finish; the next start sees its classes.
    waitForProcessEnd(*m_serverRegistration,
                      std::chrono::milliseconds(m_serverRegistrationDeadline.remainingTime()));
    m_serverRegistration.reset();
}

void CEditorApp::installFonts()
{
    const QString fontsDir =
        QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation)
        + QStringLiteral("/fonts");
    // The fonts the program ships lie among its data (share/quorvane/fonts), found from its folder.
    quorvane::installFonts(QString::fromStdString((dataFolder() / "fonts").string()), fontsDir);
    sendToTopLevelWindows(fontChangeEvent());
}

void CEditorApp::showSplash()
{
    m_splash = m_windows.createSplash
                   ? m_windows.createSplash(*this)
                   : new CAboutWindow({m_fontHelv, m_fontUHoai, m_fontVNTime, m_fontDotVNTime});
    // The hook may return null, in which case the program starts without a splash window.
    if (!m_splash)
        return;
    m_splash->setFont(m_fontSplash);
    m_splash->show();
    // The start-up steps keep the event loop from running, so the window is painted at once
    // instead of waiting for a paint event.
    m_splash->repaint();
}

void CEditorApp::createFirstDocument()
{
    int type = DT_DEFAULT;
    if (m_cmdInfo.m_forceText)
        type = DT_TEXT;
    m_askTypeOnNew = false;
    m_typeForNew = type;
    awaitServerRegistration();
    m_mainWnd = m_windows.createFrame ? m_windows.createFrame(*this, type) : createMainFrame();
    m_askTypeOnNew = true;
    if (m_mainWnd) {
        const Qt::WindowStates state =
            m_showState == ShowMaximized ? Qt::WindowMaximized : Qt::WindowNoState;
        if (auto *frame = qobject_cast<CMainFrame *>(m_mainWnd)) {
            frame->ActivateFrame(state);
        } else {
            m_mainWnd->setWindowState(state);
            m_mainWnd->show();
        }
        m_singleInstance = std::make_unique<SingleInstance>(
            [this](const QString &path) { return showsDocument(path); });
        connect(m_singleInstance.get(), &SingleInstance::activationRequested, this,
                &CEditorApp::activationRequested);
        connect(this, &CEditorApp::activationRequested, m_mainWnd, [this] {
            if (m_mainWnd->isMinimized())
                m_mainWnd->showNormal();
            m_mainWnd->raise();
            m_mainWnd->activateWindow();
        });
        m_singleInstance->listen();
    }
}

QMainWindow *CEditorApp::createMainFrame()
{
    auto frame = std::make_unique<CMainFrame>(*this);
    // When creation fails, the unique_ptr destroys the half-made frame. On success release() hands
    // it to m_mainWnd, which the destructor deletes.
    if (!frame->Create())
        return nullptr;
    connect(frame.get(), &CMainFrame::openDocumentRequested, this,
            [this](const QString &path) { openDocument(path); });
    return frame.release();
}

bool CEditorApp::openDocument(const QString &path)
{
    bool opened = false;
    if (m_windows.openDocument) {
        opened = m_windows.openDocument(*this, path);
    } else if (QFileInfo(path).isFile()) {
        // Until the document exists, the frame only shows which file it holds.
        m_shownPath = QFileInfo(path).absoluteFilePath();
        // The main window must exist by now; InitInstance ensures this by checking it before it
        // runs the shell command.
        m_mainWnd->setWindowTitle(QFileInfo(path).fileName() + QStringLiteral(" - ")
                                  + loadString(AFX_IDS_APP_TITLE));
        opened = true;
    }
    // Only a file that was opened enters the recent files, so a mistyped path does not push out a
    // good entry.
    if (opened)
        m_recentFiles.add(path);
    return opened;
}

// The result tells InitInstance whether to go on. A file that cannot be opened ends the start just
// as printing and unregistering do.
bool CEditorApp::runShellCommand()
{
    const QString &file = m_cmdInfo.m_fileName;
    switch (m_cmdInfo.m_shellCommand) {
    case CommandLine::FileNew:
    // The new document needs no work here, because createFirstDocument has already made the frame.
    case CommandLine::FileDDE: return true;
    case CommandLine::FileOpen: return openDocument(file);
    case CommandLine::FilePrint:
    case CommandLine::FilePrintTo:
        // Printing from the command line ends the process once the file is printed.
        if (openDocument(file) && m_windows.printDocument)
            m_windows.printDocument(*this, file);
        return false;
    case CommandLine::AppUnregister:
        UnregisterShellTypes();
        return false;
    }
    return false;
}

void CEditorApp::startShellRegistration()
{
    // Without threads the registration runs to its end here, and m_registration stays null, which
    // the places that wait for it check.
    if (m_noThreads) {
        RegisterShellTypes();
        return;
    }
    m_registration.reset(QThread::create([this] { RegisterShellTypes(); }));
    // The lowest priority lets the thread work mainly when nothing else needs the processor, so it
    // does not slow the first use of the window.
    m_registration->start(QThread::IdlePriority);
}

// May run on the registration thread, so it builds its own store and type list and touches no
// member of the application object. Anything added here has to keep to that or be made ready for
// use from two threads.
void CEditorApp::RegisterShellTypes()
{
    ShellTypes types = shellTypes();
    // Without a file type identifier in the string table nothing is registered, and the desktop
    // entry is not installed either.
    if (types.fileTypeId.isEmpty())
        return;
    ClassesStore store;
    registerShellTypes(store, types);
    installDesktopEntry(desktopEntry(), defaultApplicationsDir(), MimeAppsList::defaultFileName());
}

// Takes back both parts of RegisterShellTypes, the class entries and the desktop entry. It
// rebuilds the same type list from the string table, so the two calls agree on what belongs to the
// program.
void CEditorApp::UnregisterShellTypes()
{
    ClassesStore store;
    unregisterShellTypes(store, shellTypes());
    removeDesktopEntry(kDesktopId, defaultApplicationsDir(), MimeAppsList::defaultFileName());
}

} // namespace quorvane
