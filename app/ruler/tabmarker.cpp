// A tab stop on the ruler; position 0 means the marker holds no tab stop.
#include "app/ruler/tabmarker.h"

namespace quorvane {

CTabMarker::CTabMarker(CParaRuler &owner) : CRulerMarker(owner)
{
    m_alignment = AlignLeft;
}

bool CTabMarker::HitTest(const QPoint &point)
{
    return holdsTab() && CRulerMarker::HitTest(point);
}

void CTabMarker::Draw(QPainter &painter) const
{
    if (holdsTab())
        CRulerMarker::Draw(painter);
}

void CTabMarker::TrackPosTwips(int twips, bool onRuler)
{
    if (onRuler)
        CRulerMarker::TrackPosTwips(twips, onRuler);
    else
        SetPosTwips(0);
}

} // namespace quorvane
