// A marker of the ruler: a picture standing at a position in twips, which the user can drag.
#include "app/ruler/rulermarker.h"

#include "app/ruler/pararuler.h"
#include "platform/richeditformats.h"

#include <QPainter>

#include <algorithm>

namespace quorvane {

// Turns a twips position into a picture rectangle and has the owning ruler repaint the places a
// marker leaves and enters. A drag comes in through TrackPosTwips, which clamps the position and
// hands it to SetPosTwips; while tracking is on, a changed position also moves the tracking line.
CRulerMarker::CRulerMarker(CParaRuler &owner) : m_owner(owner) {}

void CRulerMarker::setPicture(const QImage &picture)
{
    // The rectangle depends on the picture's size, so both the old and the new area are
    // invalidated.
    m_owner.invalidateMarker(rect());
    m_picture = picture;
    m_owner.invalidateMarker(rect());
}

QRect CRulerMarker::rect() const
{
    int x = qRound(RichEditFormats::pixels(m_posTwips));
    if (m_alignment == AlignCentre)
        x -= m_picture.width() / 2;
    else if (m_alignment == AlignRight)
        x -= m_picture.width();
    return QRect(QPoint(x, m_top), m_picture.size());
}

bool CRulerMarker::HitTest(const QPoint &point)
{
    return rect().contains(point);
}

void CRulerMarker::Draw(QPainter &painter) const
{
    painter.drawImage(rect().topLeft(), m_picture);
}

void CRulerMarker::SetPosTwips(int twips)
{
    if (twips == m_posTwips)
        return;
    m_owner.invalidateMarker(rect());
    m_posTwips = twips;
    m_owner.invalidateMarker(rect());
    if (m_tracking)
        m_owner.showTrackingLine(true, m_posTwips);
}

void CRulerMarker::TrackPosTwips(int twips, bool)
{
    // std::clamp needs ordered bounds; with limits 300 and 200 the minimum wins and the marker
    // stands at 300.
    SetPosTwips(std::clamp(twips, m_minTwips, std::max(m_minTwips, m_maxTwips)));
}

void CRulerMarker::SetTop(int top)
{
    m_owner.invalidateMarker(rect());
    m_top = top;
    m_owner.invalidateMarker(rect());
}

void CRulerMarker::SetAlignment(Alignment alignment)
{
    m_alignment = alignment;
}

void CRulerMarker::SetLimits(int minTwips, int maxTwips)
{
    m_minTwips = minTwips;
    m_maxTwips = maxTwips;
}

void CRulerMarker::SetTracking(bool on)
{
    m_tracking = on;
    m_owner.showTrackingLine(on, m_posTwips);
}

} // namespace quorvane
