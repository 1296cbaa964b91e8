// qelwrite-reader: reads a Write document with libwps and writes its document events to
// standard output; the Write converter module runs it as a child process with a time limit.
// libwps hands the text out decoded through a code page, as UTF-8 text events; the module puts
// the file's own bytes back in their place.
//   qelwrite-reader FILE
#include "converters/common/documentevents.h"
#include "converters/common/readerprogram.h"

#include <libwps/libwps.h>
#include <librevenge-stream/librevenge-stream.h>
#include <librevenge/librevenge.h>

#include <cstdlib>
#include <cstring>
#include <string>

namespace {

using librevenge::RVNGPropertyList;
using namespace qel::conv;


// A missing property gives an empty string, so callers need no null test: their comparisons fail
// and the default format stays.
std::string text(const RVNGPropertyList &list, const char *name)
{
    const librevenge::RVNGProperty *property = list[name];
    return property ? std::string(property->getStr().cstr()) : std::string();
}

// A length in twips.
std::int32_t twips(const RVNGPropertyList &list, const char *name)
{
    // Inches, points and twips are converted; a missing property or another unit, such as a
    // percentage, gives 0. The cast cuts off the fraction: 0.5 inch gives 720, and 10.55 points
    // give 211.
    const librevenge::RVNGProperty *property = list[name];
    if (!property)
        return 0;
    const double value = property->getDouble();
    switch (property->getUnit()) {
    case librevenge::RVNG_INCH:
        return std::int32_t(value * 1440);
    case librevenge::RVNG_POINT:
        return std::int32_t(value * 20);
    case librevenge::RVNG_TWIP:
        return std::int32_t(value);
    default:
        return 0;
    }
}

// The document interface of ours over libwps: the body's paragraphs, spans and text as
// document events. Headers, footers, notes, comments, frames and text boxes are left out.
class WriteEvents final : public librevenge::RVNGTextInterface {
public:
    // Valid to use once parsing has ended; the callbacks below add to the same writer as libwps
    // calls them.
    const std::string &data() const { return m_writer.data(); }

    void openParagraph(const RVNGPropertyList &list) override
    {
        // The same test guards each callback that writes, so a paragraph inside a header or note
        // leaves neither its start nor its end in the events.
        if (m_aside)
            return;
        ParagraphFormat format;
        // A missing or unknown value falls to Left. "end" and "right" are treated alike, without
        // regard to the direction of the text.
        const std::string align = text(list, "fo:text-align");
        format.alignment = align == "center"                  ? Alignment::Center
            : align == "end" || align == "right"              ? Alignment::Right
            : align == "justify"                              ? Alignment::Justify
                                                              : Alignment::Left;
        format.leftIndent = twips(list, "fo:margin-left");
        format.rightIndent = twips(list, "fo:margin-right");
        format.firstIndent = twips(list, "fo:text-indent");
        m_writer.paragraphStart(format);
    }
    void closeParagraph() override
    {
        if (!m_aside)
            m_writer.paragraphEnd();
    }
    void openSpan(const RVNGPropertyList &list) override
    {
        if (m_aside)
            return;
        SpanFormat format;
        // Compares the beginning only, since a value can carry more after the keyword: "super 58%"
        // counts as "super".
        const auto has = [&](const char *name, const char *value) {
            return text(list, name).rfind(value, 0) == 0;
        };
        // The property has to be present and other than "none"; an explicit "none" means the line
        // is switched off.
        const auto set = [&](const char *name) {
            const std::string value = text(list, name);
            return !value.empty() && value != "none";
        };
        // The flags are independent bits, so a span can be bold and underlined at once. For
        // underline and strike, either the type or the style property is enough.
        format.flags = std::uint8_t(
            (has("fo:font-weight", "bold") ? SpanBold : 0)
            | (has("fo:font-style", "italic") ? SpanItalic : 0)
            | (set("style:text-underline-type") || set("style:text-underline-style") ? SpanUnderline : 0)
            | (set("style:text-line-through-type") || set("style:text-line-through-style") ? SpanStrike : 0)
            | (has("style:text-position", "super") ? SpanSuperscript : 0)
            | (has("style:text-position", "sub") ? SpanSubscript : 0));
        // A half point is 10 twips: 12 points are 240 twips and give 24. The upper bound keeps the
        // quotient at 65535 or less, which is what 16 bits hold. A size that is missing or out of
        // range leaves the default of SpanFormat.
        if (const std::int32_t size = twips(list, "fo:font-size"); size > 0 && size < 65536 * 10)
            format.halfPoints = std::uint16_t(size / 10);
        // Just the form "#rrggbb" is read, from the character after the '#': "#ff0000" gives
        // FF0000. Anything else leaves the colour as SpanFormat sets it.
        const std::string color = text(list, "fo:color");
        if (color.size() == 7 && color[0] == '#')
            format.color = std::uint32_t(std::strtoul(color.c_str() + 1, nullptr, 16));
        // Write has no colours: black is what libwps reports for every span.
        if (format.color == 0)
            format.color = kAutomaticColor;
        format.face = text(list, "style:font-name");
        m_writer.span(format);
    }
    // No event is needed here, because openSpan writes a complete format and the next span
    // replaces this one.
    void closeSpan() override {}
    void insertTab() override
    {
        if (!m_aside)
            m_writer.tab();
    }
    // Written as an ordinary space, so that the module can match it with a byte 20 in the file.
    void insertSpace() override
    {
        if (!m_aside)
            m_writer.unicode(" ");
    }
    // The string is already UTF-8, which is the form the module decodes again when it aligns the
    // run.
    void insertText(const librevenge::RVNGString &value) override
    {
        if (!m_aside)
            m_writer.unicode(value.cstr());
    }
    void insertLineBreak() override
    {
        if (!m_aside)
            m_writer.lineBreak();
    }

    // A count and not a flag, because these parts can nest: a text box inside a frame raises it to
    // 2, and closing the box leaves 1, so the rest of the frame stays out. Each open call that
    // adds one needs its close call to take one off, or the body text after it would be lost.
    void openHeader(const RVNGPropertyList &) override { ++m_aside; }
    void closeHeader() override { --m_aside; }
    void openFooter(const RVNGPropertyList &) override { ++m_aside; }
    void closeFooter() override { --m_aside; }
    void openFootnote(const RVNGPropertyList &) override { ++m_aside; }
    void closeFootnote() override { --m_aside; }
    void openEndnote(const RVNGPropertyList &) override { ++m_aside; }
    void closeEndnote() override { --m_aside; }
    void openComment(const RVNGPropertyList &) override { ++m_aside; }
    void closeComment() override { --m_aside; }
    void openTextBox(const RVNGPropertyList &) override { ++m_aside; }
    void closeTextBox() override { --m_aside; }
    void openFrame(const RVNGPropertyList &) override { ++m_aside; }
    void closeFrame() override { --m_aside; }

    // The interface declares these as pure virtual, so each needs a body even where it does
    // nothing. An empty one does not silence what lies inside: text in a section or link still
    // arrives through insertText.
    void setDocumentMetaData(const RVNGPropertyList &) override {}
    void startDocument(const RVNGPropertyList &) override {}
    void endDocument() override {}
    void definePageStyle(const RVNGPropertyList &) override {}
    void defineEmbeddedFont(const RVNGPropertyList &) override {}
    void openPageSpan(const RVNGPropertyList &) override {}
    void closePageSpan() override {}
    void defineParagraphStyle(const RVNGPropertyList &) override {}
    void defineCharacterStyle(const RVNGPropertyList &) override {}
    void openLink(const RVNGPropertyList &) override {}
    void closeLink() override {}
    void defineSectionStyle(const RVNGPropertyList &) override {}
    void openSection(const RVNGPropertyList &) override {}
    void closeSection() override {}
    void insertField(const RVNGPropertyList &) override {}
    void openOrderedListLevel(const RVNGPropertyList &) override {}
    void openUnorderedListLevel(const RVNGPropertyList &) override {}
    void closeOrderedListLevel() override {}
    void closeUnorderedListLevel() override {}
    // A list item becomes a plain paragraph; its number or bullet is not written, as the list
    // level callbacks are empty.
    void openListElement(const RVNGPropertyList &list) override { openParagraph(list); }
    void closeListElement() override { closeParagraph(); }
    // The table's structure is dropped, but paragraphs in its cells still pass through
    // openParagraph and insertText as body text.
    void openTable(const RVNGPropertyList &) override {}
    void openTableRow(const RVNGPropertyList &) override {}
    void closeTableRow() override {}
    void openTableCell(const RVNGPropertyList &) override {}
    void closeTableCell() override {}
    void insertCoveredTableCell(const RVNGPropertyList &) override {}
    void closeTable() override {}
    void insertBinaryObject(const RVNGPropertyList &) override {}
    void insertEquation(const RVNGPropertyList &) override {}
    void openGroup(const RVNGPropertyList &) override {}
    void closeGroup() override {}
    void defineGraphicStyle(const RVNGPropertyList &) override {}
    void drawRectangle(const RVNGPropertyList &) override {}
    void drawEllipse(const RVNGPropertyList &) override {}
    void drawPolygon(const RVNGPropertyList &) override {}
    void drawPolyline(const RVNGPropertyList &) override {}
    void drawPath(const RVNGPropertyList &) override {}
    void drawConnector(const RVNGPropertyList &) override {}

private:
    // Holds all events in memory until main writes them out.
    EventWriter m_writer;
    // How many left-out parts are open at the moment; body text is written while it is 0.
    int m_aside = 0;
};


} // namespace

int main(int argc, char **argv)
{
    // Comes before the file is opened, so that the limits already hold while libwps works on it.
    qel::conv::limitReaderResources();
    if (argc != 2)
        return 2;
    // The values set here are starting values; isFileFormatSupported fills in the kind and creator
    // that the test below looks at.
    librevenge::RVNGFileStream input(argv[1]);
    libwps::WPSKind kind = libwps::WPS_TEXT;
    libwps::WPSCreator creator = libwps::WPS_MSWORKS;
    bool needEncoding = false;
    if (libwps::WPSDocument::isFileFormatSupported(&input, kind, creator, needEncoding)
            != libwps::WPS_CONFIDENCE_EXCELLENT
        || kind != libwps::WPS_TEXT
        // libwps reads Write 3 files with its Word for DOS parser, whose format they share.
        || (creator != libwps::WPS_MSWRITE && creator != libwps::WPS_DOSWORD))
        return 1;
    // Events are collected first and written after a successful parse, so a document that fails
    // halfway sends nothing to standard output and exits with 1.
    WriteEvents events;
    // Write was an ANSI program; the module restores the bytes in any case.
    if (libwps::WPSDocument::parse(&input, &events, "", "CP1252") != libwps::WPS_OK)
        return 1;
    return qel::conv::writeToStandardOutput(events.data()) ? 0 : 1;
}
