// Font substitutions that let Qt draw the Vietnamese display faces with an installed font.
#include "facefonts.h"

#include "richtext/charformat.h"
#include "richtext/displayfaces.h"
#include "richtext/faceencoding.h"

#include <QFont>
#include <QFontDatabase>
#include <QFontInfo>
#include <QRegularExpression>

#include <algorithm>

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

// The family without the foundry that the font database appends when several install it.
QString withoutFoundry(const QString &family)
{
    static const QRegularExpression foundry(QStringLiteral("\\s*\\[[^\\]]*\\]$"));
    return QString(family).remove(foundry);
}

} // namespace

std::optional<std::string> FaceFonts::recordName(const QString &face)
{
    std::string bytes;
    const qel::rt::FaceEncoding &ansi = qel::rt::FaceEncoding::windows1252();
    for (const char32_t ch : face.toStdU32String()) {
        const std::optional<std::uint8_t> byte = ansi.encode(ch);
        if (!byte)
            return std::nullopt;
        bytes += char(*byte);
    }
    return bytes;
}

QStringList FaceFonts::faceList(const QStringList &families)
{
    QStringList faces;
    // Names of one Windows-1252 byte per character, at most 31, without control characters.
    const auto add = [&faces](const QString &face) {
        const std::optional<std::string> name = recordName(face);
        const bool holdable = name && !name->empty() && name->size() < qel::rt::kFaceNameSize
            && std::none_of(name->begin(), name->end(), [](char c) { return std::uint8_t(c) < 0x20; });
        if (holdable && !faces.contains(face, Qt::CaseInsensitive))
            faces << face;
    };
    // Display faces first: their spelling wins over an installed family of the same name.
    for (const QString &face : displayFaces())
        add(face);
    for (const QString &family : families)
        add(withoutFoundry(family));
    std::sort(faces.begin(), faces.end(), [](const QString &a, const QString &b) {
        return a.compare(b, Qt::CaseInsensitive) < 0;
    });
    return faces;
}

QStringList FaceFonts::faceList()
{
    return faceList(QFontDatabase::families());
}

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
