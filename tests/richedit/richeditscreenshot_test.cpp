// Proof on screen: Vietnamese text in "QEL Helv" draws with real glyphs, not missing-glyph boxes.
#include "richedittesting.h"

#include "platform/facefonts.h"
#include "platform/richeditcontrol.h"

#include <QDir>
#include <QFont>
#include <QFontInfo>
#include <QFontMetricsF>
#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

namespace quorvane {
namespace {

using testing::fill;

// "Tiếng Việt có dấu" in QEL-WINDOWS, and the same words in Unicode.
constexpr char kQelWindowsText[] = "Ti\x89ng Vi\x8Ct c\xF3 d\xC3u \x02\x10\x1D";
const QString kUnicodeText = QString::fromUtf8("Tiếng Việt có dấu ẠỊỮ");

QImage drawText(const QFont &font, const QString &text)
{
    QImage image(600, 60, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setFont(font);
    painter.setPen(Qt::black);
    painter.drawText(QPointF(10, 40), text);
    return image;
}

TEST(RichEditScreenshot, DisplayFacesDrawWithAFontThatHasTheLetters)
{
    FaceFonts::install();
    for (const QString &face : FaceFonts::displayFaces()) {
        QFont font(face, 14);
        const QString substitute = FaceFonts::substituteFor(face);
        EXPECT_EQ(QFontInfo(font).family(), substitute) << face.toStdString();
        const QFontMetricsF metrics(font);
        for (QChar ch : kUnicodeText)
            EXPECT_TRUE(metrics.inFont(ch)) << face.toStdString() << " lacks U+" << std::hex << int(ch.unicode());
        // The face draws exactly what its substitute draws.
        QFont direct(substitute, 14);
        EXPECT_EQ(drawText(font, kUnicodeText), drawText(direct, kUnicodeText)) << face.toStdString();
    }
}

TEST(RichEditScreenshot, ControlShowsVietnameseLettersInQelHelv)
{
    RichEditControl control;
    control.resize(640, 120);
    fill(control, "QEL Helv", kQelWindowsText);
    control.selectAll();
    qel::rt::CHARFORMAT large;
    large.dwMask = qel::rt::CFM_SIZE;
    large.yHeight = 480;
    control.setSelectionCharFormat(large);
    control.setSelection(-1, 0);
    EXPECT_EQ(control.document()->toPlainText(), kUnicodeText);

    const QImage shot = control.grab().toImage();
    const QString path = QDir::current().filePath(QStringLiteral("richedit_qelhelv.png"));
    ASSERT_TRUE(shot.save(path));

    // A missing glyph draws as the same box whatever the letter; real glyphs differ. Each
    // accented letter must therefore draw other pixels than the replacement box does.
    const QFont font(QStringLiteral("QEL Helv"), 24);
    const QImage box = drawText(font, QString(QChar(0xF700 + 0x01)));
    for (const QString &letter : {QStringLiteral("ế"), QStringLiteral("ệ"), QStringLiteral("ấ"),
                                 QStringLiteral("Ạ"), QStringLiteral("Ữ")}) {
        EXPECT_NE(drawText(font, letter), box) << letter.toStdString();
    }
    // The screenshot holds dark text pixels.
    int dark = 0;
    for (int y = 0; y < shot.height(); ++y) {
        for (int x = 0; x < shot.width(); ++x)
            dark += qGray(shot.pixel(x, y)) < 96;
    }
    EXPECT_GT(dark, 200);
}

} // namespace
} // namespace quorvane
