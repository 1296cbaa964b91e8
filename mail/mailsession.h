// The state of the mail reader's connection: counts, marks, sizes and the listed headers.
#pragma once

#include "mail/core/headerrecord.h"
#include "mail/popclient.h"

#include <QByteArray>

#include <cstdint>
#include <string>
#include <vector>

namespace quorvane {

// One record for the mail reader of the view (GUI thread). Marks, sizes and header records are
// kept for every message of the mailbox, numbered from 1 as the server numbers them.
struct MailSession {
    // The Mailbox shows at most this many rows.
    static constexpr int MaxMailMessages = 100;

    static constexpr char kUnread = ' ';
    static constexpr char kRead = 'r';
    static constexpr char kDeleted = 'd';

    bool Connected = false;
    // The open (or last) connection is the local mail store; cleared by every POP connect.
    bool SystemMailMode = false;
    pop::PopHandle PopHandle = nullptr;
    int MessageCount = 0;
    // The message last asked for (1-based); 0 before any.
    int CurrentMessage = 0;
    std::vector<char> MessageMarks;
    std::vector<std::int64_t> MessageSizes;
    // Sender, date and subject of each message, one record per message in number order.
    std::vector<qel::mail::HeaderRecord> Headers;
    int HeadersReceived = 0;
    // The message being received.
    QByteArray MessageText;
    // The store's identifier of each message, by number minus one.
    std::vector<std::string> SystemMessageIds;

    // Whether `number` is a message of the mailbox.
    bool isMessage(int number) const { return number >= 1 && number <= MessageCount; }
    // The mark of message `number`: blank for one without a mark.
    char markOf(int number) const;
    void setMark(int number, char mark);
    // Every mark blank.
    void clearMarks() { MessageMarks.assign(std::size_t(std::max(MessageCount, 0)), kUnread); }
    std::int64_t sizeOf(int number) const;
};

} // namespace quorvane
