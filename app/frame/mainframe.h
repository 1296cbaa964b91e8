// The program's top-level window: menus, bars, status line, the view's place and bar layouts.
#pragma once

#include "app/formatbar/charformatbar.h"
#include "app/frame/barlayout.h"
#include "app/frame/commandmap.h"
#include "app/ruler/pararuler.h"
#include "platform/rectl.h"
#include "snapin/richdoccontext.h"
#include "snapin/snapinframe.h"
#include "viet/messageline.h"

#include <QIcon>
#include <QPointer>
#include <QRect>

#include <functional>
#include <span>

class QKeyEvent;
class QLabel;
class QMenu;
class QStatusBar;
class QToolBar;

namespace quorvane {

class CColorMenu;
class CEditorApp;
class CFolivanDoc;
class CFolivanView;
class CHelpWindow;

// The one main frame of the process (a process-wide pointer is set while it exists). Builds
// the menu bar, the standard toolbar, the format bar, the status bar and the ruler's place,
// keeps the application's frame rectangle and maximized flag up to date, records and applies
// the per-kind bar layouts, and answers the frame's own commands through its command map
// (Options, the recent files, help). Its status bar is the program's message line.
// GUI thread only; created by the first document and destroyed at the end of the program.
class CMainFrame : public CSnapInFrame, public MessageLine {
    Q_OBJECT

public:
    explicit CMainFrame(CEditorApp &app, QWidget *parent = nullptr);
    ~CMainFrame() override;

    // The main frame of the process, or nullptr.
    static CMainFrame *instance();

    // Places the frame at the application's frame rectangle when it is usable (else at
    // firstFrameRect), then runs the creation steps. False means a bar could not be made and the
    // frame must not be used.
    bool Create();
    // Shows the frame, then updates the command states and paints at once.
    void ActivateFrame(Qt::WindowStates state) override;

    // The view in the frame's client area (a placeholder until a view is set); the frame
    // takes ownership of `view`.
    void setView(QWidget *view);
    QWidget *view() const;
    // The editing view in the client area and the document the frame holds, or nullptr.
    CFolivanView *activeView() const;
    CFolivanDoc *activeDocument() const;

    // Shows `text` on the status line until the next message.
    void showMessageText(const QString &text) override;
    void showMessageNow(const QString &text) override;

    CommandMap &commands() { return *m_commands; }
    QToolBar *toolBar() const { return m_toolBar; }
    CCharFormatBar *formatBar() const { return m_formatBar; }
    CParaRuler *rulerBar() const { return m_rulerBar; }
    QStatusBar *frameStatusBar() const { return m_statusBar; }
    CColorMenu *colorMenu() const { return m_colorMenu; }

    // The bar-state message of the document: store or apply the layout of `docType` (already
    // mapped to its options kind); docType -1 does nothing.
    enum BarStateRequest { StoreBarState = 0, ApplyBarState = 1 };
    void OnBarState(int request, int docType);
    // Records every bar of the frame into `layout` (which should be empty).
    void RecordBarLayout(BarLayout &layout);
    // Puts the bars where `layout` says; an empty layout changes nothing.
    void ApplyBarLayout(const BarLayout &layout);

    QIcon GetIconForType(int docType) const;

    // The Options command: records the current kind's bars and wrap mode, runs the Options
    // sheet and, when it is confirmed, applies the current kind's bars and wrap mode at once.
    void OnViewOptions();
    // The recent-file entries of the File menu: "&1 name" and on, or the disabled "Recent File"
    // when the list is empty. Runs whenever the list changes.
    void updateRecentFileMenu();
    // Opens recent file `index` as Open does once a file is chosen (with detection while the
    // settings ask for it); a file that is gone leaves the list once the document reported it.
    void OnOpenRecentFile(int index);
    // Help, Help Topics and default help: the help window with its contents, raised when open.
    void OnHelpFinder();
    CHelpWindow *helpWindow() const;
    // Records the frame's bars and the view's wrap mode into the options of `kind`.
    void storeKindState(int kind);

    // Where About reads how many seconds its box stays; unset, the box's default.
    void setAboutSeconds(std::function<int()> seconds) { m_aboutSeconds = std::move(seconds); }

    // Whether a stored frame rectangle may place the frame: positive size, and both its
    // top-left and its bottom-right corner inside a screen of `screen` pixels.
    static bool frameRectUsable(const RectL &rect, const QSize &screen);
    // Where the frame goes when no stored rectangle may place it: three quarters of the
    // screen's `available` area each way, centred in it.
    static QRect firstFrameRect(const QRect &available);

signals:
    // A file was dropped on the frame: open it as Open does once a file is chosen.
    void openDocumentRequested(const QString &path);
    // The Options sheet set automatic word selection; the view's control follows it.
    void autoWordSelectChanged(bool on);

protected:
    bool OnCreate() override;
    // The document context for the snap-ins, whatever the code; they may require only it.
    snapin::IRichDocContext *GetDocContext(unsigned code) override;
    com::ULONG GetRequiredCategories(const com::CATID **categories) override;
    bool event(QEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;
    void changeEvent(QEvent *event) override;
    void moveEvent(QMoveEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void dragEnterEvent(QDragEnterEvent *event) override;
    void dropEvent(QDropEvent *event) override;

private:
    bool createToolBar();
    bool createFormatBar();
    bool createStatusBar();
    bool createRulerBar();
    void createMenuBar();
    void registerFrameCommands();
    void setToolBarButtons(int count);
    void fillBar(QToolBar *bar, std::span<const int> buttons, int count, int smallId, int largeId);
    void trackNormalRect();
    void OnPenToggle();
    void OnColor();
    void OnAbout();
    // The CAP and NUM indicators from the keyboard's state; where the platform does not tell it,
    // a lock key's `press` (nullptr for none) turns its indicator over.
    void updateLockIndicators(const QKeyEvent *press);
    // Tells the format bar that the font list changed (as a printer change: it re-reads fonts).
    void OnFontChange();
    QList<QWidget *> layoutBars() const;

    CEditorApp &m_app;
    CommandMap *m_commands = nullptr;
    QToolBar *m_toolBar = nullptr;
    QStatusBar *m_statusBar = nullptr;
    CCharFormatBar *m_formatBar = nullptr;
    CParaRuler *m_rulerBar = nullptr;
    CColorMenu *m_colorMenu = nullptr;
    QMenu *m_fileMenu = nullptr;
    QString m_recentFilePlaceholder; // "Recent File", shown disabled while the list is empty
    QPointer<CHelpWindow> m_helpWindow;
    QLabel *m_capsIndicator = nullptr;
    QLabel *m_numIndicator = nullptr;
    bool m_capsLock = false;
    bool m_numLock = false;
    // The lock-key event last seen and the widget it was seen on.
    const QEvent *m_lockKeyEvent = nullptr;
    QPointer<QWidget> m_lockKeyReceiver;
    QIcon m_iconDoc;
    QIcon m_iconText;
    QIcon m_iconWrite;
    std::function<int()> m_aboutSeconds;
    CRichDocContext m_docContext;
};

} // namespace quorvane
