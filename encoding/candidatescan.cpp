// The detection scan: words, tones, marks, letter case and vowel groups of a VIQR text.
#include "encoding/candidatescan.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <string_view>

namespace qel {

namespace {

constexpr std::size_t kMaxWord = 100;
constexpr std::size_t kMaxVowelGroup = 10;
constexpr std::uint8_t kDel = 0x7F;

// Vowel sequences that Vietnamese allows, in ascending byte order.
constexpr std::array<std::string_view, 42> kVowelGroups = {
    "a",  "ai",  "ao",  "au",  "ay",  "e",   "eo",  "eu",  "i",   "ia",  "iao",
    "iau", "iay", "ie",  "ieu", "io",  "ioi", "iu",  "o",   "oa",  "oai", "oay",
    "oe", "oeo", "oi",  "oo",  "u",   "ua",  "uay", "ue",  "ui",  "uo",  "uoi",
    "uou", "uu", "uy",  "uya", "uye", "uyu", "y",   "ye",  "yeu",
};

// Words that open a mail header line when a colon follows them (exact case).
constexpr std::array<std::string_view, 11> kMailHeaders = {
    "From",     "To",         "Sent",           "Received", "Organization", "Comments",
    "Reply-to", "Message-ID", "X-Distribution", "Priority", "Subject",
};

bool isLetter(std::uint8_t c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
bool isLower(std::uint8_t c) { return c >= 'a' && c <= 'z'; }
bool isDigit(std::uint8_t c) { return c >= '0' && c <= '9'; }
bool isLowerVowel(char c) { return c != 0 && std::strchr("aeiouy", c); }

bool isSeparator(std::uint8_t c, std::uint8_t previous, bool escaped)
{
    switch (c) {
    case ' ': case '\r': case '\n': case ',': case ';': case '!': case ':': case '-':
    case '"': case '/': case '*': case '#': case ')': case '&': case '|': case '[':
    case ']': case '{': case '}': case '<': case '>':
        return true;
    case '(':
        return previous != 'a'; // after a lowercase a it is a breve
    case '.': case '?':
        return escaped;
    default:
        return false;
    }
}

class Scanner {
public:
    Scanner(const std::uint8_t *text, std::size_t length, bool viqrSource)
        : m_text(text), m_length(length), m_viqrSource(viqrSource)
    {
    }

    std::optional<DetectionRecord> run()
    {
        for (std::size_t p = 0; p < m_length; ++p) {
            if (!scanCharacter(p))
                return std::nullopt;
        }
        if (m_words == 0)
            return std::nullopt;
        DetectionRecord r;
        r.MultiTone = double(100 * m_multiToneSum / m_words);
        r.Marked = double(100 * m_markedWords / m_words);
        r.CaseMix = double(100 * m_casePenaltySum / m_words);
        r.BadRhyme = double(100 * m_badRhymeWords / m_words);
        if (m_viqrSource && m_otherChars > 0 && 100 * m_markChars / m_otherChars > 80)
            r.Marked += 20;
        return r;
    }

private:
    // False when the text turns out not to be text.
    bool scanCharacter(std::size_t p)
    {
        const std::uint8_t ch = m_text[p];
        const std::uint8_t previous = p > 0 ? m_text[p - 1] : 0;
        const bool escaped = previous == '\\';

        if (ch == '\r' || ch == '\n')
            m_skipLine = false;
        if (m_skipLine)
            return true;
        if (ch == kDel)
            return false;
        if (isSeparator(ch, previous, escaped)) {
            endWord(ch);
            return true;
        }

        if (!isLetter(ch) && !isDigit(ch) && ch != '.') {
            ++m_otherChars;
            if (!escaped && std::strchr("'`?~+^(", ch))
                ++m_markChars;
        }

        if (m_newWord) {
            ++m_words;
            m_tones = 0;
            if (isLetter(ch)) {
                m_lastLower = isLower(ch);
                m_firstLetter = true;
            }
            m_newWord = false;
            m_atStart = false;
            m_word[m_wordLength++] = char(ch);
            return true;
        }
        if (m_wordLength == kMaxWord)
            return false;
        m_word[m_wordLength++] = char(ch);

        if (isLetter(ch) && m_atStart) {
            m_words = 1;
            m_lastLower = isLower(ch);
            m_firstLetter = false;
            m_atStart = false;
        } else if (isLetter(ch)) {
            const bool lower = isLower(ch);
            if (lower != m_lastLower) {
                if (lower && !m_firstLetter)
                    m_casePenalty += 1;
                else if (!lower)
                    m_casePenalty += 3;
            }
            m_lastLower = lower;
            m_firstLetter = false;
        } else if (!escaped) {
            if (std::strchr("'`?~.", ch)) {
                ++m_tones;
                ++m_marks;
            } else if (std::strchr("+^(", ch)) {
                ++m_marks;
            }
        }
        return true;
    }

    void endWord(std::uint8_t separator)
    {
        // The word is a zero-terminated string: a NUL byte ends it for these checks.
        std::string_view word(m_word.data(), m_wordLength);
        word = word.substr(0, word.find('\0'));
        const std::size_t at = word.find('@');
        const bool address = at != std::string_view::npos && at + 1 < word.size()
            && word.find('.', at + 2) != std::string_view::npos;
        if (!address && separator == ':'
            && std::find(kMailHeaders.begin(), kMailHeaders.end(), word) != kMailHeaders.end()) {
            m_skipLine = true;
            m_wordLength = 0;
            m_casePenalty = 0;
            m_tones = 0;
            m_marks = 0;
            return;
        }
        if (!address && isBadRhyme(word))
            ++m_badRhymeWords;

        m_casePenaltySum += m_casePenalty;
        if (m_tones > 1)
            m_multiToneSum += m_tones;
        if (m_marks > 0)
            ++m_markedWords;
        m_casePenalty = 0;
        m_tones = 0;
        m_marks = 0;
        m_wordLength = 0;
        m_newWord = true;
    }

    static bool isBadRhyme(std::string_view word)
    {
        const auto first = std::find_if(word.begin(), word.end(), isLowerVowel);
        if (first == word.end())
            return false;
        std::array<char, kMaxVowelGroup> group{};
        std::size_t size = 0;
        for (auto it = first; it != word.end() && size < kMaxVowelGroup; ++it) {
            if (isLowerVowel(*it))
                group[size++] = *it;
        }
        const std::string_view vowels(group.data(), size);
        return std::find(kVowelGroups.begin(), kVowelGroups.end(), vowels) == kVowelGroups.end();
    }

    const std::uint8_t *m_text;
    std::size_t m_length;
    bool m_viqrSource;

    long long m_words = 0;
    long long m_casePenaltySum = 0;
    long long m_multiToneSum = 0;
    long long m_markedWords = 0;
    long long m_badRhymeWords = 0;
    long long m_otherChars = 0;
    long long m_markChars = 0;

    long long m_casePenalty = 0;
    long long m_tones = 0;
    long long m_marks = 0;

    bool m_newWord = false;
    bool m_atStart = true;
    bool m_firstLetter = false;
    bool m_lastLower = false;
    bool m_skipLine = false;

    std::array<char, kMaxWord> m_word{};
    std::size_t m_wordLength = 0;
};

} // namespace

std::optional<DetectionRecord> scanCandidate(const std::uint8_t *text, std::size_t length,
                                             bool viqrSource)
{
    return Scanner(text, length, viqrSource).run();
}

} // namespace qel
