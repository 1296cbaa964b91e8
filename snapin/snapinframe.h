// The base of the main frame that hosts the snap-in tools: the Snap-In Bar and their discovery.
#pragma once

#include <QMainWindow>

class QToolBar;

namespace quorvane {

// The top-level frame of the program before its own bars: creates the Snap-In Bar and finds
// the snap-in classes when the frame is created. No snap-in classes are found yet, so the bar
// stays hidden and no "&Tools" menu is added. GUI thread only.
class CSnapInFrame : public QMainWindow {
    Q_OBJECT

public:
    explicit CSnapInFrame(QWidget *parent = nullptr);
    ~CSnapInFrame() override;

    // Shows the frame in `state`; with no snap-in the Snap-In Bar is hidden first.
    virtual void ActivateFrame(Qt::WindowStates state);

    QToolBar *snapInBar() const { return m_wndSnapInBar; }
    qsizetype snapInCount() const { return m_snapInCount; }

    // Whether bars use 24-pixel images: the screen has 120 or more logical pixels per inch.
    static bool usesLargeButtons(const QWidget *widget);

protected:
    // The frame's creation step: the Snap-In Bar, then discovery. False ends the creation.
    virtual bool OnCreate();
    // Creates and docks the Snap-In Bar; returns its image size in pixels (16 or 24).
    virtual int CreateSnapInBar();

private:
    QToolBar *m_wndSnapInBar = nullptr;
    qsizetype m_snapInCount = 0;
};

} // namespace quorvane
