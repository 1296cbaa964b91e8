// Where the encoding commands show their messages: the frame's message line.
#pragma once

#include <QString>

namespace quorvane {

// The frame's message line, as far as the encoding commands need it.
class MessageLine {
public:
    virtual ~MessageLine() = default;
    virtual void showMessageText(const QString &text) = 0;
    // Shows `text` and repaints the line at once, for progress while the program is busy.
    virtual void showMessageNow(const QString &text) { showMessageText(text); }
};

} // namespace quorvane
