// Character and paragraph format records of the rich-edit control, as Qt text formats and back.
#pragma once

#include "richtext/charformat.h"
#include "richtext/paraformat.h"

#include <QColor>
#include <QString>
#include <QTextBlockFormat>
#include <QTextCharFormat>

namespace quorvane {

// Conversions between the 60-byte and 156-byte records and Qt's formats, and the mask rules of
// the control (apply the masked members; keep in the mask only the members a range agrees on).
// Members Qt has no place for (character set, pitch and family, protection, exact twips of
// indents and tabs) ride along as user properties, so a record survives the trip unchanged.
class RichEditFormats {
public:
    // Qt's text formats carry lengths in pixels of the screen; twips convert at this resolution.
    // The text's layout and the ruler both go through these two conversions, so the ruler's
    // markers stand where the text is.
    static constexpr qreal kDotsPerInch = 96.0;
    static qreal pixels(int twips) { return twips * kDotsPerInch / 1440.0; }
    static int twips(qreal pixels);

    // A colour as the record keeps it (0x00BBGGRR) and back.
    static std::uint32_t colorRef(const QColor &color);
    static QColor color(std::uint32_t colorRef);

    // The face name as Qt spells it (the record holds Windows-1252 bytes).
    static QString faceName(const qel::rt::CHARFORMAT &format);
    // The face a Qt format names; empty when it names none.
    static QString faceName(const QTextCharFormat &format);

    // `format`'s members as a Qt format; every member counts, whatever the mask says.
    static QTextCharFormat toQt(const qel::rt::CHARFORMAT &format);
    // A Qt format as a record with every member valid; `face` is the face it is drawn in.
    static qel::rt::CHARFORMAT fromQt(const QTextCharFormat &format, const QString &face);

    // `base` with the members that `change`'s mask names taken from `change`.
    static qel::rt::CHARFORMAT merged(const qel::rt::CHARFORMAT &base,
                                      const qel::rt::CHARFORMAT &change);
    // Clears from `common`'s mask every member in which `other` differs.
    static void intersect(qel::rt::CHARFORMAT &common, const qel::rt::CHARFORMAT &other);

    static QTextBlockFormat toQt(const qel::rt::PARAFORMAT &format);
    static qel::rt::PARAFORMAT fromQt(const QTextBlockFormat &format);
    static qel::rt::PARAFORMAT merged(const qel::rt::PARAFORMAT &base,
                                      const qel::rt::PARAFORMAT &change);
    static void intersect(qel::rt::PARAFORMAT &common, const qel::rt::PARAFORMAT &other);

    // The least distance from a bulleted paragraph's start indent (where its bullet is drawn)
    // to the text of its first line, twips.
    static constexpr int kBulletIndent = 360;

    // The embedded object (its RTF group) a character stands for, kept in its format.
    static constexpr int kObjectProperty = QTextFormat::UserProperty + 16;
};

} // namespace quorvane
