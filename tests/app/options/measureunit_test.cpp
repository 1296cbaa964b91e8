// Parsing and printing lengths in the user's unit.
#include "app/options/measureunit.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace quorvane {
namespace {

// Checks both directions between twips and text in a chosen unit, each from a table of rows, then
// joins them in a round trip. The unit index selects an entry of the table from LoadUnitTable and
// serves as the default when parsing; a unit written in the text overrides it. The names below
// stand for those indexes, so their values have to follow the table's order.
enum Unit { Inches = 0, Centimetres = 1, Points = 2, Picas = 3 };

struct ParseRow {
    const char *name;
    const char *text;
    int unitIndex;
    // Empty means the text is rejected, which differs from a length of 0.
    std::optional<int> twips;
};

class ParseMeasurementTest : public testing::TestWithParam<ParseRow> {};

TEST_P(ParseMeasurementTest, ReadsTwips)
{
    const UnitTable units = LoadUnitTable();
    const ParseRow &row = GetParam();
    EXPECT_EQ(ParseMeasurement(QString::fromUtf8(row.text), units, row.unitIndex), row.twips);
}

// Values are scaled by the unit's twips and rounded: with 568 twips to the centimetre, 2.54 gives
// 1442.72, hence 1443 and not the inch's 1440. Blanks before the number or between number and unit
// are accepted, but one after the unit is not. An empty text fails, while blanks or a unit alone
// read as 0.
const ParseRow kParseRows[] = {
    {"inches_plain", "1", Inches, 1440},
    {"inches_quote", "1\"", Centimetres, 1440},
    {"inches_negative_quote", "-1\"", Inches, -1440},
    {"inches_blank_before_in", "1 in", Centimetres, 1440},
    {"inches_blank_after_in", "1 in ", Inches, std::nullopt},
    {"inches_inch_upper_case", "2INCH", Points, 2880},
    {"inches_inches_word", "0.5 inches", Points, 720},
    {"cm_with_inches_selected", "2.54cm", Inches, 1443},
    {"cm_selected_half", "0.5", Centimetres, 284},
    {"cm_negative_rounds_away", "-0.5", Centimetres, -284},
    {"points_abbreviation", "12 pt", Inches, 240},
    {"picas_selected", "7.5", Picas, 1800},
    {"picas_abbreviation", "1pi", Inches, 240},
    {"any_leading_blank", "  3", Points, 60},
    {"any_plus_sign", "+1", Inches, 1440},
    {"any_empty", "", Inches, std::nullopt},
    {"any_only_blanks", "   ", Inches, 0},
    {"any_unknown_unit", "3 mm", Inches, std::nullopt},
    {"any_junk", "abc", Inches, std::nullopt},
    {"any_abbreviation_alone", "cm", Inches, 0},
    {"any_double_sign", "--1", Inches, std::nullopt},
    {"any_comma_decimal", "2,5", Inches, std::nullopt},
    {"any_exponent", "1e1pt", Inches, 200},
    {"any_infinity", "inf", Inches, std::nullopt},
    {"any_not_a_number", "nan", Inches, std::nullopt},
    {"any_beyond_int", "9999999 in", Inches, std::nullopt},
    {"any_huge_exponent", "1e400", Inches, std::nullopt},
};

INSTANTIATE_TEST_SUITE_P(Rows, ParseMeasurementTest, testing::ValuesIn(kParseRows),
                         [](const auto &info) { return std::string(info.param.name); });

struct FormatRow {
    const char *name;
    int twips;
    int unitIndex;
    int decimals;
    const char *text;
};

class FormatMeasurementTest : public testing::TestWithParam<FormatRow> {};

TEST_P(FormatMeasurementTest, PrintsText)
{
    const UnitTable units = LoadUnitTable();
    const FormatRow &row = GetParam();
    EXPECT_EQ(FormatMeasurement(row.twips, row.decimals, units, row.unitIndex),
              QString::fromUtf8(row.text));
}

// Digits are rounded first and trailing zeros dropped afterwards: 2879 / 1440 = 1.9993 becomes
// 2.00 and prints as 2. A half rounds up, so 1800 twips, 7.5 picas, print as 8 without decimals.
const FormatRow kFormatRows[] = {
    {"inches_whole", 1440, Inches, 2, "1\""},
    {"inches_quarter", 360, Inches, 2, "0.25\""},
    {"inches_negative", -1440, Inches, 2, "-1\""},
    {"inches_rounds_to_whole", 1441, Inches, 2, "1\""},
    {"inches_carry_into_integer", 2879, Inches, 2, "2\""},
    {"inches_one_decimal_left", 2016, Inches, 2, "1.4\""},
    {"cm_two_decimals", 1800, Centimetres, 2, "3.17 cm"},
    {"cm_zero", 0, Centimetres, 2, "0 cm"},
    {"points_whole", 1800, Points, 2, "90 pt"},
    {"points_half", 10, Points, 2, "0.5 pt"},
    {"picas_half", 1800, Picas, 2, "7.5 pi"},
    {"picas_no_decimals", 1800, Picas, 0, "8 pi"},
};

INSTANTIATE_TEST_SUITE_P(Rows, FormatMeasurementTest, testing::ValuesIn(kFormatRows),
                         [](const auto &info) { return std::string(info.param.name); });

// What is printed with two decimals reads back to a value that prints the same.
TEST(MeasurementRoundTrip, PrintedTextParsesToTheSameText)
{
    const UnitTable units = LoadUnitTable();
    for (int unit = 0; unit < kChoosableUnitCount; ++unit) {
        for (int twips : {0, 1, 7, 284, 1443, 1800, 12345, -999}) {
            const QString text = FormatMeasurement(twips, 2, units, unit);
            const std::optional<int> back = ParseMeasurement(text, units, unit);
            ASSERT_TRUE(back.has_value()) << text.toStdString();
            // Compares texts, not twips, because two decimals lose detail: 12345 twips print as
            // 8.57 inches, which read back as 12341 and print as 8.57 again.
            EXPECT_EQ(FormatMeasurement(*back, 2, units, unit), text) << twips << " in " << unit;
        }
    }
}

} // namespace
} // namespace quorvane
