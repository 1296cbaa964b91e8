// Writing the rich-text model as RTF.
#include "rtfwriter.h"

#include "faceencoding.h"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <map>
#include <tuple>

namespace qel::rt {

namespace {

// Turns a document into one RTF string in two passes. The first gathers the distinct fonts and
// text colours of the runs and numbers them; the second writes the header tables and then the
// paragraphs, whose control words refer to those numbers. The tables must therefore be complete
// before any character format is written, because the lookups throw on a missing key. All output
// gathers in one string that is moved out at the end, so a Writer serves a single call.
constexpr char kHex[] = "0123456789abcdef";

// Font words by family (the high nibble of the pitch and family byte).
constexpr std::string_view kFamilyWords[] = {"\\fnil", "\\froman", "\\fswiss", "\\fmodern", "\\fscript", "\\fdecor"};

using FontKey = std::tuple<std::string, std::uint8_t, std::uint8_t>;

// The same face with another character set or pitch is a separate font entry. The tuple's order
// also sorts the map, so font numbers don't depend on where a font first occurs.
FontKey fontKey(const CHARFORMAT &format)
{
    return {std::string(format.faceName()), format.bCharSet, format.bPitchAndFamily};
}

// Both collectTables and writeCharFormat ask this, so a colour left out of the table is never
// looked up there.
bool isAutoColor(const CHARFORMAT &format)
{
    return (format.dwEffects & CFE_AUTOCOLOR) != 0;
}

class Writer {
public:
    explicit Writer(const RichDocument &document) : m_doc(document) {}

    std::string run();

private:
    void collectTables();
    void writeHeader();
    void writeParagraphFormat(const PARAFORMAT &format);
    void writeCharFormat(const CHARFORMAT &format);
    void writeText(const FaceEncoding &face, std::string_view bytes);
    void writeEscapedByte(std::uint8_t byte);
    void word(std::string_view name, std::int64_t value);

    const RichDocument &m_doc;
    std::string m_out;
    std::map<FontKey, int> m_fonts;
    std::map<std::uint32_t, int> m_colors;
};

std::string Writer::run()
{
    collectTables();
    m_out.reserve(m_doc.length() * 2 + 256);
    writeHeader();
    const std::vector<Paragraph> &paragraphs = m_doc.paragraphs();
    // Points into the document, which doesn't change during the run. It carries over from one
    // paragraph to the next, because \pard resets paragraph properties only.
    const CHARFORMAT *current = nullptr;
    for (std::size_t i = 0; i < paragraphs.size(); ++i) {
        const Paragraph &paragraph = paragraphs[i];
        writeParagraphFormat(paragraph.format);
        for (const Run &run : paragraph.runs) {
            if (!current || !(*current == run.format)) {
                writeCharFormat(run.format);
                current = &run.format;
            }
            // The object's text goes out unescaped, so it must already be RTF with balanced
            // braces.
            if (run.isObject())
                m_out += run.object;
            else
                writeText(FaceEncoding::forFace(run.format.faceName()), run.text);
        }
        // Readers take the last \par as the end of the last paragraph, so an empty last
        // paragraph needs one of its own.
        if (i + 1 < paragraphs.size() || paragraph.length() == 0)
            m_out += "\\par\n";
    }
    // Closes the group that writeHeader opened with {\rtf1.
    m_out += "}\n";
    return std::move(m_out);
}

void Writer::collectTables()
{
    for (const Paragraph &paragraph : m_doc.paragraphs()) {
        for (const Run &run : paragraph.runs) {
            // The 0 is a placeholder, as numbers follow once all keys are known. Object runs count
            // too, since run() writes their format as well.
            m_fonts.emplace(fontKey(run.format), 0);
            if (!isAutoColor(run.format))
                m_colors.emplace(run.format.crTextColor, 0);
        }
    }
    // A document without runs still needs the font that \deff0 names; this entry comes out as
    // {\f0\fnil\fcharset0 ;}.
    if (m_fonts.empty())
        m_fonts.emplace(FontKey{}, 0);
    int number = 0;
    for (auto &font : m_fonts)
        font.second = number++;
    number = 1; // entry 0 is the automatic colour
    for (auto &color : m_colors)
        color.second = number++;
}

void Writer::writeHeader()
{
    m_out += "{\\rtf1\\ansi\\ansicpg1252\\deff0\\uc1\n{\\fonttbl";
    for (const auto &[key, number] : m_fonts) {
        const auto &[name, charset, pitchAndFamily] = key;
        m_out += "{";
        word("\\f", number);
        // A byte of 0x22 gives family 2, \fswiss, and pitch 2, \fprq2. Families above 5 fall back
        // to \fnil.
        const std::size_t family = pitchAndFamily >> 4;
        m_out += family < std::size(kFamilyWords) ? kFamilyWords[family] : kFamilyWords[0];
        word("\\fcharset", charset);
        if ((pitchAndFamily & 3) != 0)
            word("\\fprq", pitchAndFamily & 3);
        m_out += ' ';
        for (const char c : name) {
            // A bare semicolon would end the font name early, so it is escaped along with RTF's
            // own characters.
            if (c == '\\' || c == '{' || c == '}' || c == ';' || std::uint8_t(c) < 0x20 || std::uint8_t(c) >= 0x80)
                writeEscapedByte(std::uint8_t(c));
            else
                m_out += c;
        }
        m_out += ";}";
    }
    m_out += "}\n{\\colortbl;";
    // Readers number colours by position, so this loop must keep the map order in which
    // collectTables numbered them. Red is the low byte: 0x0000FF gives \red255\green0\blue0.
    for (const auto &[color, number] : m_colors) {
        word("\\red", color & 0xFF);
        word("\\green", (color >> 8) & 0xFF);
        word("\\blue", (color >> 16) & 0xFF);
        m_out += ';';
    }
    m_out += "}\n";
}

void Writer::writeParagraphFormat(const PARAFORMAT &format)
{
    m_out += "\\pard";
    // The model measures later lines from the first one, while RTF measures the first line from
    // the later ones. A start of 360 with an offset of 200 becomes \li560\fi-200. The 64-bit sums
    // can't overflow.
    const std::int64_t first = -std::int64_t(format.dxOffset);
    const std::int64_t left = std::int64_t(format.dxStartIndent) + format.dxOffset;
    if (left != 0)
        word("\\li", left);
    if (format.dxRightIndent != 0)
        word("\\ri", format.dxRightIndent);
    if (first != 0)
        word("\\fi", first);
    if (format.wAlignment == PFA_RIGHT)
        m_out += "\\qr";
    else if (format.wAlignment == PFA_CENTER)
        m_out += "\\qc";
    // Keeps the loop inside rgxTabs when the count is negative or too large.
    const int tabs = std::clamp<int>(format.cTabCount, 0, MAX_TAB_STOPS);
    for (int i = 0; i < tabs; ++i)
        word("\\tx", format.rgxTabs[i]);
    // The bullet as a numbering group, and as text (a bullet and a tab) for readers without one.
    // A group ends the last control word itself: a blank after it would be text.
    if (format.wNumbering == PFN_BULLET)
        m_out += "{\\pntext\\u8226\\'b7\\tab}{\\*\\pn\\pnlvlblt\\pnindent0{\\pntxtb\\u8226\\'b7}}";
    else
        m_out += ' ';
}

void Writer::writeCharFormat(const CHARFORMAT &format)
{
    // \plain switches every effect off, so only those that are set need a word.
    m_out += "\\plain";
    word("\\f", m_fonts.at(fontKey(format)));
    // Twips to half points, rounded: 195 and 204 both give \fs20.
    word("\\fs", (format.yHeight + 5) / 10);
    if (format.dwEffects & CFE_BOLD)
        m_out += "\\b";
    if (format.dwEffects & CFE_ITALIC)
        m_out += "\\i";
    if (format.dwEffects & CFE_UNDERLINE)
        m_out += "\\ul";
    if (format.dwEffects & CFE_STRIKEOUT)
        m_out += "\\strike";
    if (format.dwEffects & CFE_PROTECTED)
        m_out += "\\protect";
    if (!isAutoColor(format))
        word("\\cf", m_colors.at(format.crTextColor));
    const std::int64_t offset = (std::int64_t(format.yOffset) + (format.yOffset >= 0 ? 5 : -5)) / 10;
    if (offset > 0)
        word("\\up", offset);
    else if (offset < 0)
        word("\\dn", -offset);
    // The blank ends the last control word; without it, text starting with a digit or letter would
    // be read as part of that word.
    m_out += ' ';
}

void Writer::writeText(const FaceEncoding &face, std::string_view bytes)
{
    for (const char c : bytes) {
        const std::uint8_t byte = std::uint8_t(c);
        // Tested first, so that a byte the face uses for a letter gets its Unicode form whatever
        // its ASCII or control meaning.
        if (face.isLetter(byte)) {
            // Other readers show the Unicode letter; ours takes the byte back from the face.
            const std::int64_t ch = face.decode(byte);
            word("\\u", ch > 0x7FFF ? ch - 0x10000 : ch); // \uN takes a signed 16-bit number
            writeEscapedByte(byte);
        } else if (c == kTabByte) {
            m_out += "\\tab ";
        } else if (c == kLineBreakByte) {
            m_out += "\\line ";
        } else if (c == '\\' || c == '{' || c == '}') {
            m_out += '\\';
            m_out += c;
        } else if (byte < 0x20 || byte >= 0x7F) {
            // RTF readers ignore a raw CR or LF, so control bytes must go out as hex.
            writeEscapedByte(byte);
        } else {
            m_out += c;
        }
    }
}

void Writer::writeEscapedByte(std::uint8_t byte)
{
    m_out += "\\'";
    m_out += kHex[byte >> 4];
    m_out += kHex[byte & 0xF];
}

// Writes no delimiter after the number; the caller must follow with something that can't extend
// it, such as a backslash, blank, brace or semicolon.
void Writer::word(std::string_view name, std::int64_t value)
{
    m_out += name;
    // Room for any 64-bit number with its sign, so the conversion can't run out of space.
    char digits[24];
    const auto end = std::to_chars(digits, digits + sizeof digits, value).ptr;
    m_out.append(digits, end);
}

} // namespace

std::string RtfWriter::write(const RichDocument &document)
{
    return Writer(document).run();
}

} // namespace qel::rt
