// The notifications the format bar sends the view.
#include "app/view/formatbarnotification.h"

namespace quorvane {

FormatBarNotification::FormatBarNotification(Code code, const qel::rt::CHARFORMAT &format)
    : QEvent(eventType()), m_code(code), m_format(format)
{
}

QEvent::Type FormatBarNotification::eventType()
{
    static const auto type = QEvent::Type(QEvent::registerEventType());
    return type;
}

} // namespace quorvane
