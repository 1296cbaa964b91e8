// The stream of document events a reader program sends its converter module: paragraphs,
// character formats and text, in a small binary form that the module checks as it decodes.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace qel::conv {

enum class Alignment : std::uint8_t { Left, Center, Right, Justify };

struct ParagraphFormat {
    Alignment alignment = Alignment::Left;
    std::int32_t leftIndent = 0; // twips
    std::int32_t rightIndent = 0;
    std::int32_t firstIndent = 0;
    bool operator==(const ParagraphFormat &) const = default;
};

enum SpanFlag : std::uint8_t {
    SpanBold = 1,
    SpanItalic = 2,
    SpanUnderline = 4,
    SpanStrike = 8,
    SpanSuperscript = 16,
    SpanSubscript = 32,
};

// The colour of a span: 0xRRGGBB, or automatic.
inline constexpr std::uint32_t kAutomaticColor = 0xFFFFFFFF;

struct SpanFormat {
    std::uint8_t flags = 0;
    std::uint16_t halfPoints = 24;
    std::uint32_t color = kAutomaticColor;
    std::string face; // in the file's own 8-bit encoding
    bool operator==(const SpanFormat &) const = default;
};

struct DocumentEvent {
    enum class Kind : std::uint8_t {
        ParagraphStart = 1,
        ParagraphEnd,
        Span,
        Bytes,   // text as the file holds it, one byte a character
        Unicode, // text as UTF-8, from a reader that decodes the file's bytes itself
        Tab,
        LineBreak,
        PageBreak,
    };
    Kind kind;
    ParagraphFormat paragraph;
    SpanFormat span;
    std::string text;
};

// Appends events to a byte string (the reader program's side).
class EventWriter {
public:
    void paragraphStart(const ParagraphFormat &format);
    void paragraphEnd();
    void span(const SpanFormat &format);
    void bytes(std::string_view text);
    void unicode(std::string_view utf8);
    void tab();
    void lineBreak();
    void pageBreak();

    const std::string &data() const { return m_data; }

private:
    void record(DocumentEvent::Kind kind, std::string_view payload);
    // Text continues the text record just written, when it is of the same kind.
    void text(DocumentEvent::Kind kind, std::string_view text);

    std::string m_data;
    std::size_t m_openText = std::string::npos; // where that record starts
};

// The characters of UTF-8 text; a byte that starts no valid sequence is skipped.
std::u32string utf8Characters(std::string_view utf8);

// The events of `data`; nothing when a record is cut short, of an unknown kind or malformed.
std::optional<std::vector<DocumentEvent>> decodeEvents(std::string_view data);

} // namespace qel::conv
