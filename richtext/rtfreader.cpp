// Reading RTF into the rich-text model: a single pass over the bytes with a stack of group states.
#include "rtfreader.h"

#include "faceencoding.h"
#include "rtfscanner.h"

#include <unicode/normalizer2.h>
#include <unicode/uchar.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

namespace qel::rt {

namespace {

constexpr int kMaxDepth = 1024;        // deeper groups share the state of the deepest kept one
constexpr std::size_t kMaxWordLength = 32; // longer control words are unknown anyway
constexpr long kParamLimit = 1L << 30; // parameters saturate here
constexpr int kTwipsLimit = 1 << 22;   // indents and tab positions are clamped to this
constexpr int kMaxHalfPoints = 3276;   // largest \fs (32760 twips)
constexpr int kDefaultHalfPoints = 24; // RTF's default size
constexpr int kMaxSkip = 16;           // largest \uc honoured

// Numbering is the paragraph numbering group ({\*\pn ...}): its text is skipped, its bullet
// level marks the paragraph that holds it.
enum class Destination { Text, Skip, FontTable, ColorTable, Object, Numbering };

// Two stretches depend on their order: applyWord computes the family number from the distance to
// FontFamilyNil, and the effect from the distance to Bold. Adding or moving a word inside them
// changes what the others mean.
enum class Word {
    Unknown,
    // destinations
    FontTable, ColorTable, SkipGroup, Picture, Transparent, Numbering,
    // document
    DefaultFont, UnicodeSkip, Unicode,
    // font table
    FontCharset, FontPitch, FontFamilyNil, FontFamilyRoman, FontFamilySwiss, FontFamilyModern,
    FontFamilyScript, FontFamilyDecor,
    // colour table
    Red, Green, Blue,
    // character format
    Plain, Font, FontSize, Bold, Italic, Underline, Strike, Protect, UnderlineNone, Color, Up,
    Down, Super, Sub, NoSuperSub,
    // paragraph format
    ParagraphDefault, LeftIndent, RightIndent, FirstIndent, AlignLeft, AlignRight, AlignCenter,
    TabStop, BulletLevel,
    // text
    Par, Line, Tab, Cell, Row, Symbol,
};

struct WordInfo {
    Word word;
    char32_t symbol = 0; // for Word::Symbol
};

// Words with one effect in the model share a value: the kinds of underline become plain underline,
// and \pict and \object are both kept as objects. Looked up by the exact, case-sensitive name.
const std::unordered_map<std::string_view, WordInfo> &wordTable()
{
    static const std::unordered_map<std::string_view, WordInfo> table = {
        {"fonttbl", {Word::FontTable}}, {"colortbl", {Word::ColorTable}},
        {"pict", {Word::Picture}}, {"object", {Word::Picture}},
        {"shppict", {Word::Transparent}}, {"shprslt", {Word::Transparent}},
        {"field", {Word::Transparent}}, {"fldrslt", {Word::Transparent}},
        {"shp", {Word::Transparent}},
        {"stylesheet", {Word::SkipGroup}}, {"info", {Word::SkipGroup}},
        {"header", {Word::SkipGroup}}, {"headerl", {Word::SkipGroup}},
        {"headerr", {Word::SkipGroup}}, {"headerf", {Word::SkipGroup}},
        {"footer", {Word::SkipGroup}}, {"footerl", {Word::SkipGroup}},
        {"footerr", {Word::SkipGroup}}, {"footerf", {Word::SkipGroup}},
        {"footnote", {Word::SkipGroup}}, {"annotation", {Word::SkipGroup}},
        {"pntext", {Word::SkipGroup}}, {"pntxta", {Word::SkipGroup}},
        {"pntxtb", {Word::SkipGroup}}, {"pn", {Word::Numbering}},
        {"pnlvlblt", {Word::BulletLevel}},
        {"listtext", {Word::SkipGroup}}, {"fldinst", {Word::SkipGroup}},
        {"nonshppict", {Word::SkipGroup}}, {"shpinst", {Word::SkipGroup}},
        {"xe", {Word::SkipGroup}}, {"tc", {Word::SkipGroup}},
        {"template", {Word::SkipGroup}}, {"listtable", {Word::SkipGroup}},
        {"listoverridetable", {Word::SkipGroup}}, {"revtbl", {Word::SkipGroup}},
        {"rsidtbl", {Word::SkipGroup}}, {"filetbl", {Word::SkipGroup}},
        {"private", {Word::SkipGroup}}, {"txe", {Word::SkipGroup}},
        {"deff", {Word::DefaultFont}}, {"uc", {Word::UnicodeSkip}}, {"u", {Word::Unicode}},
        {"fcharset", {Word::FontCharset}}, {"fprq", {Word::FontPitch}},
        {"fnil", {Word::FontFamilyNil}}, {"fbidi", {Word::FontFamilyNil}},
        {"froman", {Word::FontFamilyRoman}}, {"fswiss", {Word::FontFamilySwiss}},
        {"fmodern", {Word::FontFamilyModern}}, {"fscript", {Word::FontFamilyScript}},
        {"fdecor", {Word::FontFamilyDecor}}, {"ftech", {Word::FontFamilyDecor}},
        {"red", {Word::Red}}, {"green", {Word::Green}}, {"blue", {Word::Blue}},
        {"plain", {Word::Plain}}, {"f", {Word::Font}}, {"fs", {Word::FontSize}},
        {"b", {Word::Bold}}, {"i", {Word::Italic}},
        {"ul", {Word::Underline}}, {"uld", {Word::Underline}}, {"uldb", {Word::Underline}},
        {"ulw", {Word::Underline}}, {"uldash", {Word::Underline}}, {"uldashd", {Word::Underline}},
        {"uldashdd", {Word::Underline}}, {"ulth", {Word::Underline}}, {"ulwave", {Word::Underline}},
        {"ulhwave", {Word::Underline}}, {"ululdbwave", {Word::Underline}},
        {"ulldash", {Word::Underline}}, {"ulthd", {Word::Underline}},
        {"ulthdash", {Word::Underline}}, {"ulnone", {Word::UnderlineNone}},
        {"strike", {Word::Strike}}, {"striked", {Word::Strike}}, {"protect", {Word::Protect}},
        {"cf", {Word::Color}}, {"up", {Word::Up}}, {"dn", {Word::Down}},
        {"super", {Word::Super}}, {"sub", {Word::Sub}}, {"nosupersub", {Word::NoSuperSub}},
        {"pard", {Word::ParagraphDefault}}, {"li", {Word::LeftIndent}},
        {"ri", {Word::RightIndent}}, {"fi", {Word::FirstIndent}},
        {"ql", {Word::AlignLeft}}, {"qj", {Word::AlignLeft}}, {"qd", {Word::AlignLeft}},
        {"qr", {Word::AlignRight}}, {"qc", {Word::AlignCenter}}, {"tx", {Word::TabStop}},
        {"par", {Word::Par}}, {"line", {Word::Line}}, {"tab", {Word::Tab}},
        {"cell", {Word::Cell}}, {"nestcell", {Word::Cell}}, {"row", {Word::Row}},
        {"nestrow", {Word::Row}},
        {"emdash", {Word::Symbol, 0x2014}}, {"endash", {Word::Symbol, 0x2013}},
        {"emspace", {Word::Symbol, 0x2003}}, {"enspace", {Word::Symbol, 0x2002}},
        {"bullet", {Word::Symbol, 0x2022}}, {"lquote", {Word::Symbol, 0x2018}},
        {"rquote", {Word::Symbol, 0x2019}}, {"ldblquote", {Word::Symbol, 0x201C}},
        {"rdblquote", {Word::Symbol, 0x201D}},
    };
    return table;
}

// The low four bits of pitchAndFamily are the pitch, the high four the family; the two kinds of
// word each replace their own half.
struct FontEntry {
    std::string name;
    std::uint8_t charset = 0;
    std::uint8_t pitchAndFamily = 0;
};

// What a group carries; a closing brace restores the state of the enclosing group.
struct GroupState {
    Destination destination = Destination::Text;
    CHARFORMAT format = makeCharFormat({}, kDefaultHalfPoints * 10);
    // The encoding of the face named in `format`. The two are set together in selectFont and by
    // \plain; if one changed alone, bytes would be decoded in the wrong page.
    const FaceEncoding *face = &FaceEncoding::windows1252();
    int font = -1; // -1: the default font, applied when text first needs it
    int unicodeSkip = 1;
    PARAFORMAT para = makeParaFormat();
    // \li and \fi as the file gives them. They are kept beside `para` because setIndents needs
    // both values whichever word comes second.
    int leftIndent = 0;
    int firstIndent = 0;
    std::size_t groupStart = 0; // offset of the group's opening brace
};

int clampInt(long value, int low, int high)
{
    return int(std::clamp<long>(value, low, high));
}

bool isLetter(char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

// Bytes that end a stretch of plain text.
constexpr std::array<bool, 256> kTextStop = [] {
    std::array<bool, 256> stop{};
    // CR, LF and NUL end a stretch so that run() can drop them. The semicolon makes table entries
    // end in a piece of their own; in body text "a;b" merely arrives in three pieces.
    for (const unsigned char c : {'\\', '{', '}', '\r', '\n', '\0', ';'})
        stop[c] = true;
    return stop;
}();

std::string trimmed(std::string_view text)
{
    const std::size_t first = text.find_first_not_of(' ');
    if (first == std::string_view::npos)
        return {};
    return std::string(text.substr(first, text.find_last_not_of(' ') - first + 1));
}

// For one pass over one input, which must outlive the parser. run() dispatches on the next byte,
// the handlers advance m_pos, and text reaches the last paragraph of m_doc through the emit
// methods. Format words change just the group state; the dirty flags make the next text or break
// carry that state into the document.
class Parser {
public:
    explicit Parser(std::string_view input) : m_in(input) { m_stack.reserve(64); }

    RtfReadResult run();

private:
    // The reference does not survive a push or pop of the stack.
    GroupState &state() { return m_stack.back(); }

    void openGroup();
    void closeGroup();
    void controlWord();
    void controlSymbol(char c);
    void plainText();
    void applyWord(std::string_view name, bool hasParam, long param);
    void applyDestination(Word word);

    void emitBytes(std::string_view bytes);
    void emitByte(std::uint8_t byte);
    void emitChar(char32_t ch);
    // A character the face cannot hold, in the working encoding's run after the part of its
    // word that came before it.
    void emitWorking(std::uint8_t byte);
    // Appends bytes of the working encoding in the working format of the current one.
    void appendWorking(std::string_view bytes);
    // Continues a word that went into the working encoding with the word characters at the start
    // of `bytes` (of the current face); returns the rest.
    std::string_view continueWorkingWord(std::string_view bytes);
    // Composes a combining mark with the character before it; false when they do not compose.
    bool composeWithPrevious(char32_t mark);
    void breakParagraph();
    void flushCellTab();
    void touchParagraph();
    void resolveDefaultFont();
    void selectFont(int number);
    void commitFont();
    void commitColor();
    void setIndents();

    // Consumes one fallback character after \uN; true when it was one.
    bool skipFallback();

    std::string_view m_in;
    std::size_t m_pos = 0;
    std::size_t m_wordStart = 0; // offset of the backslash of the control word being applied
    // The first element is a base state that belongs to no group; the document's outermost group
    // is the second.
    std::vector<GroupState> m_stack;
    int m_overflow = 0;     // groups opened beyond kMaxDepth and not yet closed
    bool m_rootClosed = false;
    // Set by \* and taken by the next control word, which decides whether an unknown word skips
    // its group.
    bool m_starPending = false;
    int m_skip = 0;         // fallback characters still to skip after \uN
    // A "?" has just been written for a high surrogate; its low half, if it comes next, must not
    // write another.
    bool m_afterHighSurrogate = false;
    char32_t m_highSurrogate = 0;
    // The format of the word whose text goes into the working encoding, while it lasts.
    std::optional<CHARFORMAT> m_workingWord;
    const FaceEncoding &m_working = *FaceEncoding::forEncoding(ENC_QELWIN);
    UnheldCharacters m_unheld;
    std::size_t m_workingCharacters = 0;

    RichDocument m_doc;
    bool m_formatDirty = true; // the last run may not have the current character format
    bool m_paraDirty = true;   // the current paragraph may not have the current paragraph format
    // A \cell has been read but its tab not yet written, because a \row right after it makes the
    // tab superfluous.
    bool m_cellTabPending = false;

    std::map<int, FontEntry> m_fonts;
    int m_defaultFont = 0;
    // The entry under construction. Its number is -1 while none is open, which is also how a
    // finished entry is told from one that lacks its semicolon.
    FontEntry m_fontEntry;
    int m_fontNumber = -1;

    // By index, as \cf counts them. An entry without a value stands for the automatic colour.
    std::vector<std::optional<std::uint32_t>> m_colors;
    // -1 means not given, which differs from 0: an entry with none of the three is the automatic
    // colour, not black.
    int m_red = -1, m_green = -1, m_blue = -1;
};

RtfReadResult Parser::run()
{
    m_stack.emplace_back();
    // Reading stops with the outermost group; whatever follows its brace is ignored.
    while (m_pos < m_in.size() && !m_rootClosed) {
        const char c = m_in[m_pos];
        switch (c) {
        case '{':
            ++m_pos;
            openGroup();
            break;
        case '}':
            ++m_pos;
            closeGroup();
            break;
        case '\\':
            ++m_pos;
            controlWord();
            break;
        case '\r':
        case '\n':
        case '\0':
            ++m_pos;
            break;
        default:
            plainText();
            break;
        }
    }
    RtfReadResult result;
    // Input that ends inside a group is reported as malformed, yet what was read up to there is
    // still returned.
    const bool balanced = m_rootClosed && m_overflow == 0;
    std::vector<Paragraph> &paragraphs = m_doc.paragraphs();
    // "a\par b\par" has opened three paragraphs by now and keeps two. The size test preserves the
    // one paragraph a document must have.
    if (paragraphs.size() > 1 && paragraphs.back().runs.empty())
        paragraphs.pop_back(); // the last \par ends the last paragraph
    result.document = std::move(m_doc);
    result.status = balanced ? RtfReadStatus::Ok : RtfReadStatus::Malformed;
    result.unheld = m_unheld;
    result.workingCharacters = m_workingCharacters;
    return result;
}

void Parser::openGroup()
{
    m_skip = 0;
    m_starPending = false;
    // Groups past the limit are merely counted, so that their closing braces do not pop states
    // belonging to outer groups.
    if (m_stack.size() > std::size_t(kMaxDepth)) {
        ++m_overflow;
        return;
    }
    // vector::push_back accepts a reference to its own element, even when it has to reallocate.
    m_stack.push_back(m_stack.back());
    // m_pos is already past the brace.
    state().groupStart = m_pos - 1;
    m_formatDirty = m_paraDirty = true;
}

void Parser::closeGroup()
{
    m_skip = 0;
    m_starPending = false;
    // Inner groups close first, so the uncounted states must wait until the surplus groups are
    // gone.
    if (m_overflow > 0) {
        --m_overflow;
        return;
    }
    if (m_stack.size() <= 1) {
        m_rootClosed = true; // a stray closing brace before any group: nothing more to read
        return;
    }
    // A copy, because the destination and start offset are needed after the state is popped.
    const GroupState closing = m_stack.back();
    m_stack.pop_back();
    m_formatDirty = m_paraDirty = true;
    // Stores an entry such as "{\f0 Arial}" that was not ended by a semicolon. An entry already
    // stored has reset the number to -1, so it is not stored twice.
    if (closing.destination == Destination::FontTable && m_fontNumber >= 0)
        commitFont();
    // Groups nested in a picture or object inherit its destination. Comparing with the enclosing
    // group makes the outermost one alone append the object, with everything inside it.
    if (closing.destination == Destination::Object && state().destination != Destination::Object) {
        resolveDefaultFont();
        touchParagraph();
        // A tab owed by an earlier cell has to stand before the object. This runs after the pop,
        // as emitByte would drop the tab in an object's state.
        flushCellTab();
        m_workingWord.reset();
        m_doc.paragraphs().back().appendObject(
            state().format, m_in.substr(closing.groupStart, m_pos - closing.groupStart));
    }
    if (m_stack.size() == 1)
        m_rootClosed = true;
}

void Parser::controlWord()
{
    if (m_pos >= m_in.size())
        return;
    const char first = m_in[m_pos];
    if (!isLetter(first)) {
        ++m_pos;
        if (first == '\'') {
            int value = 0;
            int digits = 0;
            // One digit is accepted too. \'e9 gives 14 * 16 + 9 = 233.
            for (; digits < 2 && m_pos < m_in.size() && hexDigitValue(m_in[m_pos]) >= 0; ++digits)
                value = value * 16 + hexDigitValue(m_in[m_pos++]);
            m_starPending = false;
            // The whole \'hh counts as one fallback character, so the count goes down before the
            // digits are judged.
            if (skipFallback() || digits == 0)
                return;
            if (state().destination == Destination::FontTable)
                m_fontEntry.name += char(value);
            else if (state().destination == Destination::Text)
                emitByte(std::uint8_t(value));
            return;
        }
        controlSymbol(first);
        return;
    }
    m_wordStart = m_pos - 1;
    const std::size_t nameStart = m_pos;
    while (m_pos < m_in.size() && isLetter(m_in[m_pos]))
        ++m_pos;
    // Cut one letter past the limit, so that a longer word cannot shrink into a known one.
    const std::string_view name
        = m_in.substr(nameStart, std::min(m_pos - nameStart, kMaxWordLength + 1));
    bool negative = false;
    // A minus sign belongs to the word just when a digit follows; in "\b-x" it stays in the text.
    if (m_pos + 1 < m_in.size() && m_in[m_pos] == '-' && m_in[m_pos + 1] >= '0' && m_in[m_pos + 1] <= '9') {
        negative = true;
        ++m_pos;
    }
    bool hasParam = false;
    long param = 0;
    while (m_pos < m_in.size() && m_in[m_pos] >= '0' && m_in[m_pos] <= '9') {
        hasParam = true;
        param = std::min(param * 10 + (m_in[m_pos++] - '0'), kParamLimit);
    }
    if (negative)
        param = -param;
    // One blank ends the word and is swallowed; a second one is text.
    if (m_pos < m_in.size() && m_in[m_pos] == ' ')
        ++m_pos;
    // Handled before anything else, since a brace or backslash among the binary bytes would
    // otherwise be read as RTF.
    if (name == "bin") {
        // Binary data is never text; skip it whatever the state, within the input.
        const std::size_t length = hasParam && param > 0 ? std::size_t(param) : 0;
        m_pos += std::min(length, m_in.size() - m_pos);
        m_starPending = false;
        return;
    }
    // Inside a fallback a control word counts as one character and is not applied.
    if (skipFallback())
        return;
    applyWord(name, hasParam, param);
}

void Parser::controlSymbol(char c)
{
    m_starPending = c == '*';
    // \* is tested first so that it does not use up a fallback character.
    if (c == '*' || skipFallback())
        return;
    switch (c) {
    case '\\':
    case '{':
    case '}':
        if (state().destination == Destination::FontTable)
            m_fontEntry.name += c;
        else if (state().destination == Destination::Text)
            emitByte(std::uint8_t(c));
        break;
    case '~':
        emitChar(0x00A0);
        break;
    case '_':
        emitChar(U'-');
        break;
    // A backslash before a line end means \par. For CR LF the LF is then dropped by run(), so one
    // break results.
    case '\r':
    case '\n':
        applyWord("par", false, 0);
        break;
    default:
        break; // optional hyphen, index entry marks and other symbols show nothing
    }
}

bool Parser::skipFallback()
{
    if (m_skip == 0)
        return false;
    --m_skip;
    return true;
}

void Parser::plainText()
{
    const std::size_t start = m_pos;
    while (m_pos < m_in.size() && !kTextStop[std::uint8_t(m_in[m_pos])])
        ++m_pos;
    if (m_pos == start)
        ++m_pos; // a ';' on its own: it ends an entry of the font or colour table
    std::string_view text = m_in.substr(start, m_pos - start);
    m_starPending = false;
    // Fallback bytes come off the front: with 2 to skip, "abc" leaves "c". If the text is shorter,
    // the rest of the count carries over to the next piece.
    const std::size_t skipped = std::min<std::size_t>(std::size_t(m_skip), text.size());
    m_skip -= int(skipped);
    text.remove_prefix(skipped);
    if (text.empty())
        return;
    switch (state().destination) {
    case Destination::Text:
        emitBytes(text);
        break;
    case Destination::FontTable:
        if (text == ";")
            commitFont();
        else
            m_fontEntry.name += text;
        break;
    case Destination::ColorTable:
        // Other text in the colour table is ignored; the components come from control words.
        if (text == ";")
            commitColor();
        break;
    case Destination::Skip:
    case Destination::Object:
    case Destination::Numbering:
        break;
    }
}

void Parser::applyWord(std::string_view name, bool hasParam, long param)
{
    const bool star = m_starPending;
    m_starPending = false;
    const auto found = wordTable().find(name);
    const WordInfo info = found == wordTable().end() ? WordInfo{Word::Unknown} : found->second;
    if (info.word == Word::Unknown) {
        // In the font table this keeps "{\*\falt ...}" out of the face name. Without \* an unknown
        // word is ignored while the text of its group is still read.
        if (star)
            state().destination = Destination::Skip;
        return;
    }
    GroupState &s = state();
    const Destination destination = s.destination;
    // \b and \b1 switch on, \b0 switches off.
    const bool on = !hasParam || param != 0;
    switch (info.word) {
    case Word::Unknown:
        break;
    case Word::FontTable:
    case Word::ColorTable:
    case Word::SkipGroup:
    case Word::Picture:
    case Word::Transparent:
    case Word::Numbering:
        applyDestination(info.word);
        break;
    case Word::DefaultFont:
        // Just noted: \deff usually comes before the font table, so the font is looked up when
        // text needs it.
        m_defaultFont = clampInt(param, 0, kParamLimit);
        break;
    case Word::UnicodeSkip:
        s.unicodeSkip = clampInt(param, 0, kMaxSkip);
        break;
    case Word::Unicode: {
        // The parameter is a signed 16-bit number: -10179 stands for 55357, which is D83D.
        const long code = param < 0 ? param + 65536 : param;
        if (destination == Destination::FontTable) {
            const auto byte = FaceEncoding::windows1252().encode(char32_t(std::max(code, 0L)));
            m_fontEntry.name += byte ? char(*byte) : '?';
        } else if (destination == Destination::Text) {
            emitChar(char32_t(std::clamp(code, 0L, 0x10FFFFL)));
        }
        m_skip = s.unicodeSkip;
        break;
    }
    case Word::FontCharset:
        m_fontEntry.charset = std::uint8_t(clampInt(param, 0, 255));
        break;
    case Word::FontPitch:
        m_fontEntry.pitchAndFamily = std::uint8_t((m_fontEntry.pitchAndFamily & 0xF0) | clampInt(param, 0, 2));
        break;
    case Word::FontFamilyNil:
    case Word::FontFamilyRoman:
    case Word::FontFamilySwiss:
    case Word::FontFamilyModern:
    case Word::FontFamilyScript:
    case Word::FontFamilyDecor: {
        // \fswiss is 2 places after \fnil and gives 0x20.
        const int family = int(info.word) - int(Word::FontFamilyNil);
        m_fontEntry.pitchAndFamily = std::uint8_t((m_fontEntry.pitchAndFamily & 0x0F) | (family << 4));
        break;
    }
    case Word::Red:
        m_red = clampInt(param, 0, 255);
        break;
    case Word::Green:
        m_green = clampInt(param, 0, 255);
        break;
    case Word::Blue:
        m_blue = clampInt(param, 0, 255);
        break;
    case Word::Plain:
        s.format = makeCharFormat({}, kDefaultHalfPoints * 10);
        s.face = &FaceEncoding::windows1252();
        // The default font returns with the next text, through resolveDefaultFont.
        s.font = -1;
        m_formatDirty = true;
        break;
    case Word::Font:
        if (destination == Destination::FontTable) {
            // A new \f inside the table also ends an entry that had no semicolon.
            if (m_fontNumber >= 0)
                commitFont();
            m_fontNumber = clampInt(param, 0, kParamLimit);
        } else {
            selectFont(clampInt(param, 0, kParamLimit));
        }
        break;
    case Word::FontSize:
        // Half-points times 10 are twips: \fs24 gives 240. A bare \fs restores the default, while
        // 0 or less leaves the height alone.
        if (hasParam && param > 0)
            s.format.yHeight = clampInt(param, 1, kMaxHalfPoints) * 10;
        else if (!hasParam)
            s.format.yHeight = kDefaultHalfPoints * 10;
        m_formatDirty = true;
        break;
    case Word::Bold:
    case Word::Italic:
    case Word::Underline:
    case Word::Strike:
    case Word::Protect: {
        // In the order of Word::Bold to Word::Protect.
        static constexpr std::uint32_t effects[] = {CFE_BOLD, CFE_ITALIC, CFE_UNDERLINE, CFE_STRIKEOUT, CFE_PROTECTED};
        const std::uint32_t effect = effects[int(info.word) - int(Word::Bold)];
        s.format.dwEffects = on ? (s.format.dwEffects | effect) : (s.format.dwEffects & ~effect);
        m_formatDirty = true;
        break;
    }
    case Word::UnderlineNone:
        s.format.dwEffects &= ~CFE_UNDERLINE;
        m_formatDirty = true;
        break;
    case Word::Color: {
        const long index = hasParam ? param : 0;
        // An index outside the table and an entry without a value both lead to the automatic
        // colour.
        const bool known = index >= 0 && std::size_t(index) < m_colors.size() && m_colors[std::size_t(index)];
        s.format.crTextColor = known ? *m_colors[std::size_t(index)] : 0;
        s.format.dwEffects = known ? (s.format.dwEffects & ~CFE_AUTOCOLOR) : (s.format.dwEffects | CFE_AUTOCOLOR);
        m_formatDirty = true;
        break;
    }
    case Word::Up:
    case Word::Down: {
        // Without a number the shift is 6 half-points, or 60 twips; a negative number reverses the
        // direction.
        const int halfPoints = hasParam ? clampInt(param, -kMaxHalfPoints, kMaxHalfPoints) : 6;
        s.format.yOffset = (info.word == Word::Up ? halfPoints : -halfPoints) * 10;
        m_formatDirty = true;
        break;
    }
    case Word::Super:
    case Word::Sub:
        // A third of the height at this moment, in steps of 10 twips: 240 / 30 * 10 = 80. A later
        // \fs does not adjust it.
        s.format.yOffset = (info.word == Word::Super ? 1 : -1) * (s.format.yHeight / 30) * 10;
        m_formatDirty = true;
        break;
    case Word::NoSuperSub:
        s.format.yOffset = 0;
        m_formatDirty = true;
        break;
    case Word::ParagraphDefault:
        s.para = makeParaFormat();
        // The raw indents must go as well, or the next \li or \fi would bring the old partner back
        // through setIndents.
        s.leftIndent = s.firstIndent = 0;
        m_paraDirty = true;
        break;
    case Word::LeftIndent:
        s.leftIndent = clampInt(param, -kTwipsLimit, kTwipsLimit);
        setIndents();
        break;
    case Word::FirstIndent:
        s.firstIndent = clampInt(param, -kTwipsLimit, kTwipsLimit);
        setIndents();
        break;
    case Word::RightIndent:
        s.para.dxRightIndent = clampInt(param, -kTwipsLimit, kTwipsLimit);
        m_paraDirty = true;
        break;
    case Word::AlignLeft:
    case Word::AlignRight:
    case Word::AlignCenter:
        s.para.wAlignment = info.word == Word::AlignLeft ? PFA_LEFT : info.word == Word::AlignRight ? PFA_RIGHT : PFA_CENTER;
        m_paraDirty = true;
        break;
    case Word::TabStop:
        // Zero and negative positions are ignored. addTab's result is not used, so stops beyond
        // the 32nd are dropped.
        if (param > 0)
            s.para.addTab(clampInt(param, 1, kTwipsLimit));
        m_paraDirty = true;
        break;
    case Word::BulletLevel:
        // The numbering group sits in the paragraph's group, which keeps the bullet after it.
        if (destination == Destination::Numbering && m_stack.size() >= 2
            && m_stack[m_stack.size() - 2].destination == Destination::Text) {
            // Written to the enclosing state, because this group's own copy is discarded at its
            // closing brace.
            m_stack[m_stack.size() - 2].para.wNumbering = PFN_BULLET;
            m_paraDirty = true;
        }
        break;
    case Word::Par:
        if (destination == Destination::Text) {
            // A \par after a \cell does not end the row, so the owed tab is written before the
            // break.
            flushCellTab();
            breakParagraph();
        }
        break;
    case Word::Row:
        if (destination == Destination::Text) {
            // "a\cell b\cell\row" becomes "a", a tab and "b": the second \cell still owes its tab
            // here, and it is dropped.
            m_cellTabPending = false;
            breakParagraph();
        }
        break;
    case Word::Cell:
        if (destination == Destination::Text) {
            flushCellTab();
            m_cellTabPending = true;
        }
        break;
    case Word::Line:
        emitByte(std::uint8_t(kLineBreakByte));
        break;
    case Word::Tab:
        emitByte(std::uint8_t(kTabByte));
        break;
    case Word::Symbol:
        emitChar(info.symbol);
        break;
    }
}

void Parser::applyDestination(Word word)
{
    GroupState &s = state();
    if (s.destination != Destination::Text)
        return; // inside a skipped group, the font table or an object everything is skipped
    switch (word) {
    case Word::FontTable:
        // Fonts read earlier stay and are replaced number by number, whereas a second colour table
        // starts from nothing.
        s.destination = Destination::FontTable;
        m_fontNumber = -1;
        m_fontEntry = {};
        break;
    case Word::ColorTable:
        s.destination = Destination::ColorTable;
        m_colors.clear();
        m_red = m_green = m_blue = -1;
        break;
    case Word::Picture:
        // Only a group that opens with the word and lies inside the document is kept as an
        // object, so that its text, written back, reads as the same object again.
        s.destination = m_stack.size() > 2 && m_wordStart == s.groupStart + 1 ? Destination::Object
                                                                             : Destination::Skip;
        break;
    case Word::SkipGroup:
        s.destination = Destination::Skip;
        break;
    case Word::Numbering:
        s.destination = Destination::Numbering;
        break;
    // Transparent words change nothing, so the text in their groups is read as part of the
    // document.
    default:
        break;
    }
}

void Parser::setIndents()
{
    GroupState &s = state();
    // \li720 with \fi-360 gives a start of 360 and an offset of 360: the first line at 360, the
    // following ones at 720.
    s.para.dxStartIndent = s.leftIndent + s.firstIndent;
    s.para.dxOffset = -s.firstIndent;
    m_paraDirty = true;
}

void Parser::resolveDefaultFont()
{
    // When the font table lacks the default font, the number stays -1 and the lookup is repeated
    // with later text.
    if (state().font < 0 && m_fonts.count(m_defaultFont))
        selectFont(m_defaultFont);
}

void Parser::selectFont(int number)
{
    const auto found = m_fonts.find(number);
    // An unknown number leaves the current font as it is.
    if (found == m_fonts.end())
        return;
    GroupState &s = state();
    s.font = number;
    s.format.setFaceName(found->second.name);
    s.format.bCharSet = found->second.charset;
    s.format.bPitchAndFamily = found->second.pitchAndFamily;
    s.face = &FaceEncoding::forFace(s.format.faceName());
    m_formatDirty = true;
}

void Parser::commitFont()
{
    if (m_fontNumber >= 0) {
        std::string name;
        for (const char c : m_fontEntry.name) {
            if (c != '\0')
                name += c;
        }
        name = trimmed(name);
        // Trimmed again, since the cut may fall right after a blank.
        m_fontEntry.name = trimmed(std::string_view(name).substr(0, kFaceNameSize - 1));
        // A later entry with the same number replaces the earlier one.
        m_fonts[m_fontNumber] = m_fontEntry;
    }
    m_fontNumber = -1;
    m_fontEntry = {};
}

void Parser::commitColor()
{
    // Every semicolon adds an entry, even an empty one; otherwise the later indexes would shift.
    if (m_red < 0 && m_green < 0 && m_blue < 0)
        m_colors.push_back(std::nullopt);
    else
        m_colors.push_back(std::uint32_t(std::max(m_red, 0)) | std::uint32_t(std::max(m_green, 0)) << 8
                           | std::uint32_t(std::max(m_blue, 0)) << 16);
    m_red = m_green = m_blue = -1;
}

void Parser::touchParagraph()
{
    if (m_paraDirty) {
        // A paragraph has one format, so a change in the middle of it takes effect on the whole
        // paragraph with the next text or break.
        m_doc.paragraphs().back().format = state().para;
        m_paraDirty = false;
    }
}

void Parser::flushCellTab()
{
    if (m_cellTabPending) {
        // Cleared before the tab is written, because emitByte comes back here through emitBytes
        // and would otherwise recurse without end.
        m_cellTabPending = false;
        emitByte(std::uint8_t(kTabByte));
    }
}

void Parser::breakParagraph()
{
    m_workingWord.reset();
    // Must precede appendParagraph, as it writes to the last paragraph.
    touchParagraph();
    m_doc.appendParagraph(state().para);
    m_paraDirty = false;
    m_formatDirty = true;
}

void Parser::emitBytes(std::string_view bytes)
{
    m_afterHighSurrogate = false;
    flushCellTab();
    touchParagraph();
    if (m_workingWord)
        bytes = continueWorkingWord(bytes);
    if (bytes.empty())
        return;
    Paragraph &paragraph = m_doc.paragraphs().back();
    // With nothing changed since the last text, the bytes go straight into the last run. Otherwise
    // the default font is settled before the format is read.
    if (m_formatDirty || paragraph.runs.empty() || paragraph.runs.back().isObject()) {
        resolveDefaultFont();
        paragraph.appendText(state().format, bytes);
        m_formatDirty = false;
    } else {
        paragraph.runs.back().text.append(bytes);
    }
}

void Parser::emitByte(std::uint8_t byte)
{
    if (state().destination != Destination::Text || byte == 0)
        return;
    // A byte 0D, as from \'0d, becomes a break because a run's text may not hold it.
    if (byte == std::uint8_t(kParagraphBreak)) {
        flushCellTab();
        breakParagraph();
        return;
    }
    const char c = char(byte);
    emitBytes(std::string_view(&c, 1));
}

void Parser::emitChar(char32_t ch)
{
    if (state().destination != Destination::Text)
        return;
    const bool lowSurrogate = ch >= 0xDC00 && ch <= 0xDFFF;
    // For D83D and DE00 the first half wrote the "?" and was counted; the second turns the noted
    // character into 0x10000 + (0x3D << 10) + 0x200 = 0x1F600.
    if (lowSurrogate && m_afterHighSurrogate) {
        m_afterHighSurrogate = false;
        // The pair's "?" was written for its first half; the count names the whole character.
        if (m_unheld.count == 1 && m_unheld.first == m_highSurrogate)
            m_unheld.first = 0x10000 + ((m_highSurrogate - 0xD800) << 10) + (ch - 0xDC00);
        return;
    }
    const bool highSurrogate = ch >= 0xD800 && ch <= 0xDBFF;
    resolveDefaultFont();
    // A mark that does not compose goes on below as a character of its own.
    if (u_getCombiningClass(UChar32(ch)) != 0 && composeWithPrevious(ch))
        return;
    // The face is tried first, then the working encoding; what neither holds is counted and
    // becomes "?".
    if (const std::optional<std::uint8_t> byte = state().face->encode(ch)) {
        emitByte(*byte);
    } else if (const std::optional<std::uint8_t> working = m_working.encode(ch)) {
        emitWorking(*working);
    } else {
        m_unheld.add(ch);
        m_workingWord.reset();
        emitByte(std::uint8_t('?'));
    }
    // Set last, because emitBytes clears the flag on the way.
    m_afterHighSurrogate = highSurrogate;
    m_highSurrogate = ch;
}

void Parser::emitWorking(std::uint8_t byte)
{
    m_afterHighSurrogate = false;
    flushCellTab();
    touchParagraph();
    Paragraph &paragraph = m_doc.paragraphs().back();
    if (!m_workingWord && !paragraph.runs.empty() && !paragraph.runs.back().isObject()
        && paragraph.runs.back().format == state().format) {
        // The word's beginning, already in the face, moves over when the working encoding holds it.
        Run &run = paragraph.runs.back();
        std::size_t start = run.text.size();
        // Walks back to the start of the word, so that a word is not split between two encodings.
        // With "x ab" in the run "ab" moves and "x " stays; a character the working encoding lacks
        // also ends the walk.
        while (start > 0) {
            const char32_t ch = state().face->decode(std::uint8_t(run.text[start - 1]));
            if (!isWordCharacter(ch) || !m_working.holds(ch))
                break;
            --start;
        }
        std::string moved;
        for (std::size_t i = start; i < run.text.size(); ++i)
            moved += char(*m_working.encode(state().face->decode(std::uint8_t(run.text[i]))));
        // Done once `moved` is complete, as it is built from this text. After the pop `run` no
        // longer refers to anything.
        run.text.resize(start);
        if (run.text.empty())
            paragraph.runs.pop_back();
        appendWorking(moved);
    }
    appendWorking(std::string_view(reinterpret_cast<const char *>(&byte), 1));
    m_workingWord = state().format;
    // Counts the characters that needed the working encoding, not those moved along with them.
    ++m_workingCharacters;
}

void Parser::appendWorking(std::string_view bytes)
{
    if (bytes.empty())
        return;
    m_doc.paragraphs().back().appendText(workingFormat(state().format), bytes);
    m_formatDirty = true; // text in the face starts a run of its own
}

std::string_view Parser::continueWorkingWord(std::string_view bytes)
{
    // A change of format ends the word; the bytes then go out in the face.
    if (!(*m_workingWord == state().format)) {
        m_workingWord.reset();
        return bytes;
    }
    std::string moved;
    std::size_t taken = 0;
    for (; taken < bytes.size(); ++taken) {
        const char32_t ch = state().face->decode(std::uint8_t(bytes[taken]));
        const std::optional<std::uint8_t> byte = isWordCharacter(ch) ? m_working.encode(ch) : std::nullopt;
        if (!byte)
            break;
        moved += char(*byte);
    }
    appendWorking(moved);
    // When every byte was taken, the word may go on in the next piece and stays open. For "def
    // ghi" it ends: "def" is moved and " ghi" returned.
    if (taken < bytes.size())
        m_workingWord.reset();
    return bytes.substr(taken);
}

bool Parser::composeWithPrevious(char32_t mark)
{
    Paragraph &paragraph = m_doc.paragraphs().back();
    if (paragraph.runs.empty() || paragraph.runs.back().isObject())
        return false;
    Run &run = paragraph.runs.back();
    // The previous character may stand in the face or in the working encoding, but in no other
    // format, as the composed one takes the current format.
    if (!(run.format == state().format || run.format == workingFormat(state().format)))
        return false;
    UErrorCode status = U_ZERO_ERROR;
    const icu::Normalizer2 *nfc = icu::Normalizer2::getNFCInstance(status);
    if (U_FAILURE(status))
        return false;
    // Decoded by the run's own face, which may not be the group's. The text has a last byte
    // because emptied runs are removed.
    const char32_t previous = FaceEncoding::forFace(run.format.faceName()).decode(std::uint8_t(run.text.back()));
    const UChar32 composed = nfc->composePair(UChar32(previous), UChar32(mark));
    if (composed < 0)
        return false;
    // The base character goes before the composed one is emitted: "e" and 0301 leave a single
    // 00E9.
    run.text.pop_back();
    if (run.text.empty())
        paragraph.runs.pop_back();
    m_formatDirty = true;
    // The composed character may be held by another encoding than its base, so it passes through
    // the whole choice again.
    emitChar(char32_t(composed));
    return true;
}

} // namespace

bool RtfReader::looksLikeRtf(std::string_view bytes)
{
    // Blanks and line ends before the brace are allowed, and the version number after "rtf" is not
    // checked.
    const std::size_t start = bytes.find_first_not_of(" \t\r\n");
    return start != std::string_view::npos && bytes.substr(start, 5) == "{\\rtf";
}

RtfReadResult RtfReader::read(std::string_view rtf)
{
    if (!looksLikeRtf(rtf))
        return {RichDocument(), RtfReadStatus::NotRtf, {}, 0};
    return Parser(rtf).run();
}

} // namespace qel::rt
