// A message-box double for the tests: records every box and answers from a script, then Ok.
#pragma once

#include "platform/messagebox.h"

#include <QList>
#include <QString>
#include <QStringList>

namespace quorvane::test {

struct ShownMessage {
    QString text;
    MessageButtons buttons;
    MessageIcon icon;
    QString caption; // empty: the application's title
};

// Installs itself for its lifetime; answers in order from `answers`, then with Ok.
class RecordingMessageBoxes final : public MessageBoxes {
public:
    RecordingMessageBoxes() { m_previous = setMessageBoxes(this); }
    ~RecordingMessageBoxes() override { setMessageBoxes(m_previous); }

    MessageAnswer show(QWidget *, const QString &text, MessageButtons buttons, MessageIcon icon,
                       const QString &caption) override
    {
        shown.append({text, buttons, icon, caption});
        return answers.isEmpty() ? MessageAnswer::Ok : answers.takeFirst();
    }

    // The texts of the boxes shown so far, in order.
    QStringList texts() const
    {
        QStringList result;
        for (const ShownMessage &message : shown)
            result << message.text;
        return result;
    }

    QList<ShownMessage> shown;
    QList<MessageAnswer> answers;

private:
    MessageBoxes *m_previous = nullptr;
};

} // namespace quorvane::test
