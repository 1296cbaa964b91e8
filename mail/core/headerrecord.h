// The sender, date and subject of a message, as the Mailbox lists them.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace qel::mail {

// One message's listed headers, in UTF-8; a header the message lacks is empty.
struct HeaderRecord {
    std::string sender;
    std::string date;
    std::string subject;

    // Values are cut to this many characters.
    static constexpr std::size_t kMaxCharacters = 200;
};

// The header block of `message`: everything before the first empty line (all of it when there
// is none).
std::string_view headerBlock(std::string_view message);

// Where the first header line of `block` named `name` (without its colon; any case) starts,
// or npos. Only the start of a line counts, so "Resent-From:" is no "From:".
std::size_t findHeaderLine(std::string_view block, std::string_view name);

// The value of the first header `name` in `block`: folded lines joined, blanks around it
// removed, RFC 2047 encoded words decoded, 8-bit text read as UTF-8 where it is valid and as
// Windows-1252 elsewhere, cut to HeaderRecord::kMaxCharacters characters.
std::string headerValue(std::string_view block, std::string_view name);

// "From:", "Date:" and "Subject:" of the header block that starts `message`.
HeaderRecord readHeaderRecord(std::string_view message);

} // namespace qel::mail
