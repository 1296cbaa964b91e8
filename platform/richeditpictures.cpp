// How the rich-edit control draws its embedded objects: pictures, and placeholders for the rest.
#include "richeditpictures.h"

#include "pictureimage.h"
#include "richeditformats.h"
#include "richtext/embeddedobject.h"

#include <QAbstractTextDocumentLayout>
#include <QCache>
#include <QPainter>
#include <QTextDocument>

#include <optional>

namespace quorvane {

namespace {

constexpr qsizetype kCacheBytes = 256 * 1024 * 1024;
constexpr int kTwipsPerInch = 1440;
constexpr int kLabelMargin = 3; // pixels between a placeholder's frame and its label

// An object group as it is shown.
struct ShownObject {
    std::optional<PictureImage> picture; // when the group has a picture that may be decoded
    qel::rt::Extent twips;               // the size shown
    QString label;                       // the class of an object shown as a placeholder
    QImage decoded;                      // the last image decoded, at the size last drawn
};

QCache<QByteArray, ShownObject> &cache()
{
    static QCache<QByteArray, ShownObject> objects(kCacheBytes);
    return objects;
}

ShownObject &shown(const QByteArray &group)
{
    if (ShownObject *found = cache().object(group))
        return *found;
    const qel::rt::EmbeddedObject object = qel::rt::EmbeddedObject::read(
        std::string_view(group.constData(), std::size_t(group.size())));
    auto *entry = new ShownObject;
    if (object.picture) {
        entry->picture.emplace(*object.picture);
        if (!entry->picture->isDrawable())
            entry->picture.reset();
    }
    entry->twips = entry->picture ? entry->picture->shownTwips() : object.placeholderSize();
    entry->label = QString::fromLatin1(object.className.data(), qsizetype(object.className.size()));
    // The group, its data and the image at screen size.
    const qint64 pixels = qint64(entry->twips.width) * entry->twips.height
        / (qel::rt::kTwipsPerPicturePixel * qel::rt::kTwipsPerPicturePixel);
    const qsizetype cost = std::min<qint64>(kCacheBytes, group.size() * 2 + pixels * 4);
    cache().insert(group, entry, cost);
    return *cache().object(group);
}

QByteArray groupOf(const QTextFormat &format)
{
    return format.property(RichEditFormats::kObjectProperty).toByteArray();
}

QSizeF dotsPerInch(const QTextDocument *document)
{
    const QPaintDevice *device = document->documentLayout()->paintDevice();
    if (!device)
        return {RichEditFormats::kDotsPerInch, RichEditFormats::kDotsPerInch};
    return {qreal(device->logicalDpiX()), qreal(device->logicalDpiY())};
}

void drawPlaceholder(QPainter *painter, const QRectF &rect, const QString &label)
{
    painter->save();
    QPen frame(QColor(128, 128, 128));
    frame.setCosmetic(true);
    painter->setPen(frame);
    painter->setBrush(Qt::NoBrush);
    painter->drawRect(rect.adjusted(0.5, 0.5, -0.5, -0.5));
    if (!label.isEmpty()) {
        const QRectF inside = rect.adjusted(kLabelMargin, kLabelMargin, -kLabelMargin, -kLabelMargin);
        painter->setClipRect(inside, Qt::IntersectClip);
        painter->drawText(inside, Qt::AlignCenter | Qt::TextWrapAnywhere, label);
    }
    painter->restore();
}

} // namespace

void RichEditPictures::install(QTextDocument *document)
{
    QAbstractTextDocumentLayout *layout = document->documentLayout();
    if (!layout->handlerForObject(kObjectType))
        layout->registerHandler(kObjectType, new RichEditPictures(layout));
}

QImage RichEditPictures::image(const QByteArray &group)
{
    const ShownObject &object = shown(group);
    if (!object.picture)
        return {};
    QImage image = object.picture->decode();
    if (!image.isNull()) {
        // The resolution that makes the image's own size the size shown.
        constexpr double kMetresPerTwip = 0.0254 / kTwipsPerInch;
        image.setDotsPerMeterX(int(image.width() / (object.twips.width * kMetresPerTwip)));
        image.setDotsPerMeterY(int(image.height() / (object.twips.height * kMetresPerTwip)));
    }
    return image;
}

QSizeF RichEditPictures::intrinsicSize(QTextDocument *document, int, const QTextFormat &format)
{
    const ShownObject &object = shown(groupOf(format));
    const QSizeF dpi = dotsPerInch(document);
    return {object.twips.width * dpi.width() / kTwipsPerInch, object.twips.height * dpi.height() / kTwipsPerInch};
}

void RichEditPictures::drawObject(QPainter *painter, const QRectF &rect, QTextDocument *, int,
                                  const QTextFormat &format)
{
    ShownObject &object = shown(groupOf(format));
    if (object.picture) {
        // Decoded at the size of the device's pixels it covers, so that nothing is scaled twice.
        const QSize target = painter->deviceTransform().mapRect(rect).size().toSize().expandedTo(QSize(1, 1));
        const QSize wanted = target.boundedTo(object.picture->croppedPixels());
        if (object.decoded.size() != wanted)
            object.decoded = object.picture->decode(wanted);
        if (object.decoded.isNull()) {
            object.picture.reset(); // damaged data: a placeholder from now on
        } else {
            painter->save();
            painter->setRenderHint(QPainter::SmoothPixmapTransform);
            painter->drawImage(rect, object.decoded);
            painter->restore();
            return;
        }
    }
    drawPlaceholder(painter, rect, object.label);
}

} // namespace quorvane
