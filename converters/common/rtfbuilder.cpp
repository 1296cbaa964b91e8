// Writing RTF from document events.
#include "converters/common/rtfbuilder.h"

#include "richtext/faceencoding.h"

#include <algorithm>
#include <cstdio>

namespace qel::conv {

namespace {

constexpr const char *kDefaultFace = "Times New Roman";

// Appends `bytes` with RTF's special characters escaped and bytes above 7F as \'hh.
void appendEscaped(std::string &out, std::string_view bytes)
{
    // The longest escape is four characters and the terminating zero, as in \'e9.
    char hex[8];
    for (const char c : bytes) {
        const auto byte = std::uint8_t(c);
        if (c == '\\' || c == '{' || c == '}') {
            out += '\\';
            out += c;
        } else if (byte >= 0x80) {
            std::snprintf(hex, sizeof hex, "\\'%02x", byte);
            out += hex;
        } else if (c == '\t') {
            out += "\\tab ";
        } else if (byte >= 0x20) {
            // Other control bytes fall through and are dropped. A raw line feed, for one, means
            // nothing as RTF text.
            out += c;
        }
    }
}

const char *alignmentWord(Alignment alignment)
{
    switch (alignment) {
    case Alignment::Center:
        return "\\qc";
    case Alignment::Right:
        return "\\qr";
    case Alignment::Justify:
        return "\\qj";
    case Alignment::Left:
        break;
    }
    return "\\ql";
}

} // namespace

// Returns the face's place in the font table, adding it on first use. Entries are never reordered
// or removed before finish, because the body already holds their numbers.
std::size_t RtfBuilder::faceIndex(const std::string &face)
{
    const std::string &name = face.empty() ? std::string(kDefaultFace) : face;
    const auto found = std::find(m_faces.begin(), m_faces.end(), name);
    if (found != m_faces.end())
        return std::size_t(found - m_faces.begin());
    m_faces.push_back(name);
    return m_faces.size() - 1;
}

// Colour 0 of the table is the automatic colour.
std::size_t RtfBuilder::colorIndex(std::uint32_t color)
{
    if (color == kAutomaticColor)
        return 0;
    // Table numbers start at 1 here: the first colour is stored at position 0 and returned as 1,
    // and a new one gets the size after it was added.
    const auto found = std::find(m_colors.begin(), m_colors.end(), color);
    if (found != m_colors.end())
        return std::size_t(found - m_colors.begin()) + 1;
    m_colors.push_back(color);
    return m_colors.size();
}

// Text or breaks arriving outside a paragraph start one with the default format.
void RtfBuilder::ensureParagraph()
{
    if (!m_inParagraph)
        add({DocumentEvent::Kind::ParagraphStart, {}, {}, {}});
}

void RtfBuilder::closeSpan()
{
    if (m_spanOpen)
        m_body += '}';
    m_spanOpen = false;
}

// The group is opened only when there is something to put in it, so formats replaced before any
// text leave no trace in the body or the tables.
void RtfBuilder::openSpan()
{
    if (m_spanOpen)
        return;
    // A size below 2 half-points is raised to 2, that is 1 point.
    m_body += "{\\f" + std::to_string(faceIndex(m_span.face)) + "\\fs"
        + std::to_string(std::max<int>(2, m_span.halfPoints));
    if (const std::size_t color = colorIndex(m_span.color))
        m_body += "\\cf" + std::to_string(color);
    for (const auto &[flag, word] : {std::pair{SpanBold, "\\b"}, {SpanItalic, "\\i"},
                                     {SpanUnderline, "\\ul"}, {SpanStrike, "\\strike"},
                                     {SpanSuperscript, "\\super"}, {SpanSubscript, "\\sub"}}) {
        if (m_span.flags & flag)
            m_body += word;
    }
    // The space ends the last control word; without it, text beginning with a digit would be read
    // as part of its number.
    m_body += ' ';
    m_spanOpen = true;
}

void RtfBuilder::text(std::string_view bytes)
{
    ensureParagraph();
    openSpan();
    appendEscaped(m_body, bytes);
}

void RtfBuilder::add(const DocumentEvent &event)
{
    using Kind = DocumentEvent::Kind;
    switch (event.kind) {
    case Kind::ParagraphStart: {
        // A start without an end for the paragraph before closes that one first, which also closes
        // its span group.
        if (m_inParagraph)
            add({Kind::ParagraphEnd, {}, {}, {}});
        const ParagraphFormat &p = event.paragraph;
        // \pard clears what the last paragraph set, so all values are written each time: left 720
        // and first -360 give \pard\ql\li720\ri0\fi-360.
        m_body += std::string("\\pard") + alignmentWord(p.alignment) + "\\li"
            + std::to_string(p.leftIndent) + "\\ri" + std::to_string(p.rightIndent) + "\\fi"
            + std::to_string(p.firstIndent) + ' ';
        m_inParagraph = true;
        break;
    }
    case Kind::ParagraphEnd:
        // An end with no open paragraph still yields an empty paragraph.
        ensureParagraph();
        closeSpan();
        m_body += "\\par\n";
        m_inParagraph = false;
        break;
    case Kind::Span:
        // A repeated, equal format keeps the group open, so the run is not split. Otherwise the
        // next text opens a group with the new format, which also carries over into later
        // paragraphs.
        if (!(event.span == m_span))
            closeSpan();
        m_span = event.span;
        break;
    case Kind::Bytes:
        text(event.text);
        break;
    case Kind::Unicode:
        for (const char32_t ch : utf8Characters(event.text)) {
            if (const std::optional<std::uint8_t> byte = rt::FaceEncoding::windows1252().encode(ch)) {
                const char c = char(*byte);
                text(std::string_view(&c, 1));
            } else {
                ensureParagraph();
                openSpan();
                m_body += "\\u" + std::to_string(ch > 0x7FFF ? std::int32_t(ch) - 0x10000 : std::int32_t(ch)) + '?';
            }
        }
        break;
    case Kind::Tab:
        text("\t");
        break;
    case Kind::LineBreak:
        ensureParagraph();
        openSpan();
        m_body += "\\line ";
        break;
    case Kind::PageBreak:
        ensureParagraph();
        closeSpan();
        m_body += "\\page ";
        break;
    }
}

std::string RtfBuilder::finish()
{
    // The group must be closed before the body is placed, or the document's braces would not
    // balance.
    closeSpan();
    std::string rtf = "{\\rtf1\\ansi\\ansicpg1252\\deff0{\\fonttbl";
    // \deff0 names font 0, so the table needs an entry even when no text was written.
    if (m_faces.empty())
        faceIndex({});
    for (std::size_t i = 0; i < m_faces.size(); ++i) {
        rtf += "{\\f" + std::to_string(i) + "\\fnil ";
        appendEscaped(rtf, m_faces[i]);
        rtf += ";}";
    }
    rtf += "}";
    if (!m_colors.empty()) {
        // The lone semicolon is the empty entry 0, the automatic colour, which makes the first
        // stored colour number 1.
        rtf += "{\\colortbl;";
        for (const std::uint32_t color : m_colors) {
            rtf += "\\red" + std::to_string(color >> 16) + "\\green"
                + std::to_string((color >> 8) & 0xFF) + "\\blue" + std::to_string(color & 0xFF) + ';';
        }
        rtf += '}';
    }
    rtf += '\n';
    // The body comes last although it was built first, since its text decided what the two tables
    // hold.
    rtf += m_body;
    rtf += "}\n";
    *this = RtfBuilder();
    return rtf;
}

std::string buildRtf(const std::vector<DocumentEvent> &events)
{
    RtfBuilder builder;
    for (const DocumentEvent &event : events)
        builder.add(event);
    return builder.finish();
}

} // namespace qel::conv
