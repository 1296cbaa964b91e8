// The detection scan: words, tones, marks, letter case and vowel groups of a VIQR text.
#include "encoding/candidatescan.h"

#include <algorithm>
#include <array>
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

// Character classes of the scan, one table lookup per character.
enum : std::uint8_t {
    kLetter = 1,
    kLower = 2,
    kDigit = 4,
    kSeparator = 8,   // always a separator
    kToneChar = 16,   // ' ` ? ~ .
    kModifier = 32,   // + ^ (
    kRatioMark = 64,  // counted as a VIQR mark for the ratio: ' ` ? ~ + ^ (
    kLowerVowel = 128,
};

constexpr std::array<std::uint8_t, 256> kClasses = [] {
    std::array<std::uint8_t, 256> c{};
    for (int ch = 'a'; ch <= 'z'; ++ch)
        c[ch] = kLetter | kLower;
    for (int ch = 'A'; ch <= 'Z'; ++ch)
        c[ch] = kLetter;
    for (int ch = '0'; ch <= '9'; ++ch)
        c[ch] = kDigit;
    // `(`, `.` and `?` are not in this list because whether they separate depends on the preceding
    // byte; isSeparator() decides.
    for (const char ch : std::string_view(" \r\n,;!:-\"/*#)&|[]{}<>"))
        c[std::uint8_t(ch)] |= kSeparator;
    for (const char ch : std::string_view("'`?~."))
        c[std::uint8_t(ch)] |= kToneChar;
    for (const char ch : std::string_view("+^("))
        c[std::uint8_t(ch)] |= kModifier;
    for (const char ch : std::string_view("'`?~+^("))
        c[std::uint8_t(ch)] |= kRatioMark;
    for (const char ch : std::string_view("aeiouy"))
        c[std::uint8_t(ch)] |= kLowerVowel;
    return c;
}();

bool isLetter(std::uint8_t c) { return kClasses[c] & kLetter; }
bool isLower(std::uint8_t c) { return kClasses[c] & kLower; }
bool isLowerVowel(char c) { return kClasses[std::uint8_t(c)] & kLowerVowel; }

// A vowel group of up to three vowels as a number (base 7, vowels 1 to 6); the list holds
// no longer group.
constexpr std::size_t kLongestListedGroup = 3;
constexpr int kGroupCodes = 7 * 7 * 7;

// Numbering starts at 1 so that groups of different length get different codes: "a" is 1, "aa" is
// 8.
constexpr std::array<std::uint8_t, 256> kVowelNumbers = [] {
    std::array<std::uint8_t, 256> n{};
    const std::string_view vowels("aeiouy");
    for (std::size_t k = 0; k < vowels.size(); ++k)
        n[std::uint8_t(vowels[k])] = std::uint8_t(k + 1);
    return n;
}();

// Reads the group as base-7 digits: "oai" is (4 * 7 + 1) * 7 + 3 = 206. Three vowels reach at most
// 342, the last index of kAllowedGroups, so longer groups must not be looked up there.
constexpr int groupCode(std::string_view group)
{
    int code = 0;
    for (const char v : group)
        code = code * 7 + kVowelNumbers[std::uint8_t(v)];
    return code;
}

constexpr std::array<bool, kGroupCodes> kAllowedGroups = [] {
    std::array<bool, kGroupCodes> allowed{};
    for (const std::string_view group : kVowelGroups)
        allowed[groupCode(group)] = true;
    return allowed;
}();

// `previous` is the byte before `c` in the text. Unescaped `.` and `?` stay in the word, where
// scanCharacter() can count them as tone marks; after a backslash they end it.
bool isSeparator(std::uint8_t c, std::uint8_t previous, bool escaped)
{
    if (kClasses[c] & kSeparator)
        return true;
    if (c == '(')
        return previous != 'a'; // after a lowercase a it is a breve
    if (c == '.' || c == '?')
        return escaped;
    return false;
}

// Walks the text once, byte by byte. Per-word counters grow in scanCharacter(), and endWord()
// folds them into the per-text sums, which run() turns into percentages. Nothing resets the sums,
// so an instance serves one run.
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
        // The division is done in integers, so fractions are dropped: 1 marked word in 3 gives 33.
        // MultiTone and CaseMix add up costs, not words, and can pass 100.
        r.MultiTone = double(100 * m_multiToneSum / m_words);
        r.Marked = double(100 * m_markedWords / m_words);
        r.CaseMix = double(100 * m_casePenaltySum / m_words);
        r.BadRhyme = double(100 * m_badRhymeWords / m_words);
        // More than 80 percent is needed: 9 marks among 10 counted characters earn the bonus, 8 do
        // not.
        if (m_viqrSource && m_otherChars > 0 && 100 * m_markChars / m_otherChars > 80)
            r.Marked += 20;
        return r;
    }

private:
    // False when the text turns out not to be text.
    bool scanCharacter(std::size_t p)
    {
        const std::uint8_t ch = m_text[p];
        // Most characters are letters inside a word: they only extend it.
        if ((kClasses[ch] & kLetter) && !m_skipLine && !m_newWord && !m_atStart) {
            if (m_wordLength == kMaxWord)
                return false;
            // store() can be bypassed because a letter is neither NUL nor `@`, the two bytes whose
            // positions it records.
            m_word[m_wordLength++] = char(ch);
            letterInWord(ch);
            return true;
        }
        const std::uint8_t previous = p > 0 ? m_text[p - 1] : 0;
        const bool escaped = previous == '\\';

        // Must come before the skip test: the line break that ends a skipped header line then goes
        // on as a separator, and endWord() prepares the next word.
        if (ch == '\r' || ch == '\n')
            m_skipLine = false;
        if (m_skipLine)
            return true;
        if (ch == kDel)
            return false;
        // Repeated separators call endWord() with an empty word and zero counters, which adds
        // nothing to the sums.
        if (isSeparator(ch, previous, escaped)) {
            endWord(ch);
            return true;
        }

        // Separators have already left, so the ratio is taken over marks, symbols, control and
        // non-ASCII bytes inside words. An escaped mark counts as a character but not as a mark.
        if (!(kClasses[ch] & (kLetter | kDigit)) && ch != '.') {
            ++m_otherChars;
            if (!escaped && (kClasses[ch] & kRatioMark))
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
            store(ch);
            return true;
        }
        if (m_wordLength == kMaxWord)
            return false;
        store(ch);

        // No separator has come yet, so the branch above has not counted this word. Digits or
        // signs alone before the first separator count as no word.
        if (isLetter(ch) && m_atStart) {
            m_words = 1;
            m_lastLower = isLower(ch);
            m_firstLetter = false;
            m_atStart = false;
        } else if (isLetter(ch)) {
            letterInWord(ch);
        } else if (!escaped) {
            if (kClasses[ch] & kToneChar) {
                ++m_tones;
                ++m_marks;
            } else if (kClasses[ch] & kModifier) {
                ++m_marks;
            }
        }
        return true;
    }

    // Case changes inside a word: lowercase after uppercase costs 1 except right after the
    // capital that starts a word, uppercase after lowercase always 3.
    void letterInWord(std::uint8_t ch)
    {
        const bool lower = isLower(ch);
        // `tHu` costs 3 for the H and 1 for the u, 4 in all.
        if (lower != m_lastLower) {
            if (lower && !m_firstLetter)
                m_casePenalty += 1;
            else if (!lower)
                m_casePenalty += 3;
        }
        m_lastLower = lower;
        m_firstLetter = false;
    }

    void store(std::uint8_t ch)
    {
        if (ch == 0 && m_firstNul == kNone)
            m_firstNul = m_wordLength;
        if (ch == '@' && m_firstAt == kNone)
            m_firstAt = m_wordLength;
        m_word[m_wordLength++] = char(ch);
    }

    void clearWord()
    {
        m_wordLength = 0;
        m_firstNul = kNone;
        m_firstAt = kNone;
    }

    void endWord(std::uint8_t separator)
    {
        // The word is a zero-terminated string: a NUL byte ends it for these checks.
        const std::string_view word(m_word.data(), std::min(m_wordLength, m_firstNul));
        const bool address = m_firstAt + 1 < word.size()
            && word.find('.', m_firstAt + 2) != std::string_view::npos;
        if (!address && separator == ':'
            && std::find(kMailHeaders.begin(), kMailHeaders.end(), word) != kMailHeaders.end()) {
            // The header word leaves no costs behind, and m_newWord stays false until the line
            // break calls endWord() again.
            m_skipLine = true;
            clearWord();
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
        clearWord();
        m_newWord = true;
    }

    static bool isBadRhyme(std::string_view word)
    {
        // Lowercase vowels are gathered from the whole word, passing over marks and consonants:
        // `thu+o+ng` gives "uo", which is listed, while `banana` gives "aaa", which is not. A word
        // without a lowercase vowel is not judged.
        const auto first = std::find_if(word.begin(), word.end(), isLowerVowel);
        if (first == word.end())
            return false;
        std::array<char, kMaxVowelGroup> group{};
        std::size_t size = 0;
        for (auto it = first; it != word.end() && size < kMaxVowelGroup; ++it) {
            if (isLowerVowel(*it))
                group[size++] = *it;
        }
        // The size test must stay first; it keeps the group code within the table.
        return size > kLongestListedGroup || !kAllowedGroups[groupCode({group.data(), size})];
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

    // Set by endWord(): the next character that is no separator begins and counts a word.
    bool m_newWord = false;
    bool m_atStart = true;
    bool m_firstLetter = false;
    bool m_lastLower = false;
    bool m_skipLine = false;

    // One past the last valid position, so std::min() in endWord() ignores an absent NUL.
    static constexpr std::size_t kNone = kMaxWord;
    std::array<char, kMaxWord> m_word{};
    std::size_t m_wordLength = 0;
    std::size_t m_firstNul = kNone; // positions in the word, kNone when absent
    std::size_t m_firstAt = kNone;
};

} // namespace

std::optional<DetectionRecord> scanCandidate(const std::uint8_t *text, std::size_t length,
                                             bool viqrSource)
{
    return Scanner(text, length, viqrSource).run();
}

} // namespace qel
