// The ruler: the scale in the current unit and the paragraph's indents and tab stops.
#pragma once

#include "app/options/measureunit.h"
#include "app/ruler/indentmarkerpair.h"
#include "app/ruler/rulermarker.h"
#include "app/ruler/tabmarker.h"
#include "platform/rectl.h"
#include "richtext/paraformat.h"

#include <QPointer>
#include <QRegion>
#include <QToolBar>

#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <span>

namespace quorvane {

class CFolivanView;
class TrackingLine;

// The control bar above the view (control 59397). It shows a scale in the current unit over
// the paper, its margins and text width, and the paragraph format of the view's selection: the
// first-line indent, the left indent of the following lines, the right indent and up to 32 tab
// stops, with default-tab marks every 720 twips after the last one. The user drags the markers
// (snapped to the unit's minimum move), creates a tab stop by clicking an empty place of the
// scale and removes one by dragging it off; while dragging a dotted line runs through the text.
// On release the ruler writes the indents and the tab stops into the selection's paragraph
// format, once per drag and only when something moved. It follows the view at every update of
// the bars, except while dragging. Positions are twips from the text's left edge; the ruler
// places them with the view's own conversion and text origin, so its markers stand at the text.
// GUI thread; owned by the frame.
class CParaRuler : public QToolBar {
    Q_OBJECT

public:
    using ViewSource = std::function<CFolivanView *()>;

    static constexpr int kDrawingTop = 4;  // the scale's top row in the ruler
    static constexpr int kScaleRows = 17;  // rows 0 to 16 of the drawing are the scale
    // Below the scale: two rows of the face colour, a shadow and a highlight line, and a band
    // of the window colour down to row 25 that joins the page below.
    static constexpr int kHeight = kDrawingTop + 26;
    static constexpr int kDefaultTabTwips = 720;

    // `activeView` answers the view to follow (the frame's active view), or nullptr.
    explicit CParaRuler(ViewSource activeView, QWidget *parent = nullptr);
    ~CParaRuler() override;

    // Takes the view's paper, margins, paragraph format, text origin and scroll position, and
    // the current unit; nothing while a marker is dragged.
    void SyncFromView();

    // `twips` rounded to the nearest multiple of `minMove` (halves up), correct for negative
    // positions too; unchanged when `minMove` is not positive.
    static int snapTwips(int twips, int minMove);
    // The tab stops of `positions`: ascending, each once, zeros (markers without a tab) left out.
    static void setTabStops(qel::rt::PARAFORMAT &format, std::span<const int> positions);

    // The drawing origin in the ruler: the text's left edge less the scroll, and the scale's top.
    QPoint drawingOrigin() const;
    // The ruler's x of `twips`.
    int xOfTwips(int twips) const;

    const CIndentMarkerPair &leftIndentMarker() const { return m_leftIndentPair; }
    const CRulerMarker &firstLineMarker() const { return m_firstLineMarker; }
    const CRulerMarker &rightIndentMarker() const { return m_rightIndentMarker; }
    const CTabMarker &tabMarker(int index) const { return *m_tabMarkers[std::size_t(index)]; }
    const CRulerMarker *dragMarker() const { return m_dragMarker; }

    // What markers ask of their ruler: repaint `rect` (drawing coordinates), and show or hide
    // the tracking line through the view at `twips`.
    void invalidateMarker(const QRect &rect);
    void showTrackingLine(bool on, int twips);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    bool event(QEvent *event) override;
    void changeEvent(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    // The marker pictures in the current system colours.
    void loadPictures();
    // The rows below the scale, across the whole ruler.
    void paintBand(QPainter &painter) const;
    void paintScale(QPainter &painter) const;
    CRulerMarker *markerAt(const QPoint &point);
    void setDragLimits();
    // The pointer is at `client` while dragging: the marker follows once it moved at all.
    void moveTo(const QPoint &client);
    void trackTo(const QPoint &client);
    // The indents and tab stops the markers stand for, as a paragraph format to apply.
    qel::rt::PARAFORMAT markersFormat() const;
    void writeParagraphFormat();
    // The tab markers at the format's tab stops, in order; the markers left over hold none.
    void placeTabMarkers(const qel::rt::PARAFORMAT &format);
    void watchScrolling(CFolivanView *view);
    int textWidth() const;
    int paperExtent() const;

    ViewSource m_activeView;
    CRulerMarker m_firstLineMarker{*this};
    CIndentMarkerPair m_leftIndentPair{*this, m_firstLineMarker};
    CRulerMarker m_rightIndentMarker{*this};
    std::array<std::unique_ptr<CTabMarker>, qel::rt::MAX_TAB_STOPS> m_tabMarkers;
    QSize m_paperSize; // twips
    RectL m_margins;   // twips
    std::optional<CMeasureUnit> m_unit;
    int m_textLeftPix = 0;
    int m_scrollPix = 0;
    CRulerMarker *m_dragMarker = nullptr;
    QPoint m_pressPoint;
    bool m_moved = false; // the pointer moved since the press, or the press made a new tab stop
    qel::rt::PARAFORMAT m_formatAtPress;
    QRegion m_dirty;
    QPointer<CFolivanView> m_watchedView;
    QPointer<TrackingLine> m_trackingLine;
};

} // namespace quorvane
