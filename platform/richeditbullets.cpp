// Bullets of bulleted paragraphs, drawn over the control's text.
#include "richeditbullets.h"

#include "richeditformats.h"

#include <QAbstractTextDocumentLayout>
#include <QPainter>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextEdit>
#include <QTextLayout>

namespace quorvane {

// Moves the exposed rectangle into document coordinates by the scroll offset, finds the first
// block there with a hit test, and walks on until a block starts below the area. Positions are
// worked out in document coordinates, and the scroll offset is taken off again when drawing.
void RichEditBullets::paint(const QTextEdit &edit, QPainter &painter, const QRect &exposed)
{
    const QTextDocument &document = *edit.document();
    QAbstractTextDocumentLayout &layout = *document.documentLayout();
    const QPointF scroll(edit.horizontalScrollBar()->value(), edit.verticalScrollBar()->value());
    const QRectF area = QRectF(exposed).translated(scroll);
    const int first = layout.hitTest(QPointF(0, area.top()), Qt::FuzzyHit);
    for (QTextBlock block = document.findBlock(std::max(first, 0)); block.isValid(); block = block.next()) {
        const QRectF bounds = layout.blockBoundingRect(block);
        if (bounds.top() > area.bottom())
            break;
        const qel::rt::PARAFORMAT format = RichEditFormats::fromQt(block.blockFormat());
        // A block that is not laid out yet has no first line to take a baseline from.
        if (format.wNumbering != qel::rt::PFN_BULLET || !block.layout() || block.layout()->lineCount() == 0)
            continue;
        const QTextLine line = block.layout()->lineAt(0);
        // An empty paragraph has no fragment, so the block's own character format stands in.
        const QTextCharFormat characters = block.begin() != block.end()
            ? block.begin().fragment().charFormat()
            : block.charFormat();
        painter.setFont(characters.font());
        painter.setPen(characters.hasProperty(QTextFormat::ForegroundBrush)
                           ? characters.foreground().color()
                           : edit.palette().color(QPalette::Text));
        // drawText takes the left end of the baseline, hence the line's ascent.
        const QPointF at(bounds.left() + RichEditFormats::pixels(format.dxStartIndent),
                         bounds.top() + line.y() + line.ascent());
        painter.drawText(at - scroll, QString(QChar(0x2022)));
    }
}

} // namespace quorvane
