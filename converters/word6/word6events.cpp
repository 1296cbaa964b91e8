// Word 6 callbacks to document events.
#include "converters/word6/word6events.h"

#include "encoding/utf8sequence.h"

#include <algorithm>
#include <array>

namespace qel::conv {

namespace {

// The sixteen colours of the Word 6 colour index.
constexpr std::array<std::uint32_t, 17> kWordColors = {
    kAutomaticColor, 0x000000, 0x0000FF, 0x00FFFF, 0x00FF00, 0xFF00FF, 0xFF0000, 0xFFFF00,
    0xFFFFFF, 0x000080, 0x008080, 0x008000, 0x800080, 0x800000, 0x808000, 0x808080, 0xC0C0C0,
};

// Codes below 0x20 with a meaning of their own in the text. Those that neither switch below
// handles, such as the paragraph mark and the soft hyphen, are dropped by character().
enum : std::uint16_t {
    kCellMark = 7,
    kTab = 9,
    kLineBreak = 11,
    kPageBreak = 12,
    kParagraphMark = 13,
    kColumnBreak = 14,
    kFieldBegin = 19,
    kFieldSeparator = 20,
    kFieldEnd = 21,
    kNonBreakingHyphen = 30,
    kSoftHyphen = 31,
};

} // namespace

Word6Events::Word6Events(bool textOnly)
    : m_textOnly(textOnly)
{
}

void Word6Events::paragraphStart(const Word6ParaFormat &format)
{
    ParagraphFormat paragraph;
    if (!m_textOnly) {
        // The values 0 to 3 match the order of Alignment; anything larger becomes Justify, so the
        // cast never leaves the enumeration.
        paragraph.alignment = Alignment(std::min<std::uint8_t>(format.justification, 3));
        paragraph.leftIndent = format.left;
        paragraph.rightIndent = format.right;
        paragraph.firstIndent = format.first;
    }
    m_writer.paragraphStart(paragraph);
}

void Word6Events::paragraphEnd()
{
    m_writer.paragraphEnd();
}

void Word6Events::charFormat(const Word6CharFormat &format)
{
    // Set before the text-only return, because hidden text is left out of the fallback reading
    // too.
    m_hidden = format.hidden;
    if (m_textOnly)
        return;
    SpanFormat span;
    span.flags = std::uint8_t((format.bold ? SpanBold : 0) | (format.italic ? SpanItalic : 0)
                              | (format.strike ? SpanStrike : 0)
                              | (format.underline ? SpanUnderline : 0)
                              | (format.position == 1 ? SpanSuperscript : 0)
                              | (format.position == 2 ? SpanSubscript : 0));
    span.halfPoints = format.halfPoints ? format.halfPoints : 24;
    // Index 6 gives 0xFF0000; 17 and above lie outside the table and become automatic.
    span.color = format.colorIndex < kWordColors.size() ? kWordColors[format.colorIndex]
                                                        : kAutomaticColor;
    span.face = format.face;
    m_writer.span(span);
}

void Word6Events::character(std::uint16_t ch, bool eightBit)
{
    if (skipping())
        return;
    switch (ch) {
    case kTab:
    // A table cell's end becomes a tab, which keeps the texts of neighbouring cells apart.
    case kCellMark:
        m_writer.tab();
        return;
    case kLineBreak:
        m_writer.lineBreak();
        return;
    case kPageBreak:
    case kColumnBreak:
        m_writer.pageBreak();
        return;
    case kNonBreakingHyphen:
        m_writer.bytes("-");
        return;
    default:
        break;
    }
    if (ch < 0x20)
        return;
    // Bytes go out undecoded, since their meaning depends on the face they are set in. A larger
    // value is handled as a UTF-16 unit even when eightBit is set.
    if (eightBit && ch <= 0xFF) {
        const char byte = char(ch);
        m_writer.bytes(std::string_view(&byte, 1));
        return;
    }
    // A UTF-16 unit; surrogates carry no character of their own here.
    if (ch >= 0xD800 && ch < 0xE000)
        return;
    std::string utf8;
    qel::appendUtf8Sequence(ch, utf8);
    m_writer.unicode(utf8);
}

void Word6Events::special(std::uint16_t ch)
{
    switch (ch) {
    case kFieldBegin:
        // Both counts rise, as a new field begins with its code. For a field inside another's code
        // they go 1, 1 and then 2, 2; the inner separator leaves a code depth of 1, so the inner
        // result is skipped along with the outer code.
        ++m_fieldDepth;
        ++m_fieldCodeDepth;
        break;
    case kFieldSeparator:
        // A stray separator must not take the count below zero, or the next field's code would be
        // let through as text.
        if (m_fieldCodeDepth > 0)
            --m_fieldCodeDepth;
        break;
    case kFieldEnd:
        if (m_fieldDepth > 0) {
            // A field without a separator ends its code here.
            if (m_fieldCodeDepth >= m_fieldDepth)
                --m_fieldCodeDepth;
            --m_fieldDepth;
        }
        break;
    default:
        // Passed as a byte of the file; the codes below 0x20 that character() does not know vanish
        // there.
        character(ch, true);
        break;
    }
}

} // namespace qel::conv
