// A message-box double for the document tests: records every box and answers from a script.
#pragma once

#include "platform/messagebox.h"

#include <QList>
#include <QString>

namespace quorvane::test {

struct ShownMessage {
    QString text;
    MessageButtons buttons;
    MessageIcon icon;
};

// Installs itself for its lifetime; answers in order from `answers`, then with Ok.
class RecordingMessageBoxes final : public MessageBoxes {
public:
    RecordingMessageBoxes() { m_previous = setMessageBoxes(this); }
    ~RecordingMessageBoxes() override { setMessageBoxes(m_previous); }

    MessageAnswer show(QWidget *, const QString &text, MessageButtons buttons, MessageIcon icon,
                       const QString &) override
    {
        shown.append({text, buttons, icon});
        return answers.isEmpty() ? MessageAnswer::Ok : answers.takeFirst();
    }

    QList<ShownMessage> shown;
    QList<MessageAnswer> answers;

private:
    MessageBoxes *m_previous = nullptr;
};

} // namespace quorvane::test
