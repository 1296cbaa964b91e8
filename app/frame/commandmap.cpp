// Command routing and the enable/check updates of the program's actions.
#include "app/frame/commandmap.h"

#include "resources/acceleratortable.h"
#include "resources/menudefinition.h"
#include "resources/strings.h"

#include <QAction>
#include <QApplication>
#include <QEvent>
#include <QMenu>
#include <QTimer>
#include <QWidget>

#include <algorithm>

namespace quorvane {
namespace {

// The first menu item with the command wins; an empty result tells action() to look for a name
// elsewhere.
QString menuTextOf(int id)
{
    for (const MenuPopupDef &popup : mainMenuDefinition()) {
        for (const MenuItemDef &item : popup.items) {
            if (item.command == id)
                return QString::fromUtf8(item.text);
        }
    }
    return {};
}

// Keeps the table's order, which matters: QAction treats the first sequence as the primary one,
// the one a menu shows.
QList<QKeySequence> shortcutsOf(int id)
{
    QList<QKeySequence> keys;
    for (const AcceleratorDef &accel : acceleratorTable()) {
        if (accel.command == id)
            keys.append(QKeySequence(accel.key));
    }
    return keys;
}

// Events after which the program counts as busy until the event loop is idle again. Mouse
// moves, paints and timers are not among them, so hovering triggers no updates.
bool endsIdle(QEvent::Type type)
{
    switch (type) {
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::Wheel:
    case QEvent::Shortcut:
    case QEvent::FocusIn:
    case QEvent::WindowActivate:
    case QEvent::Drop:
    case QEvent::Show:
    case QEvent::Hide:
        return true;
    default:
        return false;
    }
}

} // namespace

CommandMap::CommandMap(QWidget *window) : QObject(window), m_window(window)
{
    // A filter on the application sees events before their receivers do, whichever window they are
    // for.
    qApp->installEventFilter(this);
}

CommandMap::~CommandMap()
{
    qApp->removeEventFilter(this);
}

// Creates the action on first request, whether or not a handler exists yet, so menus and bars can
// be built before the handlers are registered. The window owns the action; the map keeps a plain
// pointer.
QAction *CommandMap::action(int id)
{
    auto found = m_actions.find(id);
    if (found != m_actions.end())
        return found->second;
    // Commands outside the menus (bar buttons, colour items) are named by their tooltip, or
    // by their whole string when it has no tooltip.
    QString text = menuTextOf(id);
    if (text.isEmpty())
        text = commandTooltip(id);
    if (text.isEmpty())
        text = loadString(id);
    auto *action = new QAction(text, m_window);
    action->setData(id);
    action->setStatusTip(commandPrompt(id));
    action->setWhatsThis(action->statusTip());
    const QString tooltip = commandTooltip(id);
    // With no tooltip set, QAction derives one from its text, so an empty string is not passed on.
    if (!tooltip.isEmpty())
        action->setToolTip(tooltip);
    action->setShortcuts(shortcutsOf(id));
    action->setShortcutContext(Qt::WindowShortcut);
    // Stays disabled until setHandler() or an update pass finds a handler for it.
    action->setEnabled(false);
    // A window shortcut works only for an action that has been added to a widget.
    m_window->addAction(action);
    connect(action, &QAction::triggered, this, [this, id] { execute(id); });
    m_actions.emplace(id, action);
    return action;
}

// Several owners may handle one command. If the frame (2) registers first and the view (0) later,
// sorting puts the view in front; handlers on the same route keep their order of registration.
void CommandMap::setHandler(int id, CommandRoute route, QObject *owner, Run run, Update update)
{
    std::vector<Handler> &handlers = m_handlers[id];
    handlers.push_back({route, owner, std::move(run), std::move(update)});
    std::stable_sort(handlers.begin(), handlers.end(),
                     [](const Handler &a, const Handler &b) { return a.route < b.route; });
    // An owner's death can leave its commands enabled, so the states are computed again. One owner
    // usually registers more than one command, and the unique connection keeps that to a single
    // signal per owner.
    connect(owner, &QObject::destroyed, this, &CommandMap::requestIdleUpdate,
            Qt::UniqueConnection);
    applyState(action(id), stateOf(id));
}

// Handlers whose owner has died stay in the list but are skipped, so the command falls through to
// the next one on the route. The pointer refers into the vector and must not be kept across a
// setHandler() call.
const CommandMap::Handler *CommandMap::handlerOf(int id) const
{
    auto found = m_handlers.find(id);
    if (found == m_handlers.end())
        return nullptr;
    for (const Handler &handler : found->second) {
        if (handler.owner)
            return &handler;
    }
    return nullptr;
}

bool CommandMap::isHandled(int id) const
{
    return handlerOf(id) != nullptr;
}

// A handler without an update function leaves the command enabled and its check mark undecided.
CommandState CommandMap::stateOf(int id) const
{
    CommandState state(id);
    const Handler *handler = handlerOf(id);
    if (!handler)
        state.enable(false);
    else if (handler->update)
        handler->update(state);
    return state;
}

void CommandMap::applyState(QAction *action, const CommandState &state)
{
    action->setEnabled(state.enabled());
    // An action becomes checkable only once an update handler decides its check mark; an undecided
    // state leaves the mark as it was.
    if (state.checked()) {
        action->setCheckable(true);
        action->setChecked(*state.checked());
    }
}

void CommandMap::execute(int id)
{
    const Handler *handler = handlerOf(id);
    if (!handler)
        return;
    // The state shown may be older than the last change, so it is computed afresh before running.
    // Applying it also undoes the toggle that QAction makes on a checkable action before it emits
    // triggered().
    CommandState state = stateOf(id);
    applyState(action(id), state);
    if (state.enabled())
        handler->run();
    requestIdleUpdate();
}

void CommandMap::updateActions(const QList<QAction *> &actions)
{
    for (QAction *action : actions) {
        bool isCommand = false;
        const int id = action->data().toInt(&isCommand);
        // Compares the pointer as well as the number, so an action from elsewhere that happens to
        // carry an integer is left alone.
        if (isCommand && m_actions.count(id) && m_actions.at(id) == action)
            applyState(action, stateOf(id));
    }
}

void CommandMap::updateAll()
{
    // Cleared before the handlers run, so a request made during this pass schedules another one
    // instead of being lost.
    m_idlePending = false;
    for (const auto &[id, action] : m_actions)
        applyState(action, stateOf(id));
    emit statesUpdated();
}

void CommandMap::watchMenu(QMenu *menu)
{
    // The menu's actions are read at each opening, so items added after this call are updated too.
    connect(menu, &QMenu::aboutToShow, this, [this, menu] { updateActions(menu->actions()); });
}

void CommandMap::requestIdleUpdate()
{
    if (m_idlePending)
        return;
    m_idlePending = true;
    // A zero timer fires once the pending events are handled; with the flag set, a burst of ten
    // key events leads to one pass.
    QTimer::singleShot(0, this, &CommandMap::updateAll);
}

bool CommandMap::eventFilter(QObject *watched, QEvent *event)
{
    if (endsIdle(event->type()))
        requestIdleUpdate();
    // The event is only observed, and goes on to its receiver.
    return QObject::eventFilter(watched, event);
}

} // namespace quorvane
