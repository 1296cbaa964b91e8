// The bytes of a face as the characters the control's Qt document holds, and back.
#include "facecodec.h"

#include <QHash>

#include <algorithm>
#include <map>

namespace quorvane {

namespace {

// Turns the bytes of a face into Qt characters and back through two lookup tables, one by byte and
// one by UTF-16 code unit. forFace is the way in: it finds or builds the codec for a face name and
// returns a reference that stays good for the rest of the process. holdable chains encode and
// decode to show what survives the round trip. The static functions classify or export document
// characters without a codec's tables.
constexpr char16_t kLineSeparator = 0x2028;

} // namespace

FaceCodec::FaceCodec(const qel::rt::FaceEncoding &encoding)
    : m_encoding(encoding), m_encode(new std::uint8_t[0x10000]())
{
    for (char32_t ch = 1; ch < 0x10000; ++ch)
        m_encode[ch] = encoding.encode(ch).value_or(0);
    // Byte 0 is skipped: its decode entry stays the null character, and 0 in the encode table
    // keeps meaning that no byte exists.
    for (int byte = 1; byte < 256; ++byte) {
        const char32_t ch = byte == '\n' ? char32_t(kLineSeparator) : encoding.decode(std::uint8_t(byte));
        // Every face decodes to the Basic Multilingual Plane (letters and private-use characters).
        Q_ASSERT(ch < 0x10000);
        m_decode[std::size_t(byte)] = QChar(char16_t(ch));
        // Runs after the first pass and overrides it, so a decoded character leads back to its
        // byte. For byte 10 this is what makes U+2028 encode to 10.
        m_encode[ch] = std::uint8_t(byte);
    }
}

const FaceCodec &FaceCodec::forFace(const QString &face)
{
    // One codec per face encoding, reached by face name; both maps only grow.
    static std::map<const qel::rt::FaceEncoding *, std::unique_ptr<FaceCodec>> codecs;
    static QHash<QString, const FaceCodec *> byName;
    if (const auto found = byName.constFind(face); found != byName.constEnd())
        return **found;
    const qel::rt::FaceEncoding &encoding = qel::rt::FaceEncoding::forFace(face.toUtf8().toStdString());
    // Keyed by the encoding's address, so face names that share an encoding share one codec. The
    // unique_ptr keeps the codec in place while the map grows, which the raw pointers in byName
    // depend on.
    std::unique_ptr<FaceCodec> &codec = codecs[&encoding];
    if (!codec)
        codec.reset(new FaceCodec(encoding));
    byName.insert(face, codec.get());
    return *codec;
}

QString FaceCodec::decode(std::string_view bytes) const
{
    QString text(qsizetype(bytes.size()), Qt::Uninitialized);
    QChar *out = text.data();
    for (const char byte : bytes)
        *out++ = m_decode[std::uint8_t(byte)];
    return text;
}

void FaceCodec::encode(QStringView text, std::string &out) const
{
    out.reserve(out.size() + std::size_t(text.size()));
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar ch = text[i];
        // A character outside the Basic Multilingual Plane is one character, and no face holds it.
        if (ch.isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate())
            ++i;
        const std::uint8_t byte = m_encode[ch.unicode()];
        out += byte ? char(byte) : '?';
    }
}

bool FaceCodec::holds(QStringView text) const
{
    // No face holds a surrogate, so a character beyond the Basic Multilingual Plane fails too.
    return std::all_of(text.begin(), text.end(), [this](QChar ch) { return m_encode[ch.unicode()] != 0; });
}

bool FaceCodec::isWordDelimiter(QChar ch)
{
    switch (ch.unicode()) {
    case u' ':
    case u'\t':
    case u'\n':
    case u'\v':
    case u'\f':
    case u'\r':
    case kLineSeparator:
    case QChar::ParagraphSeparator:
    case QChar::ObjectReplacementCharacter:
    case qel::rt::kPrivateUseBase + u'\v':
    case qel::rt::kPrivateUseBase + u'\f':
        return true;
    default:
        return false;
    }
}

QString FaceCodec::plainText(QStringView text)
{
    QString out;
    out.reserve(text.size());
    for (const QChar ch : text) {
        if (ch == QChar::ParagraphSeparator || ch == QChar::LineSeparator) {
            out += QChar(u'\n');
        } else if (ch != QChar::ObjectReplacementCharacter) {
            // Characters of the faces are in the Basic Multilingual Plane.
            if (const char32_t shared = qel::rt::sharedCharacter(ch.unicode()))
                out += QChar(char16_t(shared));
        }
    }
    return out;
}

} // namespace quorvane
