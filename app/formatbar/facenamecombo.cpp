// The format bar's font name box: every face the user can choose, marked when it is scalable.
#include "app/formatbar/facenamecombo.h"

#include "platform/facefonts.h"
#include "resources/pictures.h"
#include "resources/resourceids.h"

#include <QFontDatabase>
#include <QPainter>
#include <QStyledItemDelegate>

namespace quorvane {
namespace {

// Lists the faces with a flag for scalable ones and finds entries in two ways. Typed text is
// completed by a case-insensitive beginning, while a name from the selection must match exactly.
// In both cases a name without an entry is still shown as plain text with no item selected. The
// delegate reads the flag back from the item to decide on the glyph.
constexpr int kTextLimit = 32;
constexpr int kTextIndent = 22; // the item's text starts this far right of its left edge

// Draws an item of the list: the highlight when selected, the glyph of a scalable face at the
// item's top-left corner, the name right of it.
class FaceItemDelegate : public QStyledItemDelegate {
public:
    // The box is the delegate's parent and so deletes it, which keeps the reference m_box valid
    // for the delegate's life. Items are at least as high as the glyph.
    FaceItemDelegate(CFaceNameCombo &box, int itemHeight)
        : QStyledItemDelegate(&box), m_box(box),
          m_itemHeight(std::max(itemHeight, CFaceNameCombo::kGlyphHeight))
    {
    }

    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override
    {
        const bool selected = option.state & QStyle::State_Selected;
        const QPalette &colors = option.palette;
        // The base class paint is not called, so the background, text and focus frame all have to
        // be drawn here.
        painter->fillRect(option.rect, selected ? colors.highlight() : colors.base());
        if (index.data(CFaceNameCombo::kFlagsRole).toInt() & CFaceNameCombo::FACE_TRUETYPE)
            painter->drawImage(option.rect.topLeft(), m_box.trueTypeGlyph());
        painter->setPen(selected ? colors.color(QPalette::HighlightedText) : colors.color(QPalette::Text));
        // The indent applies with or without a glyph, so all names start at the same column.
        painter->drawText(option.rect.adjusted(kTextIndent, 0, 0, 0), Qt::AlignVCenter | Qt::AlignLeft,
                          index.data(Qt::DisplayRole).toString());
        if (option.state & QStyle::State_HasFocus) {
            QStyleOptionFocusRect focus;
            focus.initFrom(option.widget);
            focus.rect = option.rect;
            option.widget->style()->drawPrimitive(QStyle::PE_FrameFocusRect, &focus, painter, option.widget);
        }
    }

    QSize sizeHint(const QStyleOptionViewItem &, const QModelIndex &) const override
    {
        // The width is read from the box at each call and so follows setFixedWidth, which is
        // called after the delegate is made.
        return {m_box.width(), m_itemHeight};
    }

private:
    const CFaceNameCombo &m_box;
    int m_itemHeight;
};

} // namespace

CFaceNameCombo::CFaceNameCombo(int itemHeight, QWidget *parent)
    : CBarCombo(IDC_FONTNAME, kTextLimit, parent), m_glyph(picturePath(IDB_FONTTYPE))
{
    setItemDelegate(new FaceItemDelegate(*this, itemHeight));
}

QString CFaceNameCombo::fontFamilyOf(const QString &face)
{
    // The display faces are matched ignoring case; any other name is returned unchanged.
    return FaceFonts::displayFaces().contains(face, Qt::CaseInsensitive) ? FaceFonts::substituteFor(face)
                                                                         : face;
}

void CFaceNameCombo::FillFaceList(const QStringList &faces)
{
    // Taken before clear(), which removes the items and with them the shown selection.
    const QString shown = currentText();
    // Listeners do not hear of the passing states while the list is emptied and rebuilt.
    const QSignalBlocker quiet(this);
    clear();
    for (const QString &face : faces) {
        // Scalability is asked of the family that stands for the face, not of the face's own name.
        const bool scalable = QFontDatabase::isSmoothlyScalable(fontFamilyOf(face));
        // addItem stores its second argument under Qt::UserRole, which is kFlagsRole.
        addItem(face, scalable ? FACE_TRUETYPE : 0);
    }
    selectBeginning(shown);
}

void CFaceNameCombo::FillFaceList()
{
    FillFaceList(FaceFonts::faceList());
}

void CFaceNameCombo::selectBeginning(const QString &text)
{
    // Every name begins with an empty text, so without this test an empty box would select the
    // first item.
    const int found = text.isEmpty() ? -1 : findText(text, Qt::MatchStartsWith);
    // With -1 this deselects the old item, and the text is then put back by hand.
    setCurrentIndex(found);
    if (found < 0)
        setEditText(text);
}

void CFaceNameCombo::SelectFace(const QString &name)
{
    const int found = findText(name, Qt::MatchExactly | Qt::MatchCaseSensitive);
    // The index is touched only when it differs. An unknown name first drops the current item, so
    // that no old entry stays selected behind the new text.
    if (found >= 0 && currentIndex() != found)
        setCurrentIndex(found);
    else if (found < 0 && currentIndex() >= 0)
        setCurrentIndex(-1);
    // Needed even when the index was right: the user may have typed over the text while the item
    // stayed current.
    if (currentText() != name)
        setEditText(name);
}

int CFaceNameCombo::flagsOf(const QString &name) const
{
    // Case counts here: "arial" does not find "Arial" and gives -1.
    const int found = findText(name, Qt::MatchExactly | Qt::MatchCaseSensitive);
    return found < 0 ? -1 : itemData(found, kFlagsRole).toInt();
}

} // namespace quorvane
