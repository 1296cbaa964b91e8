// The size box's reading and showing of sizes: twips from text, points from twips, its list.
#include "app/formatbar/pointsizecombo.h"

#include <QLocale>

#include <gtest/gtest.h>

namespace quorvane {
namespace {

// Checks how the size box turns text into twips, twentieths of a point, and back into text, and
// which sizes its list offers. The conversions twipsOf and FormatPoints are called without a box,
// while the last two tests fill a real one and set sizes in it. Reading and showing are not exact
// opposites: "12.25" reads as 245 twips, but 245 is shown as "12.5".
struct TwipsCase {
    const char *label;
    const char *text;
    int twips;
};

class SizeText : public testing::TestWithParam<TwipsCase> {};

TEST_P(SizeText, ReadsAsTwipsWithAPointWhateverTheLocale)
{
    for (const QLocale &locale : {QLocale(QLocale::English), QLocale(QLocale::German)}) {
        // The default locale belongs to the whole process, and German writes a decimal comma. A
        // result that followed the locale would differ between the two passes.
        QLocale::setDefault(locale);
        EXPECT_EQ(CPointSizeCombo::twipsOf(QString::fromUtf8(GetParam().text)), GetParam().twips)
            << locale.name().toStdString();
    }
    // Later tests in the same process must not run with the German default.
    QLocale::setDefault(QLocale::c());
}

constexpr int kEmpty = CPointSizeCombo::kEmpty;
constexpr int kInvalid = CPointSizeCombo::kInvalid;
// One past the limit stands for any size that is too large: "1638.1" and a number of twenty digits
// both read as this value, so huge input cannot overflow.
constexpr int kTooLarge = CPointSizeCombo::kMaxTwips + 1;

// Negative numbers read as 0, a number below the smallest size and not an invalid text, so the
// user is told about the range. A sign or a point without digits is invalid, and so is a decimal
// comma in either locale.
INSTANTIATE_TEST_SUITE_P(
    Sizes, SizeText,
    testing::Values(TwipsCase{"whole", "12", 240}, TwipsCase{"half", "12.5", 250},
                    TwipsCase{"quarterTruncated", "12.25", 245}, TwipsCase{"blanksAround", " \t12 \t", 240},
                    TwipsCase{"fractionOnly", ".5", 10}, TwipsCase{"trailingPoint", "5.", 100},
                    TwipsCase{"plus", "+7", 140}, TwipsCase{"smallest", "1", 20},
                    TwipsCase{"largest", "1638", 32760}, TwipsCase{"justTooLarge", "1638.1", kTooLarge},
                    TwipsCase{"hugeWithoutOverflow", "99999999999999999999", kTooLarge},
                    TwipsCase{"negative", "-3", 0}, TwipsCase{"negativeZero", "-0", 0},
                    TwipsCase{"empty", "", kEmpty}, TwipsCase{"blanks", " \t ", kEmpty},
                    TwipsCase{"letters", "abc", kInvalid}, TwipsCase{"trailingLetters", "12pt", kInvalid},
                    TwipsCase{"exponent", "1e30", kInvalid}, TwipsCase{"comma", "12,5", kInvalid},
                    TwipsCase{"twoPoints", "1.2.3", kInvalid}, TwipsCase{"signOnly", "-", kInvalid},
                    TwipsCase{"pointOnly", ".", kInvalid}, TwipsCase{"infinity", "inf", kInvalid},
                    TwipsCase{"arabicDigits", "١٢", kInvalid}),
    [](const auto &info) { return std::string(info.param.label); });

struct PointsCase {
    int twips;
    const char *text;
};

TEST(SizeBox, ShowsWholeAndHalfPointsAsARichTextFileKeepsThem)
{
    // Sizes are rounded to the nearest half point of 10 twips, with the middle going up: 244 gives
    // 12, 245 to 254 give 12.5, and 255 gives 13. The value -1 means no single size and shows as
    // blank.
    const PointsCase rows[] = {{-1, ""},     {0, "0"},      {240, "12"},   {244, "12"},   {245, "12.5"},
                               {250, "12.5"}, {254, "12.5"}, {255, "13"}, {32760, "1638"}};
    for (const PointsCase &row : rows)
        EXPECT_EQ(CPointSizeCombo::FormatPoints(row.twips), QString::fromLatin1(row.text)) << row.twips;
}

TEST(SizeBox, SetTwipsShowsTheSizeSelectingItsItemAndRemembersIt)
{
    CPointSizeCombo box;
    box.FillSizeList(QStringLiteral("DejaVu Sans"));
    box.SetTwips(240);
    EXPECT_EQ(box.currentText(), "12");
    EXPECT_EQ(box.itemText(box.currentIndex()), "12");
    // A size the box shows another way is shown anew: what a file will keep.
    box.setEditText(QStringLiteral("12.25"));
    // "12.25" already means 245 twips, so comparing values alone would leave the text as it is.
    // The box must still rewrite it as "12.5".
    box.SetTwips(245);
    EXPECT_EQ(box.currentText(), "12.5");
    // 12.5 is not among the standard sizes, so it is shown as text with no item selected.
    EXPECT_EQ(box.currentIndex(), -1);
    box.SetTwips(-1);
    EXPECT_EQ(box.currentText(), "");
    EXPECT_EQ(box.lastTwips(), -1);
}

TEST(SizeBox, ScalableFacesListTheStandardSizesOthersTheirOwn)
{
    CPointSizeCombo box;
    box.FillSizeList(QStringLiteral("DejaVu Sans"));
    QStringList sizes;
    for (int i = 0; i < box.count(); ++i)
        sizes << box.itemText(i);
    EXPECT_EQ(sizes, QStringList({"8", "9", "10", "11", "12", "14", "16", "18", "20", "22", "24", "26", "28",
                                  "36", "48", "72"}));
    // Without a face there are no sizes to offer, and the old entries are cleared. The sizes
    // inserted next therefore start from an empty list.
    box.FillSizeList(QString());
    EXPECT_EQ(box.count(), 0);

    // A face's own sizes go in ascending order, each once.
    for (int twips : {300, 200, 240, 200, 250})
        box.InsertSize(twips);
    sizes.clear();
    for (int i = 0; i < box.count(); ++i)
        sizes << box.itemText(i);
    // Five insertions give four entries, since 200 twips came twice. The order follows the number
    // of twips, with 250 between 240 and 300.
    EXPECT_EQ(sizes, QStringList({"10", "12", "12.5", "15"}));
}

} // namespace
} // namespace quorvane
