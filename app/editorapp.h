// The application object: start-up and shutdown order, settings, per-kind options, fonts, printer.
#pragma once

#include "app/commandline.h"
#include "app/document/recentfilelist.h"
#include "app/options/dockindoptions.h"
#include "app/options/measureunit.h"
#include "platform/rectl.h"

#include <QDeadlineTimer>
#include <QEvent>
#include <QFont>
#include <QList>
#include <QLocale>
#include <QMainWindow>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <optional>

class QThread;
class QWidget;

namespace quorvane {

class CEditorApp;
class SettingsStore;
class SingleInstance;

// The printer named on the command line by /pt.
struct PrinterNames {
    QString device;
    QString driver;
    QString port;
};

// How start-up makes the windows and runs the document commands, for tests and for the parts
// still to come. Every member may be left empty: the defaults are the main frame, the About
// window as splash, and a frame that remembers which file it was asked to open.
struct StartupWindows {
    std::function<QWidget *(CEditorApp &)> createSplash;
    std::function<QMainWindow *(CEditorApp &, int docType)> createFrame;
    std::function<bool(CEditorApp &, const QString &path)> openDocument;
    std::function<bool(CEditorApp &, const QString &path)> printDocument;
    // The full path of the document the frame shows, empty when none.
    std::function<QString(CEditorApp &)> activeDocumentPath;
    // At exit: closes the keyboard driver when this run started it.
    std::function<void(CEditorApp &)> closeKeyboardDriver;
};

// The one application object of the process (owned by main, lives on the GUI thread). It runs
// the start-up sequence, holds every value read from the settings store until exit, and owns
// the per-kind options, the display fonts, the unit table and the command-line printer.
class CEditorApp : public QObject {
    Q_OBJECT

public:
    explicit CEditorApp(StartupWindows windows = {}, QObject *parent = nullptr);
    ~CEditorApp() override;

    // The application object of the process, or nullptr before it exists.
    static CEditorApp *instance();

    // The start-up sequence; false means the process ends at once with no window left.
    bool InitInstance(const QStringList &arguments);
    // The shutdown sequence; returns the exit code.
    int ExitInstance();

    // Asks the other instances whether one shows `path`; that one comes to the front.
    bool FindInstanceShowing(const QString &path);
    void ReadSettings();
    void WriteSettings();
    // The settings store, once InitInstance has opened it.
    SettingsStore *settingsStore() const { return m_store.get(); }

    CDocKindOptions &OptionsForType(int docType);
    BarLayout &BarLayoutForType(int docType, bool primary);
    // Re-reads the default printer when asked, then sends printerChangedEvent() to every
    // watcher in the order they were added.
    void BroadcastPrinterChange(bool reReadDefault);
    // Registers the program as the handler of its document types (classes store, desktop
    // entry, MIME defaults). Safe to run on a worker thread.
    void RegisterShellTypes();
    // Removes what RegisterShellTypes wrote.
    void UnregisterShellTypes();

    void addPrinterWatcher(QObject *watcher);
    void removePrinterWatcher(QObject *watcher);

    // Sent (not posted) to the printer watchers when the printer or the font list changed.
    static QEvent::Type printerChangedEvent();
    // Sent to every top-level window after fonts were installed.
    static QEvent::Type fontChangeEvent();

    // Whether this instance shows the file at the canonical `path` (the single-instance answer).
    bool showsDocument(const QString &path);
    QMainWindow *mainWindow() const { return m_mainWnd; }

    // Observes the start-up and shutdown steps by name, in the order they run.
    void setStepObserver(std::function<void(const QString &step)> observer);

    // The stored frame rectangle as start-up uses it: clipped to the screen, and empty when
    // less than 10 pixels of it remain in either direction.
    static RectL frameRectOnScreen(const RectL &stored, const QSize &screen);
    // The unit chosen when the store has none.
    static int defaultUnitIndex(QLocale::MeasurementSystem system);

    // Per-kind options: word wrap 0, 1, 2, 2, 2, 0.
    CDocKindOptions m_textOptions{WrapNone};
    CDocKindOptions m_rtfOptions{WrapToWindow};
    CDocKindOptions m_word6Options{WrapToRuler};
    CDocKindOptions m_writeOptions{WrapToRuler};
    CDocKindOptions m_embeddedOptions{WrapToRuler};
    CDocKindOptions m_otherOptions{WrapNone};

    bool m_autoWordSelect = true;
    int m_unitIndex = 0;
    bool m_frameMaximized = false;
    RectL m_frameRect;   // screen pixels; empty lets the window system place the frame
    RectL m_pageMargins; // twips
    int m_typeForNew = 2; // DT_DEFAULT
    int m_openFilterIndex = 1;
    bool m_openAsDosText = false;
    bool m_askTypeOnNew = true;
    bool m_newShell = true;
    bool m_noThreads = false;
    bool m_largeButtons = false;
    QFont m_guiFontDesc;
    QFont m_fontSplash;
    QFont m_fontHelv;
    QFont m_fontUHoai;
    QFont m_fontVNTime;
    QFont m_fontDotVNTime;
    QList<QPointer<QObject>> m_printerWatchers;
    std::optional<PrinterNames> m_cmdLinePrinter;
    QString m_defaultPrinter; // the system default printer as last read
    UnitTable m_unitTable{};
    CommandLine m_cmdInfo;
    RecentFileList m_recentFiles{4};
    QString m_helpFile;

signals:
    // Another process asked this one to show the document it already shows.
    void activationRequested();

private:
    void step(const QString &name);
    bool decideSplash();
    void createDisplayFonts();
    void startServerRegistration();
    // Gives the registration started at start-up the rest of its time to finish, so that the
    // first frame finds the snap-ins even on the program's first run.
    void awaitServerRegistration();
    void installFonts();
    void showSplash();
    void createFirstDocument();
    QMainWindow *createMainFrame();
    bool openDocument(const QString &path);
    bool runShellCommand();
    void startShellRegistration();

    StartupWindows m_windows;
    std::unique_ptr<SettingsStore> m_store;
    std::unique_ptr<SingleInstance> m_singleInstance;
    std::unique_ptr<QThread> m_registration;
    std::optional<qint64> m_serverRegistration; // the process id of qelregsvr
    QDeadlineTimer m_serverRegistrationDeadline;
    int m_showState = 1; // the show state decided for the frame
    QPointer<QMainWindow> m_mainWnd;
    QPointer<QWidget> m_splash;
    QString m_shownPath; // the default document's path
    std::function<void(const QString &)> m_stepObserver;
};

} // namespace quorvane
