// Reading a Write 3 file's header, text and paragraph property pages.
#include "converters/write/writefile.h"

#include <algorithm>
#include <cstdint>

namespace qel::conv {

namespace {

constexpr std::size_t kPage = 128;
constexpr std::size_t kHeaderSize = 128;
constexpr std::uint16_t kIdentPlain = 0xBE31;
constexpr std::uint16_t kIdentWithObjects = 0xBE32;
constexpr std::uint16_t kTool = 0xAB00;
// Offsets of the header's words.
constexpr std::size_t kFcMac = 14;     // 32 bits: end of the text, plus 128
constexpr std::size_t kPnPara = 18;    // first page of the paragraph properties
constexpr std::size_t kPnFntb = 20;    // first page after them
// Paragraph property bytes and flags.
constexpr std::size_t kPapJustification = 1;
constexpr std::size_t kPapRight = 4;
constexpr std::size_t kPapLeft = 6;
constexpr std::size_t kPapFirst = 8;
constexpr std::size_t kPapRunningHead = 16;
constexpr std::uint8_t kRunningHeadMask = 0x06;
constexpr std::uint8_t kPictureFlag = 0x10;
constexpr std::uint16_t kDefaultProperties = 0xFFFF;
// The first word of a picture paragraph's bytes: how the picture is stored.
constexpr std::uint16_t kPictureMetafile = 0x88;
constexpr std::uint16_t kPictureBitmap = 0xE3;
constexpr std::uint16_t kPictureObject = 0xE4;

// Little-endian: the bytes 31 BE give BE31. There is no range check, so the caller must make sure
// that at + 1 lies inside `bytes`.
std::uint16_t u16(std::string_view bytes, std::size_t at)
{
    return std::uint16_t(std::uint8_t(bytes[at]) | std::uint8_t(bytes[at + 1]) << 8);
}

std::uint32_t u32(std::string_view bytes, std::size_t at)
{
    return std::uint32_t(u16(bytes, at)) | std::uint32_t(u16(bytes, at + 2)) << 16;
}

// A property byte; bytes past the stored ones take their default, 0.
std::uint8_t property(std::string_view properties, std::size_t at)
{
    return at < properties.size() ? std::uint8_t(properties[at]) : 0;
}

// The cast makes the value signed, which a hanging first line needs: the bytes 30 FD give FD30, or
// -720. If the properties stop after the low byte, the high byte counts as 0.
std::int16_t property16(std::string_view properties, std::size_t at)
{
    return std::int16_t(property(properties, at) | property(properties, at + 1) << 8);
}

// The paragraph's text without its mark (CR LF, or a lone CR or LF).
std::string withoutMark(std::string_view bytes)
{
    // The loop takes off every CR and LF at the end, not one pair, so a paragraph of marks alone
    // becomes empty text.
    while (!bytes.empty() && (bytes.back() == '\n' || bytes.back() == '\r'))
        bytes.remove_suffix(1);
    return std::string(bytes);
}

WriteParagraph paragraphOf(std::string_view bytes, std::string_view properties)
{
    WriteParagraph paragraph;
    paragraph.text = withoutMark(bytes);
    // The mask keeps the value within 0 to 3. The cast relies on Alignment numbering its members
    // the way the file does.
    paragraph.format.alignment = Alignment(property(properties, kPapJustification) & 3);
    paragraph.format.rightIndent = property16(properties, kPapRight);
    paragraph.format.leftIndent = property16(properties, kPapLeft);
    paragraph.format.firstIndent = property16(properties, kPapFirst);
    const std::uint8_t runningHead = property(properties, kPapRunningHead);
    paragraph.runningHead = (runningHead & kRunningHeadMask) != 0;
    // Files in the wild set the flag on text paragraphs too (box drawing in an OEM font): the
    // bytes must also start as a picture does.
    const std::uint16_t storage = paragraph.text.size() >= 2 ? u16(paragraph.text, 0) : 0;
    paragraph.picture = (runningHead & kPictureFlag) != 0
        && (storage == kPictureMetafile || storage == kPictureBitmap || storage == kPictureObject);
    return paragraph;
}

// The paragraphs of the property pages; nothing when a page or offset does not fit.
std::optional<std::vector<WriteParagraph>> pagedParagraphs(std::string_view file,
                                                           std::uint32_t fcMac)
{
    // Both words count pages of 128 bytes. Page 0 is the header, so it cannot hold properties. The
    // check of `end` against the file size is what makes each later page read in range.
    const std::size_t first = u16(file, kPnPara);
    const std::size_t end = u16(file, kPnFntb);
    if (first == 0 || end < first || end * kPage > file.size())
        return std::nullopt;
    std::vector<WriteParagraph> paragraphs;
    std::uint32_t fc = kHeaderSize;
    // Pages must join up: each one states the offset where its first paragraph starts, and this
    // has to equal the offset reached so far.
    for (std::size_t pn = first; pn < end && fc < fcMac; ++pn) {
        const std::string_view page = file.substr(pn * kPage, kPage);
        // The last byte of a page holds its paragraph count. Entries of 6 bytes follow the 4-byte
        // start offset, so at most 20 fit: 4 + 20 * 6 = 124, while 21 would reach 130 and run over
        // the count byte.
        const std::size_t count = std::uint8_t(page[kPage - 1]);
        if (4 + count * 6 > kPage - 1 || u32(page, 0) != fc)
            return std::nullopt;
        for (std::size_t i = 0; i < count; ++i) {
            // The last paragraph may claim one byte past the text.
            const std::uint32_t limit = std::min(u32(page, 4 + i * 6), fcMac + 1);
            // An entry is a 4-byte end offset followed by this 2-byte offset of the properties,
            // which is counted from byte 4 of the page.
            const std::uint16_t offset = u16(page, 8 + i * 6);
            if (limit <= fc || (limit > fcMac && fc == fcMac))
                return std::nullopt;
            std::string_view properties;
            if (offset != kDefaultProperties) {
                if (4 + std::size_t(offset) >= kPage - 1)
                    return std::nullopt;
                // The first byte of the properties is their length, and they must end before the
                // count byte. With offset 100 the length sits at byte 104, and up to 22 bytes fit
                // at 105 to 126.
                const std::size_t length = std::uint8_t(page[4 + offset]);
                if (4 + std::size_t(offset) + 1 + length > kPage - 1)
                    return std::nullopt;
                properties = page.substr(4 + offset + 1, length);
            }
            // Clamping drops the extra byte a last paragraph may claim, so the text does not run
            // on into what follows it in the file.
            const std::uint32_t end = std::min(limit, fcMac);
            paragraphs.push_back(paragraphOf(file.substr(fc, end - fc), properties));
            fc = end;
            if (fc == fcMac)
                break;
        }
    }
    // Pages that end before the text does reject the whole reading. The caller then splits by
    // marks instead of losing the tail.
    if (fc != fcMac)
        return std::nullopt;
    return paragraphs;
}

// The paragraphs by their marks alone.
std::vector<WriteParagraph> markedParagraphs(std::string_view text)
{
    // Paragraphs end at LF; a lone CR does not split, and a last paragraph without LF is still
    // kept. With empty properties each gets alignment 0 and no indents, and none counts as a
    // running head or a picture.
    std::vector<WriteParagraph> paragraphs;
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t end = text.find('\n', start);
        end = end == std::string_view::npos ? text.size() : end + 1;
        paragraphs.push_back(paragraphOf(text.substr(start, end - start), {}));
        start = end;
    }
    return paragraphs;
}

} // namespace

bool looksLikeWrite(std::string_view file)
{
    // The size test comes first because the header reads below do not check their range.
    if (file.size() < kHeaderSize)
        return false;
    const std::uint16_t ident = u16(file, 0);
    const std::uint32_t fcMac = u32(file, kFcMac);
    return (ident == kIdentPlain || ident == kIdentWithObjects) && u16(file, 2) == 0
        && u16(file, 4) == kTool && fcMac >= kHeaderSize && fcMac <= file.size();
}

std::optional<WriteFile> WriteFile::read(std::string_view file)
{
    if (!looksLikeWrite(file))
        return std::nullopt;
    const std::uint32_t fcMac = u32(file, kFcMac);
    WriteFile write;
    // looksLikeWrite has established 128 <= fcMac <= file size, so the subtraction cannot wrap.
    // The text is copied, and the result does not depend on `file` staying alive.
    write.m_text = std::string(file.substr(kHeaderSize, fcMac - kHeaderSize));
    std::optional<std::vector<WriteParagraph>> paragraphs = pagedParagraphs(file, fcMac);
    write.m_paragraphs = paragraphs ? std::move(*paragraphs) : markedParagraphs(write.m_text);
    return write;
}

// The CR LF after each paragraph are control bytes, which TextAlignment passes over, so a run can
// still be matched across them. The paragraphs left out must be the same as in events().
std::string WriteFile::bodyText() const
{
    std::string text;
    for (const WriteParagraph &paragraph : m_paragraphs) {
        if (!paragraph.runningHead && !paragraph.picture) {
            text += paragraph.text;
            text += "\r\n";
        }
    }
    return text;
}

std::vector<DocumentEvent> WriteFile::events() const
{
    using Kind = DocumentEvent::Kind;
    std::vector<DocumentEvent> events;
    for (const WriteParagraph &paragraph : m_paragraphs) {
        if (paragraph.runningHead || paragraph.picture)
            continue;
        events.push_back({Kind::ParagraphStart, paragraph.format, {}, {}});
        std::string run;
        // Text collects in `run` until a page break or the paragraph's end, and an empty run
        // writes nothing. "a\fb" becomes Bytes "a", PageBreak, Bytes "b".
        const auto flush = [&] {
            if (!run.empty())
                events.push_back({Kind::Bytes, {}, {}, run});
            run.clear();
        };
        for (const char c : paragraph.text) {
            if (c == '\f') {
                flush();
                events.push_back({Kind::PageBreak, {}, {}, {}});
            } else if (c == '\t' || std::uint8_t(c) >= 0x20) {
                // Control bytes other than tab and form feed fall through both branches and are
                // dropped.
                run += c;
            }
        }
        flush();
        events.push_back({Kind::ParagraphEnd, {}, {}, {}});
    }
    return events;
}

} // namespace qel::conv
