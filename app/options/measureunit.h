// Measurement units for lengths shown to and typed by the user; lengths are kept in twips.
#pragma once

#include <QString>
#include <QStringView>

#include <array>
#include <climits>
#include <optional>

namespace quorvane {

constexpr int kTwipsPerInch = 1440;
constexpr int kTwipsPerPoint = 20;
// The sizes, in points, that the font dialog and the format bar offer for a scalable font.
constexpr int kStandardPointSizes[] = {8, 9, 10, 11, 12, 14, 16, 18, 20, 22, 24, 26, 28, 36, 48, 72};
// The value a blank length field exchanges.
constexpr int kEmptyLength = INT_MAX;

// One row of the unit table. Divisions and minimum move are in twips and serve the ruler.
struct CMeasureUnit {
    int m_twipsPerUnit;
    int m_smallDiv;
    int m_mediumDiv;
    int m_largeDiv;
    int m_minMove;
    int m_abbrevId;      // string identifier of the abbreviation
    bool m_spaceAbbrev;  // a blank goes between the number and the abbreviation
    QString m_abbreviation;
};

// Rows 0..3 (inches, centimetres, points, picas) are the units the user can choose; rows 4..6
// only let "in", "inch" and "inches" be typed.
constexpr int kUnitCount = 7;
constexpr int kChoosableUnitCount = 4;
using UnitTable = std::array<CMeasureUnit, kUnitCount>;

// The unit table with its abbreviations loaded from the string table.
UnitTable LoadUnitTable();

// Reads a length such as "2.54cm", "1 in", "-1\"" or "12" (in the unit `unitIndex`) into
// twips, rounded half away from zero. Fails on empty or malformed text and on lengths that do
// not fit in an int.
std::optional<int> ParseMeasurement(QStringView text, const UnitTable &units, int unitIndex);

// Prints `twips` in the unit `unitIndex` with at most `decimals` decimals, trailing zero
// decimals dropped, followed by the unit's abbreviation.
QString FormatMeasurement(int twips, int decimals, const UnitTable &units, int unitIndex);

} // namespace quorvane
