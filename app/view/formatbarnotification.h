// The notifications the format bar sends the view: their codes and the event that carries them.
#pragma once

#include "richtext/charformat.h"

#include <QEvent>

namespace quorvane {

// One notification from the format bar (control 59396) to the view, sent (not posted) on the
// GUI thread. The bar never calls the view: it asks for the selection's format, hands over a
// format to apply, and tells when one of its boxes gains or loses the focus or takes Enter.
class FormatBarNotification : public QEvent {
public:
    enum Code {
        GetFormat = 0x1001, // the view fills charFormat() with the selection's format
        SetFormat = 0x1000, // the view applies charFormat() to the selection
        SetFocus = -7,      // a box of the bar got the focus
        KillFocus = -8,     // it lost the focus
        Return = -4,        // Enter was pressed in a box: the view takes the focus
    };

    explicit FormatBarNotification(Code code, const qel::rt::CHARFORMAT &format = {});

    static QEvent::Type eventType();

    Code code() const { return m_code; }
    qel::rt::CHARFORMAT &charFormat() { return m_format; }
    // The view's answer: 1 for the two format codes once handled.
    int result = 0;

private:
    Code m_code;
    qel::rt::CHARFORMAT m_format;
};

} // namespace quorvane
