// Font substitutions that let Qt draw the Vietnamese display faces with an installed font.
#include "facefonts.h"

#include <QFont>
#include <QFontDatabase>
#include <QFontInfo>

#include <algorithm>
#include <array>

namespace quorvane {

namespace {

struct DisplayFace {
    const char *name;
    bool serif;
};

constexpr std::array kDisplayFaces{
    DisplayFace{"QEL Helv", false},
    DisplayFace{"Sans Serif KESTRA", false},
    DisplayFace{"Sans Serif KESTRA 1.0", false},
    DisplayFace{"VNTime", true},
    DisplayFace{".VnTime", true},
    DisplayFace{".VNTime", true},
    DisplayFace{"UHo\u00e0i 1.1", true},
    DisplayFace{"U Ho\u00e0i 1.1", true},
};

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
        const bool isDisplayFace = std::any_of(kDisplayFaces.begin(), kDisplayFaces.end(),
            [&](const DisplayFace &f) { return family.compare(QString::fromUtf8(f.name),
                                                              Qt::CaseInsensitive) == 0; });
        if (!isDisplayFace)
            return family;
    }
    return QFontInfo(QFont()).family();
}

} // namespace

QStringList FaceFonts::displayFaces()
{
    QStringList faces;
    for (const DisplayFace &face : kDisplayFaces)
        faces << QString::fromUtf8(face.name);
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
    for (const DisplayFace &known : kDisplayFaces) {
        if (face.compare(QString::fromUtf8(known.name), Qt::CaseInsensitive) == 0)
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
