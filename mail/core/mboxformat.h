// The mbox file format: messages after "From " separator lines, with ">From " quoting.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace qel::mail {

// A message of an mbox file: its bytes from its separator line up to the next separator.
struct MboxSpan {
    std::size_t offset = 0;
    std::size_t length = 0;
};

// The messages of `file`: each starts with a line beginning "From " at the start of the file or
// after an empty line. Bytes before the first separator belong to no message.
std::vector<MboxSpan> scanMbox(std::string_view file);

// The message of `raw` (a span's bytes) as the mail program wrote it: the separator line and
// the empty line that ends the message dropped, one ">" removed from each line that is
// ">From " with any number of ">".
std::string mboxMessageText(std::string_view raw);

// An identifier of the message in `raw`, derived from its bytes, so that it stays valid while
// other messages come and go.
std::string mboxMessageId(std::string_view raw);

} // namespace qel::mail
