// One UTF-8 sequence: decoding it, strict as the Unicode standard defines well-formed UTF-8, and
// writing it.
#include "encoding/utf8sequence.h"

namespace qel {

int decodeUtf8Sequence(const unsigned char *p, std::size_t n, char32_t &cp)
{
    const unsigned char lead = p[0];
    if (lead < 0x80) {
        cp = lead;
        return 1;
    }
    int length = 0;
    unsigned char low = 0x80, high = 0xBF; // allowed range of the second byte
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
        cp = lead & 0x1F;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        cp = lead & 0x0F;
        if (lead == 0xE0)
            low = 0xA0;
        else if (lead == 0xED)
            high = 0x9F;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        cp = lead & 0x07;
        if (lead == 0xF0)
            low = 0x90;
        else if (lead == 0xF4)
            high = 0x8F;
    } else {
        return -1;
    }
    for (int i = 1; i < length; ++i) {
        if (std::size_t(i) >= n)
            return 0;
        const unsigned char c = p[i];
        if (c < (i == 1 ? low : 0x80) || c > (i == 1 ? high : 0xBF))
            return -1;
        cp = (cp << 6) | (c & 0x3F);
    }
    return length;
}

void appendUtf8Sequence(char32_t cp, std::string &output)
{
    if (cp < 0x80) {
        output += char(cp);
    } else if (cp < 0x800) {
        output += char(0xC0 | (cp >> 6));
        output += char(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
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
