// Bullets of bulleted paragraphs, drawn over the control's text.
#pragma once

class QPainter;
class QRect;
class QTextEdit;

namespace quorvane {

// A bulleted paragraph (wNumbering PFN_BULLET) keeps its bullet out of the text: the bytes and
// positions of the 8-bit interface have no character for it. Its first line starts at least
// kBulletIndent right of the start indent (RichEditFormats), and the bullet is drawn at the start
// indent on that line, in the face and size of the paragraph's first character. GUI thread.
class RichEditBullets {
public:
    // Draws the bullets of the paragraphs that cross `exposed` (viewport coordinates).
    static void paint(const QTextEdit &edit, QPainter &painter, const QRect &exposed);
};

} // namespace quorvane
