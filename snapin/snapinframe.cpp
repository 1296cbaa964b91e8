// The snap-in host frame: discovery, menus, bar, command routing and the change broadcast.
#include "snapin/snapinframe.h"

#include "platform/com/categorymanager.h"
#include "platform/com/componentobjects.h"
#include "resources/resourceids.h"
#include "resources/strings.h"
#include "snapin/ansitext.h"
#include "snapin/moduleresources.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QPixmap>
#include <QScopedValueRollback>
#include <QToolBar>

namespace quorvane {

using namespace com;
using snapin::ISnapIn;
using snapin::kNoResource;

namespace {

constexpr int kLargeButtonDpi = 120;
constexpr int kToolsPosition = 5;
constexpr int kViewMenuIndex = 2;
// What the frame's standard prompt and tooltip lookups take of a string.
constexpr qsizetype kMessageLength = 255;
constexpr qsizetype kTooltipLength = 79;

} // namespace

CSnapInFrame::CSnapInFrame(QWidget *parent) : QMainWindow(parent)
{
}

CSnapInFrame::~CSnapInFrame()
{
    for (const std::unique_ptr<SnapInItem> &item : m_snapInItems)
        item->pSnapIn->Release();
}

bool CSnapInFrame::usesLargeButtons(const QWidget *widget)
{
    return widget->logicalDpiX() >= kLargeButtonDpi;
}

ULONG CSnapInFrame::ExternalAddRef()
{
    return ++m_dwRef;
}

ULONG CSnapInFrame::ExternalRelease()
{
    return m_dwRef > 1 ? --m_dwRef : m_dwRef;
}

bool CSnapInFrame::OnCreate()
{
    const int size = CreateSnapInBar();
    ICatInformation *info = nullptr;
    IEnumGUID *classes = nullptr;
    unsigned nextId = ID_SNAPIN_FIRST;
    int toolsPosition = -1;
    CLSID clsid{};
    // Commands end at ID_SNAPIN_LAST: once every one is given, no further class is created.
    while (nextId <= unsigned(ID_SNAPIN_LAST) && NextSnapInClass(info, classes, clsid)) {
        void *object = nullptr;
        CoCreateInstance(clsid, nullptr, CLSCTX_INPROC_SERVER, snapin::IID_ISnapIn, &object);
        auto *snapIn = static_cast<ISnapIn *>(object);
        if (!snapIn || !snapIn->Initialize(GetDocContext(kCommandCode))) {
            if (snapIn)
                snapIn->Release();
            continue;
        }
        auto item = std::make_unique<SnapInItem>(SnapInItem{snapIn, nextId++});
        if (m_snapInItems.empty())
            toolsPosition = AddSnapInMenus();
        const QAction *popup = menuBar()->actions().value(toolsPosition);
        if (QMenu *tools = popup ? popup->menu() : nullptr; tools && AddMenuItem(*item, tools))
            AddBarButton(*item, size);
        m_snapInItems.push_back(std::move(item));
    }
    if (classes)
        classes->Release();
    if (info)
        info->Release();
    return true;
}

int CSnapInFrame::CreateSnapInBar()
{
    m_wndSnapInBar = new QToolBar(this);
    m_wndSnapInBar->setObjectName(QString::number(ID_SNAPINBAR));
    const int imageSize = usesLargeButtons(this) ? 24 : 16;
    m_wndSnapInBar->setIconSize(QSize(imageSize, imageSize));
    m_wndSnapInBar->setAllowedAreas(Qt::AllToolBarAreas);
    addToolBar(Qt::TopToolBarArea, m_wndSnapInBar);
    return imageSize;
}

int CSnapInFrame::AddSnapInMenus()
{
    const QList<QAction *> popups = menuBar()->actions();
    m_snapInBarItem = new QAction(QStringLiteral("Snap-&In Bar"), this);
    m_snapInBarItem->setData(int(ID_VIEW_SNAPINBAR));
    m_snapInBarItem->setCheckable(true);
    m_snapInBarItem->setChecked(true);
    connect(m_snapInBarItem, &QAction::triggered, this, [this] { OnSnapInBar(); });
    if (QMenu *view = popups.value(kViewMenuIndex) ? popups.value(kViewMenuIndex)->menu() : nullptr) {
        view->insertAction(view->actions().value(0), m_snapInBarItem);
        connect(view, &QMenu::aboutToShow, this, &CSnapInFrame::UpdateSnapInCommands);
    }
    m_toolsMenu = new QMenu(QStringLiteral("&Tools"), this);
    connect(m_toolsMenu, &QMenu::aboutToShow, this, &CSnapInFrame::UpdateSnapInCommands);
    menuBar()->insertMenu(popups.value(kToolsPosition), m_toolsMenu);
    return int(menuBar()->actions().indexOf(m_toolsMenu->menuAction()));
}

bool CSnapInFrame::NextSnapInClass(ICatInformation *&info, IEnumGUID *&classes, CLSID &clsid)
{
    if (!info) {
        void *object = nullptr;
        if (FAILED(CoCreateInstance(CLSID_StdComponentCategoriesMgr, nullptr, CLSCTX_INPROC_SERVER,
                                    IID_ICatInformation, &object)))
            return false;
        info = static_cast<ICatInformation *>(object);
    }
    if (!classes) {
        const CATID *required = nullptr;
        const ULONG count = GetRequiredCategories(&required);
        if (FAILED(info->EnumClassesOfCategories(1, &snapin::CATID_SnapIn, count, required, &classes))) {
            info->Release();
            info = nullptr;
            return false;
        }
        classes->Reset();
    }
    if (classes->Next(1, &clsid, nullptr) == S_OK)
        return true;
    classes->Release();
    classes = nullptr;
    info->Release();
    info = nullptr;
    return false;
}

bool CSnapInFrame::AddMenuItem(SnapInItem &item, QMenu *tools)
{
    ISnapIn *snapIn = item.pSnapIn;
    if (snapIn->GetMenuTextId() == kNoResource)
        return false;
    item.action = new QAction(resourceString(snapIn->GetResourceInstance(), snapIn->GetMenuTextId()), this);
    item.action->setData(item.nCommandId);
    const UINT promptId = snapIn->GetPromptId();
    if (promptId != kNoResource) {
        const QString message = resourceString(snapIn->GetResourceInstance(), promptId).left(kMessageLength);
        item.action->setStatusTip(promptPart(message));
        item.action->setToolTip(tooltipPart(message).left(kTooltipLength));
    }
    connect(item.action, &QAction::triggered, this, [this, &item] { OnSnapInCommand(item); });
    tools->addAction(item.action);
    return true;
}

bool CSnapInFrame::AddBarButton(SnapInItem &item, int size)
{
    ISnapIn *snapIn = item.pSnapIn;
    if (snapIn->GetBitmapId(UINT(size)) == kNoResource)
        return false;
    const char *const *picture = loadBitmap(snapIn->GetResourceInstance(), snapIn->GetBitmapId(UINT(size)));
    if (picture)
        item.action->setIcon(QIcon(QPixmap(picture)));
    m_wndSnapInBar->addAction(item.action);
    if (QWidget *button = m_wndSnapInBar->widgetForAction(item.action))
        button->setFixedSize(size + 7, size + 6);
    return true;
}

void CSnapInFrame::UpdateSnapInCommands()
{
    for (const std::unique_ptr<SnapInItem> &item : m_snapInItems) {
        if (item->action)
            item->action->setEnabled(item->pSnapIn->IsEnabled(GetDocContext(kCommandCode)) != 0);
    }
    if (m_snapInBarItem)
        m_snapInBarItem->setChecked(!m_wndSnapInBar->isHidden());
}

void CSnapInFrame::OnSnapInCommand(const SnapInItem &item)
{
    item.pSnapIn->Invoke(GetDocContext(kCommandCode));
}

void CSnapInFrame::OnSnapInBar()
{
    m_wndSnapInBar->setVisible(m_wndSnapInBar->isHidden());
    UpdateSnapInCommands();
}

void CSnapInFrame::BroadcastDocChange(unsigned code)
{
    if (m_broadcasting)
        return;
    const QScopedValueRollback<bool> broadcasting(m_broadcasting, true);
    for (const std::unique_ptr<SnapInItem> &item : m_snapInItems)
        item->pSnapIn->OnDocChange(GetDocContext(code));
}

void CSnapInFrame::ActivateFrame(Qt::WindowStates state)
{
    if (m_snapInItems.empty())
        m_wndSnapInBar->hide();
    setWindowState(state);
    show();
}

} // namespace quorvane
