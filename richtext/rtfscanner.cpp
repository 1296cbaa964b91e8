// Tokens of RTF for the readers of embedded-object groups.
#include "rtfscanner.h"

#include <algorithm>

namespace qel::rt {

namespace {

constexpr std::int32_t kParamLimit = 1 << 30;

bool isLetter(char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

} // namespace

int hexDigitValue(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

RtfScanner::Token RtfScanner::next()
{
    Token token;
    token.offset = m_pos;
    if (m_pos >= m_in.size())
        return token;
    const char c = m_in[m_pos];
    if (c == '{' || c == '}') {
        token.kind = c == '{' ? Kind::Open : Kind::Close;
        token.text = m_in.substr(m_pos++, 1);
        return token;
    }
    if (c != '\\') {
        const std::size_t end = std::min(m_in.find_first_of("\\{}", m_pos), m_in.size());
        token.kind = Kind::Text;
        token.text = m_in.substr(m_pos, end - m_pos);
        m_pos = end;
        return token;
    }
    ++m_pos;
    if (m_pos >= m_in.size() || !isLetter(m_in[m_pos])) {
        token.kind = Kind::Symbol;
        const std::size_t start = m_pos;
        if (m_pos < m_in.size())
            ++m_pos;
        // \'hh carries its two digits with it.
        if (start < m_in.size() && m_in[start] == '\'') {
            for (int digits = 0; digits < 2 && m_pos < m_in.size() && hexDigitValue(m_in[m_pos]) >= 0; ++digits)
                ++m_pos;
        }
        token.text = m_in.substr(start, m_pos - start);
        return token;
    }
    const std::size_t nameStart = m_pos;
    while (m_pos < m_in.size() && isLetter(m_in[m_pos]))
        ++m_pos;
    token.kind = Kind::Word;
    token.text = m_in.substr(nameStart, m_pos - nameStart);
    const bool negative = m_pos + 1 < m_in.size() && m_in[m_pos] == '-' && isDigit(m_in[m_pos + 1]);
    if (negative)
        ++m_pos;
    std::int64_t value = 0;
    while (m_pos < m_in.size() && isDigit(m_in[m_pos])) {
        token.hasParam = true;
        value = std::min<std::int64_t>(value * 10 + (m_in[m_pos++] - '0'), kParamLimit);
    }
    token.param = std::int32_t(negative ? -value : value);
    if (m_pos < m_in.size() && m_in[m_pos] == ' ')
        ++m_pos;
    if (token.text == "bin" && token.param > 0) {
        const std::size_t length = std::min(std::size_t(token.param), m_in.size() - m_pos);
        token.kind = Kind::Binary;
        token.text = m_in.substr(m_pos, length);
        m_pos += length;
    }
    return token;
}

} // namespace qel::rt
