// The one list of faces the user chooses from: families once each, display faces added, names a
// character format cannot hold left out.
#include "platform/facefonts.h"

#include <gtest/gtest.h>

namespace quorvane {
namespace {

// The display faces as the list shows them.
QStringList displayFaces()
{
    return {QStringLiteral(".VnTime"),           QStringLiteral("QEL Helv"),
            QStringLiteral("Sans Serif KESTRA"), QStringLiteral("Sans Serif KESTRA 1.0"),
            QString::fromUtf8("U Hoài 1.1"),     QString::fromUtf8("UHoài 1.1"),
            QStringLiteral("VNTime")};
}

TEST(FaceList, DisplayFacesAreListedWithoutAnyInstalledFamily)
{
    // ".VNTime" and ".VnTime" differ only in case: font names do not, so one of them is listed.
    EXPECT_EQ(FaceFonts::faceList({}), displayFaces());
}

TEST(FaceList, OneEntryPerFamilySortedIgnoringCase)
{
    const QStringList families = {
        QStringLiteral("C059 [urw]"),   QStringLiteral("C059 [UKWN]"),
        QStringLiteral("dejaVu Sans"),  QStringLiteral("DejaVu Serif"),
        QStringLiteral("Noto Sans [GOOG]"), QStringLiteral("Noto Sans"),
        QStringLiteral("qel helv"), // an installed font of a display face's name
        QStringLiteral("Zapf Dingbats"),
    };
    const QStringList faces = FaceFonts::faceList(families);
    EXPECT_EQ(faces.filter(QStringLiteral("C059")), QStringList{QStringLiteral("C059")});
    EXPECT_EQ(faces.filter(QStringLiteral("Noto")), QStringList{QStringLiteral("Noto Sans")});
    EXPECT_EQ(faces.filter(QStringLiteral("helv"), Qt::CaseInsensitive),
              QStringList{QStringLiteral("QEL Helv")});
    for (qsizetype i = 1; i < faces.size(); ++i)
        EXPECT_LT(faces[i - 1].compare(faces[i], Qt::CaseInsensitive), 0) << faces[i].toStdString();
    EXPECT_EQ(faces.first(), QStringLiteral(".VnTime"));
    EXPECT_EQ(faces.last(), QStringLiteral("Zapf Dingbats"));
}

struct NameCase {
    const char *label;
    const char *family; // UTF-8
    bool listed;
};

class FaceListNames : public testing::TestWithParam<NameCase> {};

TEST_P(FaceListNames, OnlyNamesACharacterFormatHoldsAreListed)
{
    const QString family = QString::fromUtf8(GetParam().family);
    EXPECT_EQ(FaceFonts::faceList({family}).contains(family), GetParam().listed);
}

INSTANTIATE_TEST_SUITE_P(
    Names, FaceListNames,
    testing::Values(NameCase{"ascii", "Liberation Mono", true},
                    NameCase{"windows1252", "Café Süß €", true},
                    NameCase{"thirtyOneBytes", "Abcdefghij Klmnopqrst Uvwxyz 12", true},
                    NameCase{"thirtyTwoBytes", "Abcdefghij Klmnopqrst Uvwxyz 123", false},
                    NameCase{"vietnamese", "Tiếng Việt", false},
                    NameCase{"chinese", "文泉驿正黑", false},
                    NameCase{"empty", "", false}),
    [](const auto &info) { return std::string(info.param.label); });

} // namespace
} // namespace quorvane
