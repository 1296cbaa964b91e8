// The snap-in host frame: its bar and activation.
#include "snapin/snapinframe.h"

#include <QToolBar>

namespace quorvane {
namespace {

constexpr int kSnapInBarId = 59999;
constexpr int kLargeButtonDpi = 120;

} // namespace

CSnapInFrame::CSnapInFrame(QWidget *parent) : QMainWindow(parent)
{
}

CSnapInFrame::~CSnapInFrame() = default;

bool CSnapInFrame::usesLargeButtons(const QWidget *widget)
{
    return widget->logicalDpiX() >= kLargeButtonDpi;
}

bool CSnapInFrame::OnCreate()
{
    CreateSnapInBar();
    // Snap-in classes are found through the classes store once plug-ins can be loaded; none
    // are found yet, so nothing is created and no command identifier is used.
    return true;
}

int CSnapInFrame::CreateSnapInBar()
{
    m_wndSnapInBar = new QToolBar(this);
    m_wndSnapInBar->setObjectName(QString::number(kSnapInBarId));
    const int imageSize = usesLargeButtons(this) ? 24 : 16;
    m_wndSnapInBar->setIconSize(QSize(imageSize, imageSize));
    m_wndSnapInBar->setAllowedAreas(Qt::AllToolBarAreas);
    addToolBar(Qt::TopToolBarArea, m_wndSnapInBar);
    return imageSize;
}

void CSnapInFrame::ActivateFrame(Qt::WindowStates state)
{
    if (m_snapInCount == 0)
        m_wndSnapInBar->hide();
    setWindowState(state);
    show();
}

} // namespace quorvane
