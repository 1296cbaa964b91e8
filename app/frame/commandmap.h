// Routes the program's commands: one action per command identifier, handlers and update handlers.
#pragma once

#include <QList>
#include <QObject>
#include <QPointer>

#include <functional>
#include <map>
#include <optional>
#include <vector>

class QAction;
class QMenu;
class QWidget;

namespace quorvane {

// What an update handler decides for one command.
class CommandState {
public:
    explicit CommandState(int id) : m_id(id) {}
    int id() const { return m_id; }
    void enable(bool on) { m_enabled = on; }
    void setCheck(bool on) { m_checked = on; }
    bool enabled() const { return m_enabled; }
    std::optional<bool> checked() const { return m_checked; }

private:
    int m_id;
    bool m_enabled = true;
    std::optional<bool> m_checked;
};

// Who handles a command, in the order a command is offered to them.
enum class CommandRoute { View = 0, Document = 1, Frame = 2, Application = 3 };

// Owns one QAction per command identifier (text from the menu definition, prompt and tooltip
// from the string table, shortcuts from the accelerator table) and routes each command to the
// first handler along the route. A command that nobody handles is disabled. Update handlers run
// when a menu opens and once the program is idle after input. Lives on the GUI thread and is
// owned by the frame.
class CommandMap : public QObject {
    Q_OBJECT

public:
    using Run = std::function<void()>;
    using Update = std::function<void(CommandState &)>;

    // Actions are added to `window`, so that their shortcuts work while it is active.
    explicit CommandMap(QWidget *window);
    ~CommandMap() override;

    // The action of command `id`, made on first use.
    QAction *action(int id);

    // Registers `owner`'s handler of `id` on `route`; it goes away with `owner`.
    void setHandler(int id, CommandRoute route, QObject *owner, Run run, Update update = {});
    bool isHandled(int id) const;

    // Computes the state of `id` by its handler's update and runs it when enabled.
    void execute(int id);

    // Runs the update handlers of the given actions, or of every action.
    void updateActions(const QList<QAction *> &actions);
    void updateAll();
    // Makes `menu` update its actions each time it is about to show.
    void watchMenu(QMenu *menu);
    // Schedules updateAll() for when the event loop is next idle (at most once).
    void requestIdleUpdate();

signals:
    // updateAll() has run (the program went idle, or the frame was activated): commands kept
    // outside the map may update their states too, and the bars follow the view's selection.
    void statesUpdated();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    struct Handler {
        CommandRoute route;
        QPointer<QObject> owner;
        Run run;
        Update update;
    };
    const Handler *handlerOf(int id) const;
    CommandState stateOf(int id) const;
    void applyState(QAction *action, const CommandState &state);

    QWidget *m_window;
    std::map<int, QAction *> m_actions;
    std::map<int, std::vector<Handler>> m_handlers;
    bool m_idlePending = false;
};

} // namespace quorvane
