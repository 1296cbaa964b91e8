// Pictures made from image files: which bytes are kept, the size they are shown at, and what is
// refused.
#include "platform/pictureimage.h"
#include "platform/picturefiles.h"
#include "richedittesting.h"

#include <QBuffer>
#include <QImage>

#include <gtest/gtest.h>

#include <functional>

namespace quorvane {
namespace {

using quorvane::testing::fixture;
using qel::rt::Extent;
using qel::rt::RtfPicture;
using Format = RtfPicture::Format;

// quadrants.png saved again as `format` at `dotsPerMetre`.
QByteArray resaved(const char *format, int dotsPerMetre)
{
    QImage image = QImage::fromData(fixture("quadrants.png"));
    // Both axes get the same density, as the expected sizes are worked out from it: 3780 dots per
    // metre is about 96 per inch, 7559 about 192.
    image.setDotsPerMeterX(dotsPerMetre);
    image.setDotsPerMeterY(dotsPerMetre);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, format);
    return bytes;
}

// One image file and what should come of it. The goal is in twips, 1440 to the inch: 8 by 6 pixels
// at 96 dots per inch give 8 * 1440 / 96 = 120 by 90, and at 192 dots per inch 60 by 45.
struct FileCase {
    const char *name;
    std::function<QByteArray()> bytes;
    Format format;
    bool bytesKept; // the picture's data is the file (a BMP: its bitmap)
    Extent pixels;
    Extent goal;
    QColor topLeft;
};

class PictureFromFile : public ::testing::TestWithParam<FileCase> {};

TEST_P(PictureFromFile, KeepsWhatItCanAndShowsAtTheFilesResolution)
{
    const FileCase &row = GetParam();
    const QByteArray bytes = row.bytes();
    // Starts as a failure, so the check for None below shows that a successful call sets it.
    PictureFiles::Error error = PictureFiles::Error::NotAPicture;
    const std::optional<RtfPicture> picture = PictureFiles::fromFile(bytes, 0, error);
    // Has to end the test on failure, since the lines below dereference the optional.
    ASSERT_TRUE(picture);
    EXPECT_EQ(error, PictureFiles::Error::None);
    EXPECT_EQ(picture->format, row.format);
    // A Dib is compared through bitmapFile(), which gives the file form again. Should that return
    // nothing, the empty fallback makes the comparison fail.
    if (row.bytesKept) {
        const QByteArray kept = QByteArray::fromStdString(
            row.format == Format::Dib ? picture->bitmapFile().value_or("") : picture->data);
        EXPECT_EQ(kept, bytes);
    }
    EXPECT_EQ(picture->size, row.pixels);
    EXPECT_EQ(picture->goal, row.goal);
    EXPECT_EQ(picture->scaleX, 100);
    // The group reads back as a picture that draws.
    const PictureImage image(*RtfPicture::read(picture->group()));
    EXPECT_EQ(image.decode().pixelColor(0, 0), row.topLeft);
}

INSTANTIATE_TEST_SUITE_P(
    Files, PictureFromFile,
    ::testing::Values(FileCase{"png", [] { return fixture("quadrants.png"); }, Format::Png, true, {8, 6}, {120, 90}, Qt::red},
                    FileCase{"jpeg", [] { return fixture("halves.jpg"); }, Format::Jpeg, true, {16, 8}, {240, 120},
                             Qt::black},
                    FileCase{"bmp", [] { return resaved("BMP", 3780); }, Format::Dib, true, {8, 6}, {120, 90}, Qt::red},
                    FileCase{"gifBecomesPng", [] { return fixture("red.gif"); }, Format::Png, false, {1, 1}, {15, 15},
                             Qt::red},
                    FileCase{"resolutionOfTheFile", [] { return resaved("PNG", 7559); }, Format::Png, true, {8, 6},
                             {60, 45}, Qt::red},
                    FileCase{"noResolutionIs96", [] { return resaved("PNG", 0); }, Format::Png, true, {8, 6},
                             {120, 90}, Qt::red}),
    [](const auto &info) { return std::string(info.param.name); });

TEST(PictureFromFile, RefusesWhatIsNoPictureOrTooLarge)
{
    PictureFiles::Error error = PictureFiles::Error::None;
    EXPECT_FALSE(PictureFiles::fromFile("Just some text", 0, error));
    EXPECT_EQ(error, PictureFiles::Error::NotAPicture);
    // The PNG signature and header chunk take the first 33 bytes, so this cut leaves a whole
    // header with incomplete data behind it.
    EXPECT_FALSE(PictureFiles::fromFile(fixture("quadrants.png").left(60), 0, error));
    EXPECT_EQ(error, PictureFiles::Error::NotAPicture);
    EXPECT_FALSE(PictureFiles::fromFile(fixture("huge-header.png"), 0, error));
    EXPECT_EQ(error, PictureFiles::Error::TooLarge);
}

TEST(PictureFromFile, ScaledDownToTheWidthGiven)
{
    PictureFiles::Error error = PictureFiles::Error::None;
    // The picture is 120 wide and may take 90, so the scale becomes 90 * 100 / 120 = 75 on both
    // axes while goal keeps the unscaled size. The shown height is 90 * 75 / 100 = 67.5, cut to
    // 67.
    const std::optional<RtfPicture> picture = PictureFiles::fromFile(fixture("quadrants.png"), 90, error);
    ASSERT_TRUE(picture);
    EXPECT_EQ(picture->goal, (Extent{120, 90}));
    EXPECT_EQ(picture->scaleX, 75);
    EXPECT_EQ(picture->scaleY, 75);
    EXPECT_EQ(picture->shownSize(), (Extent{90, 67}));
}

} // namespace
} // namespace quorvane
