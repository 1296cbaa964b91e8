// The image of an RTF picture, through Qt's image readers.
#include "pictureimage.h"

#include <QBuffer>
#include <QImageReader>

#include <cmath>
#include <cstdlib>

namespace quorvane {

using qel::rt::RtfPicture;

namespace {

// Reads a picture's size from its header on construction and decodes the kept bytes on request.
// The constructor drops m_bytes when m_pixels stays empty, so a picture over the pixel cap does
// not hold on to its data. croppedPixels() and decode() return empty values without m_pixels, and
// decode() opens a new reader on each call.
bool withinCap(const QSize &size)
{
    return size.width() > 0 && size.height() > 0
        && qint64(size.width()) * size.height() <= qel::rt::kMaxPicturePixels;
}

QByteArray readerBytes(const RtfPicture &picture)
{
    if (picture.isMetafile())
        return {};
    if (picture.format == RtfPicture::Format::Dib || picture.format == RtfPicture::Format::DeviceBitmap) {
        const std::optional<std::string> file = picture.bitmapFile();
        return file ? QByteArray::fromStdString(*file) : QByteArray();
    }
    return QByteArray::fromStdString(picture.data);
}

} // namespace

PictureImage::PictureImage(const RtfPicture &picture)
    : m_bytes(readerBytes(picture)), m_crop(picture.cropFractions())
{
    if (!m_bytes.isEmpty()) {
        QBuffer buffer(&m_bytes);
        buffer.open(QIODevice::ReadOnly);
        QImageReader reader(&buffer);
        // A bitmap whose rows run from the top gives a negative height.
        const QSize size(std::abs(reader.size().width()), std::abs(reader.size().height()));
        if (withinCap(size))
            m_pixels = size;
    }
    if (!m_pixels)
        m_bytes.clear();
    m_shown = picture.shownSize(m_pixels ? std::optional<qel::rt::Extent>({m_pixels->width(), m_pixels->height()})
                                         : std::nullopt);
}

QSize PictureImage::croppedPixels() const
{
    if (!m_pixels)
        return {};
    const QSize whole = *m_pixels;
    // The crop is in fractions of the whole: 200 pixels with 0.25 cut from each side leave 100. At
    // least one pixel remains, however much the crop takes.
    const int width = std::max(1, int(std::lround(whole.width() * (1 - m_crop.left - m_crop.right))));
    const int height = std::max(1, int(std::lround(whole.height() * (1 - m_crop.top - m_crop.bottom))));
    return {width, height};
}

QImage PictureImage::decode(QSize size) const
{
    if (!m_pixels)
        return {};
    const QSize part = croppedPixels();
    QBuffer buffer;
    buffer.setData(m_bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    if (part != *m_pixels) {
        reader.setClipRect(QRect(int(std::lround(m_pixels->width() * m_crop.left)),
                                 int(std::lround(m_pixels->height() * m_crop.top)), part.width(), part.height()));
    }
    // The reader clips before it scales, so the target is compared with the cropped part. Each
    // side is bounded on its own and the proportions are the caller's concern: 50 x 500 asked of a
    // 100 x 100 part gives 50 x 100.
    if (!size.isEmpty() && (size.width() < part.width() || size.height() < part.height()))
        reader.setScaledSize(size.boundedTo(part));
    return reader.read();
}

} // namespace quorvane
