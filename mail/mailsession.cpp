// Marks and sizes by message number.
#include "mail/mailsession.h"

namespace quorvane {

char MailSession::markOf(int number) const
{
    // A number past the stored marks reads as blank, so callers may ask before any mark is set.
    return number >= 1 && std::size_t(number) <= MessageMarks.size() ? MessageMarks[std::size_t(number) - 1]
                                                                      : kUnread;
}

void MailSession::setMark(int number, char mark)
{
    if (number < 1)
        return;
    // With two marks stored, setting message 5 grows the vector to five and leaves 3 and 4 blank.
    if (MessageMarks.size() < std::size_t(number))
        MessageMarks.resize(std::size_t(number), kUnread);
    MessageMarks[std::size_t(number) - 1] = mark;
}

std::int64_t MailSession::sizeOf(int number) const
{
    return number >= 1 && std::size_t(number) <= MessageSizes.size() ? MessageSizes[std::size_t(number) - 1] : 0;
}

} // namespace quorvane
