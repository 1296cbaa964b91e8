// The ruler over a real view: snapping, tab stops, hit testing, dragging each marker, what it
// writes into the paragraph, and what it follows.
#include "app/ruler/pararuler.h"
#include "app/ruler/trackingline.h"
#include "platform/richeditformats.h"
#include "rulertesting.h"

#include "app/document/folivandoc.h"

#include <QScrollBar>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace quorvane {
namespace {

using namespace qel::rt;
using test::kPaperExtent;
using test::kTextWidth;

// Tests the ruler's snapping and tab-stop functions alone, then drives a ruler over a live view
// with mouse events and reads the paragraph format back. The fixture's first paragraph has indents
// and tabs at 2160, 2880 and 3600; its second has none. Data flows both ways: a finished drag or
// click writes into the selected paragraphs, and syncBars brings the markers up to date with the
// view. Positions are twips from the left edge of the text, which at and onScale turn into mouse
// points.
struct SnapCase {
    int twips;
    int minMove;
    int snapped;
};

// Half a step is added and the sum rounded down, also below zero: 45 + 45 reaches 90, -45 + 45
// gives 0, and -46 + 45 = -1 falls to -90, where plain integer division would give 0. A step of
// zero or less leaves the value alone.
TEST(RulerSnap, RoundsToTheNearestMultipleAlsoLeftOfTheText)
{
    const SnapCase rows[] = {{0, 90, 0},     {44, 90, 0},     {45, 90, 90},    {134, 90, 90},
                             {-44, 90, 0},   {-45, 90, 0},    {-46, 90, -90},  {-50, 90, -90},
                             {-135, 90, -90}, {-136, 90, -180}, {71, 142, 142}, {70, 142, 0},
                             {1234, 0, 1234}, {1234, -5, 1234}};
    for (const SnapCase &row : rows)
        EXPECT_EQ(CParaRuler::snapTwips(row.twips, row.minMove), row.snapped) << row.twips << "/" << row.minMove;
}

TEST(RulerSnap, EveryUnitLandsOnMultiplesOfItsMinimumMove)
{
    const UnitTable units = LoadUnitTable();
    for (int index = 0; index < kChoosableUnitCount; ++index) {
        const int move = units[std::size_t(index)].m_minMove;
        for (int twips = -3000; twips <= 3000; twips += 7) {
            const int snapped = CParaRuler::snapTwips(twips, move);
            // Needs a minimum move other than zero for each choosable unit, since the remainder
            // divides by it.
            EXPECT_EQ(snapped % move, 0) << index << ":" << twips;
            EXPECT_GE(twips, snapped - move / 2) << index << ":" << twips;
            EXPECT_LT(twips, snapped - move / 2 + move) << index << ":" << twips;
        }
    }
}

struct TabsCase {
    const char *label;
    std::vector<int> positions;
    std::vector<int> tabs;
};

class RulerTabStops : public testing::TestWithParam<TabsCase> {};

TEST_P(RulerTabStops, AreSortedOnceEachWithoutZeros)
{
    PARAFORMAT format = makeParaFormat();
    format.addTab(99); // replaced, not added to
    CParaRuler::setTabStops(format, GetParam().positions);
    // Only the first cTabCount entries of rgxTabs are in use; the rest must not be compared.
    EXPECT_EQ(std::vector<int>(format.rgxTabs, format.rgxTabs + format.cTabCount), GetParam().tabs);
}

INSTANTIATE_TEST_SUITE_P(
    Markers, RulerTabStops,
    testing::Values(TabsCase{"none", std::vector<int>(32, 0), {}},
                    TabsCase{"sorted", {1440, 720, 0, 2160}, {720, 1440, 2160}},
                    TabsCase{"duplicates", {720, 720, 0, 1440, 720, 1440}, {720, 1440}},
                    TabsCase{"zerosBetween", {0, 360, 0, 0, 360}, {360}}),
    [](const auto &info) { return std::string(info.param.label); });

class RulerTest : public test::RulerFixture {};

TEST_F(RulerTest, MarkersStandAtTheParagraphsIndentsAndTabs)
{
    EXPECT_EQ(ruler()->firstLineMarker().posTwips(), 720);
    // The paragraph stores the first line's indent, 720, and the offset of the following lines
    // from it, 360; this marker shows their sum. The right indent is stored as a distance from the
    // right margin, so its marker stands at the text width less 720.
    EXPECT_EQ(ruler()->leftIndentMarker().posTwips(), 1080);
    EXPECT_EQ(ruler()->rightIndentMarker().posTwips(), kTextWidth - 720);
    EXPECT_EQ(ruler()->tabMarker(0).posTwips(), 2160);
    EXPECT_EQ(ruler()->tabMarker(1).posTwips(), 2880);
    EXPECT_EQ(ruler()->tabMarker(2).posTwips(), 3600);
    for (int i = 3; i < MAX_TAB_STOPS; ++i)
        EXPECT_FALSE(ruler()->tabMarker(i).holdsTab()) << i;

    // The second paragraph has none of them.
    view()->setSelection(view()->textLength(), view()->textLength());
    syncBars();
    EXPECT_EQ(ruler()->leftIndentMarker().posTwips(), 0);
    EXPECT_EQ(ruler()->rightIndentMarker().posTwips(), kTextWidth);
    EXPECT_FALSE(ruler()->tabMarker(0).holdsTab());
}

TEST_F(RulerTest, PressTakesTheMarkerHitInOrderAndAClickChangesNothing)
{
    const CIndentMarkerPair &pair = ruler()->leftIndentMarker();
    struct Row {
        const char *label;
        QPoint point;
        const CRulerMarker *marker;
        bool block;
    };
    // Pressing either part of the left pair reports the pair itself, and hitBlock tells the parts
    // apart. The empty place comes last because its click fills the fourth tab marker.
    const Row rows[] = {
        {"firstLine", at(ruler()->firstLineMarker()), &ruler()->firstLineMarker(), false},
        {"block", at(pair), &pair, true},
        {"upward", at(pair.upper()), &pair, false},
        {"rightIndent", at(ruler()->rightIndentMarker()), &ruler()->rightIndentMarker(), false},
        {"tab", at(ruler()->tabMarker(1)), &ruler()->tabMarker(1), false},
        {"emptyPlaceTakesTheFirstFreeTab", onScale(5040), &ruler()->tabMarker(3), false},
    };
    for (const Row &row : rows) {
        mouse(QEvent::MouseButtonPress, row.point);
        EXPECT_EQ(ruler()->dragMarker(), row.marker) << row.label;
        EXPECT_EQ(pair.hitBlock(), row.block) << row.label;
        mouse(QEvent::MouseButtonRelease, row.point);
        EXPECT_EQ(ruler()->dragMarker(), nullptr) << row.label;
        syncBars();
    }
    // Only the click on the empty place made something: a tab stop where it was clicked.
    EXPECT_EQ(ruler()->tabMarker(3).posTwips(), 5040);
    // A single undo takes back the new tab stop; nothing left to undo means that none of the other
    // clicks made a step.
    view()->undo();
    EXPECT_FALSE(view()->canUndo());
    EXPECT_FALSE(view()->isModified()) << "the clicks on markers changed nothing";
}

struct DragCase {
    const char *label;
    int marker; // 0 first line, 1 block, 2 upward marker, 3 right indent
    int byTwips;
    // The offset is the following lines' indent minus the first line's, so it turns negative when
    // the first line passes them on the right.
    int start, offset, right; // of the paragraph afterwards
};

class RulerDrag : public test::RulerFixture, public testing::WithParamInterface<DragCase> {
protected:
    const CRulerMarker &dragged() const
    {
        const CIndentMarkerPair &pair = ruler()->leftIndentMarker();
        // The order has to match the numbers in DragCase::marker.
        const CRulerMarker *markers[] = {&ruler()->firstLineMarker(), &pair, &pair.upper(),
                                         &ruler()->rightIndentMarker()};
        return *markers[GetParam().marker];
    }
};

TEST_P(RulerDrag, MovesItsIndentsWithinTheirLimits)
{
    const QPoint from = at(dragged());
    const int pixels = qRound(RichEditFormats::pixels(GetParam().byTwips));
    drag(from, from + QPoint(pixels, 0));
    const PARAFORMAT format = paragraphAt(0);
    EXPECT_EQ(format.dxStartIndent, GetParam().start);
    EXPECT_EQ(format.dxOffset, GetParam().offset);
    EXPECT_EQ(format.dxRightIndent, GetParam().right);
    EXPECT_EQ(std::vector<int>(format.rgxTabs, format.rgxTabs + format.cTabCount),
              (std::vector<int>{2160, 2880, 3600}));
    EXPECT_EQ(paragraphAt(view()->textLength()).dxStartIndent, 0) << "only the selection's paragraph";
    // One drag, one undo step.
    view()->undo();
    EXPECT_EQ(paragraphAt(0).dxStartIndent, 720);
    EXPECT_EQ(paragraphAt(0).dxOffset, 360);
    EXPECT_FALSE(view()->canUndo());
}

INSTANTIATE_TEST_SUITE_P(
    Markers, RulerDrag,
    testing::Values(
        DragCase{"blockKeepsTheOffset", 1, 720, 1440, 360, 720},
        DragCase{"upwardMovesTheFollowingLines", 2, 720, 720, 1080, 720},
        DragCase{"firstLineAlone", 0, 360, 1080, 0, 720},
        DragCase{"firstLineLeftOfTheOthers", 0, -720, 0, 1080, 720},
        DragCase{"blockStopsWhereTheFirstLineReachesZero", 1, -1440, 0, 360, 720},
        DragCase{"firstLineStopsAtTheRightIndent", 0, 14400, kTextWidth - 720, 1080 - (kTextWidth - 720), 720},
        DragCase{"rightIndentStopsAtTheLeftIndent", 3, -14400, 720, 360, kTextWidth - 1080},
        DragCase{"rightIndentUpToThePaperEdge", 3, 14400, 720, 360, kTextWidth - kPaperExtent}),
    [](const auto &info) { return std::string(info.param.label); });

TEST_F(RulerTest, ClickOnTheScaleMakesATabStopThatSurvivesRtf)
{
    click(onScale(5000)); // snapped to the inch's sixteenth: 5040
    PARAFORMAT format = paragraphAt(0);
    ASSERT_EQ(format.cTabCount, 4);
    // 5000 + 45 = 5045 holds 56 whole steps of 90, and 56 * 90 = 5040.
    EXPECT_EQ(format.rgxTabs[3], 5040);
    EXPECT_TRUE(view()->isModified());

    // Saved as RTF and opened again.
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("tabs.rtf"));
    ASSERT_TRUE(m_session.document()->DoSave(path, true));
    ASSERT_TRUE(m_session.document()->OpenDocumentFile(path));
    EXPECT_TRUE(m_boxes.shown.isEmpty());
    format = paragraphAt(0);
    EXPECT_EQ(std::vector<int>(format.rgxTabs, format.rgxTabs + format.cTabCount),
              (std::vector<int>{2160, 2880, 3600, 5040}));
    syncBars();
    EXPECT_EQ(ruler()->tabMarker(3).posTwips(), 5040);
}

TEST_F(RulerTest, TabDraggedOffIsRemovedAndTabsDroppedTogetherBecomeOne)
{
    const auto tabs = [this] {
        const PARAFORMAT format = paragraphAt(0);
        return std::vector<int>(format.rgxTabs, format.rgxTabs + format.cTabCount);
    };
    drag(at(ruler()->tabMarker(1)), at(ruler()->tabMarker(1)) + QPoint(0, 30));
    EXPECT_EQ(tabs(), (std::vector<int>{2160, 3600}));
    // Marker numbers follow the remaining tabs, so after the removal marker 1 is the tab at 3600.
    // Dropped on 2160, it coincides with marker 0 and the paragraph keeps one of them.
    drag(at(ruler()->tabMarker(1)), onScale(2160, 10));
    EXPECT_EQ(tabs(), (std::vector<int>{2160}));
    drag(at(ruler()->tabMarker(0)), onScale(-360));
    EXPECT_EQ(tabs(), std::vector<int>{}) << "left of the text is off the scale";
}

TEST_F(RulerTest, WithThirtyTwoTabStopsAClickOnTheScaleDoesNothing)
{
    std::string rtf = "\\pard";
    for (int i = 1; i <= MAX_TAB_STOPS; ++i)
        rtf += "\\tx" + std::to_string(i * 180);
    setRtfBody(rtf + " full");
    // Every tab marker already holds a tab, so the press finds no free one to take, although the
    // place itself is empty: the tabs end at 5760.
    mouse(QEvent::MouseButtonPress, onScale(7200));
    EXPECT_EQ(ruler()->dragMarker(), nullptr);
    mouse(QEvent::MouseButtonRelease, onScale(7200));
    EXPECT_FALSE(view()->isModified());
}

TEST_F(RulerTest, WritesOnlyIndentsAndTabsIntoEveryParagraphOfTheSelection)
{
    setRtfBody("\\pard\\qc\\li720 one\\par\\pard\\qr\\li1440 two");
    view()->setSelection(0, view()->textLength());
    view()->OnInsertBullet();
    syncBars();
    // The whole selection gets the ruler's indents along with the new tab, so the second
    // paragraph's 1440 becomes 720. Bullets and alignment are not among the values written and
    // stay as they were.
    click(onScale(4320));
    for (const int pos : {0, view()->textLength()}) {
        const PARAFORMAT format = paragraphAt(pos);
        EXPECT_EQ(format.dxStartIndent, 720) << pos << ": the first paragraph's indent for all";
        EXPECT_EQ(format.cTabCount, 1) << pos;
        EXPECT_EQ(format.wNumbering, PFN_BULLET) << pos;
        EXPECT_EQ(format.wAlignment, pos == 0 ? PFA_CENTER : PFA_RIGHT);
    }
}

TEST_F(RulerTest, TextFollowsTheMarkersExactly)
{
    drag(at(ruler()->leftIndentMarker()), onScale(2160, 19));
    // The block travels from 1080 to 2160, and the first line moves along by the same 1080: 720 +
    // 1080 = 1800.
    ASSERT_EQ(paragraphAt(0).dxStartIndent, 1800);
    // Where the first line and the second line start, seen from the ruler.
    const auto xInRuler = [this](int pos) {
        QTextCursor cursor(view()->document());
        cursor.setPosition(pos);
        const QPoint inViewport = view()->cursorRect(cursor).topLeft();
        return ruler()->mapFromGlobal(view()->viewport()->mapToGlobal(inViewport)).x();
    };
    ASSERT_GT(view()->lineCount(), 2);
    EXPECT_EQ(xInRuler(0), ruler()->xOfTwips(ruler()->firstLineMarker().posTwips()));
    EXPECT_EQ(xInRuler(view()->lineIndex(1)), ruler()->xOfTwips(ruler()->leftIndentMarker().posTwips()));
    EXPECT_EQ(ruler()->leftIndentMarker().posTwips(), 2160);
}

TEST_F(RulerTest, DottedLineRunsThroughTheTextWhileDragging)
{
    const QPoint from = at(ruler()->tabMarker(0));
    mouse(QEvent::MouseButtonPress, from);
    mouse(QEvent::MouseMove, onScale(4320));
    // The line is a child of the view's viewport, not of the ruler, so positions are compared
    // through global coordinates.
    auto *line = view()->viewport()->findChild<TrackingLine *>();
    ASSERT_NE(line, nullptr);
    EXPECT_TRUE(line->isVisible());
    EXPECT_EQ(ruler()->mapFromGlobal(line->mapToGlobal(QPoint(0, 0))).x(), ruler()->xOfTwips(4320));
    EXPECT_EQ(line->height(), view()->viewport()->height());
    // Off the scale the tab would go: no line.
    mouse(QEvent::MouseMove, onScale(4320, 40));
    EXPECT_FALSE(line->isVisible());
    // Brings the line back first, so that the last check tests the release and not the earlier
    // move.
    mouse(QEvent::MouseMove, onScale(4320));
    mouse(QEvent::MouseButtonRelease, onScale(4320));
    EXPECT_FALSE(line->isVisible());
}

TEST_F(RulerTest, FollowsScrollingPaperAndUnit)
{
    const QPoint origin = ruler()->drawingOrigin();
    view()->setWrap(RichEditControl::WrapMode::None);
    view()->horizontalScrollBar()->setValue(40);
    // A scroll bar clamps its value to its range, so this makes sure the view really scrolled by
    // 40.
    ASSERT_EQ(view()->horizontalScrollBar()->value(), 40);
    EXPECT_EQ(ruler()->drawingOrigin(), origin - QPoint(40, 0)) << "at once, without waiting for idle";

    view()->printer().setPageSize(QPageSize(QPageSize::A5));
    m_app.BroadcastPrinterChange(false);
    syncBars();
    EXPECT_EQ(ruler()->rightIndentMarker().posTwips(), view()->printerLineWidth() - 720);

    // A dragged marker lands on the minimum move of the unit chosen now (centimetres: 142).
    m_app.m_unitIndex = 1;
    syncBars();
    drag(at(ruler()->tabMarker(0)), onScale(2000));
    // 2000 + 71 = 2071 holds 14 whole steps of 142, so the marker lands on 1988.
    EXPECT_EQ(ruler()->tabMarker(0).posTwips() % 142, 0);
}

} // namespace
} // namespace quorvane
