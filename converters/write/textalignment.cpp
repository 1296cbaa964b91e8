// Aligning decoded text with the file's bytes.
#include "converters/write/textalignment.h"

namespace qel::conv {

namespace {

// A code page can turn a high byte into a different character, so beyond ASCII the value itself
// proves nothing and just the high bit is compared.
bool matches(char32_t ch, std::uint8_t byte)
{
    if (ch < 0x80)
        return byte == ch;
    return byte >= 0x80;
}

bool passable(std::uint8_t byte)
{
    return byte < 0x20 && byte != '\t';
}

} // namespace

TextAlignment::TextAlignment(std::string bytes)
    : m_bytes(std::move(bytes))
{
}

// Control bytes are passed over between characters but not before the first (i > 0), so a match
// begins exactly at `start`. For the run "ab" over the bytes 61 1F 62 the result is start + 3. A
// control character in the run itself still matches its own byte, since the skip stops there.
std::size_t TextAlignment::matchAt(std::u32string_view run, std::size_t start) const
{
    std::size_t at = start;
    for (std::size_t i = 0; i < run.size(); ++i) {
        while (i > 0 && at < m_bytes.size() && passable(std::uint8_t(m_bytes[at]))
               && !matches(run[i], std::uint8_t(m_bytes[at])))
            ++at;
        if (at >= m_bytes.size() || !matches(run[i], std::uint8_t(m_bytes[at])))
            return std::string::npos;
        ++at;
    }
    return at;
}

std::optional<std::string> TextAlignment::align(std::u32string_view run)
{
    if (run.empty())
        return std::string();
    // A run that is not found leaves m_position alone, so one unmatched run does not keep later
    // ones from matching.
    for (std::size_t start = m_position; start < m_bytes.size(); ++start) {
        if (!matches(run[0], std::uint8_t(m_bytes[start])))
            continue;
        const std::size_t end = matchAt(run, start);
        if (end == std::string::npos)
            continue;
        std::string bytes;
        // The span may hold bytes that matchAt passed over; they are left out here, so 61 1F 62
        // comes back as "ab".
        for (std::size_t at = start; at < end; ++at) {
            if (!passable(std::uint8_t(m_bytes[at])))
                bytes += m_bytes[at];
        }
        m_position = end;
        return bytes;
    }
    return std::nullopt;
}

std::vector<DocumentEvent> TextAlignment::apply(const std::vector<DocumentEvent> &events)
{
    using Kind = DocumentEvent::Kind;
    std::vector<DocumentEvent> out;
    std::u32string run;
    std::string decoded;
    const auto flush = [&] {
        if (run.empty())
            return;
        if (const std::optional<std::string> bytes = align(run))
            out.push_back({Kind::Bytes, {}, {}, *bytes});
        else
            out.push_back({Kind::Unicode, {}, {}, decoded});
        run.clear();
        decoded.clear();
    };
    for (const DocumentEvent &event : events) {
        if (event.kind == Kind::Unicode) {
            run += utf8Characters(event.text);
            decoded += event.text;
        } else if (event.kind == Kind::Tab) {
            run += U'\t';
            decoded += '\t';
        } else {
            // The run is written before the event that ends it, which keeps text and formats in
            // their order.
            flush();
            out.push_back(event);
        }
    }
    flush();
    return out;
}

} // namespace qel::conv
