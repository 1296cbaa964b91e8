// The left-indent marker of the ruler: a block with an upward marker on top, linked to the
// first-line marker.
#include "app/ruler/indentmarkerpair.h"

#include <algorithm>

namespace quorvane {

CIndentMarkerPair::CIndentMarkerPair(CParaRuler &owner, CRulerMarker &firstLine)
    : CRulerMarker(owner), m_upper(owner), m_link(firstLine)
{
}

void CIndentMarkerPair::setUpperPicture(const QImage &picture)
{
    m_upper.setPicture(picture);
    SetTop(m_upper.top());
}

bool CIndentMarkerPair::HitTest(const QPoint &point)
{
    m_hitBlock = CRulerMarker::HitTest(point);
    return m_hitBlock || m_upper.HitTest(point);
}

void CIndentMarkerPair::Draw(QPainter &painter) const
{
    CRulerMarker::Draw(painter);
    m_upper.Draw(painter);
}

void CIndentMarkerPair::SetPosTwips(int twips)
{
    if (m_hitBlock)
        m_link.SetPosTwips(m_link.posTwips() + twips - m_posTwips);
    CRulerMarker::SetPosTwips(twips);
    m_upper.SetPosTwips(twips);
}

void CIndentMarkerPair::SetTop(int top)
{
    m_upper.SetTop(top);
    CRulerMarker::SetTop(top + m_upper.size().height());
}

void CIndentMarkerPair::SetAlignment(Alignment alignment)
{
    CRulerMarker::SetAlignment(alignment);
    m_upper.SetAlignment(alignment);
}

void CIndentMarkerPair::SetLimits(int minTwips, int maxTwips)
{
    if (m_hitBlock) {
        // The first-line marker moves by as much as the block and must stay within its limits.
        minTwips = m_posTwips - std::min(m_posTwips - minTwips, m_link.posTwips() - m_link.minTwips());
        maxTwips = m_posTwips + std::min(maxTwips - m_posTwips, m_link.maxTwips() - m_link.posTwips());
    }
    CRulerMarker::SetLimits(minTwips, maxTwips);
    m_upper.SetLimits(minTwips, maxTwips);
}

void CIndentMarkerPair::SetTracking(bool on)
{
    CRulerMarker::SetTracking(on);
    if (!on)
        m_hitBlock = false;
}

} // namespace quorvane
