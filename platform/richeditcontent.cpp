// The control's Qt document as the rich-text model and as bytes, and the model into the document.
#include "richeditcontent.h"

#include "facecodec.h"
#include "richeditformats.h"
#include "richeditpictures.h"

#include <QHash>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

#include <algorithm>
#include <unordered_map>

namespace quorvane {

using namespace qel::rt;

namespace {

// Converts a range of a QTextDocument to the rich-text model or to 8-bit bytes, and inserts a
// model at a cursor. extract() and bytes() share walk(), which cuts the range into pieces of
// fragments and paragraph breaks; they and commonFormat() share FormatResolver, which turns a
// fragment's format into a record and a codec. An embedded object is one object replacement
// character in the document, with its RTF group kept as a property of the character format.
constexpr QChar kObjectCharacter = QChar::ObjectReplacementCharacter;

// A fragment format resolved against the document's default: its record and its face codec.
struct ResolvedFormat {
    CHARFORMAT record;
    // Not owned; the address of the codec that FaceCodec::forFace refers to.
    const FaceCodec *codec = nullptr;
    QByteArray object; // the RTF group of an embedded object; empty for text
};

// Caches by Qt's format index, so each format is converted once. The indices belong to one
// document, so a resolver serves a single document and a single base format.
class FormatResolver {
public:
    explicit FormatResolver(const QTextCharFormat &base) : m_base(base) {}

    // The reference points into the hash and holds only until the next resolve(), because an
    // insertion may move the entries.
    const ResolvedFormat &resolve(const QTextFragment &fragment)
    {
        auto found = m_cache.find(fragment.charFormatIndex());
        if (found != m_cache.end())
            return *found;
        // The base goes in first and the fragment's own format over it, so a property the fragment
        // leaves unset comes from the base.
        QTextCharFormat effective = m_base;
        const QTextCharFormat own = fragment.charFormat();
        effective.merge(own);
        // A face of its own wins over the default's.
        QString face = RichEditFormats::faceName(own);
        if (face.isEmpty())
            face = RichEditFormats::faceName(m_base);
        ResolvedFormat resolved{RichEditFormats::fromQt(effective, face), &FaceCodec::forFace(face),
                                own.property(RichEditFormats::kObjectProperty).toByteArray()};
        return *m_cache.insert(fragment.charFormatIndex(), resolved);
    }

private:
    QTextCharFormat m_base;
    QHash<int, ResolvedFormat> m_cache;
};

// Walks characters [from, to): calls text(fragment, characters) for each piece of a fragment and
// paragraphBreak(nextBlock) for each block break inside the range.
template <typename OnText, typename OnBreak>
void walk(const QTextDocument &document, int from, int to, OnText text, OnBreak paragraphBreak)
{
    for (QTextBlock block = document.findBlock(from); block.isValid(); block = block.next()) {
        for (auto it = block.begin(); !it.atEnd() && it.fragment().position() < to; ++it) {
            const QTextFragment fragment = it.fragment();
            const int start = std::max(from, fragment.position());
            const int end = std::min(to, fragment.position() + fragment.length());
            // A fragment that ends before the range gives a start past its end: with from 10, a
            // fragment covering 0 to 5 gives 10 and 5.
            if (start >= end)
                continue;
            if (end - start == fragment.length()) {
                text(fragment, fragment.text());
                continue;
            }
            // Only the part asked for: one fragment may hold a whole long paragraph.
            QTextCursor part(block);
            part.setPosition(start);
            part.setPosition(end, QTextCursor::KeepAnchor);
            text(fragment, part.selectedText());
        }
        // A block's length counts its separator. A block at 10 with length 6 has it at 15, so a
        // range ending at 15 stops before the break and one ending at 16 includes it.
        const int breakPosition = block.position() + block.length() - 1;
        if (breakPosition >= to || !block.next().isValid())
            return;
        paragraphBreak(block.next());
    }
}

} // namespace

int RichEditContent::length(const QTextDocument &document)
{
    // Qt counts the separator of the last block too; without it an empty document has length 0.
    return document.characterCount() - 1;
}

void RichEditContent::insert(QTextCursor &cursor, const RichDocument &model,
                             bool takeFirstParagraphFormat)
{
    // Documents repeat a few formats many times; convert each once.
    std::unordered_map<std::string, QTextCharFormat> charFormats;
    const auto qtFormat = [&](const Run &run) -> const QTextCharFormat & {
        // The record's raw bytes are the key, so records that differ in any byte are converted
        // separately, which costs time but not correctness.
        const std::string key(reinterpret_cast<const char *>(&run.format), sizeof(CHARFORMAT));
        auto found = charFormats.find(key);
        if (found == charFormats.end())
            found = charFormats.emplace(key, RichEditFormats::toQt(run.format)).first;
        return found->second;
    };
    PARAFORMAT lastPara;
    QTextBlockFormat lastBlockFormat;
    bool haveLastPara = false;
    const auto blockFormat = [&](const PARAFORMAT &format) -> const QTextBlockFormat & {
        // Remembers just the last format. The flag is needed because a first paragraph equal to a
        // default PARAFORMAT would otherwise get a block format that was never converted.
        if (!haveLastPara || !(format == lastPara)) {
            lastPara = format;
            lastBlockFormat = RichEditFormats::toQt(format);
            haveLastPara = true;
        }
        return lastBlockFormat;
    };

    cursor.removeSelectedText();
    bool first = true;
    for (const Paragraph &paragraph : model.paragraphs()) {
        // Taken before the new block is inserted, so an empty paragraph carries on the format in
        // force at the cursor.
        const QTextCharFormat breakFormat = paragraph.runs.empty() ? cursor.charFormat()
                                                                   : qtFormat(paragraph.runs.front());
        // The first paragraph continues the block the cursor is in, so a model of three paragraphs
        // adds two blocks.
        if (!first)
            cursor.insertBlock(blockFormat(paragraph.format), breakFormat);
        else if (takeFirstParagraphFormat)
            cursor.setBlockFormat(blockFormat(paragraph.format));
        // No run will bring a format here, so the block has to hold it; a first paragraph does not
        // pass through insertBlock at all.
        if (paragraph.runs.empty())
            cursor.setBlockCharFormat(breakFormat);
        first = false;
        for (const Run &run : paragraph.runs) {
            if (run.isObject()) {
                // A copy, because setting the object property on the cached format would turn
                // later text runs with the same record into objects.
                QTextCharFormat format = qtFormat(run);
                format.setObjectType(RichEditPictures::kObjectType);
                format.setProperty(RichEditFormats::kObjectProperty,
                                   QByteArray::fromStdString(run.object));
                cursor.insertText(QString(kObjectCharacter), format);
            } else {
                const FaceCodec &codec = FaceCodec::forFace(RichEditFormats::faceName(run.format));
                cursor.insertText(codec.decode(run.text), qtFormat(run));
            }
        }
    }
}

RichDocument RichEditContent::extract(const QTextDocument &document, int from, int to,
                                      const QTextCharFormat &base)
{
    const int textLength = length(document);
    // `to` is clamped against the clamped `from`, so a reversed range becomes empty: 8 to 3 in a
    // document of 20 characters becomes 8 to 8.
    from = std::clamp(from, 0, textLength);
    to = std::clamp(to, from, textLength);
    RichDocument model;
    // A new model already has one paragraph. It takes the format of the block holding `from`, even
    // when the range starts in the middle of it.
    model.paragraphs().front().format = RichEditFormats::fromQt(document.findBlock(from).blockFormat());
    FormatResolver resolver(base);
    std::string bytes;
    walk(
        document, from, to,
        [&](const QTextFragment &fragment, QStringView characters) {
            const ResolvedFormat &format = resolver.resolve(fragment);
            // walk() reports a break before the pieces of the next block, so the last paragraph is
            // the one this piece belongs to.
            Paragraph &paragraph = model.paragraphs().back();
            if (!format.object.isEmpty() && characters.contains(kObjectCharacter)) {
                // Neighbouring characters with equal formats form one fragment, so two copies of
                // an object side by side can arrive together; each replacement character becomes
                // an object of its own.
                for (QChar ch : characters) {
                    if (ch == kObjectCharacter) {
                        paragraph.appendObject(format.record, format.object.toStdString());
                    } else {
                        bytes.clear();
                        format.codec->encode(QStringView(&ch, 1), bytes);
                        paragraph.appendText(format.record, bytes);
                    }
                }
                return;
            }
            bytes.clear();
            format.codec->encode(characters, bytes);
            paragraph.appendText(format.record, bytes);
        },
        [&](const QTextBlock &next) { model.appendParagraph(RichEditFormats::fromQt(next.blockFormat())); });
    return model;
}

std::optional<CHARFORMAT> RichEditContent::commonFormat(const QTextDocument &document, int from,
                                                       int to, const QTextCharFormat &base)
{
    const int textLength = length(document);
    from = std::clamp(from, 0, textLength);
    to = std::clamp(to, from, textLength);
    FormatResolver resolver(base);
    std::optional<CHARFORMAT> common;
    // Fragments repeat a few formats; each is compared once. Only formats are needed, so the
    // fragments are visited without copying their text (a large selection has much of it).
    // A fragment's position takes a walk up the document's tree: it is asked only in the blocks
    // at the ends of the range. Format indices index the document's formats.
    std::vector<bool> seen(std::size_t(document.allFormats().size()));
    const QTextBlock first = document.findBlock(from);
    const QTextBlock last = document.findBlock(to);
    for (QTextBlock block = first; block.isValid(); block = block.next()) {
        // Blocks strictly between the first and the last lie wholly in the range, so their
        // fragments need no position check.
        const bool inside = block != first && block != last;
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            const auto index = std::size_t(fragment.charFormatIndex());
            if (seen[index])
                continue;
            if (!inside) {
                if (fragment.position() >= to)
                    break;
                if (fragment.position() + fragment.length() <= from)
                    continue;
            }
            // Marked only once a fragment is known to touch the range. Marking earlier would let a
            // fragment before `from` hide the same format further on.
            seen[index] = true;
            const CHARFORMAT &record = resolver.resolve(fragment).record;
            if (!common)
                common = record;
            else
                RichEditFormats::intersect(*common, record);
        }
        if (block == last)
            break;
    }
    // Still nothing when no fragment was taken, as in an empty document.
    return common;
}

std::string RichEditContent::bytes(const QTextDocument &document, int from, int to,
                                   const QTextCharFormat &base)
{
    const int textLength = length(document);
    from = std::clamp(from, 0, textLength);
    to = std::clamp(to, from, textLength);
    FormatResolver resolver(base);
    std::string out;
    out.reserve(std::size_t(to - from));
    walk(
        document, from, to,
        [&](const QTextFragment &fragment, QStringView characters) {
            const ResolvedFormat &format = resolver.resolve(fragment);
            const std::size_t start = out.size();
            format.codec->encode(characters, out);
            if (!format.object.isEmpty()) {
                for (qsizetype i = 0; i < characters.size(); ++i) {
                    // Replaces whatever the codec wrote for the replacement character. Indexing
                    // from `start` relies on encode() writing exactly one byte per character.
                    if (characters[i] == kObjectCharacter)
                        out[start + std::size_t(i)] = kObjectPlaceholder;
                }
            }
        },
        [&](const QTextBlock &) { out += kParagraphBreak; });
    return out;
}

} // namespace quorvane
