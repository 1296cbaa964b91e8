// The framed picture of the splash window and About box.
#pragma once

#include <QAbstractButton>
#include <QFont>
#include <QList>
#include <QPixmap>

namespace quorvane {

// An inert button that paints a picture with a black frame and a dark grey shadow; sized to
// the picture plus 8 pixels each way. Its first painting in the process also realises the
// given display fonts once, so that their typefaces are loaded before any text needs them.
class CPictureButton : public QAbstractButton {
    Q_OBJECT

public:
    CPictureButton(const QPixmap &picture, const QList<QFont> &displayFonts, QWidget *parent);

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QPixmap m_picture;
    QList<QFont> m_displayFonts;
};

} // namespace quorvane
