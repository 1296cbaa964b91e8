// The control's Qt document as the rich-text model and as bytes, and the model into the document.
#pragma once

#include "richtext/richdocument.h"

#include <QTextCharFormat>

#include <optional>
#include <string>

class QTextCursor;
class QTextDocument;

namespace quorvane {

// Moves content between the Qt document of the rich-edit control and the Qt-free model. Each
// character of the document is one byte of its run's face (FaceCodec), a block break is the
// paragraph break (byte 0D) and an embedded object is one character. `base` is the document's
// default character format: the members a fragment leaves unset (a face above all) come from it.
class RichEditContent {
public:
    // Inserts `model` at `cursor`, replacing its selection, as one edit the caller may group.
    // The paragraph the first model paragraph joins takes that paragraph's format when
    // `takeFirstParagraphFormat` is set, and keeps its own otherwise.
    static void insert(QTextCursor &cursor, const qel::rt::RichDocument &model,
                       bool takeFirstParagraphFormat);

    // Characters [from, to) of `document` (clamped to its text) as a model.
    static qel::rt::RichDocument extract(const QTextDocument &document, int from, int to,
                                         const QTextCharFormat &base);

    // The format members that every character of [from, to) shares (the mask says which);
    // nothing when the range holds no character but paragraph breaks.
    static std::optional<qel::rt::CHARFORMAT> commonFormat(const QTextDocument &document, int from,
                                                           int to, const QTextCharFormat &base);

    // The bytes of characters [from, to): paragraph breaks as 0D, objects as a blank.
    static std::string bytes(const QTextDocument &document, int from, int to,
                             const QTextCharFormat &base);

    // The number of characters of `document`'s text (Qt counts one more, the final break).
    static int length(const QTextDocument &document);
};

} // namespace quorvane
