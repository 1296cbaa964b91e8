// Where text may be cut so that converting the parts one after another gives the whole's result.
#pragma once

#include "encoding/vietencoding.h"

#include <cstddef>
#include <string_view>

namespace qelconv {

// The engine converts a piece of text as if its end were the end of the text. A cut makes no
// difference unless it falls after a VNI-WINDOWS base letter (a mark byte may follow), inside
// a VIQR letter or escape, or, when writing VIQR, before a full stop or question mark (whose
// escape depends on the character before).
class CCutRule {
public:
    // `source` ENC_NONVIET reads the text as VIQR; both are engine encodings.
    CCutRule(qel::VietEncoding source, qel::VietEncoding target);

    // True when `text` may be cut before `position` (0 < position < text.size()). `escaped`
    // tells whether the byte at `position` is taken literally after a VIQR backslash.
    bool allows(std::string_view text, std::size_t position, bool escaped) const;

    // Whether the byte after `position` is escaped, given whether the byte at `position` is.
    static bool escapesNext(std::string_view text, std::size_t position, bool escaped)
    {
        return !escaped && text[position] == '\\';
    }

private:
    qel::EncodingKind m_source;
    qel::EncodingKind m_target;
};

} // namespace qelconv
