// A tab stop on the ruler; position 0 means the marker holds no tab stop.
#pragma once

#include "app/ruler/rulermarker.h"

namespace quorvane {

// One of the ruler's 32 tab-stop markers, left-aligned on the tab picture. At position 0 it
// holds no tab stop: it is neither drawn nor hit. Dragged off the scale it goes to 0, which
// removes its tab stop when the drag ends. Owned by its ruler; GUI thread.
class CTabMarker : public CRulerMarker {
public:
    explicit CTabMarker(CParaRuler &owner);

    bool holdsTab() const { return m_posTwips != 0; }

    bool HitTest(const QPoint &point) override;
    void Draw(QPainter &painter) const override;
    void TrackPosTwips(int twips, bool onRuler) override;
};

} // namespace quorvane
