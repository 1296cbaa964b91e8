// A message-line double for the tests: records every text shown, and apart from them the
// progress shown while a file is read or written.
#pragma once

#include "viet/messageline.h"

#include <QStringList>

namespace quorvane::test {

class RecordingMessageLine final : public MessageLine {
public:
    void showMessageText(const QString &text) override { shown << text; }
    void showMessageNow(const QString &text) override { progress << text; }
    QStringList shown;
    QStringList progress;
};

} // namespace quorvane::test
