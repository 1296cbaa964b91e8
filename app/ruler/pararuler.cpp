// The ruler: the scale in the current unit and the paragraph's indents and tab stops.
#include "app/ruler/pararuler.h"

#include "app/editorapp.h"
#include "app/ruler/trackingline.h"
#include "app/view/folivanview.h"
#include "platform/richeditformats.h"
#include "resources/pictures.h"
#include "resources/resourceids.h"

#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>

#include <algorithm>
#include <vector>

namespace quorvane {

using namespace qel::rt;

namespace {

// Shows the view's paragraph format as draggable markers over a scale and writes the dragged
// result back. SyncFromView pulls paper, margins, unit, format and scroll position from the active
// view into the markers. A mouse press picks a marker and records the format at that moment, moves
// go through trackTo, and the release builds a new format from the marker positions and applies it
// if it differs. m_dragMarker separates the two directions: while it is set, SyncFromView does
// nothing. Marker positions are twips from the text's left edge, and drawingOrigin turns drawing
// coordinates into widget coordinates.
constexpr int kFirstLineTop = -1;
constexpr int kLeftIndentTop = 9; // the upward marker's top; the block's is 17
constexpr int kRightIndentTop = 9;
constexpr int kTabTop = 8;
constexpr int kTickRow = 8;
constexpr int kSmallTick = 2;
constexpr int kMediumTick = 5;
constexpr int kDefaultTabRows[] = {16, 18};
constexpr int kScaleFontPixels = 8;

// The marker pictures use the standard button colours; they are drawn in the system's.
QImage mappedPicture(int id, const QPalette &palette)
{
    // The 32-bit format lets the loop below read each scan line as an array of QRgb values.
    QImage image = QImage(picturePath(id)).convertToFormat(QImage::Format_ARGB32);
    const std::pair<QRgb, QPalette::ColorRole> kMap[] = {
        {qRgb(0, 0, 0), QPalette::ButtonText},
        {qRgb(128, 128, 128), QPalette::Dark},
        {qRgb(192, 192, 192), QPalette::Button},
        {qRgb(255, 255, 255), QPalette::Light},
    };
    for (int y = 0; y < image.height(); ++y) {
        auto *line = reinterpret_cast<QRgb *>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            // Fully transparent pixels keep their value, so the picture's mask survives the
            // recolouring.
            if (qAlpha(line[x]) == 0)
                continue;
            for (const auto &[standard, role] : kMap) {
                if ((line[x] & RGB_MASK) == (standard & RGB_MASK))
                    line[x] = palette.color(role).rgb();
            }
        }
    }
    return image;
}

bool sameUnit(const CMeasureUnit &a, const CMeasureUnit &b)
{
    // Compares the numbers that the scale and the snapping use, so that an unchanged unit causes
    // no repaint.
    return a.m_twipsPerUnit == b.m_twipsPerUnit && a.m_smallDiv == b.m_smallDiv
        && a.m_mediumDiv == b.m_mediumDiv && a.m_largeDiv == b.m_largeDiv && a.m_minMove == b.m_minMove;
}

// The unit the user chose, when the application has its unit table.
std::optional<CMeasureUnit> currentUnit()
{
    const CEditorApp *app = CEditorApp::instance();
    if (!app || app->m_unitIndex < 0 || app->m_unitIndex >= kUnitCount)
        return std::nullopt;
    const CMeasureUnit &unit = app->m_unitTable[std::size_t(app->m_unitIndex)];
    // paintScale steps by the small division and divides by the other three values, so a zero
    // would loop forever or divide by zero. The minimum move is not checked here because snapTwips
    // accepts a value that is not positive.
    if (unit.m_twipsPerUnit <= 0 || unit.m_smallDiv <= 0 || unit.m_mediumDiv <= 0 || unit.m_largeDiv <= 0)
        return std::nullopt;
    return unit;
}

int floorMod(int value, int modulus)
{
    // The remainder takes the sign of the dividend in C++, so a negative one is lifted into 0 to
    // modulus - 1: -5 modulo 90 gives 85.
    const int remainder = value % modulus;
    return remainder < 0 ? remainder + modulus : remainder;
}

int pixelsOf(int twips)
{
    return qRound(RichEditFormats::pixels(twips));
}

} // namespace

CParaRuler::CParaRuler(ViewSource activeView, QWidget *parent)
    : QToolBar(parent), m_activeView(std::move(activeView))
{
    setObjectName(QString::number(ID_RULERBAR));
    setMovable(false);
    setFloatable(false);
    setAllowedAreas(Qt::TopToolBarArea);
    setFixedHeight(kHeight);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    for (auto &tab : m_tabMarkers) {
        tab = std::make_unique<CTabMarker>(*this);
        tab->SetTop(kTabTop);
        tab->SetLimits(0, 100);
    }
    m_firstLineMarker.SetTop(kFirstLineTop);
    m_rightIndentMarker.SetTop(kRightIndentTop);
    loadPictures();
    // The pair puts the block at this top plus the upward picture's height, which is known once
    // the pictures are loaded.
    m_leftIndentPair.SetTop(kLeftIndentTop);
}

CParaRuler::~CParaRuler()
{
    // The line is a child of a view's viewport, so destroying the ruler would not remove it. If
    // the viewport went first, the QPointer is already null and the delete does nothing.
    delete m_trackingLine;
}

void CParaRuler::loadPictures()
{
    const QPalette &colors = palette();
    m_leftIndentPair.setPicture(mappedPicture(IDB_RULER_BLOCK, colors));
    m_leftIndentPair.setUpperPicture(mappedPicture(IDB_RULER_UP, colors));
    m_firstLineMarker.setPicture(mappedPicture(IDB_RULER_FIRSTLINE, colors));
    m_rightIndentMarker.setPicture(mappedPicture(IDB_RULER_UP, colors));
    const QImage tab = mappedPicture(IDB_RULER_TAB, colors);
    for (auto &marker : m_tabMarkers)
        marker->setPicture(tab);
}

QSize CParaRuler::sizeHint() const
{
    return {QToolBar::sizeHint().width(), kHeight};
}

QSize CParaRuler::minimumSizeHint() const
{
    // The zero width lets the window become narrower than the toolbar's own hint would allow.
    return {0, kHeight};
}

int CParaRuler::snapTwips(int twips, int minMove)
{
    if (minMove <= 0)
        return twips;
    // Adding half a step and rounding down gives the nearest multiple. With a step of 90, 130
    // becomes 175 and then 90, 135 becomes 180 and stays there, and -50 becomes -5 and then -90.
    const int half = twips + minMove / 2;
    return half - floorMod(half, minMove);
}

void CParaRuler::setTabStops(PARAFORMAT &format, std::span<const int> positions)
{
    std::vector<int> sorted(positions.begin(), positions.end());
    std::sort(sorted.begin(), sorted.end());
    format.cTabCount = 0;
    // Sorting puts equal positions side by side, and starting from 0 makes the zeros count as
    // repeats: 1440, 0, 720, 720 yields 720 and 1440. This relies on no position being negative.
    int previous = 0;
    for (const int position : sorted) {
        if (position != previous)
            format.addTab(position);
        previous = position;
    }
}

int CParaRuler::textWidth() const
{
    // Paper 12240 wide with margins of 1440 on both sides gives a text width of 9360; paperExtent,
    // which includes the right margin, gives 10800.
    return m_paperSize.width() - m_margins.left - m_margins.right;
}

int CParaRuler::paperExtent() const
{
    return m_paperSize.width() - m_margins.left;
}

QPoint CParaRuler::drawingOrigin() const
{
    return {m_textLeftPix - m_scrollPix, kDrawingTop};
}

int CParaRuler::xOfTwips(int twips) const
{
    return drawingOrigin().x() + pixelsOf(twips);
}

void CParaRuler::invalidateMarker(const QRect &rect)
{
    const QRect client = rect.translated(drawingOrigin());
    // Qt keeps its own update region, but this copy lets trackTo repaint the changed area at once.
    // paintEvent empties it.
    m_dirty += client;
    update(client);
}

void CParaRuler::showTrackingLine(bool on, int twips)
{
    CFolivanView *view = m_activeView ? m_activeView() : nullptr;
    // Position 0 hides the line too, so none is drawn along the text's left edge.
    if (!on || !view || twips == 0) {
        if (m_trackingLine)
            m_trackingLine->hide();
        return;
    }
    // The line lives in the viewport of one view, so it has to be made anew when another view
    // becomes active.
    if (!m_trackingLine || m_trackingLine->parentWidget() != view->viewport()) {
        delete m_trackingLine;
        m_trackingLine = new TrackingLine(view->viewport());
    }
    // The text origin is in the view's coordinates, while the line is placed in those of the
    // viewport.
    const int originInViewport = view->textOrigin().x() - view->viewport()->x();
    m_trackingLine->showAt(originInViewport - view->horizontalScrollBar()->value() + pixelsOf(twips));
}

void CParaRuler::watchScrolling(CFolivanView *view)
{
    // Returning early for the same view keeps the scroll bar from being connected again at each
    // sync, which would run SyncFromView several times per scroll step.
    if (view == m_watchedView)
        return;
    if (m_watchedView)
        m_watchedView->horizontalScrollBar()->disconnect(this);
    m_watchedView = view;
    connect(view->horizontalScrollBar(), &QScrollBar::valueChanged, this, &CParaRuler::SyncFromView);
}

void CParaRuler::placeTabMarkers(const PARAFORMAT &format)
{
    // The count indexes a fixed array, so it is held within the array's bounds.
    const int tabs = std::clamp<int>(format.cTabCount, 0, MAX_TAB_STOPS);
    for (int i = 0; i < MAX_TAB_STOPS; ++i)
        m_tabMarkers[std::size_t(i)]->SetPosTwips(i < tabs ? format.rgxTabs[i] : 0);
}

void CParaRuler::SyncFromView()
{
    CFolivanView *view = m_activeView ? m_activeView() : nullptr;
    // The view still has the old format during a drag; taking it over would throw the dragged
    // marker back.
    if (m_dragMarker || !view)
        return;
    watchScrolling(view);
    if (view->paperSize() != m_paperSize || !(view->m_margins == m_margins)) {
        m_paperSize = view->paperSize();
        m_margins = view->m_margins;
        update();
    }
    const std::optional<CMeasureUnit> unit = currentUnit();
    // Comparing has_value first ensures that both units exist when sameUnit dereferences them.
    if (unit.has_value() != m_unit.has_value() || (unit && !sameUnit(*unit, *m_unit))) {
        m_unit = unit;
        update();
    }

    const PARAFORMAT &format = view->paragraphFormatForUpdate();
    // The offset is relative to the first line: a start indent of 720 with an offset of -360 puts
    // the first-line marker at 720 and this pair at 360. markersFormat does the reverse.
    m_leftIndentPair.SetPosTwips(format.dxStartIndent + format.dxOffset);
    m_firstLineMarker.SetPosTwips(format.dxStartIndent);
    m_rightIndentMarker.SetPosTwips(textWidth() - format.dxRightIndent);
    placeTabMarkers(format);

    // The ruler and the view are separate widgets, so the text edge is converted through global
    // coordinates.
    const int textLeft = mapFromGlobal(view->mapToGlobal(view->textOrigin())).x();
    if (textLeft != m_textLeftPix) {
        m_textLeftPix = textLeft;
        update();
    }
    const int scroll = view->horizontalScrollBar()->value();
    if (scroll != m_scrollPix) {
        m_scrollPix = scroll;
        update();
    }
}

void CParaRuler::paintEvent(QPaintEvent *)
{
    // Areas collected so far are covered by this paint; markers that change later start a new
    // region.
    m_dirty = QRegion();
    QPainter painter(this);
    painter.fillRect(rect(), palette().button());
    if (!m_unit)
        return;
    paintBand(painter);
    painter.translate(drawingOrigin());
    paintScale(painter);
    for (const auto &tab : m_tabMarkers)
        tab->Draw(painter);
    int lastTab = 0;
    for (const auto &tab : m_tabMarkers)
        lastTab = std::max(lastTab, tab->posTwips());
    painter.setPen(palette().color(QPalette::Dark));
    // Integer division finds the first default stop strictly after the last tab: 1000 gives 1440,
    // 720 also gives 1440, and no tab at all gives 720.
    for (int twips = (lastTab / kDefaultTabTwips + 1) * kDefaultTabTwips; twips < textWidth();
         twips += kDefaultTabTwips)
        painter.drawLine(pixelsOf(twips), kDefaultTabRows[0], pixelsOf(twips), kDefaultTabRows[1]);
    m_leftIndentPair.Draw(painter);
    m_firstLineMarker.Draw(painter);
    m_rightIndentMarker.Draw(painter);
}

void CParaRuler::paintBand(QPainter &painter) const
{
    const QPalette &colors = palette();
    // This is row 23 of the widget, 4 + 17 + 2; the highlight follows in row 24 and the band fills
    // rows 25 to 29.
    const int shadowRow = kDrawingTop + kScaleRows + 2;
    painter.setPen(colors.color(QPalette::Dark));
    painter.drawLine(0, shadowRow, width() - 1, shadowRow);
    painter.setPen(colors.color(QPalette::Light));
    painter.drawLine(0, shadowRow + 1, width() - 1, shadowRow + 1);
    painter.fillRect(QRect(0, shadowRow + 2, width(), height() - shadowRow - 2), colors.base());
}

void CParaRuler::paintScale(QPainter &painter) const
{
    const QPalette &colors = palette();
    // Negative for a positive left margin, because x 0 is the text's left edge.
    const int paperLeft = -pixelsOf(m_margins.left);
    const int paperRight = pixelsOf(paperExtent());
    const int textRight = pixelsOf(textWidth());
    constexpr int bottom = kScaleRows - 1;
    // The paper: a sunken strip, white over the text width and in the face colour over the margins.
    painter.fillRect(QRect(QPoint(0, 2), QPoint(textRight - 1, bottom - 2)), colors.base());
    painter.setPen(colors.color(QPalette::Dark));
    painter.drawLine(paperLeft, 0, paperRight - 1, 0);
    painter.drawLine(paperLeft, 0, paperLeft, bottom);
    painter.setPen(colors.color(QPalette::Shadow));
    painter.drawLine(paperLeft + 1, 1, paperRight - 2, 1);
    painter.drawLine(paperLeft + 1, 1, paperLeft + 1, bottom - 1);
    painter.setPen(colors.color(QPalette::Light));
    painter.drawLine(paperLeft, bottom, paperRight - 1, bottom);
    painter.drawLine(paperRight - 1, 0, paperRight - 1, bottom);

    // Ticks and numbers from one division on, up to the paper's right edge; none at the right
    // margin, where the right-indent marker usually stands.
    const CMeasureUnit &unit = *m_unit;
    QFont font = painter.font();
    if (const CEditorApp *app = CEditorApp::instance())
        font = app->m_guiFontDesc;
    font.setPixelSize(kScaleFontPixels);
    painter.setFont(font);
    painter.setPen(colors.color(QPalette::Text));
    for (int twips = unit.m_smallDiv; twips < paperExtent(); twips += unit.m_smallDiv) {
        if (twips == textWidth())
            continue;
        const int x = pixelsOf(twips);
        // Large divisions are tested first, since they may be multiples of the medium one as well.
        // With 1440 twips per unit, a large division at 2880 is labelled 2.
        if (twips % unit.m_largeDiv == 0) {
            const QRect box(x - 12, kTickRow - 6, 24, 12);
            painter.drawText(box, Qt::AlignCenter, QString::number(twips / unit.m_twipsPerUnit));
        } else {
            const int length = twips % unit.m_mediumDiv == 0 ? kMediumTick : kSmallTick;
            // Centres the tick on row 8: a medium tick covers rows 6 to 10, a small one rows 7 and
            // 8.
            painter.drawLine(x, kTickRow - length / 2, x, kTickRow - length / 2 + length - 1);
        }
    }
}

CRulerMarker *CParaRuler::markerAt(const QPoint &point)
{
    // The indents are tried before the tabs, matching their being painted on top. The pair's
    // HitTest also records whether its block was hit, and clears that for a point elsewhere, so it
    // has to run for each press.
    for (CRulerMarker *marker : {static_cast<CRulerMarker *>(&m_leftIndentPair), &m_firstLineMarker,
                                 &m_rightIndentMarker}) {
        if (marker->HitTest(point))
            return marker;
    }
    for (auto &tab : m_tabMarkers) {
        if (tab->HitTest(point))
            return tab.get();
    }
    // An empty place of the scale: the first free tab marker makes a new tab stop.
    for (auto &tab : m_tabMarkers) {
        if (!tab->holdsTab())
            return tab.get();
    }
    // With no free marker left, the press is ignored.
    return nullptr;
}

void CParaRuler::setDragLimits()
{
    const int right = m_rightIndentMarker.posTwips();
    // These limits must be set before the pair's, which reads them when its block was hit. With
    // the block at 720, the first line at 360 and the right indent at 8640, the block may go down
    // to 360 only, where the first line reaches 0.
    m_firstLineMarker.SetLimits(0, right);
    m_leftIndentPair.SetLimits(0, right);
    // The larger of the two indents is the lower bound, so the right indent cannot be dragged past
    // either of them.
    m_rightIndentMarker.SetLimits(std::max(m_leftIndentPair.posTwips(), m_firstLineMarker.posTwips()),
                                  paperExtent());
    for (auto &tab : m_tabMarkers)
        tab->SetLimits(0, paperExtent());
}

void CParaRuler::mousePressEvent(QMouseEvent *event)
{
    // A unit is required because trackTo dereferences it; a second press during a drag is ignored.
    if (event->button() != Qt::LeftButton || m_dragMarker || !m_unit || !m_activeView || !m_activeView())
        return;
    CRulerMarker *marker = markerAt(event->position().toPoint() - drawingOrigin());
    if (!marker)
        return;
    // Taken before anything moves, as the state that writeParagraphFormat compares with on
    // release.
    m_formatAtPress = markersFormat();
    m_dragMarker = marker;
    m_pressPoint = event->position().toPoint();
    setDragLimits();
    // A new tab stop appears where the scale was clicked; a marker that was there moves only
    // once the pointer does, so that a click leaves it where it stands.
    const bool newTab = marker->posTwips() == 0
        && std::any_of(m_tabMarkers.begin(), m_tabMarkers.end(),
                       [marker](const auto &tab) { return tab.get() == marker; });
    m_moved = newTab;
    // Tracking has to be on before the first move, because SetPosTwips takes the tracking line
    // along only then.
    marker->SetTracking(true);
    if (newTab)
        trackTo(m_pressPoint);
}

void CParaRuler::trackTo(const QPoint &client)
{
    const QPoint point = client - drawingOrigin();
    const bool onRuler = point.x() >= 0 && point.x() < pixelsOf(paperExtent()) && point.y() >= 0
        && point.y() < kScaleRows;
    const int twips = snapTwips(RichEditFormats::twips(point.x()), m_unit->m_minMove);
    m_dragMarker->TrackPosTwips(twips, onRuler);
    // Repaints immediately instead of waiting for the event loop, so the marker keeps up with the
    // pointer.
    if (!m_dirty.isEmpty())
        repaint(m_dirty);
}

void CParaRuler::moveTo(const QPoint &client)
{
    // Only the time before the first movement is filtered; later the pointer may return to the
    // press point and take the marker back there.
    if (!m_moved && client == m_pressPoint)
        return;
    m_moved = true;
    trackTo(client);
}

void CParaRuler::mouseMoveEvent(QMouseEvent *event)
{
    if (m_dragMarker)
        moveTo(event->position().toPoint());
}

void CParaRuler::mouseReleaseEvent(QMouseEvent *event)
{
    if (!m_dragMarker || event->button() != Qt::LeftButton)
        return;
    // The release may come at a point that no move event reported, so it is applied while tracking
    // is still on. SetTracking(false) also clears the pair's block flag, after which the
    // first-line marker would no longer follow.
    moveTo(event->position().toPoint());
    m_dragMarker->SetTracking(false);
    // Cleared before the write, so that a sync set off by the changed format would not be turned
    // away.
    m_dragMarker = nullptr;
    writeParagraphFormat();
}

PARAFORMAT CParaRuler::markersFormat() const
{
    PARAFORMAT format;
    // The mask names the indents and tab stops as the parts of the format that are set here.
    format.dwMask = PFM_STARTINDENT | PFM_RIGHTINDENT | PFM_OFFSET | PFM_TABSTOPS;
    format.dxStartIndent = m_firstLineMarker.posTwips();
    format.dxOffset = m_leftIndentPair.posTwips() - m_firstLineMarker.posTwips();
    format.dxRightIndent = textWidth() - m_rightIndentMarker.posTwips();
    std::array<int, MAX_TAB_STOPS> positions{};
    for (std::size_t i = 0; i < positions.size(); ++i)
        positions[i] = m_tabMarkers[i]->posTwips();
    setTabStops(format, positions);
    return format;
}

void CParaRuler::writeParagraphFormat()
{
    // A click that moved nothing leaves the text, its undo steps and its modified flag alone.
    const PARAFORMAT format = markersFormat();
    CFolivanView *view = m_activeView ? m_activeView() : nullptr;
    if (!view || format == m_formatAtPress)
        return;
    // Reloads the tab markers from the sorted list, so two markers dropped on the same position
    // become one and the other is free again.
    placeTabMarkers(format);
    view->setSelectionParaFormat(format);
}

bool CParaRuler::event(QEvent *event)
{
    // The frame passes a change of the system colours on as a printer change.
    if (event->type() == CEditorApp::printerChangedEvent()) {
        loadPictures();
        update();
        return true;
    }
    return QToolBar::event(event);
}

void CParaRuler::changeEvent(QEvent *event)
{
    QToolBar::changeEvent(event);
    // No update call is needed for the markers, since setPicture invalidates their areas.
    if (event->type() == QEvent::PaletteChange)
        loadPictures();
}

} // namespace quorvane
