// Font substitutions that let Qt draw the Vietnamese display faces with an installed font.
#pragma once

#include <QString>
#include <QStringList>

#include <optional>
#include <string>

namespace quorvane {

// The display faces of the Vietnamese encodings are names of legacy fonts that a Linux desktop
// does not have. The control keeps the face name as the font family of its text (the face also
// decides how the bytes decode), and Qt resolves the family through the substitutions installed
// here to a real font with the Vietnamese glyphs. GUI thread only.
class FaceFonts {
public:
    // The display faces, sans-serif ones first.
    static QStringList displayFaces();

    // The faces a user can choose from `families` (as the font database names them) and the
    // display faces, sorted ignoring case: one entry per family, so a family that several
    // foundries install ("C059 [urw]", "C059 [UKWN]") is listed once, under its own name. Names a
    // character format cannot hold (characters outside Windows-1252, more than 31 bytes) are left
    // out: text in such a face could not be saved under its name.
    static QStringList faceList(const QStringList &families);
    // The same for the families installed now.
    static QStringList faceList();
    // `face` as a character format spells it (Windows-1252 bytes), or nothing when one of its
    // characters has no Windows-1252 byte.
    static std::optional<std::string> recordName(const QString &face);

    // The installed family that draws `face` (a serif family for the Times-like faces).
    static QString substituteFor(const QString &face);

    // Inserts the substitutions into QFont's table; calling it again does nothing more.
    static void install();
};

} // namespace quorvane
