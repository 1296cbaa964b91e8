// Header lines: finding them at the start of a line, unfolding and decoding their values.
#include "mail/core/headerrecord.h"

#include "mail/core/gmimelibrary.h"

#include <gmime/gmime.h>

namespace qel::mail {

namespace {

char lower(char c)
{
    return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c;
}

bool namedLine(std::string_view line, std::string_view name)
{
    if (line.size() <= name.size() || line[name.size()] != ':')
        return false;
    for (std::size_t i = 0; i < name.size(); ++i) {
        if (lower(line[i]) != lower(name[i]))
            return false;
    }
    return true;
}

std::size_t lineEnd(std::string_view text, std::size_t start)
{
    const std::size_t end = text.find('\n', start);
    return end == std::string_view::npos ? text.size() : end + 1;
}

// Cuts UTF-8 `text` after `count` characters.
void cutCharacters(std::string &text, std::size_t count)
{
    std::size_t characters = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if ((static_cast<unsigned char>(text[i]) & 0xC0) != 0x80 && characters++ == count) {
            text.resize(i);
            return;
        }
    }
}

std::string trimmed(std::string_view text)
{
    const std::size_t start = text.find_first_not_of(" \t\r\n");
    if (start == std::string_view::npos)
        return {};
    const std::size_t end = text.find_last_not_of(" \t\r\n");
    return std::string(text.substr(start, end - start + 1));
}

GMimeParserOptions *parserOptions()
{
    // Undeclared 8-bit text is taken as UTF-8 when it is valid, else as Windows-1252, the
    // interface's code page.
    static GMimeParserOptions *const options = [] {
        ensureGMime();
        GMimeParserOptions *made = g_mime_parser_options_new();
        const char *charsets[] = {"UTF-8", "windows-1252", nullptr};
        g_mime_parser_options_set_fallback_charsets(made, charsets);
        return made;
    }();
    return options;
}

} // namespace

std::string_view headerBlock(std::string_view message)
{
    for (std::size_t start = 0; start < message.size(); start = lineEnd(message, start)) {
        if (message[start] == '\n' || message.substr(start, 2) == "\r\n")
            return message.substr(0, start);
    }
    return message;
}

std::size_t findHeaderLine(std::string_view block, std::string_view name)
{
    for (std::size_t start = 0; start < block.size(); start = lineEnd(block, start)) {
        if (namedLine(block.substr(start, lineEnd(block, start) - start), name))
            return start;
    }
    return std::string_view::npos;
}

std::string headerValue(std::string_view block, std::string_view name)
{
    const std::size_t start = findHeaderLine(block, name);
    if (start == std::string_view::npos)
        return {};
    std::string raw;
    std::size_t line = start;
    std::size_t from = start + name.size() + 1;
    do {
        const std::size_t end = lineEnd(block, line);
        std::string_view part = block.substr(from, end - from);
        while (!part.empty() && (part.back() == '\n' || part.back() == '\r'))
            part.remove_suffix(1);
        raw.append(part);
        line = from = end;
    } while (line < block.size() && (block[line] == ' ' || block[line] == '\t'));

    // A NUL would end the C string GMime reads; it has no place in a header anyway.
    std::erase(raw, '\0');
    char *decoded = g_mime_utils_header_decode_text(parserOptions(), trimmed(raw).c_str());
    std::string value = trimmed(decoded ? std::string_view(decoded) : std::string_view());
    g_free(decoded);
    cutCharacters(value, HeaderRecord::kMaxCharacters);
    return value;
}

HeaderRecord readHeaderRecord(std::string_view message)
{
    const std::string_view block = headerBlock(message);
    return {headerValue(block, "From"), headerValue(block, "Date"), headerValue(block, "Subject")};
}

} // namespace qel::mail
