// The left-indent marker of the ruler: a block with an upward marker on top, linked to the
// first-line marker.
#pragma once

#include "app/ruler/rulermarker.h"

namespace quorvane {

// The left indent of a paragraph's lines after the first. The upward marker (on top) moves the
// left indent alone; the block under it moves both indents by the same distance, keeping the
// first-line offset, and is held back so that the linked first-line marker stays within its own
// limits. Owned by its ruler; GUI thread.
class CIndentMarkerPair : public CRulerMarker {
public:
    CIndentMarkerPair(CParaRuler &owner, CRulerMarker &firstLine);

    // The block's picture; the upward marker's comes with setUpperPicture.
    void setUpperPicture(const QImage &picture);

    bool HitTest(const QPoint &point) override;
    void Draw(QPainter &painter) const override;
    void SetPosTwips(int twips) override;
    // `top` is the upward marker's top; the block sits right under it.
    void SetTop(int top) override;
    void SetAlignment(Alignment alignment) override;
    void SetLimits(int minTwips, int maxTwips) override;
    void SetTracking(bool on) override;

    // Whether the last hit was on the block.
    bool hitBlock() const { return m_hitBlock; }
    const CRulerMarker &upper() const { return m_upper; }

private:
    CRulerMarker m_upper;
    CRulerMarker &m_link;
    bool m_hitBlock = false;
};

} // namespace quorvane
