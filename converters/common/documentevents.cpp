// Writing and checked reading of the document event stream.
#include "converters/common/documentevents.h"

#include "encoding/utf8sequence.h"

namespace qel::conv {

namespace {

using Kind = DocumentEvent::Kind;

// Every record is a kind byte, a 32-bit payload length and the payload, which makes the header 1 +
// 4 = 5 bytes. EventWriter appends such records to one string and decodeEvents() walks them back,
// so the layout must change on both sides together.
constexpr std::size_t kHeaderSize = 5;
// One alignment byte and three 32-bit indents: 1 + 3 * 4.
constexpr std::size_t kParagraphSize = 13;
// One byte of flags, two of size and four of colour; the face name fills the rest of the payload.
constexpr std::size_t kSpanFixedSize = 7;
// A longer face name is not a face name.
constexpr std::size_t kMaxFaceLength = 255;

// Low byte first on every machine: 0x12345678 is stored as 78 56 34 12.
void putU32(std::string &out, std::uint32_t value)
{
    for (int i = 0; i < 4; ++i)
        out += char((value >> (8 * i)) & 0xFF);
}

// The caller must make sure that four bytes exist at `at`; nothing is checked here.
std::uint32_t getU32(std::string_view in, std::size_t at)
{
    std::uint32_t value = 0;
    for (int i = 0; i < 4; ++i)
        value |= std::uint32_t(std::uint8_t(in[at + std::size_t(i)])) << (8 * i);
    return value;
}

} // namespace

void EventWriter::record(Kind kind, std::string_view payload)
{
    // Any new record closes the open text record, so text after a tab or a span starts its own.
    m_openText = std::string::npos;
    m_data += char(kind);
    putU32(m_data, std::uint32_t(payload.size()));
    m_data.append(payload);
}

void EventWriter::paragraphStart(const ParagraphFormat &format)
{
    std::string payload(1, char(format.alignment));
    // Indents may be negative and are stored as two's complement: -360 becomes FFFFFE98, which the
    // decoder casts back.
    for (const std::int32_t value : {format.leftIndent, format.rightIndent, format.firstIndent})
        putU32(payload, std::uint32_t(value));
    record(Kind::ParagraphStart, payload);
}

void EventWriter::paragraphEnd()
{
    record(Kind::ParagraphEnd, {});
}

void EventWriter::span(const SpanFormat &format)
{
    std::string payload(1, char(format.flags));
    payload += char(format.halfPoints & 0xFF);
    payload += char(format.halfPoints >> 8);
    putU32(payload, format.color);
    // Cut to the length that decodeEvents() accepts, since one longer name would make it refuse
    // the whole stream.
    payload.append(format.face.substr(0, kMaxFaceLength));
    record(Kind::Span, payload);
}

// Joins neighbouring text of the same kind into one record: "ab" and then "cd" give a single
// record of length 4. Empty text adds nothing and leaves an open record open.
void EventWriter::text(Kind kind, std::string_view text)
{
    if (text.empty())
        return;
    // m_openText is the offset of the open record's kind byte; its length field starts one byte
    // later and is patched in place.
    if (m_openText != std::string::npos && Kind(m_data[m_openText]) == kind) {
        const std::uint32_t length = getU32(m_data, m_openText + 1) + std::uint32_t(text.size());
        for (int i = 0; i < 4; ++i)
            m_data[m_openText + 1 + std::size_t(i)] = char((length >> (8 * i)) & 0xFF);
        m_data.append(text);
        return;
    }
    const std::size_t at = m_data.size();
    record(kind, text);
    // Set after record(), which clears it.
    m_openText = at;
}

void EventWriter::bytes(std::string_view text)
{
    this->text(Kind::Bytes, text);
}

void EventWriter::unicode(std::string_view utf8)
{
    text(Kind::Unicode, utf8);
}

void EventWriter::tab()
{
    record(Kind::Tab, {});
}

void EventWriter::lineBreak()
{
    record(Kind::LineBreak, {});
}

void EventWriter::pageBreak()
{
    record(Kind::PageBreak, {});
}

std::u32string utf8Characters(std::string_view utf8)
{
    std::u32string characters;
    const auto *p = reinterpret_cast<const unsigned char *>(utf8.data());
    std::size_t left = utf8.size();
    while (left > 0) {
        char32_t ch = 0;
        const int n = qel::decodeUtf8Sequence(p, left, ch);
        // A byte that starts no valid sequence is skipped alone, so the loop always advances and
        // decoding resumes at the next byte.
        const std::size_t used = n > 0 ? std::size_t(n) : 1;
        if (n > 0)
            characters += ch;
        p += used;
        left -= used;
    }
    return characters;
}

// All or nothing: one bad record discards the events before it as well. Empty data gives an empty
// list, not a failure.
std::optional<std::vector<DocumentEvent>> decodeEvents(std::string_view data)
{
    std::vector<DocumentEvent> events;
    std::size_t at = 0;
    while (at < data.size()) {
        if (data.size() - at < kHeaderSize)
            return std::nullopt;
        const auto kind = Kind(std::uint8_t(data[at]));
        const std::size_t length = getU32(data, at + 1);
        at += kHeaderSize;
        // Compared with what is left rather than added to `at`, so a huge length cannot overflow
        // the sum.
        if (length > data.size() - at)
            return std::nullopt;
        const std::string_view payload = data.substr(at, length);
        at += length;

        DocumentEvent event{kind, {}, {}, {}};
        switch (kind) {
        case Kind::ParagraphStart: {
            // The length is tested first, so payload[0] exists when it is read.
            if (length != kParagraphSize || std::uint8_t(payload[0]) > std::uint8_t(Alignment::Justify))
                return std::nullopt;
            event.paragraph.alignment = Alignment(payload[0]);
            event.paragraph.leftIndent = std::int32_t(getU32(payload, 1));
            event.paragraph.rightIndent = std::int32_t(getU32(payload, 5));
            event.paragraph.firstIndent = std::int32_t(getU32(payload, 9));
            break;
        }
        case Kind::Span:
            // The first test keeps the subtraction from wrapping below zero; lengths 7 (no face
            // name) to 262 pass.
            if (length < kSpanFixedSize || length - kSpanFixedSize > kMaxFaceLength)
                return std::nullopt;
            event.span.flags = std::uint8_t(payload[0]);
            event.span.halfPoints
                = std::uint16_t(std::uint8_t(payload[1]) | std::uint8_t(payload[2]) << 8);
            event.span.color = getU32(payload, 3);
            // A colour is either the automatic value or fits in 24 bits.
            if (event.span.color != kAutomaticColor && event.span.color > 0xFFFFFF)
                return std::nullopt;
            event.span.face = std::string(payload.substr(kSpanFixedSize));
            break;
        case Kind::Bytes:
        case Kind::Unicode:
            event.text = std::string(payload);
            break;
        case Kind::ParagraphEnd:
        case Kind::Tab:
        case Kind::LineBreak:
        case Kind::PageBreak:
            if (length != 0)
                return std::nullopt;
            break;
        default:
            return std::nullopt;
        }
        events.push_back(std::move(event));
    }
    return events;
}

} // namespace qel::conv
