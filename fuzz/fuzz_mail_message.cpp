// Fuzz target: a message as the mail reader takes it apart (headers, MIME parts) and as an mbox.
#include "mail/core/headerrecord.h"
#include "mail/core/mboxformat.h"
#include "mail/core/messagetext.h"
#include "mail/core/serveraddress.h"

#include <cstddef>
#include <cstdint>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    using namespace qel::mail;
    const std::string_view input(reinterpret_cast<const char *>(data), size);
    readHeaderRecord(input);
    const MessageText text = readMessageText(input);
    text.shown();
    for (const MboxSpan &span : scanMbox(input)) {
        const std::string_view raw = input.substr(span.offset, span.length);
        mboxMessageText(raw);
        mboxMessageId(raw);
    }
    parseServerAddress(input.substr(0, 200));
    return 0;
}
