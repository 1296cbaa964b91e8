// Proof on screen: the ruler of a paragraph with indents and three tabs, with its scale.
#include "rulertesting.h"

#include <QImage>

#include <gtest/gtest.h>

namespace quorvane {
namespace {

using test::kTextWidth;

class RulerScreenshot : public test::RulerFixture {};

TEST_F(RulerScreenshot, ShowsTheIndentsTabsScaleAndDefaultTabs)
{
    const QImage shot = ruler()->grab().toImage();
    keep(shot, QStringLiteral("ruler.png"));
    keep(frame()->grab().toImage(), QStringLiteral("ruler_frame.png"));

    // Every marker shows its picture where it stands.
    const auto markerArea = [this](const CRulerMarker &marker) {
        return marker.rect().translated(ruler()->drawingOrigin());
    };
    for (const CRulerMarker *marker : {&ruler()->firstLineMarker(), &ruler()->rightIndentMarker(),
                                       static_cast<const CRulerMarker *>(&ruler()->leftIndentMarker()),
                                       &ruler()->leftIndentMarker().upper(),
                                       static_cast<const CRulerMarker *>(&ruler()->tabMarker(0)),
                                       static_cast<const CRulerMarker *>(&ruler()->tabMarker(1)),
                                       static_cast<const CRulerMarker *>(&ruler()->tabMarker(2))})
        EXPECT_GT(darkPixels(shot, markerArea(*marker)), 4) << marker->posTwips();

    // Default-tab marks after the last tab stop (3600) every 720 twips, below the text width only.
    const QRgb mark = ruler()->palette().color(QPalette::Dark).rgb();
    const int row = CParaRuler::kDrawingTop + 17;
    for (int twips = 720; twips < 12240; twips += 720) {
        const bool expected = twips > 3600 && twips < kTextWidth;
        EXPECT_EQ(shot.pixel(ruler()->xOfTwips(twips), row) == mark, expected) << twips;
    }
    // Under the scale, across the whole ruler: a shadow line, a highlight line, then the page's
    // colour down to the ruler's edge.
    const QPalette &colours = ruler()->palette();
    for (const int x : {0, ruler()->width() / 2, ruler()->width() - 1}) {
        EXPECT_EQ(shot.pixel(x, CParaRuler::kDrawingTop + 19), colours.color(QPalette::Dark).rgb()) << x;
        EXPECT_EQ(shot.pixel(x, CParaRuler::kDrawingTop + 20), colours.color(QPalette::Light).rgb()) << x;
        EXPECT_EQ(shot.pixel(x, CParaRuler::kHeight - 1), colours.color(QPalette::Base).rgb()) << x;
    }
    // The numbers of the inches: none at the right margin (6 inches), the last at 7 before the
    // paper's edge at 7.25.
    const auto numberArea = [this](int twips) {
        return QRect(ruler()->xOfTwips(twips) - 3, CParaRuler::kDrawingTop + 3, 7, 10);
    };
    EXPECT_GT(darkPixels(shot, numberArea(1440)), 3);
    EXPECT_EQ(darkPixels(shot, numberArea(kTextWidth)), 0);
    EXPECT_GT(darkPixels(shot, numberArea(10080)), 3);
    EXPECT_EQ(darkPixels(shot, numberArea(11520)), 0);
}

TEST_F(RulerScreenshot, MarkersTakeTheSystemColours)
{
    const CRulerMarker &block = ruler()->leftIndentMarker();
    const QPoint inside = block.rect().center() + ruler()->drawingOrigin();
    QPalette colours = ruler()->palette();
    colours.setColor(QPalette::Button, QColor(0, 128, 0));
    ruler()->setPalette(colours);
    EXPECT_EQ(QColor(ruler()->grab().toImage().pixel(inside)), QColor(0, 128, 0));
}

} // namespace
} // namespace quorvane
