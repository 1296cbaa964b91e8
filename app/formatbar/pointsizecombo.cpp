// The format bar's font size box: sizes in points, kept and exchanged in twips.
#include "app/formatbar/pointsizecombo.h"

#include "app/options/measureunit.h"
#include "resources/resourceids.h"

#include <QFontDatabase>
#include <QLocale>

namespace quorvane {
namespace {

// Converts between the text of the box in points and sizes in twips, and fills the list for a
// given font family. Reading truncates and reports empty or malformed text as negative codes,
// while showing rounds to half points. Opening the list first emits listOpening, so that the
// receiver can fill it for the current face.
constexpr int kTextLimit = 4;

bool isBlank(QChar ch)
{
    return ch == u' ' || ch == u'\t';
}

} // namespace

CPointSizeCombo::CPointSizeCombo(QWidget *parent) : CBarCombo(IDC_FONTSIZE, kTextLimit, parent) {}

// Scans the text by hand and only then converts it: "12.5" gives 250, and " 12 " gives 240 because
// blanks around the number are skipped. "1e3" stops at the "e" and is invalid, as is "." for want
// of a digit.
int CPointSizeCombo::twipsOf(QStringView text)
{
    qsizetype pos = 0;
    while (pos < text.size() && isBlank(text[pos]))
        ++pos;
    if (pos == text.size())
        return kEmpty;
    // A decimal number with "." for the point, whatever the locale: digits, a fraction or both.
    const qsizetype start = pos;
    if (text[pos] == u'+' || text[pos] == u'-')
        ++pos;
    qsizetype digits = 0;
    for (bool point = false; pos < text.size(); ++pos) {
        // isDigit also accepts digits of other scripts; the second test limits them to ASCII.
        if (text[pos].isDigit() && text[pos].unicode() < 0x80)
            ++digits;
        else if (text[pos] == u'.' && !point)
            point = true;
        else
            break;
    }
    const QStringView number = text.sliced(start, pos - start);
    while (pos < text.size() && isBlank(text[pos]))
        ++pos;
    if (digits == 0 || pos != text.size())
        return kInvalid;
    const double points = QLocale::c().toDouble(number);
    // Zero lies below kMinTwips, so a negative number is refused as a size out of range and is not
    // mistaken for kEmpty or kInvalid.
    if (number.startsWith(u'-'))
        return 0;
    // Checked before the conversion, so that no number overflows it.
    if (points * kTwipsPerPoint > kMaxTwips)
        return kMaxTwips + 1;
    return int(points * kTwipsPerPoint);
}

int CPointSizeCombo::GetTwips() const
{
    return twipsOf(currentText());
}

QString CPointSizeCombo::FormatPoints(int twips)
{
    if (twips < 0)
        return {};
    // Rounds to the nearest half point, which is 10 twips: 244 gives 24 and shows "12", 247 gives
    // 25 and shows "12.5".
    const int halfPoints = (twips + 5) / 10;
    return halfPoints % 2 == 0 ? QString::number(halfPoints / 2) : QString::number(halfPoints * 0.5, 'f', 1);
}

void CPointSizeCombo::SetTwips(int twips)
{
    const QString text = FormatPoints(twips);
    // Compares texts, not sizes, so "12.0" is rewritten as "12" when 240 is set.
    if (currentText() != text) {
        const int found = findText(text, Qt::MatchExactly | Qt::MatchCaseSensitive);
        setCurrentIndex(found);
        if (found < 0)
            setEditText(text);
    }
    // Keeps the exact twips, which the rounded text may not give back.
    m_twipsLast = twips;
}

void CPointSizeCombo::FillSizeList(const QString &fontFamily)
{
    clear();
    if (!fontFamily.isEmpty()) {
        if (QFontDatabase::isSmoothlyScalable(fontFamily)) {
            for (int points : kStandardPointSizes)
                addItem(QString::number(points));
        } else {
            // A bitmap face offers only its own sizes, and InsertSize puts them in order and drops
            // repeats.
            for (int points : QFontDatabase::pointSizes(fontFamily))
                InsertSize(points * kTwipsPerPoint);
        }
    }
}

void CPointSizeCombo::InsertSize(int twips)
{
    // Duplicates are judged by the text shown: 240 and 244 both read "12" and give one item.
    const QString text = FormatPoints(twips);
    if (findText(text, Qt::MatchExactly | Qt::MatchCaseSensitive) >= 0)
        return;
    int before = 0;
    // Stops at the first larger size: with 160, 200 and 240 listed, 220 goes to index 2.
    while (before < count() && itemData(before).toInt() <= twips)
        ++before;
    insertItem(before, text, twips);
}

void CPointSizeCombo::showPopup()
{
    // Emitted before the base class opens the list, so a directly connected slot has filled it by
    // then.
    emit listOpening();
    QComboBox::showPopup();
}

} // namespace quorvane
