// The readable text of a message: its header lines from "Date:" on and its first plain-text part.
#pragma once

#include <string>
#include <string_view>

namespace qel::mail {

struct MessageText {
    // The header lines from the first "Date:" line to the end of the header block, or every
    // header line when there is no "Date:".
    std::string headers;
    // The first text/plain part with its transfer encoding (quoted-printable, base64) undone;
    // the whole body as it stands when the message has no such part.
    std::string body;
    // The body was declared UTF-8, so it is Unicode text rather than bytes of some one-byte
    // encoding (US-ASCII is not taken as such: VIQR is written in it).
    bool utf8 = false;

    // What the editor shows of a message read from a server: headers, an empty line, the body.
    std::string shown() const;
};

MessageText readMessageText(std::string_view message);

} // namespace qel::mail
