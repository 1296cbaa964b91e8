// A message-box double that records every text and answers OK.
#pragma once

#include "platform/messagebox.h"

#include <QStringList>

namespace quorvane::test {

// Installs itself for its lifetime and restores the previous message boxes afterwards.
class RecordingMessageBoxes final : public MessageBoxes {
public:
    RecordingMessageBoxes();
    ~RecordingMessageBoxes() override;

    MessageAnswer show(QWidget *parent, const QString &text, MessageButtons buttons,
                       MessageIcon icon, const QString &caption) override;

    QStringList texts;

private:
    MessageBoxes *m_previous;
};

} // namespace quorvane::test
