// The dotted line drawn through the editing view while a ruler marker is dragged.
#pragma once

#include <QWidget>

namespace quorvane {

// A one-pixel-wide strip over the view's text area, from its top to its bottom, drawn as a
// dotted line in the text colour; mouse events go through it. Owned by the view's viewport (it
// goes with the view); the ruler moves it. GUI thread.
class TrackingLine : public QWidget {
    Q_OBJECT

public:
    explicit TrackingLine(QWidget *viewport);

    // Puts the line at `x` of the viewport and shows it.
    void showAt(int x);

protected:
    void paintEvent(QPaintEvent *event) override;
};

} // namespace quorvane
