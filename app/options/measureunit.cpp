// The unit table, and parsing and printing of lengths in the user's unit.
#include "app/options/measureunit.h"

#include "resources/resourceids.h"
#include "resources/strings.h"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <string>

namespace quorvane {

UnitTable LoadUnitTable()
{
    UnitTable units = {{
        {1440, 180, 720, 1440, 90, IDS_INCH1, false, {}},
        {568, 142, 284, 568, 142, IDS_CM, true, {}},
        {20, 120, 720, 720, 100, IDS_POINT, true, {}},
        {240, 240, 1440, 1440, 120, IDS_PICA, true, {}},
        {1440, 180, 720, 1440, 90, IDS_INCH2, false, {}},
        {1440, 180, 720, 1440, 90, IDS_INCH3, false, {}},
        {1440, 180, 720, 1440, 90, IDS_INCH4, false, {}},
    }};
    for (CMeasureUnit &unit : units)
        unit.m_abbreviation = loadString(unit.m_abbrevId);
    return units;
}

namespace {

bool isBlank(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v';
}

} // namespace

std::optional<int> ParseMeasurement(QStringView text, const UnitTable &units, int unitIndex)
{
    if (text.isEmpty())
        return std::nullopt;
    const std::string bytes = text.toString().toStdString();
    const char *const begin = bytes.data();
    const char *const end = begin + bytes.size();

    // A decimal number in the C locale (the decimal point of a length is always "."), then
    // blanks. Text that does not start with a number counts as zero followed by all of it.
    const char *p = begin;
    while (p != end && isBlank(*p))
        ++p;
    const bool negative = p != end && *p == '-';
    if (p != end && (*p == '+' || *p == '-'))
        ++p;
    double number = 0;
    const auto [numberEnd, error] = std::from_chars(p, end, number, std::chars_format::general);
    if (error == std::errc::result_out_of_range)
        return std::nullopt;
    if (error != std::errc() || (p != end && (*p == '+' || *p == '-'))) {
        number = 0;
        p = begin;
    } else {
        p = numberEnd;
    }
    while (p != end && isBlank(*p))
        ++p;
    const float value = float(negative ? -number : number);

    int unit = unitIndex;
    if (p != end) {
        const QString rest = QString::fromStdString(std::string(p, end));
        unit = -1;
        for (int i = 0; i < kUnitCount; ++i) {
            if (rest.compare(units[i].m_abbreviation, Qt::CaseInsensitive) == 0) {
                unit = i;
                break;
            }
        }
        if (unit < 0)
            return std::nullopt;
    }
    if (unit < 0 || unit >= kUnitCount)
        return std::nullopt;

    const float scaled = value * float(units[unit].m_twipsPerUnit);
    const float rounded = scaled >= 0 ? scaled + 0.5f : scaled - 0.5f;
    // A length beyond the int range would be undefined to convert; refuse it like bad text.
    if (!std::isfinite(rounded) || rounded <= float(INT_MIN) || rounded >= float(INT_MAX))
        return std::nullopt;
    return int(rounded);
}

QString FormatMeasurement(int twips, int decimals, const UnitTable &units, int unitIndex)
{
    const CMeasureUnit &unit = units[unitIndex];
    const long long perUnit = unit.m_twipsPerUnit;

    // Round |twips| to `decimals` decimal digits to learn how many of them are trailing zeros;
    // a carry out of the first decimal goes to the integer part, which is not needed here.
    std::string digits;
    long long remainder = std::llabs(static_cast<long long>(twips)) % perUnit;
    for (int i = 0; i < decimals; ++i) {
        const long long scaled = remainder * 10;
        digits.push_back(char(scaled / perUnit));
        remainder = scaled % perUnit;
    }
    if (remainder >= perUnit / 2) {
        for (int i = int(digits.size()) - 1; i >= 0; --i) {
            if (++digits[std::size_t(i)] < 10)
                break;
            digits[std::size_t(i)] = 0;
        }
    }
    int shown = decimals;
    while (shown > 0 && digits[std::size_t(shown - 1)] == 0)
        --shown;

    // Printed in the C locale, so that the text parses back whatever the user's locale is.
    char number[64];
    const auto printed = std::to_chars(number, number + sizeof number,
                                       double(twips) / double(perUnit), std::chars_format::fixed,
                                       shown);
    QString text = QString::fromLatin1(number, printed.ptr - number);
    if (unit.m_spaceAbbrev)
        text += QLatin1Char(' ');
    return text + unit.m_abbreviation;
}

} // namespace quorvane
