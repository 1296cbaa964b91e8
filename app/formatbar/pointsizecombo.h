// The format bar's font size box: sizes in points, kept and exchanged in twips.
#pragma once

#include "app/formatbar/barcombo.h"

#include <QStringView>

namespace quorvane {

// The font size box (control 166). Its text is a size in points; the bar reads it in twips
// (1/20 point). Its list holds the sizes of the face shown in the font name box: the 16 standard
// sizes for a scalable face, else the sizes the face has, ascending (each item's data is its
// twips). GUI thread; owned by the format bar.
class CPointSizeCombo : public CBarCombo {
    Q_OBJECT

public:
    static constexpr int kEmpty = -1;   // the box is empty
    static constexpr int kInvalid = -2; // the box holds something that is not a number
    static constexpr int kMinTwips = 20;
    static constexpr int kMaxTwips = 32760;

    explicit CPointSizeCombo(QWidget *parent = nullptr);

    // The box's text in twips: kEmpty, kInvalid, 0 for a negative number, else the points
    // times 20, truncated (above kMaxTwips: kMaxTwips + 1).
    int GetTwips() const;
    static int twipsOf(QStringView text);
    // How twips are shown: nothing for a negative value, else whole or half points, rounded as
    // a rich-text file keeps them ("12", "12.5").
    static QString FormatPoints(int twips);
    // Shows `twips` unless the box already shows it that way, selecting the item of that text
    // if there is one; remembers it as the last size in any case.
    void SetTwips(int twips);
    int lastTwips() const { return m_twipsLast; }

    // The sizes of `fontFamily` (an installed family; empty empties the list).
    void FillSizeList(const QString &fontFamily);
    // Adds the size `twips` in ascending order unless an item shows it already.
    void InsertSize(int twips);

    void showPopup() override;

signals:
    // The list is about to drop down: the bar fills it for the face shown.
    void listOpening();

private:
    int m_twipsLast = 0;
};

} // namespace quorvane
