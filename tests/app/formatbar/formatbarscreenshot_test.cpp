// Proof on screen: the format bar shows its font name and size boxes with the selection's face.
#include "app/formatbar/charformatbar.h"
#include "app/formatbar/facenamecombo.h"
#include "app/formatbar/pointsizecombo.h"
#include "resources/resourceids.h"
#include "tests/support/shownframe.h"

#include <QAbstractItemView>
#include <QAction>
#include <QImage>
#include <QTextCursor>

#include <gtest/gtest.h>

namespace quorvane {
namespace {

class FormatBarScreenshot : public test::ShownFrame {};

TEST_F(FormatBarScreenshot, BarShowsQelHelvAndTenForASelectionInThatFace)
{
    setRtfBody("\\f0\\fs20 Ti\\'89ng Vi\\'8ct \\f1\\fs28 other");
    view()->setSelection(0, 8);
    syncBars();
    CCharFormatBar *bar = frame()->formatBar();
    ASSERT_EQ(bar->faceBox()->currentText(), "QEL Helv");
    ASSERT_EQ(bar->sizeBox()->currentText(), "10");

    const QImage shot = bar->grab().toImage();
    keep(shot, QStringLiteral("formatbar.png"));
    keep(frame()->grab().toImage(), QStringLiteral("formatbar_frame.png"));
    const QRect face = bar->faceBox()->geometry();
    const QRect size = bar->sizeBox()->geometry();
    EXPECT_GT(face.width(), 0);
    EXPECT_LT(face.right(), size.left()) << "the face box comes first";
    // Both boxes show their text: dark pixels in the left part of each.
    EXPECT_GT(darkPixels(shot, face.adjusted(2, 2, -face.width() / 2, -2)), 40);
    EXPECT_GT(darkPixels(shot, size.adjusted(2, 2, -size.width() / 2, -2)), 10);
}

TEST_F(FormatBarScreenshot, FaceListMarksScalableFacesWithTheGlyph)
{
    CFaceNameCombo *box = frame()->formatBar()->faceBox();
    box->FillFaceList({QStringLiteral("DejaVu Sans"), QStringLiteral("QEL Helv"), QStringLiteral("No Such Face")});
    box->showPopup();
    const QImage list = box->view()->grab().toImage();
    box->hidePopup();
    keep(list, QStringLiteral("formatbar_facelist.png"));
    const QImage glyph = box->trueTypeGlyph();
    ASSERT_FALSE(glyph.isNull());
    // The rows of scalable faces carry the glyph at their left edge; the unknown face's none.
    const int row = box->view()->sizeHintForRow(0);
    ASSERT_GE(row, glyph.height());
    const auto glyphArea = [&](int index) { return QRect(0, index * row, glyph.width(), glyph.height()); };
    EXPECT_GT(darkPixels(list, glyphArea(0)), 10);
    EXPECT_GT(darkPixels(list, glyphArea(1)), 10);
    EXPECT_EQ(darkPixels(list, glyphArea(2)), 0);
}

TEST_F(FormatBarScreenshot, BulletsButtonPutsABulletBeforeEachParagraph)
{
    setRtfBody("\\f0\\fs24 first paragraph\\par second paragraph\\par third");
    view()->setSelection(0, 20);
    QAction *bullets = frame()->commands().action(ID_INSERT_BULLET);
    ASSERT_TRUE(frame()->formatBar()->actions().contains(bullets));
    frame()->commands().execute(ID_INSERT_BULLET);
    syncBars();
    EXPECT_TRUE(bullets->isChecked());

    const QImage shot = view()->viewport()->grab().toImage();
    keep(shot, QStringLiteral("formatbar_bullets.png"));
    // Where each paragraph's first line is, and the room left of its text where the bullet is.
    const auto bulletArea = [this](int pos) {
        QTextCursor cursor(view()->document());
        cursor.setPosition(pos);
        const QRect line = view()->cursorRect(cursor);
        const int origin = view()->textOrigin().x() - view()->viewport()->x();
        return QRect(origin, line.top(), line.left() - origin - 2, line.height());
    };
    EXPECT_GT(bulletArea(0).width(), 10) << "the text leaves the bullet room";
    EXPECT_GT(darkPixels(shot, bulletArea(0)), 4);
    EXPECT_GT(darkPixels(shot, bulletArea(16)), 4);
    EXPECT_EQ(darkPixels(shot, bulletArea(33)), 0) << "the third paragraph has none";
}

} // namespace
} // namespace quorvane
