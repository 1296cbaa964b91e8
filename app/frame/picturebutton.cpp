// Painting of the splash and About picture.
#include "app/frame/picturebutton.h"

#include <QFontInfo>
#include <QPainter>

namespace quorvane {
namespace {

// Set once the display fonts have been realised; later paintings skip them.
bool g_fontsRealised = false;

} // namespace

// The constructor makes the widget passive and fixes its starting size; the picture and fonts are
// kept as members because painting needs them later.
CPictureButton::CPictureButton(const QPixmap &picture, const QList<QFont> &displayFonts,
                               QWidget *parent)
    : QAbstractButton(parent), m_picture(picture), m_displayFonts(displayFonts)
{
    setEnabled(false);
    setFocusPolicy(Qt::NoFocus);
    // Qt does not clear the background of an opaque widget, so paintEvent() must cover every pixel
    // itself. Its first fillRect does that, including the two corners the shadow leaves free.
    setAttribute(Qt::WA_OpaquePaintEvent);
    resize(sizeHint());
}

QSize CPictureButton::sizeHint() const
{
    // Uses logical size, not raw pixels: a 400x200 pixmap with device pixel ratio 2 gives 200x100,
    // so the hint is 208x108.
    return m_picture.deviceIndependentSize().toSize() + QSize(8, 8);
}

void CPictureButton::paintEvent(QPaintEvent *)
{
    if (!g_fontsRealised) {
        for (const QFont &font : m_displayFonts)
            QFontInfo(font).family();
        g_fontsRealised = true;
    }
    QPainter painter(this);
    const int w = width();
    const int h = height();
    painter.fillRect(rect(), palette().color(QPalette::Window));
    painter.setPen(Qt::black);
    painter.setBrush(Qt::white);
    // A one-pixel pen draws a rectangle one pixel larger than the size given, so the frame's right
    // edge lies in column w - 5 and the shadow can start at w - 4. For a picture 100 wide, w is
    // 108: the picture fills columns 2 to 101, and white shows in columns 1 and 102 inside the
    // frame at 0 and 103.
    painter.drawRect(0, 0, w - 5, h - 5);
    painter.fillRect(QRect(QPoint(w - 4, 4), QPoint(w - 1, h - 1)), Qt::darkGray);
    painter.fillRect(QRect(QPoint(4, h - 4), QPoint(w - 1, h - 1)), Qt::darkGray);
    painter.drawPixmap(2, 2, m_picture);
}

} // namespace quorvane
