// Pictures made from image files and from the images on the clipboard.
#pragma once

#include "richtext/rtfpicture.h"

#include <QByteArray>
#include <QImage>

#include <optional>

class QMimeData;

namespace quorvane {

// Turns outside images into pictures a document keeps as \pict groups. PNG and JPEG keep their
// bytes, a BMP whose bits follow its header keeps its bitmap; any other image Qt reads (GIF
// among them) becomes PNG. A picture is shown at the resolution its image gives (96 dots to the
// inch when it gives none), scaled down to `maxWidthTwips` when it is wider (0: no limit).
class PictureFiles {
public:
    enum class Error { None, NotAPicture, TooLarge };

    // The picture of an image file's contents; nothing with the reason in `error` when Qt reads
    // no image there or the image has more than kMaxPicturePixels.
    static std::optional<qel::rt::RtfPicture> fromFile(const QByteArray &bytes, int maxWidthTwips,
                                                       Error &error);
    static qel::rt::RtfPicture fromImage(const QImage &image, int maxWidthTwips);

    // Whether `source` offers an image, and the picture of it: its PNG, JPEG or BMP bytes when
    // it offers them, else its image.
    static bool hasPicture(const QMimeData *source);
    static std::optional<qel::rt::RtfPicture> fromMime(const QMimeData *source, int maxWidthTwips);
};

} // namespace quorvane
