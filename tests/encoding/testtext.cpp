// Test-side text helpers: Unicode decomposition, the test's own encoder, iconv, files.
#include "testtext.h"

#include "encoding/letters.h"

#include <unicode/normalizer2.h>
#include <unicode/uchar.h>
#include <unicode/unistr.h>

#include <array>
#include <cstdio>
#include <fstream>
#include <iconv.h>
#include <iterator>
#include <sstream>

namespace qeltest {

namespace {

// Works out what a Vietnamese letter is from its canonical decomposition, so that the engine's
// order and spellings can be compared with something not read from its tables. decompose splits a
// letter into this struct, and letterIndexFromUnicode and viqrFromUnicode turn the parts into a
// position or a spelling. encodeText takes the index from here but the bytes from the engine, so
// it produces test input and proves nothing about those bytes.
struct Decomposed {
    char base = 0;       // ASCII base letter
    int modifier = 0;    // 0, 1 circumflex, 2 breve, 3 horn
    int tone = 0;        // 0, 1..5 acute grave hook tilde dot below
};

// Fails for a character that does not decompose, a base outside ASCII or a mark not listed here,
// such as the ring of Å. out may be partly filled by then, so callers use it only on success.
bool decompose(char32_t cp, Decomposed &out)
{
    UErrorCode status = U_ZERO_ERROR;
    const icu::Normalizer2 *nfd = icu::Normalizer2::getNFDInstance(status);
    const icu::UnicodeString text = nfd->normalize(icu::UnicodeString(UChar32(cp)), status);
    if (U_FAILURE(status) || text.length() < 2 || text.char32At(0) > 0x7F)
        return false;
    out.base = char(text.char32At(0));
    for (int k = 1; k < text.length(); ++k) {
        // Marks are recognised by value and not by position, because canonical order puts the dot
        // below before a circumflex: ậ arrives as a, U+0323, U+0302.
        switch (text.char32At(k)) {
        case 0x0302: out.modifier = 1; break;
        case 0x0306: out.modifier = 2; break;
        case 0x031B: out.modifier = 3; break;
        case 0x0301: out.tone = 1; break;
        case 0x0300: out.tone = 2; break;
        case 0x0309: out.tone = 3; break;
        case 0x0303: out.tone = 4; break;
        case 0x0323: out.tone = 5; break;
        default: return false;
        }
    }
    return true;
}

std::u32string codePoints(const std::string &utf8)
{
    UErrorCode status = U_ZERO_ERROR;
    const icu::Normalizer2 *nfc = icu::Normalizer2::getNFCInstance(status);
    // Composing first lets a letter typed as base plus combining marks arrive as one code point.
    const icu::UnicodeString text = nfc->normalize(icu::UnicodeString::fromUTF8(utf8), status);
    std::u32string out;
    for (int k = 0; k < text.length(); k = text.moveIndex32(k, 1))
        out += char32_t(text.char32At(k));
    return out;
}

std::string iconvRun(const char *to, const char *from, const std::string &in)
{
    iconv_t cd = iconv_open(to, from);
    if (cd == iconv_t(-1))
        return {};
    // Room for four output bytes per input byte; the extra 16 leave space for what the final flush
    // writes.
    std::string out(in.size() * 4 + 16, '\0');
    char *src = const_cast<char *>(in.data());
    std::size_t srcLeft = in.size();
    char *dst = out.data();
    std::size_t dstLeft = out.size();
    std::size_t rc = iconv(cd, &src, &srcLeft, &dst, &dstLeft);
    // Some converters hold back a letter that a combining mark might still follow.
    if (rc != std::size_t(-1))
        rc = iconv(cd, nullptr, nullptr, &dst, &dstLeft);
    // Closed before the result is examined, so the failure path releases the descriptor too.
    iconv_close(cd);
    if (rc == std::size_t(-1))
        return {};
    out.resize(out.size() - dstLeft);
    return out;
}

} // namespace

int letterIndexFromUnicode(char32_t cp)
{
    // đ and Đ have no canonical decomposition, so decompose would reject them.
    if (cp == 0x0111)
        return 0;
    if (cp == 0x0110)
        return 1;
    Decomposed d;
    if (!decompose(cp, d))
        return -1;
    const bool upper = d.base >= 'A' && d.base <= 'Z';
    const char base = upper ? char(d.base - 'A' + 'a') : d.base;
    // Vowel groups of one case in order; the modified ones have a bare form first.
    struct Group { char base; int modifier; };
    constexpr std::array<Group, 12> groups{{{'a', 0}, {'a', 1}, {'a', 2}, {'e', 0}, {'e', 1},
        {'i', 0}, {'o', 0}, {'o', 1}, {'o', 3}, {'u', 0}, {'u', 3}, {'y', 0}}};
    int offset = 0;
    for (const Group &g : groups) {
        if (g.base == base && g.modifier == d.modifier) {
            if (g.modifier == 0 && d.tone == 0)
                return -1;
            // A modified group starts with its toneless form, a plain one with the acute. Ờ has
            // offset 44 and tone 2, so its index is 2 + 66 + 44 + 2 = 114, while á has tone 1 and
            // offset 0 and lands on 2.
            const int within = g.modifier ? d.tone : d.tone - 1;
            return 2 + (upper ? 66 : 0) + offset + within;
        }
        offset += g.modifier ? 6 : 5;
    }
    // Reached when no group fits, as for ñ, which decomposes cleanly but has a base that is not a
    // listed vowel.
    return -1;
}

std::string viqrFromUnicode(char32_t cp)
{
    if (cp == 0x0111)
        return "dd";
    if (cp == 0x0110)
        return "DD";
    Decomposed d;
    if (!decompose(cp, d))
        return {};
    std::string s(1, d.base);
    // Modifier and tone count from 1, hence the - 1: ự has modifier 3 and tone 5 and gives u+.
    if (d.modifier)
        s += "^(+"[d.modifier - 1];
    if (d.tone)
        s += "'`?~."[d.tone - 1];
    return s;
}

std::string unicodeName(char32_t cp)
{
    // Zeroed, so the result is an empty string if ICU writes no name.
    char name[128] = {};
    UErrorCode status = U_ZERO_ERROR;
    u_charName(UChar32(cp), U_UNICODE_CHAR_NAME, name, sizeof name, &status);
    return name;
}

std::string encodeText(qel::VietEncoding enc, const std::string &utf8)
{
    std::string out;
    const auto isToneless = [](char32_t c) {
        static const std::u32string vowels = U"aâăeêioôơuưyAÂĂEÊIOÔƠUƯY";
        return vowels.find(c) != std::u32string::npos;
    };
    // A space is not a vowel, so punctuation at the very start is not escaped.
    char32_t previous = U' ';
    for (const char32_t cp : codePoints(utf8)) {
        const int index = letterIndexFromUnicode(cp);
        if (index >= 0) {
            if (qel::kindOf(enc) == qel::EncodingKind::OneByte)
                out += char(qel::letterCode(enc, index));
            else
                out += qel::letterString(enc, index);
        } else {
            // After a toneless vowel these signs would be read as a tone: a. spells ạ, so a full
            // stop there becomes \. instead.
            if (enc == qel::ENC_VIQR && (cp == U'.' || cp == U'?') && isToneless(previous))
                out += '\\';
            // The cast keeps one byte, so apart from the letters the text has to be ASCII.
            out += char(cp);
        }
        previous = cp;
    }
    return out;
}

std::string iconvEncode(const char *charset, const std::string &utf8)
{
    return iconvRun(charset, "UTF-8", utf8);
}

std::string iconvDecode(const char *charset, const std::string &bytes)
{
    return iconvRun("UTF-8", charset, bytes);
}

std::string hex(const std::string &bytes)
{
    std::string out;
    char buf[4];
    // unsigned char keeps 0xE1 from being sign-extended and printed as FFFFFFE1.
    for (const unsigned char c : bytes) {
        std::snprintf(buf, sizeof buf, "%02X", c);
        if (!out.empty())
            out += ' ';
        out += buf;
    }
    return out;
}

std::string readFile(const std::string &path)
{
    // A file that cannot be opened reads as an empty string, the same as an empty file.
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void writeFile(const std::string &path, const std::string &bytes)
{
    // The temporary stream is destroyed at the end of this statement, which flushes and closes the
    // file before the caller goes on.
    std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}

} // namespace qeltest
