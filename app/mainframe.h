// The program's top-level window: menus, bars, status line, the view's place and bar layouts.
#pragma once

#include "app/barlayout.h"
#include "app/commandmap.h"
#include "platform/rectl.h"
#include "snapin/snapinframe.h"

#include <QIcon>

#include <functional>
#include <span>

class QLabel;
class QStatusBar;
class QToolBar;

namespace quorvane {

class CColorMenu;
class CEditorApp;

// The one main frame of the process (a process-wide pointer is set while it exists). Builds
// the menu bar, the standard toolbar, the format bar, the status bar and the ruler's place,
// keeps the application's frame rectangle and maximized flag up to date, records and applies
// the per-kind bar layouts, and answers the frame's own commands through its command map.
// GUI thread only; created by the first document and destroyed at the end of the program.
class CMainFrame : public CSnapInFrame {
    Q_OBJECT

public:
    explicit CMainFrame(CEditorApp &app, QWidget *parent = nullptr);
    ~CMainFrame() override;

    // The main frame of the process, or nullptr.
    static CMainFrame *instance();

    // Places the frame at the application's frame rectangle when it is usable, then runs the
    // creation steps. False means a bar could not be made and the frame must not be used.
    bool Create();
    // Shows the frame, then updates the command states and paints at once.
    void ActivateFrame(Qt::WindowStates state) override;

    // The view in the frame's client area (a placeholder until a view is set); the frame
    // takes ownership of `view`.
    void setView(QWidget *view);
    QWidget *view() const;

    CommandMap &commands() { return *m_commands; }
    QToolBar *toolBar() const { return m_toolBar; }
    QToolBar *formatBar() const { return m_formatBar; }
    QToolBar *rulerBar() const { return m_rulerBar; }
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

    // Where About reads how many seconds its box stays; unset, the box's default.
    void setAboutSeconds(std::function<int()> seconds) { m_aboutSeconds = std::move(seconds); }

    // Whether a stored frame rectangle may place the frame: positive size, and both its
    // top-left and its bottom-right corner inside a screen of `screen` pixels.
    static bool frameRectUsable(const RectL &rect, const QSize &screen);

signals:
    // A file was dropped on the frame: open it as it is, without encoding detection.
    void openDocumentRequested(const QString &path);

protected:
    bool OnCreate() override;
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
    QList<QWidget *> layoutBars() const;

    CEditorApp &m_app;
    CommandMap *m_commands = nullptr;
    QToolBar *m_toolBar = nullptr;
    QStatusBar *m_statusBar = nullptr;
    QToolBar *m_formatBar = nullptr;
    QToolBar *m_rulerBar = nullptr;
    CColorMenu *m_colorMenu = nullptr;
    QLabel *m_capsIndicator = nullptr;
    QLabel *m_numIndicator = nullptr;
    bool m_capsLock = false;
    bool m_numLock = false;
    QIcon m_iconDoc;
    QIcon m_iconText;
    QIcon m_iconWrite;
    std::function<int()> m_aboutSeconds;
};

} // namespace quorvane
