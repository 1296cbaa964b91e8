// The image of an RTF picture, through Qt's image readers.
#pragma once

#include "richtext/rtfpicture.h"

#include <QByteArray>
#include <QImage>
#include <QSize>

#include <optional>

namespace quorvane {

// A picture of a document ready to be decoded: the bytes an image reader takes (the data, or a
// BMP file made of a bitmap), the part that its crop leaves, and the size it is shown at. Only
// the header is read on construction; decoding happens on request. GUI thread or any one thread.
class PictureImage {
public:
    explicit PictureImage(const qel::rt::RtfPicture &picture);

    // The pixels of the whole picture; nothing when no image reader takes its data (metafiles
    // among them) or when it has more than kMaxPicturePixels: such a picture is never decoded.
    const std::optional<QSize> &pixelSize() const { return m_pixels; }
    bool isDrawable() const { return m_pixels.has_value(); }

    // The size shown, twips (from the group, else from the pixels).
    const qel::rt::Extent &shownTwips() const { return m_shown; }

    // The part the crop leaves, at `size` pixels (at most the part's own size; its own size when
    // `size` is empty); a null image when the picture is not drawable or its data is damaged.
    QImage decode(QSize size = {}) const;

    // The size of the part the crop leaves, pixels.
    QSize croppedPixels() const;

private:
    QByteArray m_bytes;
    std::optional<QSize> m_pixels;
    qel::rt::RtfPicture::CropFractions m_crop;
    qel::rt::Extent m_shown;
};

} // namespace quorvane
