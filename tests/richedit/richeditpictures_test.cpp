// Pictures in the rich-edit control: drawn at their size in the text, placeholders for what
// cannot be drawn, one character each, kept byte for byte, and through the clipboard.
#include "platform/richeditcontrol.h"
#include "platform/richeditpictures.h"
#include "richedittesting.h"
#include "richtext/rtfreader.h"

#include <QAbstractTextDocumentLayout>
#include <QImage>
#include <QMimeData>
#include <QPainter>
#include <QTextBlock>
#include <QTextLayout>

#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <memory>

namespace quorvane {
namespace {

using namespace qel::rt;
using quorvane::testing::fixture;

void load(RichEditControl &control, const QByteArray &rtf)
{
    control.streamIn(RichEditControl::StreamFormat::Rtf, rtf.toStdString(), false);
}

// The groups of the document's objects, in order.
std::vector<std::string> objectGroups(const QByteArray &rtf)
{
    // Works on RTF text through RtfReader and needs no control, so the same function serves for
    // the fixture, a saved stream and clipboard data, and their groups can be compared directly.
    std::vector<std::string> groups;
    const RtfReadResult read = RtfReader::read(rtf.toStdString());
    for (const Paragraph &paragraph : read.document.paragraphs()) {
        for (const Run &run : paragraph.runs) {
            if (run.isObject())
                groups.push_back(run.object);
        }
    }
    return groups;
}

// Where object character `position` is drawn in `document`'s coordinates (the control's viewport
// when it is not scrolled), once the document has been drawn: it stands on the line's base line
// and is as wide as the layout made room for.
QRectF objectRect(const QTextDocument &document, int position, qreal height)
{
    const QTextBlock block = document.findBlock(position);
    const QTextLayout *layout = block.layout();
    // QTextLayout counts from the start of its block, while `position` counts from the start of
    // the document.
    const int inBlock = position - block.position();
    const QTextLine line = layout->lineForTextPosition(inBlock);
    const qreal left = line.cursorToX(inBlock);
    const qreal baseline = layout->position().y() + line.y() + line.ascent();
    // The width is measured, as the distance between the cursor places before and after the
    // character. The height is the caller's, laid off upwards from the base line, so a wrong
    // height shows up only in the pixels or in a separate check of the line's ascent.
    return QRectF(layout->position().x() + left, baseline - height, line.cursorToX(inBlock + 1) - left, height);
}

// x and y are fractions of the rectangle, not pixels: in one of 80 × 60, the point (0.25, 0.25) is
// 20 pixels from the left and 15 from the top.
QColor at(const QImage &image, const QRectF &rect, qreal x, qreal y)
{
    return image.pixelColor(int(rect.left() + x * rect.width()), int(rect.top() + y * rect.height()));
}

// Each channel may be off by up to 39, which leaves room for JPEG loss and for smoothing when a
// picture is scaled. The grey 128 thus matches 89 to 167 and is not mistaken for black or white.
bool near(const QColor &actual, const QColor &expected)
{
    return std::abs(actual.red() - expected.red()) < 40 && std::abs(actual.green() - expected.green()) < 40
        && std::abs(actual.blue() - expected.blue()) < 40;
}

::testing::AssertionResult looksLike(const QColor &actual, const QColor &expected)
{
    if (near(actual, expected))
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << actual.name().toStdString() << " instead of "
                                         << expected.name().toStdString();
}

const QColor kFrame(128, 128, 128);

// What is drawn in an object's place.
enum class Drawn { Quadrants, Halves, Placeholder };

// Checks the pixels of `rect` in `shot`: the four colours of quadrants.png, the dark and light
// halves of halves.jpg, or a grey frame around the background.
void expectDrawn(const QImage &shot, const QRectF &rect, Drawn drawn)
{
    switch (drawn) {
    case Drawn::Quadrants:
        // The samples lie in the middle of each quarter, away from the edges where scaling blends
        // neighbouring colours.
        EXPECT_TRUE(looksLike(at(shot, rect, 0.25, 0.25), Qt::red));
        EXPECT_TRUE(looksLike(at(shot, rect, 0.75, 0.25), Qt::green));
        EXPECT_TRUE(looksLike(at(shot, rect, 0.25, 0.75), Qt::blue));
        EXPECT_TRUE(looksLike(at(shot, rect, 0.75, 0.75), Qt::yellow));
        break;
    case Drawn::Halves:
        EXPECT_TRUE(looksLike(at(shot, rect, 0.2, 0.5), Qt::black));
        EXPECT_TRUE(looksLike(at(shot, rect, 0.8, 0.5), Qt::white));
        break;
    case Drawn::Placeholder:
        EXPECT_TRUE(looksLike(shot.pixelColor(int(rect.left()), int(rect.center().y())), kFrame));
        // QRectF::right() is left plus width, one past the last column, hence the 1 taken off.
        EXPECT_TRUE(looksLike(shot.pixelColor(int(rect.right()) - 1, int(rect.center().y())), kFrame));
        EXPECT_TRUE(looksLike(shot.pixelColor(int(rect.center().x()), int(rect.top())), kFrame));
        // Two pixels in from the corner the background must show again, so a thick frame or a box
        // filled with grey fails.
        EXPECT_TRUE(looksLike(shot.pixelColor(int(rect.left()) + 2, int(rect.top()) + 2), Qt::white));
        break;
    }
}

struct FixtureObject {
    const char *name;
    // The object's index in the text "A B\r \r \r \r ", where an object reads as a space and a
    // paragraph end takes one position: 1, 4, 6, 8 and 10.
    int position;
    qreal width; // pixels at 96 dots to the inch
    qreal height;
    Drawn drawn;
};

class PicturesFixture : public ::testing::TestWithParam<FixtureObject> {};

TEST_P(PicturesFixture, DrawsEachObjectAtItsSize)
{
    const FixtureObject &row = GetParam();
    RichEditControl control;
    // Large enough for the objects to be in view without scrolling, so that document and viewport
    // coordinates agree.
    control.resize(400, 400);
    load(control, fixture("pictures.rtf"));
    // Must come before objectRect: grabbing draws the control, and drawing lays out the lines that
    // objectRect reads.
    const QImage shot = control.viewport()->grab().toImage();
    const QRectF rect = objectRect(*control.document(), row.position, row.height);
    EXPECT_DOUBLE_EQ(rect.width(), row.width);
    const QTextBlock block = control.document()->findBlock(row.position);
    // The object alone sets the line's ascent. For "jpegScaled" that is 8 pixels, so a paragraph
    // holding just a small picture must not be made taller by its font.
    EXPECT_DOUBLE_EQ(block.layout()->lineForTextPosition(row.position - block.position()).ascent(), row.height);
    expectDrawn(shot, rect, row.drawn);
}

INSTANTIATE_TEST_SUITE_P(
    Objects, PicturesFixture,
    ::testing::Values(FixtureObject{"pngAtItsGoal", 1, 80, 60, Drawn::Quadrants},
                      FixtureObject{"jpegScaled", 4, 64, 8, Drawn::Halves},
                      FixtureObject{"metafileFramed", 6, 96, 48, Drawn::Placeholder},
                      FixtureObject{"objectWithoutResultFramed", 8, 96, 48, Drawn::Placeholder},
                      FixtureObject{"objectShowsItsResult", 10, 40, 30, Drawn::Quadrants}),
    [](const auto &info) { return std::string(info.param.name); });

TEST(RichEditPictures, KeepsEachGroupByteForByteAsOneCharacter)
{
    const QByteArray rtf = fixture("pictures.rtf");
    RichEditControl control;
    load(control, rtf);
    EXPECT_EQ(control.text(), testing::bytes("A B\r \r \r \r "));
    const std::vector<std::string> groups = objectGroups(rtf);
    ASSERT_EQ(groups.size(), 5u);
    // The groups come out of RtfReader; finding each of them in the file proves that the reader
    // changed nothing. Comparing the saved groups with them then covers the way through the
    // control.
    for (const std::string &group : groups)
        EXPECT_TRUE(rtf.contains(QByteArray::fromStdString(group)));
    const QByteArray saved = control.streamOut(RichEditControl::StreamFormat::Rtf, false);
    EXPECT_EQ(objectGroups(saved), groups);

    // Text typed after a picture is text.
    control.setSelection(2, 2);
    // The insertion point is between the picture at 1 and the "B" at 2. If the new character took
    // over the picture's format, "x" would turn into an object or a second copy of the group; the
    // unchanged text and groups rule out both.
    control.replaceSelection("x", true);
    EXPECT_EQ(control.text(), testing::bytes("A xB\r \r \r \r "));
    EXPECT_EQ(objectGroups(control.streamOut(RichEditControl::StreamFormat::Rtf, false)), groups);
}

std::string hexOf(const QByteArray &bytes)
{
    return bytes.toHex().toStdString();
}

// A 2 × 2 device-independent bitmap of 24 bits, every pixel `bgr`; its rows from the bottom, or
// from the top (a negative height).
std::string dib24(const char *bgr, bool topDown = false)
{
    // Heights are little-endian: FE FF FF FF is -2. The other literal needs its length of 4,
    // because a std::string made from a plain literal stops at the first zero byte.
    const std::string height = topDown ? "\xfe\xff\xff\xff" : std::string("\x02\0\0\0", 4);
    // 8 bytes of header size (40) and width, 4 of height, 4 of planes (1) and bits (24), then 24
    // zeros make up the 40 bytes the header declares.
    const std::string header = std::string("\x28\0\0\0\x02\0\0\0", 8) + height
        + std::string("\x01\0\x18\0", 4) + std::string(24, '\0');
    // Two pixels take 6 bytes, and a bitmap's rows are padded to a multiple of 4, hence two more.
    // `bgr` is read by count, so it may begin with zeros: 00 00 FF is red.
    const std::string row = std::string(bgr, 3) + std::string(bgr, 3) + std::string(2, '\0');
    return hexOf(QByteArray::fromStdString(header + row + row));
}

struct GroupCase {
    const char *name;
    std::string group;
    // Width and height are in pixels at 96 dots to the inch, where 15 twips make a pixel: a goal
    // of 300 twips is 20.
    qreal width;
    qreal height;
    QColor topLeft; // at a quarter of the width and height; invalid: a placeholder
    QColor topRight;
};

class PictureGroups : public ::testing::TestWithParam<GroupCase> {};

TEST_P(PictureGroups, DrawWhatQtDecodesAndFrameTheRest)
{
    const GroupCase &row = GetParam();
    RichEditControl control;
    control.resize(300, 300);
    load(control, QByteArray::fromStdString("{\\rtf1 " + row.group + "}"));
    // The document is nothing but the group, so its one character is the object at position 0,
    // whether or not the picture can be decoded.
    EXPECT_EQ(control.textLength(), 1);
    const QImage shot = control.viewport()->grab().toImage();
    const QRectF rect = objectRect(*control.document(), 0, row.height);
    EXPECT_DOUBLE_EQ(rect.width(), row.width);
    // A placeholder still has the size the group asks for; the width has been checked by now.
    if (!row.topLeft.isValid()) {
        expectDrawn(shot, rect, Drawn::Placeholder);
        return;
    }
    EXPECT_TRUE(looksLike(at(shot, rect, 0.25, 0.25), row.topLeft));
    EXPECT_TRUE(looksLike(at(shot, rect, 0.75, 0.25), row.topRight));
}

// These globals are set up before main runs, so `fixture` has to work without a QApplication. They
// also have to stand above the table that uses them.
const std::string kQuadrants = hexOf(fixture("quadrants.png"));
const std::string kHalves = hexOf(fixture("halves.jpg"));

// Sizes come from the goal where there is one, less what is cropped: 1200 - 600 twips give 40
// pixels. Without a goal, the 8 × 6 pixels of quadrants.png count as they are, and the enhanced
// metafile's 2540 hundredths of a millimetre are one inch, 96 pixels. "wbitmap24" has one pixel of
// 3 bytes and a byte of padding. "damagedData" overwrites 60 hex digits, bytes 60 to 89, and keeps
// the length. "unreadableWbitmap" gives one byte where 16 × 2 pixels of 8 bits need 32.
INSTANTIATE_TEST_SUITE_P(
    Formats, PictureGroups,
    ::testing::Values(
        GroupCase{"dib24", "{\\pict\\dibitmap0\\picw2\\pich2\\picwgoal300\\pichgoal300 " + dib24("\x00\x00\xff") + "}",
                  20, 20, Qt::red, Qt::red},
        GroupCase{"dibTopDown",
                  "{\\pict\\dibitmap0\\picw2\\pich2\\picwgoal300\\pichgoal300 " + dib24("\xff\x00\x00", true) + "}",
                  20, 20, Qt::blue, Qt::blue},
        // 1 bit a pixel in rows of two bytes, every bit 0: black.
        GroupCase{"wbitmapMonochrome",
                  "{\\pict\\wbitmap0\\picw16\\pich2\\wbmbitspixel1\\wbmplanes1\\wbmwidthbytes2\\picwgoal240\\pichgoal300 "
                  "0000 0000}",
                  16, 20, Qt::black, Qt::black},
        GroupCase{"wbitmap24",
                  "{\\pict\\wbitmap0\\picw1\\pich1\\wbmbitspixel24\\wbmplanes1\\wbmwidthbytes4\\picwgoal150\\pichgoal150 "
                  "ff000000}",
                  10, 10, Qt::blue, Qt::blue},
        GroupCase{"formatFromContent", "{\\pict\\picwgoal1200\\pichgoal900 " + kQuadrants + "}", 80, 60, Qt::red,
                  Qt::green},
        GroupCase{"wrongFormatWord", "{\\pict\\pngblip\\picwgoal480\\pichgoal240 " + kHalves + "}", 32, 16, Qt::black,
                  Qt::white},
        GroupCase{"ownSizeWithoutGoal", "{\\pict\\pngblip " + kQuadrants + "}", 8, 6, Qt::red, Qt::green},
        // The right half cut off: the left column takes the whole width.
        GroupCase{"cropped", "{\\pict\\pngblip\\picwgoal1200\\pichgoal900\\piccropr600 " + kQuadrants + "}", 40, 60,
                  Qt::red, Qt::red},
        GroupCase{"aboveTheCap", "{\\pict\\pngblip\\picwgoal600\\pichgoal600 " + hexOf(fixture("huge-header.png")) + "}",
                  40, 40, QColor(), QColor()},
        GroupCase{"damagedData", "{\\pict\\pngblip\\picwgoal600\\pichgoal600 " + kQuadrants.substr(0, 120)
                                     + std::string(60, '0') + kQuadrants.substr(180) + "}",
                  40, 40, QColor(), QColor()},
        GroupCase{"noData", "{\\pict\\pngblip\\picwgoal600\\pichgoal300}", 40, 20, QColor(), QColor()},
        GroupCase{"enhancedMetafile", "{\\pict\\emfblip\\picw2540\\pich2540 01000000}", 96, 96, QColor(), QColor()},
        GroupCase{"unreadableWbitmap", "{\\pict\\wbitmap0\\picw16\\pich2\\wbmbitspixel8\\picwgoal240\\pichgoal300 00}",
                  16, 20, QColor(), QColor()}),
    [](const auto &info) { return std::string(info.param.name); });

TEST(RichEditPictures, PrintingCopyDrawsAtTheResolutionOfItsDevice)
{
    RichEditControl control;
    load(control, fixture("pictures.rtf"));
    // A page of 300 dots to the inch: the picture of 1200 × 900 twips is 250 × 187.5 dots.
    QImage page(1200, 1600, QImage::Format_RGB32);
    // 11811 dots to the metre times 0.0254 is 300 to the inch.
    page.setDotsPerMeterX(11811);
    page.setDotsPerMeterY(11811);
    // A new QImage has undefined pixels, so the page needs its white before anything is drawn.
    page.fill(Qt::white);
    std::unique_ptr<QTextDocument> copy(control.document()->clone());
    // Set before the page size and the drawing, so that the lines are measured in the page's dots
    // and not the screen's.
    copy->documentLayout()->setPaintDevice(&page);
    // A cloned document has a layout of its own, and Qt keeps the handlers that draw objects in
    // the layout, so the copy needs its own install.
    RichEditPictures::install(copy.get());
    copy->setPageSize(page.size());
    QPainter painter(&page);
    copy->drawContents(&painter);
    // The painter has to let go of the image before its pixels are read.
    painter.end();
    const QRectF rect = objectRect(*copy, 1, 187.5);
    EXPECT_NEAR(rect.width(), 250, 0.5);
    expectDrawn(page, rect, Drawn::Quadrants);
}

// The control with its clipboard conversions in reach.
class ClipboardControl : public RichEditControl {
public:
    using RichEditControl::createMimeDataFromSelection;
    using RichEditControl::insertFromMimeData;

    // Selects the characters from `from` up to but not including `to` and leaves them selected.
    // The caller owns the result, and the system clipboard is not touched, so these tests do not
    // depend on what it holds.
    std::unique_ptr<QMimeData> copy(int from, int to)
    {
        setSelection(from, to);
        return std::unique_ptr<QMimeData>(createMimeDataFromSelection());
    }
};

TEST(RichEditPicturesClipboard, APictureAloneIsAlsoAnImage)
{
    ClipboardControl control;
    const QByteArray rtf = fixture("pictures.rtf");
    load(control, rtf);
    const std::unique_ptr<QMimeData> picture = control.copy(1, 2);
    ASSERT_TRUE(picture->hasImage());
    const QImage image = qvariant_cast<QImage>(picture->imageData());
    // The image has the picture's own 8 × 6 pixels, not the 80 × 60 it takes up on screen; the
    // resolution carries the difference.
    EXPECT_EQ(image.size(), QSize(8, 6));
    EXPECT_EQ(image.pixelColor(1, 1), QColor(Qt::red));
    // 8 pixels over 1200 twips (five sixths of an inch): 9.6 dots to the inch.
    EXPECT_NEAR(image.dotsPerMeterX(), 9.6 / 0.0254, 1);
    // The space that stands for the picture in text() must not be offered as text.
    EXPECT_FALSE(picture->hasText());
    EXPECT_EQ(objectGroups(picture->data(QStringLiteral("text/rtf"))), std::vector{objectGroups(rtf)[0]});

    // Another control of this program takes the group as it is.
    ClipboardControl other;
    other.insertFromMimeData(picture.get());
    EXPECT_EQ(other.text(), " ");
    EXPECT_EQ(objectGroups(other.streamOut(RichEditControl::StreamFormat::Rtf, false)),
              std::vector{objectGroups(rtf)[0]});

    // With letters around it the picture travels in the RTF alone. The plain text is "AB", without
    // the space that text() gives for the object.
    const std::unique_ptr<QMimeData> withText = control.copy(0, 3);
    EXPECT_FALSE(withText->hasImage());
    EXPECT_EQ(withText->text(), "AB");
    EXPECT_FALSE(control.copy(6, 7)->hasImage()) << "a metafile is no image";
}

struct PastedImage {
    const char *name;
    // A function rather than ready data, because a QMimeData cannot be copied into the table; the
    // test fills a fresh one.
    std::function<void(QMimeData &)> fill;
    const char *text;        // what the control holds afterwards
    const char *formatWord;  // of the picture pasted; empty for none
    std::string data;        // the picture's bytes, when they are kept as given
};

class RichEditPastePictures : public ::testing::TestWithParam<PastedImage> {};

TEST_P(RichEditPastePictures, TakeTheImageUnlessTextComesWithIt)
{
    const PastedImage &row = GetParam();
    QMimeData mime;
    row.fill(mime);
    ClipboardControl control;
    control.insertFromMimeData(&mime);
    EXPECT_EQ(control.text(), row.text);
    const std::vector<std::string> groups = objectGroups(control.streamOut(RichEditControl::StreamFormat::Rtf, false));
    // An empty format word means that no picture may arrive. ASSERT stops the test here on a wrong
    // count, so the groups[0] below is there to read.
    ASSERT_EQ(groups.size(), std::strlen(row.formatWord) ? 1u : 0u);
    if (groups.empty())
        return;
    const std::optional<RtfPicture> picture = RtfPicture::read(groups[0]);
    ASSERT_TRUE(picture);
    EXPECT_NE(groups[0].find(row.formatWord), std::string::npos) << groups[0];
    // Rows that hand over a decoded image leave `data` empty, since the PNG bytes made from it are
    // not fixed in advance.
    if (!row.data.empty()) {
        // Compared as hex, so that a failure prints readable text instead of binary bytes.
        EXPECT_EQ(hexOf(QByteArray::fromStdString(picture->data)), hexOf(QByteArray::fromStdString(row.data)));
    }
}

QImage blueSquare()
{
    QImage image(4, 4, QImage::Format_RGB32);
    image.fill(Qt::blue);
    return image;
}

// Image data that comes as PNG or JPEG bytes is stored as given, while a decoded image becomes a
// PNG. HTML beside an image does not count as text, so the picture wins; plain text does, and then
// the picture is left out. Bytes that cannot be decoded paste nothing, not even a placeholder.
INSTANTIATE_TEST_SUITE_P(
    Sources, RichEditPastePictures,
    ::testing::Values(
        PastedImage{"pngBytesKept", [](QMimeData &m) { m.setData("image/png", fixture("quadrants.png")); }, " ",
                    "\\pngblip", fixture("quadrants.png").toStdString()},
        PastedImage{"jpegBytesKept", [](QMimeData &m) { m.setData("image/jpeg", fixture("halves.jpg")); }, " ",
                    "\\jpegblip", fixture("halves.jpg").toStdString()},
        PastedImage{"imageAsPng", [](QMimeData &m) { m.setImageData(blueSquare()); }, " ", "\\pngblip", ""},
        PastedImage{"imageWithMarkup",
                    [](QMimeData &m) {
                        m.setImageData(blueSquare());
                        m.setHtml("<img src=\"blue.png\">");
                    },
                    " ", "\\pngblip", ""},
        PastedImage{"imageWithText",
                    [](QMimeData &m) {
                        m.setImageData(blueSquare());
                        m.setText("x");
                    },
                    "x", "", ""},
        PastedImage{"damagedPngOnly", [](QMimeData &m) { m.setData("image/png", "\x89PNG junk"); }, "", "", ""}),
    [](const auto &info) { return std::string(info.param.name); });

TEST(RichEditPastePictures, ScaledDownToTheWidthLimit)
{
    QMimeData mime;
    QImage image = blueSquare(); // 60 twips at 96 dots to the inch
    // Stated outright, so that the size does not rest on QImage's default: 3780 dots to the metre
    // are 96 to the inch, and 4 pixels are then 4 × 15 = 60 twips.
    image.setDotsPerMeterX(3780);
    image.setDotsPerMeterY(3780);
    mime.setImageData(image);
    ClipboardControl control;
    // In twips, like the goal: 45 of 60 gives the 75 per cent expected below.
    control.setPictureWidthLimit(45);
    control.insertFromMimeData(&mime);
    const std::optional<RtfPicture> picture
        = RtfPicture::read(objectGroups(control.streamOut(RichEditControl::StreamFormat::Rtf, false)).at(0));
    ASSERT_TRUE(picture);
    // The goal keeps the full size and the reduction goes into the scale, in both directions
    // alike, so the proportions stay and the original size is not lost.
    EXPECT_EQ(picture->goal, (Extent{60, 60}));
    EXPECT_EQ(picture->scaleX, 75);
    EXPECT_EQ(picture->scaleY, 75);
}

TEST(RichEditPasteSpecial, OffersEveryFormatAndPastesTheOneChosen)
{
    using Format = RichEditControl::PasteFormat;
    ClipboardControl source;
    load(source, fixture("pictures.rtf"));
    std::unique_ptr<QMimeData> mime = source.copy(0, 3);
    // The selection holds letters as well, so the copy has no image of its own; adding one makes
    // all four formats available.
    mime->setImageData(blueSquare());
    ClipboardControl control;
    // The order of the list is part of the check, with the control's own format first and plain
    // text last.
    EXPECT_EQ(control.pasteFormats(*mime), (QList{Format::Native, Format::Rtf, Format::Picture, Format::Text}));

    // Native and Rtf bring letters and picture, Picture just the added image as one object, and
    // Text the letters without the picture's space.
    const std::pair<Format, QByteArray> pasted[] = {
        {Format::Native, "A B"}, {Format::Rtf, "A B"}, {Format::Picture, " "}, {Format::Text, "AB"}};
    for (const auto &[format, text] : pasted) {
        // Selecting everything makes each paste replace the one before; otherwise the texts would
        // add up.
        control.selectAll();
        EXPECT_TRUE(control.pasteAs(*mime, format));
        EXPECT_EQ(control.text(), text) << int(format);
    }

    QMimeData textOnly;
    textOnly.setText("t");
    EXPECT_EQ(control.pasteFormats(textOnly), QList{Format::Text});
    // Asking for a format the data does not have must be answered with false, not with a fall back
    // to the text.
    for (const Format format : {Format::Native, Format::Rtf, Format::Picture})
        EXPECT_FALSE(control.pasteAs(textOnly, format)) << int(format);
}

} // namespace
} // namespace quorvane
