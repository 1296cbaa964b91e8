// The format bar's font name box: every face the user can choose, marked when it is scalable.
#pragma once

#include "app/formatbar/barcombo.h"

#include <QImage>

namespace quorvane {

// The font name box (control 165). Its list is the program's face list (FaceFonts::faceList),
// sorted ignoring case, one entry per family; each item carries the face's flags, and items of
// scalable faces are drawn with the two-T glyph. Character sets mean nothing to our text model
// (the face name decides how bytes read), so a face is listed once and found by name alone.
// GUI thread; owned by the format bar.
class CFaceNameCombo : public CBarCombo {
    Q_OBJECT

public:
    // An item's flags (its data): the face is a scalable outline font.
    static constexpr int FACE_TRUETYPE = 0x200;
    static constexpr int kFlagsRole = Qt::UserRole;
    // The glyph's height, the least height of an item.
    static constexpr int kGlyphHeight = 15;

    // `itemHeight` is the least height of an item (the bar's base height).
    CFaceNameCombo(int itemHeight, QWidget *parent = nullptr);

    // Fills the list with `faces` (the face list), keeping what the box shows: the first item
    // that begins with it, or the text itself.
    void FillFaceList(const QStringList &faces);
    void FillFaceList();
    // Shows `name`: selects the item of exactly that name, or shows the name as text when there
    // is none.
    void SelectFace(const QString &name);
    // Selects the first item that begins with `text` ignoring case, or shows the text itself.
    void selectBeginning(const QString &text);

    // The flags of the face named exactly `name`; -1 when the list has none.
    int flagsOf(const QString &name) const;
    // The installed family that stands for `face` (a display face's substitute, else itself).
    static QString fontFamilyOf(const QString &face);

    const QImage &trueTypeGlyph() const { return m_glyph; }

private:
    QImage m_glyph;
};

} // namespace quorvane
