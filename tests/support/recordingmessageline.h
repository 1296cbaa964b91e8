// A message-line double for the tests: records every text shown.
#pragma once

#include "viet/messageline.h"

#include <QStringList>

namespace quorvane::test {

class RecordingMessageLine final : public MessageLine {
public:
    void showMessageText(const QString &text) override { shown << text; }
    QStringList shown;
};

} // namespace quorvane::test
