// Streams text of any length through the engine's block converter, piece by piece.
#include "streamconverter.h"

#include "encoding/resultcode.h"

#include <algorithm>
#include <string_view>

namespace qelconv {
namespace {

// How far before the piece limit a place to cut is looked for.
constexpr std::size_t kSearchWindow = 1024;

} // namespace

CStreamConverter::CStreamConverter(qel::VietEncoding source, qel::VietEncoding target,
                                   std::size_t pieceLimit)
    : m_source(source == qel::ENC_NONVIET ? qel::ENC_VIQR : source), m_target(target),
      m_rule(m_source, target), m_pieceLimit(std::max<std::size_t>(pieceLimit, 1))
{
}

CStreamConverter::~CStreamConverter()
{
    if (m_allocated)
        m_converter.FreeBuffers();
}

int CStreamConverter::convert(std::string_view input, std::string &output)
{
    if (m_source == m_target)
        return qel::CONV_SAME_ENCODING;
    m_pending.append(input);
    // Keep one piece more than needed, so that every cut can look at the byte after it.
    std::size_t start = 0;
    int code = qel::CONV_OK;
    while (code == qel::CONV_OK && m_pending.size() - start > m_pieceLimit * 2)
        code = convertPiece(start, output);
    m_pending.erase(0, start);
    return code;
}

int CStreamConverter::finish(std::string &output)
{
    if (m_source == m_target)
        return qel::CONV_SAME_ENCODING;
    std::size_t start = 0;
    int code = qel::CONV_OK;
    while (code == qel::CONV_OK && start < m_pending.size())
        code = convertPiece(start, output);
    m_pending.clear();
    return code;
}

std::size_t CStreamConverter::cutBefore(std::string_view text) const
{
    if (text.size() <= m_pieceLimit)
        return text.size();
    // The last good place in a window before the limit. Whether a byte is escaped by a VIQR
    // backslash is known from the run of backslashes before the window: a run starts a token
    // (no VIQR letter takes a backslash), so its backslashes pair off from its left.
    const std::size_t first = m_pieceLimit > kSearchWindow ? m_pieceLimit - kSearchWindow : 1;
    std::size_t run = 0;
    while (run < first && text[first - 1 - run] == '\\')
        ++run;
    bool escaped = run % 2 == 1;
    std::size_t best = 0;
    for (std::size_t position = first; position <= m_pieceLimit; ++position) {
        if (m_rule.allows(text, position, escaped))
            best = position;
        escaped = CCutRule::escapesNext(text, position, escaped);
    }
    return best > 0 ? best : m_pieceLimit;
}

int CStreamConverter::convertPiece(std::size_t &start, std::string &output)
{
    if (!m_allocated) {
        if (!m_converter.AllocateBuffers())
            return qel::CONV_NO_MEMORY;
        m_allocated = true;
    }
    const std::string_view text = std::string_view(m_pending).substr(start);
    const std::size_t length = cutBefore(text);
    const int code = m_converter.ConvertMemory(text.data(), length, m_source, m_target, m_piece);
    if (code != qel::CONV_OK)
        return code;
    output.append(m_piece);
    start += length;
    return qel::CONV_OK;
}

} // namespace qelconv
