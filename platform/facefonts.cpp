// Font substitutions that let Qt draw the Vietnamese display faces with an installed font.
#include "facefonts.h"

#include "richtext/displayfaces.h"
#include "richtext/faceencoding.h"

#include <QFont>
#include <QFontDatabase>
#include <QFontInfo>

namespace quorvane {

namespace {

// The face's name as Qt spells it.
QString faceName(const qel::rt::DisplayFace &face)
{
    return QString::fromStdU32String(qel::rt::FaceEncoding::windows1252().decode(face.name));
}

// First family of `preferred` that is installed and writes Vietnamese, else any installed
// family that does, else the application font's family.
QString pickFamily(const QStringList &preferred)
{
    const QStringList vietnamese = QFontDatabase::families(QFontDatabase::Vietnamese);
    for (const QString &family : preferred) {
        if (vietnamese.contains(family, Qt::CaseInsensitive))
            return family;
    }
    for (const QString &family : vietnamese) {
        if (!FaceFonts::displayFaces().contains(family, Qt::CaseInsensitive))
            return family;
    }
    return QFontInfo(QFont()).family();
}

} // namespace

QStringList FaceFonts::displayFaces()
{
    QStringList faces;
    for (const qel::rt::DisplayFace &face : qel::rt::kDisplayFaces)
        faces << faceName(face);
    return faces;
}

QString FaceFonts::substituteFor(const QString &face)
{
    static const QString sans = pickFamily({QStringLiteral("DejaVu Sans"),
                                            QStringLiteral("Noto Sans"),
                                            QStringLiteral("Liberation Sans")});
    static const QString serif = pickFamily({QStringLiteral("DejaVu Serif"),
                                             QStringLiteral("Noto Serif"),
                                             QStringLiteral("Liberation Serif"), sans});
    for (const qel::rt::DisplayFace &known : qel::rt::kDisplayFaces) {
        if (face.compare(faceName(known), Qt::CaseInsensitive) == 0)
            return known.serif ? serif : sans;
    }
    return sans;
}

void FaceFonts::install()
{
    static const bool installed = [] {
        for (const QString &face : displayFaces())
            QFont::insertSubstitution(face, substituteFor(face));
        return true;
    }();
    Q_UNUSED(installed);
}

} // namespace quorvane
