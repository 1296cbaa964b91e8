// A marker of the ruler: a picture standing at a position in twips, which the user can drag.
#pragma once

#include <QImage>
#include <QRect>

class QPainter;

namespace quorvane {

class CParaRuler;

// One picture on the ruler at a position in twips from the left edge of the text. Its rectangle
// is in the ruler's drawing coordinates (origin at the text's left edge, on the scale's top row);
// where the position lies in pixels follows from the one twips-to-pixel conversion the view lays
// its text out with. While dragged it stays within its limits and its owner draws the tracking
// line through the view at its position. Owned by its ruler; GUI thread.
class CRulerMarker {
public:
    // Which part of the picture stands at the position.
    enum Alignment { AlignLeft = 0, AlignRight = 2, AlignCentre = 6 };

    explicit CRulerMarker(CParaRuler &owner);
    virtual ~CRulerMarker() = default;
    CRulerMarker(const CRulerMarker &) = delete;
    CRulerMarker &operator=(const CRulerMarker &) = delete;

    // The picture, its transparent pixels being the mask.
    virtual void setPicture(const QImage &picture);

    virtual bool HitTest(const QPoint &point);
    virtual void Draw(QPainter &painter) const;
    // Moves the marker, repainting where it was and where it is.
    virtual void SetPosTwips(int twips);
    // Moves the marker where the pointer drags it, within the limits; `onRuler` tells whether
    // the pointer is over the scale.
    virtual void TrackPosTwips(int twips, bool onRuler);
    virtual void SetTop(int top);
    virtual void SetAlignment(Alignment alignment);
    virtual void SetLimits(int minTwips, int maxTwips);
    virtual void SetTracking(bool on);

    int posTwips() const { return m_posTwips; }
    int top() const { return m_top; }
    int minTwips() const { return m_minTwips; }
    int maxTwips() const { return m_maxTwips; }
    bool isTracking() const { return m_tracking; }
    QSize size() const { return m_picture.size(); }
    // Where the picture lies, in drawing coordinates.
    QRect rect() const;

protected:
    CParaRuler &m_owner;
    QImage m_picture;
    int m_top = 0;
    int m_posTwips = 0;
    Alignment m_alignment = AlignCentre;
    bool m_tracking = false;
    int m_minTwips = 0;
    int m_maxTwips = 0;
};

} // namespace quorvane
