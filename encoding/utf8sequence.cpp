// One UTF-8 sequence written.
#include "encoding/utf8sequence.h"

namespace qel {

// The value's range picks one to four bytes; each continuation byte carries six bits, highest
// first, and the lead byte holds the rest.
void appendUtf8Sequence(char32_t cp, std::string &output)
{
    if (cp < 0x80) {
        output += char(cp);
    } else if (cp < 0x800) {
        output += char(0xC0 | (cp >> 6));
        output += char(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        // U+1EC7 splits into 1, 3B and 07, giving E1 BB 87.
        output += char(0xE0 | (cp >> 12));
        output += char(0x80 | ((cp >> 6) & 0x3F));
        output += char(0x80 | (cp & 0x3F));
    } else {
        output += char(0xF0 | (cp >> 18));
        output += char(0x80 | ((cp >> 12) & 0x3F));
        output += char(0x80 | ((cp >> 6) & 0x3F));
        output += char(0x80 | (cp & 0x3F));
    }
}

} // namespace qel
