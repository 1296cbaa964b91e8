// Where text may be cut so that converting the parts one after another gives the whole's result.
#include "cutrule.h"

namespace qelconv {
namespace {

bool isVniBase(unsigned char c)
{
    return std::string_view("aeouyAEOUY\xF4\xF6\xD4\xD6").find(char(c)) != std::string_view::npos;
}

// Bytes a VIQR letter may take after its first byte: d, D and the hyphen of the d-letters,
// the modifiers and the tones.
bool continuesViqrLetter(unsigned char c)
{
    return std::string_view("dD-(<+*^'`?~.").find(char(c)) != std::string_view::npos;
}

} // namespace

CCutRule::CCutRule(qel::VietEncoding source, qel::VietEncoding target)
    : m_source(qel::kindOf(source == qel::ENC_NONVIET ? qel::ENC_VIQR : source)),
      m_target(qel::kindOf(target))
{
}

bool CCutRule::allows(std::string_view text, std::size_t position, bool escaped) const
{
    const auto next = static_cast<unsigned char>(text[position]);
    const auto previous = static_cast<unsigned char>(text[position - 1]);
    if (m_target == qel::EncodingKind::Viqr && (next == '.' || next == '?'))
        return false;
    switch (m_source) {
    case qel::EncodingKind::VniWindows:
        return !isVniBase(previous);
    case qel::EncodingKind::Viqr:
        return !escaped && !continuesViqrLetter(next);
    case qel::EncodingKind::OneByte:
        break;
    }
    return true;
}

} // namespace qelconv
