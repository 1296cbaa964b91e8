// The base of the main frame that hosts the snap-in tools: their discovery, the "&Tools" menu,
// the Snap-In Bar, the routing of their commands and the broadcast of text changes.
#pragma once

#include "snapin/snapincontract.h"

#include <QMainWindow>

#include <memory>
#include <vector>

class QAction;
class QMenu;
class QToolBar;

namespace quorvane {

namespace com {
class ICatInformation;
class IEnumGUID;
} // namespace com

// The top-level frame of the program before its own bars. Its creation step makes the Snap-In
// Bar, asks the component category manager for the classes of the snap-in category whose
// required categories the derived frame supports, creates one object of each and keeps those
// that accept the host: each gets command 60000 + its place among the accepted, a "&Tools" item
// and a bar button (from the snap-in's own resources), an enable state from IsEnabled and every
// text change through OnDocChange. The frame holds one reference to each accepted snap-in until
// it is destroyed. The derived frame supplies the document context and the required categories.
// GUI thread only.
class CSnapInFrame : public QMainWindow {
    Q_OBJECT

public:
    // The notification codes GetDocContext is asked for.
    static constexpr unsigned kCommandCode = 0;
    static constexpr unsigned kDocChangeCode = 0x300;

    explicit CSnapInFrame(QWidget *parent = nullptr);
    // Releases every snap-in.
    ~CSnapInFrame() override;

    // Shows the frame in `state`; with no snap-in the Snap-In Bar is hidden first.
    virtual void ActivateFrame(Qt::WindowStates state);

    // Calls every snap-in's OnDocChange, in order, with the context for `code`. A change of the
    // text that a snap-in makes meanwhile starts no second broadcast.
    void BroadcastDocChange(unsigned code);
    // The update of the host's commands: each snap-in command with a menu item is enabled by its
    // IsEnabled, and "Snap-&In Bar" is checked while the bar shows. Runs when the Tools or View
    // menu opens; the derived frame also runs it when the program goes idle.
    void UpdateSnapInCommands();

    QToolBar *snapInBar() const { return m_wndSnapInBar; }
    qsizetype snapInCount() const { return qsizetype(m_snapInItems.size()); }
    // The "&Tools" popup and the "Snap-&In Bar" item, or null while no snap-in was accepted.
    QMenu *toolsMenu() const { return m_toolsMenu; }
    QAction *snapInBarItem() const { return m_snapInBarItem; }

    // The frame's own reference count, on which its document context counts; 1 while nobody
    // else holds the frame. The frame object is never deleted through it.
    com::ULONG ExternalAddRef();
    com::ULONG ExternalRelease();
    com::ULONG externalRefCount() const { return m_dwRef; }

    // Whether bars use 24-pixel images: the screen has 120 or more logical pixels per inch.
    static bool usesLargeButtons(const QWidget *widget);

protected:
    // The frame's creation step: the Snap-In Bar, then discovery. False ends the creation.
    // The menu bar must be in place, so that the Tools menu can join it.
    virtual bool OnCreate();
    // Creates and docks the Snap-In Bar; returns its image size in pixels (16 or 24).
    virtual int CreateSnapInBar();
    // Adds "Snap-&In Bar" to the View menu and an empty "&Tools" popup to the menu bar; returns
    // the popup's position on the menu bar.
    virtual int AddSnapInMenus();
    // Delivers the next snap-in class in `clsid`, making the manager and the enumerator on the
    // first call and releasing both (and nulling them) once no class is left or on failure.
    virtual bool NextSnapInClass(com::ICatInformation *&info, com::IEnumGUID *&classes,
                                 com::CLSID &clsid);

    // The context handed to the snap-ins: code kCommandCode for commands and states,
    // kDocChangeCode for a text change.
    virtual snapin::IRichDocContext *GetDocContext(unsigned code) = 0;
    // Points `categories` at the categories a snap-in class may require; answers their number.
    virtual com::ULONG GetRequiredCategories(const com::CATID **categories) = 0;

private:
    struct SnapInItem {
        snapin::ISnapIn *pSnapIn;
        unsigned nCommandId;
        QAction *action = nullptr; // its Tools item and bar button; null without a menu text
    };

    bool AddMenuItem(SnapInItem &item, QMenu *tools);
    bool AddBarButton(SnapInItem &item, int size);
    void OnSnapInCommand(const SnapInItem &item);
    void OnSnapInBar();

    std::vector<std::unique_ptr<SnapInItem>> m_snapInItems;
    QToolBar *m_wndSnapInBar = nullptr;
    QMenu *m_toolsMenu = nullptr;
    QAction *m_snapInBarItem = nullptr;
    bool m_broadcasting = false;
    com::ULONG m_dwRef = 1;
};

} // namespace quorvane
