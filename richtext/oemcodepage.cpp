// Code page 437 and its translation to and from the ANSI page through look-alikes.
#include "richtext/oemcodepage.h"

#include "richtext/bytecharacter.h"

#include <array>

namespace qel::rt {

namespace {

// The characters of code page 437 for the bytes 80 to FF.
constexpr char32_t kOemHigh[128] = {
    0x00C7, 0x00FC, 0x00E9, 0x00E2, 0x00E4, 0x00E0, 0x00E5, 0x00E7, // 80
    0x00EA, 0x00EB, 0x00E8, 0x00EF, 0x00EE, 0x00EC, 0x00C4, 0x00C5, // 88
    0x00C9, 0x00E6, 0x00C6, 0x00F4, 0x00F6, 0x00F2, 0x00FB, 0x00F9, // 90
    0x00FF, 0x00D6, 0x00DC, 0x00A2, 0x00A3, 0x00A5, 0x20A7, 0x0192, // 98
    0x00E1, 0x00ED, 0x00F3, 0x00FA, 0x00F1, 0x00D1, 0x00AA, 0x00BA, // A0
    0x00BF, 0x2310, 0x00AC, 0x00BD, 0x00BC, 0x00A1, 0x00AB, 0x00BB, // A8
    0x2591, 0x2592, 0x2593, 0x2502, 0x2524, 0x2561, 0x2562, 0x2556, // B0
    0x2555, 0x2563, 0x2551, 0x2557, 0x255D, 0x255C, 0x255B, 0x2510, // B8
    0x2514, 0x2534, 0x252C, 0x251C, 0x2500, 0x253C, 0x255E, 0x255F, // C0
    0x255A, 0x2554, 0x2569, 0x2566, 0x2560, 0x2550, 0x256C, 0x2567, // C8
    0x2568, 0x2564, 0x2565, 0x2559, 0x2558, 0x2552, 0x2553, 0x256B, // D0
    0x256A, 0x2518, 0x250C, 0x2588, 0x2584, 0x258C, 0x2590, 0x2580, // D8
    0x03B1, 0x00DF, 0x0393, 0x03C0, 0x03A3, 0x03C3, 0x00B5, 0x03C4, // E0
    0x03A6, 0x0398, 0x03A9, 0x03B4, 0x221E, 0x03C6, 0x03B5, 0x2229, // E8
    0x2261, 0x00B1, 0x2265, 0x2264, 0x2320, 0x2321, 0x00F7, 0x2248, // F0
    0x00B0, 0x2219, 0x00B7, 0x221A, 0x207F, 0x00B2, 0x25A0, 0x00A0, // F8
};

struct LookAlike {
    char32_t character;
    char32_t replacement;
};

// The closest look-alike of every character that one page has and the other lacks: the
// transliteration of iconv (//TRANSLIT), or of ICU ("Any-Latin; Latin-ASCII") where iconv has
// none, cut to its first letter or digit (its first character when it has neither).
// Characters missing here become "?".
constexpr LookAlike kLookAlikes[] = {
    // In code page 437 only.
    {0x20A7, 'P'}, {0x2502, '|'}, {0x2524, '+'}, {0x2510, '+'}, {0x2514, '+'}, {0x2534, '+'},
    {0x252C, '+'}, {0x251C, '+'}, {0x2500, '-'}, {0x253C, '+'}, {0x2518, '+'}, {0x250C, '+'},
    {0x03B1, 'a'}, {0x0393, 'G'}, {0x03C0, 'p'}, {0x03A3, 'S'}, {0x03C3, 's'}, {0x03C4, 't'},
    {0x03A6, 'P'}, {0x0398, 'T'}, {0x03A9, 'O'}, {0x03B4, 'd'}, {0x03C6, 'p'}, {0x03B5, 'e'},
    {0x2265, '>'}, {0x2264, '<'}, {0x2219, 0x2022}, {0x207F, 'n'},
    // In Windows-1252 only.
    {0x20AC, 'E'}, {0x201A, ','}, {0x201E, ','}, {0x2026, '.'}, {0x2020, '+'}, {0x02C6, '^'},
    {0x0160, 'S'}, {0x2039, '<'}, {0x0152, 'O'}, {0x017D, 'Z'}, {0x2018, '\''}, {0x2019, '\''},
    {0x201C, '"'}, {0x201D, '"'}, {0x2022, 'o'}, {0x2013, '-'}, {0x2014, '-'}, {0x02DC, '~'},
    {0x2122, 'T'}, {0x0161, 's'}, {0x203A, '>'}, {0x0153, 'o'}, {0x017E, 'z'}, {0x0178, 'Y'},
    {0x00A6, '|'}, {0x00A9, 'C'}, {0x00AD, '-'}, {0x00AE, 'R'}, {0x00B3, '3'}, {0x00B4, '\''},
    {0x00B8, ','}, {0x00B9, '1'}, {0x00BE, '3'}, {0x00C0, 'A'}, {0x00C1, 'A'}, {0x00C2, 'A'},
    {0x00C3, 'A'}, {0x00C8, 'E'}, {0x00CA, 'E'}, {0x00CB, 'E'}, {0x00CC, 'I'}, {0x00CD, 'I'},
    {0x00CE, 'I'}, {0x00CF, 'I'}, {0x00D0, 'D'}, {0x00D2, 'O'}, {0x00D3, 'O'}, {0x00D4, 'O'},
    {0x00D5, 'O'}, {0x00D7, 'x'}, {0x00D8, 'O'}, {0x00D9, 'U'}, {0x00DA, 'U'}, {0x00DB, 'U'},
    {0x00DD, 'Y'}, {0x00DE, 'T'}, {0x00E3, 'a'}, {0x00F0, 'd'}, {0x00F5, 'o'}, {0x00F8, 'o'},
    {0x00FD, 'y'}, {0x00FE, 't'},
};

// The look-alike of `ch` as a character (itself a character of the target page or ASCII).
char32_t lookAlike(char32_t ch)
{
    for (const LookAlike &row : kLookAlikes) {
        if (row.character == ch)
            return row.replacement;
    }
    return U'?';
}

using Table = std::array<std::uint8_t, 256>;

// The byte of `ch` in the page whose characters `characterOf` gives, or of its look-alike.
template<typename CharacterOf>
std::uint8_t byteIn(char32_t ch, CharacterOf characterOf)
{
    for (const char32_t wanted : {ch, lookAlike(ch)}) {
        for (int byte = 0; byte < 256; ++byte) {
            if (characterOf(std::uint8_t(byte)) == wanted)
                return std::uint8_t(byte);
        }
    }
    return '?';
}

template<typename From, typename To>
Table buildTable(From from, To to)
{
    Table table{};
    for (int byte = 0; byte < 256; ++byte)
        table[byte] = byte < 0x80 ? std::uint8_t(byte) : byteIn(from(std::uint8_t(byte)), to);
    return table;
}

// An ANSI byte the code page leaves undefined has no character to look alike.
char32_t ansiCharacter(std::uint8_t byte)
{
    const char32_t ch = byteCharacter(byte);
    return byte >= 0x80 && ch == byte && byte < 0xA0 ? U'?' : ch;
}

const Table &oemToAnsiTable()
{
    static const Table table = buildTable(oemCharacter, ansiCharacter);
    return table;
}

const Table &ansiToOemTable()
{
    static const Table table = buildTable(ansiCharacter, oemCharacter);
    return table;
}

void translate(char *bytes, std::size_t count, const Table &table)
{
    for (std::size_t i = 0; i < count; ++i)
        bytes[i] = char(table[std::uint8_t(bytes[i])]);
}

} // namespace

char32_t oemCharacter(std::uint8_t byte)
{
    return byte < 0x80 ? char32_t(byte) : kOemHigh[byte - 0x80];
}

void oemToAnsi(char *bytes, std::size_t count)
{
    translate(bytes, count, oemToAnsiTable());
}

void ansiToOem(char *bytes, std::size_t count)
{
    translate(bytes, count, ansiToOemTable());
}

} // namespace qel::rt
