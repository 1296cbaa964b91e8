// mbox: separator lines, unquoting, identifiers by content.
#include "mail/core/mboxformat.h"

#include <cstdint>
#include <cstdio>

namespace qel::mail {

namespace {

std::size_t lineEnd(std::string_view text, std::size_t start)
{
    const std::size_t end = text.find('\n', start);
    return end == std::string_view::npos ? text.size() : end + 1;
}

bool emptyLine(std::string_view line)
{
    return line == "\n" || line == "\r\n";
}

} // namespace

std::vector<MboxSpan> scanMbox(std::string_view file)
{
    std::vector<MboxSpan> spans;
    bool afterEmpty = true;
    for (std::size_t start = 0; start < file.size();) {
        const std::size_t end = lineEnd(file, start);
        const std::string_view line = file.substr(start, end - start);
        if (afterEmpty && line.starts_with("From ")) {
            if (!spans.empty())
                spans.back().length = start - spans.back().offset;
            spans.push_back({start, 0});
        }
        afterEmpty = emptyLine(line);
        start = end;
    }
    if (!spans.empty())
        spans.back().length = file.size() - spans.back().offset;
    return spans;
}

std::string mboxMessageText(std::string_view raw)
{
    std::string text;
    text.reserve(raw.size());
    std::size_t start = lineEnd(raw, 0);
    std::size_t stop = raw.size();
    // The empty line before the next separator belongs to the file, not to the message.
    if (raw.ends_with("\n\n"))
        stop -= 1;
    else if (raw.ends_with("\r\n\r\n"))
        stop -= 2;
    while (start < stop) {
        const std::size_t end = std::min(lineEnd(raw, start), stop);
        std::string_view line = raw.substr(start, end - start);
        const std::size_t quotes = line.find_first_not_of('>');
        if (quotes != 0 && quotes != std::string_view::npos && line.substr(quotes).starts_with("From "))
            line.remove_prefix(1);
        text.append(line);
        start = end;
    }
    return text;
}

std::string mboxMessageId(std::string_view raw)
{
    // FNV-1a, 64 bits.
    std::uint64_t hash = 0xcbf29ce484222325ULL;
    for (const char c : raw) {
        hash ^= static_cast<unsigned char>(c);
        hash *= 0x100000001b3ULL;
    }
    char id[32];
    std::snprintf(id, sizeof id, "%016llx-%zu", static_cast<unsigned long long>(hash), raw.size());
    return id;
}

} // namespace qel::mail
