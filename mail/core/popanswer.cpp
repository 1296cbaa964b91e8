// POP answers: status lines, the dot-stuffed data of multi-line answers, POP2 counts.
#include "mail/core/popanswer.h"

#include <charconv>

namespace qel::mail {

namespace {

bool indicatorEnds(std::string_view line, std::size_t length)
{
    return line.size() == length || line[length] == ' ' || line[length] == '\t';
}

std::string_view afterBlank(std::string_view line, std::size_t length)
{
    line.remove_prefix(length);
    if (!line.empty())
        line.remove_prefix(1);
    return line;
}

} // namespace

std::optional<Pop3Status> parsePop3Status(std::string_view line)
{
    if (line.starts_with("+OK") && indicatorEnds(line, 3))
        return Pop3Status{true, std::string(afterBlank(line, 3))};
    if (line.starts_with("-ERR") && indicatorEnds(line, 4))
        return Pop3Status{false, std::string(afterBlank(line, 4))};
    return std::nullopt;
}

std::optional<std::int64_t> parsePop2Number(std::string_view line, char indicator)
{
    if (line.empty() || line.front() != indicator)
        return std::nullopt;
    line.remove_prefix(1);
    std::int64_t value = 0;
    const auto [end, error] = std::from_chars(line.data(), line.data() + line.size(), value);
    if (error != std::errc() || end == line.data() || value < 0)
        return std::nullopt;
    const std::string_view rest(end, std::size_t(line.data() + line.size() - end));
    if (!rest.empty() && rest.front() != ' ' && rest.front() != '\t')
        return std::nullopt;
    return value;
}

std::size_t DotDecoder::decode(std::string_view input, std::string &output)
{
    std::size_t used = 0;
    while (used < input.size() && m_state != State::Finished) {
        const char c = input[used++];
        switch (m_state) {
        case State::LineStart:
            if (c == '.') {
                m_state = State::Dot;
                continue;
            }
            break;
        case State::Dot:
            if (c == '\r') {
                m_state = State::DotCr;
                continue;
            }
            if (c == '\n') {
                m_state = State::Finished;
                continue;
            }
            break; // a stuffed dot: it is dropped and the line goes on
        case State::DotCr:
            if (c == '\n') {
                m_state = State::Finished;
                continue;
            }
            output += '\r'; // "." then a bare CR is not the end: keep the CR as data
            break;
        case State::Middle:
        case State::Cr:
        case State::Finished:
            break;
        }
        output += c;
        m_state = c == '\n' ? State::LineStart : c == '\r' ? State::Cr : State::Middle;
    }
    return used;
}

AnswerBuffer::LineResult AnswerBuffer::takeLine(std::string &line)
{
    const std::size_t end = m_bytes.find('\n');
    if (end == std::string::npos)
        return m_bytes.size() > kMaxLine ? LineResult::TooLong : LineResult::Incomplete;
    if (end > kMaxLine)
        return LineResult::TooLong;
    std::size_t length = end;
    if (length > 0 && m_bytes[length - 1] == '\r')
        --length;
    line.assign(m_bytes, 0, length);
    m_bytes.erase(0, end + 1);
    return LineResult::Line;
}

void AnswerBuffer::takeData(DotDecoder &decoder, std::string &output)
{
    m_bytes.erase(0, decoder.decode(m_bytes, output));
}

std::size_t AnswerBuffer::takeBytes(std::size_t count, std::string &output)
{
    const std::size_t taken = std::min(count, m_bytes.size());
    output.append(m_bytes, 0, taken);
    m_bytes.erase(0, taken);
    return taken;
}

} // namespace qel::mail
