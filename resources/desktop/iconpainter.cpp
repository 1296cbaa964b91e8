// Paints the program's icon (a page of text with a red Q) as PNG files for the hicolor theme,
// one per size, so that every size is drawn sharp rather than scaled from another.
// Usage: iconpainter OUTPUT_FOLDER SIZE...; writes OUTPUT_FOLDER/SIZExSIZE/apps/quorvane.png.
#include <QDir>
#include <QImage>
#include <QPainter>
#include <QPainterPath>

#include <cstdio>

namespace {

// The icon in a 256-unit square.
void paint(QPainter &painter, int size)
{
    painter.setRenderHint(QPainter::Antialiasing);
    painter.scale(size / 256.0, size / 256.0);
    // Lines stay at least one pixel wide however small the icon is.
    const qreal pixel = 256.0 / size;

    QPainterPath page;
    page.moveTo(40, 12);
    page.lineTo(168, 12);
    page.lineTo(216, 60);
    page.lineTo(216, 244);
    page.lineTo(40, 244);
    page.closeSubpath();
    painter.setPen(QPen(QColor(0x55, 0x5B, 0x66), qMax(6.0, pixel)));
    painter.setBrush(QColor(0xFC, 0xFC, 0xFA));
    painter.drawPath(page);

    QPainterPath fold;
    fold.moveTo(168, 12);
    fold.lineTo(168, 60);
    fold.lineTo(216, 60);
    painter.setBrush(QColor(0xD8, 0xDC, 0xE2));
    painter.drawPath(fold);

    painter.setPen(QPen(QColor(0x8A, 0x92, 0x9E), qMax(10.0, pixel), Qt::SolidLine, Qt::RoundCap));
    for (const int y : {84, 112, 140})
        painter.drawLine(QPointF(68, y), QPointF(188, y));

    // The Q: a thick ring with its tail.
    const QColor red(0xC6, 0x28, 0x28);
    painter.setPen(QPen(red, qMax(26.0, 2 * pixel), Qt::SolidLine, Qt::RoundCap));
    painter.setBrush(Qt::NoBrush);
    painter.drawEllipse(QPointF(112, 184), 50, 44);
    painter.drawLine(QPointF(138, 206), QPointF(176, 238));
}

} // namespace

int main(int argc, char **argv)
{
    if (argc < 3) {
        std::fprintf(stderr, "usage: %s OUTPUT_FOLDER SIZE...\n", argv[0]);
        return 2;
    }
    const QString folder = QString::fromLocal8Bit(argv[1]);
    for (int i = 2; i < argc; ++i) {
        const int size = QString::fromLatin1(argv[i]).toInt();
        if (size < 16 || size > 1024) {
            std::fprintf(stderr, "bad size %s\n", argv[i]);
            return 2;
        }
        QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        QPainter painter(&image);
        paint(painter, size);
        painter.end();
        const QString apps = QStringLiteral("%1/%2x%2/apps").arg(folder).arg(size);
        if (!QDir().mkpath(apps) || !image.save(apps + QStringLiteral("/quorvane.png"))) {
            std::fprintf(stderr, "cannot write the %d-pixel icon under %s\n", size, argv[1]);
            return 1;
        }
    }
    return 0;
}
