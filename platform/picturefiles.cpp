// Pictures made from image files and from the images on the clipboard.
#include "picturefiles.h"

#include <QBuffer>
#include <QImageReader>
#include <QMimeData>

#include <algorithm>

namespace quorvane {

using qel::rt::RtfPicture;

namespace {

// Image types of the clipboard whose bytes become the picture's data, in the order preferred.
const QStringList kImageMimes{QStringLiteral("image/png"), QStringLiteral("image/jpeg"),
                              QStringLiteral("image/bmp")};

// Resolutions outside these (dots per metre) are taken for missing ones.
constexpr int kLowestDotsPerMetre = 40;      // about 1 dot to the inch
constexpr int kHighestDotsPerMetre = 400'000;

std::int32_t twips(int pixels, int dotsPerMetre)
{
    if (dotsPerMetre < kLowestDotsPerMetre || dotsPerMetre > kHighestDotsPerMetre)
        return pixels * qel::rt::kTwipsPerPicturePixel;
    const qint64 divisor = qint64(dotsPerMetre) * 254;
    return std::int32_t(std::max<qint64>(1, (qint64(pixels) * 1440 * 10'000 + divisor / 2) / divisor));
}

// The sizes of `image` on `picture`, scaled down to `maxWidthTwips`.
void setSizes(RtfPicture &picture, const QImage &image, int maxWidthTwips)
{
    picture.size = {image.width(), image.height()};
    picture.goal = {twips(image.width(), image.dotsPerMeterX()), twips(image.height(), image.dotsPerMeterY())};
    if (maxWidthTwips > 0 && picture.goal.width > maxWidthTwips) {
        const int scale = std::max(1, int(qint64(maxWidthTwips) * 100 / picture.goal.width));
        picture.scaleX = picture.scaleY = scale;
    }
}

std::string pngBytes(const QImage &image)
{
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return png.toStdString();
}

} // namespace

std::optional<RtfPicture> PictureFiles::fromFile(const QByteArray &bytes, int maxWidthTwips, Error &error)
{
    QByteArray data = bytes;
    QBuffer buffer(&data);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    const QSize size = reader.size();
    if (size.isValid() && qint64(size.width()) * size.height() > qel::rt::kMaxPicturePixels) {
        error = Error::TooLarge;
        return std::nullopt;
    }
    const QByteArray format = reader.format();
    const QImage image = reader.read();
    if (image.isNull()) {
        error = Error::NotAPicture;
        return std::nullopt;
    }
    if (qint64(image.width()) * image.height() > qel::rt::kMaxPicturePixels) {
        error = Error::TooLarge;
        return std::nullopt;
    }
    error = Error::None;
    RtfPicture picture;
    if (format == "png" || format == "jpeg") {
        picture.format = format == "png" ? RtfPicture::Format::Png : RtfPicture::Format::Jpeg;
        picture.data = bytes.toStdString();
    } else if (format == "bmp") {
        picture.format = RtfPicture::Format::Dib;
        picture.data = bytes.mid(14).toStdString();
    }
    // A BMP file that its bitmap alone does not give back as it is (a gap before its bits, say)
    // and any other image go through PNG.
    if (picture.format == RtfPicture::Format::Unknown
        || (picture.format == RtfPicture::Format::Dib && picture.bitmapFile() != bytes.toStdString()))
        return fromImage(image, maxWidthTwips);
    setSizes(picture, image, maxWidthTwips);
    return picture;
}

RtfPicture PictureFiles::fromImage(const QImage &image, int maxWidthTwips)
{
    RtfPicture picture;
    picture.format = RtfPicture::Format::Png;
    picture.data = pngBytes(image);
    setSizes(picture, image, maxWidthTwips);
    return picture;
}

bool PictureFiles::hasPicture(const QMimeData *source)
{
    return source->hasImage()
        || std::any_of(kImageMimes.begin(), kImageMimes.end(), [source](const QString &mime) { return source->hasFormat(mime); });
}

std::optional<RtfPicture> PictureFiles::fromMime(const QMimeData *source, int maxWidthTwips)
{
    for (const QString &mime : kImageMimes) {
        if (!source->hasFormat(mime))
            continue;
        Error error = Error::None;
        if (std::optional<RtfPicture> picture = fromFile(source->data(mime), maxWidthTwips, error))
            return picture;
        if (error == Error::TooLarge)
            return std::nullopt; // the same image under another type would be as large
    }
    const QImage image = qvariant_cast<QImage>(source->imageData());
    if (image.isNull() || qint64(image.width()) * image.height() > qel::rt::kMaxPicturePixels)
        return std::nullopt;
    return fromImage(image, maxWidthTwips);
}

} // namespace quorvane
