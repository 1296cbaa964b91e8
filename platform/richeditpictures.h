// How the rich-edit control draws its embedded objects: pictures, and placeholders for the rest.
#pragma once

#include <QImage>
#include <QObject>
#include <QTextFormat>
#include <QTextObjectInterface>

class QTextDocument;

namespace quorvane {

// The handler of a document's object characters (objectType kObjectType, their RTF group in
// RichEditFormats::kObjectProperty). A picture that Qt decodes is drawn at its shown size, in
// the part its crop leaves; a metafile, an object without a drawable result, a damaged picture
// and one above kMaxPicturePixels are drawn as a frame of their size with the object's class.
// Groups are read once and their images decoded when first drawn, at the size drawn; both stay
// in a process-wide cache of bounded size. Owned by the document's layout; GUI thread only.
class RichEditPictures : public QObject, public QTextObjectInterface {
    Q_OBJECT
    Q_INTERFACES(QTextObjectInterface)

public:
    static constexpr int kObjectType = QTextFormat::UserObject + 1;

    // Lets `document`'s layout draw object characters (its layout at the time: a printing copy
    // needs its own call once its paint device is set).
    static void install(QTextDocument *document);

    // The picture of an object group decoded at its own size (its crop applied), carrying the
    // resolution it is shown at; a null image when the group shows a placeholder.
    static QImage image(const QByteArray &group);

    QSizeF intrinsicSize(QTextDocument *document, int position, const QTextFormat &format) override;
    void drawObject(QPainter *painter, const QRectF &rect, QTextDocument *document, int position,
                    const QTextFormat &format) override;

private:
    explicit RichEditPictures(QObject *parent) : QObject(parent) {}
};

} // namespace quorvane
