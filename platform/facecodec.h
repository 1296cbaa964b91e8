// The bytes of a face as the characters the control's Qt document holds, and back.
#pragma once

#include "richtext/faceencoding.h"

#include <QByteArray>
#include <QString>
#include <QStringView>

#include <array>
#include <memory>
#include <string_view>

namespace quorvane {

// A face encoding seen from Qt: one QChar per byte. The line break inside a paragraph
// (byte 0A) is Qt's line separator U+2028 so that Qt lays it out as a break; every other byte is
// the face encoding's character. Immutable once built; codecs live for the whole process.
class FaceCodec {
public:
    // The codec of a face name as Qt spells it (a font family); GUI thread only.
    static const FaceCodec &forFace(const QString &face);

    const qel::rt::FaceEncoding &encoding() const { return m_encoding; }

    QChar decode(std::uint8_t byte) const { return m_decode[byte]; }
    QString decode(std::string_view bytes) const;

    // The byte of `ch`, or 0 when the face cannot hold it.
    std::uint8_t encode(QChar ch) const { return m_encode[ch.unicode()]; }
    // Appends the bytes of `text`; characters the face cannot hold become "?".
    void encode(QStringView text, std::string &out) const;

    // True when the face holds every character of `text` as it stands.
    bool holds(QStringView text) const;

    // The document characters `text` as Unicode text for other programs: paragraph and line
    // breaks as line feeds, a private-use character as the Windows-1252 character of its byte
    // (nothing for a control code or a code page hole), embedded objects left out.
    static QString plainText(QStringView text);

    // True for the characters that separate words: blank, tab, line feed (U+2028 in the
    // document), vertical tab, form feed, carriage return, the paragraph break and an embedded
    // object (which reads as a blank in the control's bytes).
    static bool isWordDelimiter(QChar ch);

private:
    explicit FaceCodec(const qel::rt::FaceEncoding &encoding);

    const qel::rt::FaceEncoding &m_encoding;
    std::array<QChar, 256> m_decode{};
    std::unique_ptr<std::uint8_t[]> m_encode; // indexed by UTF-16 code unit
};

} // namespace quorvane
