// The rich-edit control: 8-bit text in face encodings, edited and shown by a QTextEdit.
#pragma once

#include "richeditwordbreak.h"
#include "richtext/charformat.h"
#include "richtext/paraformat.h"
#include "richtext/plaintext.h"
#include "richtext/richdocument.h"
#include "richtext/rtfpicture.h"
#include "richtext/rtfreader.h"
#include "richtext/unicodetext.h"

#include <QByteArray>
#include <QTextEdit>

#include <functional>
#include <optional>
#include <string_view>
#include <vector>

namespace quorvane {

// The text control the editor, the encoding commands and the plug-ins work on. Its text is
// bytes: every run has a face, and the face decides which character each byte stands for
// (FaceCodec); the Qt document holds those characters and draws them through the font
// substitutions of FaceFonts. Positions are document positions, one per byte; byte 0D is the
// break between paragraphs and byte 0A a line break inside one.
//
// Text typed, pasted or composed by an input method is Unicode: it goes in through
// insertUnicodeText, in the face of the insertion point where that face holds it and in the
// working encoding where it does not (qel::rt::readUnicodeText). Copying offers the
// selection as RTF, as Unicode text, and as the native contents of this program (our RTF under
// a private type, pasted before anything else), so bytes and formats survive a copy between
// controls. An embedded object (a picture or another program's object, kept as its RTF group)
// is one character, drawn by RichEditPictures; a selection that is one picture is also offered
// as an image, and an image from elsewhere is pasted as a picture. Every change of the text,
// whoever makes it, is followed by QTextEdit::textChanged(), and a change of its bytes also by
// charactersChanged(). GUI thread only.
class RichEditControl : public QTextEdit {
    Q_OBJECT

public:
    // Text: 8-bit text as it is. Rtf. Utf8Text: UTF-8 read into the working encoding
    // (qel::rt::readUtf8Text, the default format's face taking what QEL-WINDOWS cannot hold), and
    // written through each run's face (qel::rt::writeUtf8Text).
    enum class StreamFormat { Text, Rtf, Utf8Text };
    enum class WrapMode { None = 0, Window = 1, FixedWidth = 2 };
    // What a paste can take from the clipboard, in the order a plain paste prefers them.
    enum class PasteFormat { Native, Rtf, Picture, Text };
    // The clipboard type of the native contents.
    static inline const QString kNativeMime = QStringLiteral("application/x-quorvane-richtext");

    explicit RichEditControl(QWidget *parent = nullptr);
    ~RichEditControl() override;

    int textLength() const;
    QByteArray text() const;
    // Bytes [start, end); end -1 means the end of the text; positions are clamped.
    QByteArray textRange(int start, int end) const;

    // Lines as the control lays them out: wrapped lines when it wraps, else one per paragraph
    // and line break. The text of a line ends with the paragraph break (0D) or line break (0A)
    // that ends it, if any. Wrapping to the window needs the window's width: a control that was
    // never shown wraps at the width Qt gave it before showing. Asking lays out the whole text.
    int lineCount() const;
    // The line holding character `pos` (-1: the line of the caret).
    int lineFromChar(int pos) const;
    // Position of the first character of `line` (-1: the line of the caret); -1 past the last line.
    int lineIndex(int line) const;
    QByteArray lineText(int line) const;

    // Replaces the selection with `bytes` in the format of the insertion point; byte for byte,
    // so "\r\n" is a paragraph break followed by a line break, and 00 is dropped. An edit that is
    // not undoable also empties the undo buffer (older steps would no longer fit the text).
    void replaceSelection(std::string_view bytes, bool undoable);
    // Replaces the selection with `model`, formats and all.
    void replaceSelection(const qel::rt::RichDocument &model, bool undoable);

    // Clipboard contents as a paste takes them: the native contents or another program's RTF,
    // read, else nothing.
    std::optional<qel::rt::RtfReadResult> pastedRichText(const QMimeData &source) const;
    // Puts rich text read for a paste in place of the selection (undoable) and announces the
    // characters no face could hold (charactersNotHeld).
    void insertRichText(const qel::rt::RtfReadResult &read);
    // The text of `source`, or the text its markup shows, with every line end a paragraph
    // break (0D); nothing when it offers neither.
    static std::optional<QString> pastedText(const QMimeData &source);
    // Pastes the picture `source` offers when it offers no text of its own (a picture comes with
    // markup, its address, more often than with text); false when it pastes nothing.
    bool pasteLonePicture(const QMimeData &source);
    // Pastes `source` in place of the selection, as Paste does: its rich text, else its lone
    // picture, else its text.
    void pasteMimeData(const QMimeData &source);

    // Edits made between beginUndoStep and endUndoStep undo and redo as one step; steps nest,
    // the outermost pair counts. Only the control's own editing operations join a step.
    void beginUndoStep();
    // Ends the step. When the text and its formats came out as they went in, the step leaves
    // nothing behind: no undo step, the modified flag as it was, and false is returned.
    // Otherwise `undo` runs when the step is undone (after its edits are) and `redo` when it is
    // redone (after its edits are made again).
    bool endUndoStep(std::function<void()> undo = {}, std::function<void()> redo = {});

    // Unicode text in place of the selection, as one undoable step: NFC-normalised, each word in
    // the face of the insertion point when that face holds it, else in QEL-WINDOWS under the
    // face "QEL Helv" with the rest of the insertion point's format; paragraph breaks as the
    // text has them. Characters no face holds become "?" and are announced (charactersNotHeld).
    qel::rt::UnheldCharacters insertUnicodeText(const QString &text);

    // Selects [start, end) (end -1: the end of the text; start == end places the caret there);
    // start -1 removes the selection and leaves the caret at its end.
    void setSelection(int start, int end);
    int selectionStart() const;
    int selectionEnd() const;

    int findWordBreak(WordBreak code, int pos) const;

    // Automatic word selection (off at first): once a drag with the left button takes the
    // selection out of the word where it started, the selection grows by whole words, as
    // findWordBreak sees them; inside that first word it goes by character.
    void setAutoWordSelect(bool on) { m_autoWordSelect = on; }
    bool autoWordSelect() const { return m_autoWordSelect; }

    // The format of the selection, its mask holding only the members the whole selection shares;
    // with nothing selected, the format of the insertion point (every member valid).
    qel::rt::CHARFORMAT selectionCharFormat() const;
    // Applies the masked members to the selection (to the insertion point when nothing is
    // selected). A new face keeps the bytes of the text it covers and decodes them anew.
    void setSelectionCharFormat(const qel::rt::CHARFORMAT &format);
    qel::rt::CHARFORMAT defaultCharFormat() const;
    // The format of text that has none of its own, and of the first text typed into an empty
    // control; the masked members change.
    void setDefaultCharFormat(const qel::rt::CHARFORMAT &format);

    // The paragraph format of the selection (same mask rule) and setting it on every paragraph
    // the selection touches.
    qel::rt::PARAFORMAT selectionParaFormat() const;
    void setSelectionParaFormat(const qel::rt::PARAFORMAT &format);

    // Reads `data` into the whole control (not undoable; empties the undo buffer and clears the
    // modified flag) or in place of the selection (undoable). Text streams take the format of
    // the insertion point; reading a whole text stream remembers its line ending.
    void streamIn(StreamFormat format, std::string_view data, bool selectionOnly);
    QByteArray streamOut(StreamFormat format, bool selectionOnly) const;
    // Reads `model` into the whole control as streamIn does: not undoable, the undo buffer
    // emptied and the modified flag cleared.
    void loadDocument(const qel::rt::RichDocument &model);
    // The line ending written by text streams: the one last read, LF before any.
    qel::rt::LineEnding lineEnding() const { return m_lineEnding; }
    void setLineEnding(qel::rt::LineEnding ending) { m_lineEnding = ending; }

    // The formats `source` offers that the control can paste, in PasteFormat order.
    QList<PasteFormat> pasteFormats(const QMimeData &source) const;
    // Pastes `source` as `format` in place of the selection (undoable); false when `source`
    // holds nothing to paste in that format.
    bool pasteAs(const QMimeData &source, PasteFormat format);

    // Inserts `picture` in place of the selection as one undoable step, in the format of the
    // insertion point.
    void insertPicture(const qel::rt::RtfPicture &picture);
    // Pictures coming from outside (pasted images, picture files the program inserts) are shown
    // scaled down to this width (twips; 0: no limit).
    void setPictureWidthLimit(int twips) { m_pictureWidthLimit = twips; }
    int pictureWidthLimit() const { return m_pictureWidthLimit; }

    // Undo and Redo of Qt's control, telling of a change of the characters only once the caret
    // is where the step leaves it. Ctrl+Z and Ctrl+Y (the platform's keys) come here too.
    void undo();
    void redo();
    bool canUndo() const;
    void emptyUndoBuffer();
    bool isModified() const;
    void setModified(bool modified);

    // Wrapping: none, to the window, or to a fixed width in twips (the ruler's page width).
    void setWrap(WrapMode mode, int widthTwips = 0);
    WrapMode wrapMode() const { return m_wrapMode; }

    // Where position 0 of an unindented line lies, in the control's coordinates, before any
    // horizontal scrolling (the top-left of the formatting rectangle). A position of `twips`
    // is RichEditFormats::pixels(twips) right of it, less the horizontal scroll bar's value.
    QPoint textOrigin() const;

signals:
    // The bytes of the text changed (typed, deleted, pasted, replaced, streamed in, or such a
    // change undone or redone). Emitted once the change is complete, after Qt's own
    // notifications, so a receiver may change the text again. Formats set through this class
    // (a new face included, which keeps the bytes) do not emit it.
    void charactersChanged();
    // Text that went in (typed, pasted, dropped) held `count` characters that no face can hold,
    // written as "?"; `first` is the first of them.
    void charactersNotHeld(qsizetype count, char32_t first);

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void inputMethodEvent(QInputMethodEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    // The text, then the bullets of bulleted paragraphs over it.
    void paintEvent(QPaintEvent *event) override;
    bool canInsertFromMimeData(const QMimeData *source) const override;
    // Pastes the native contents, else RTF, else a picture offered without text, else the text,
    // or the text that markup shows, as Unicode (insertUnicodeText).
    void insertFromMimeData(const QMimeData *source) override;
    QMimeData *createMimeDataFromSelection() const override;

private:
    // Line starts of the laid-out document, rebuilt after a change of text or layout.
    const std::vector<int> &lineStarts() const;
    QTextCharFormat baseFormat() const;
    QString faceOf(const QTextCharFormat &format) const;
    QTextCharFormat insertionFormat() const;
    // True when the face of the insertion point holds every character of `text`.
    bool insertionFaceHolds(const QString &text) const;
    qel::rt::CHARFORMAT record(const QTextCharFormat &format) const;
    qel::rt::RichDocument wholeModel() const;
    bool pastePicture(const QMimeData &source);
    void invalidateLines();
    // Runs `change` as one edit (see editText in the source), joining the open undo step.
    template <typename Change>
    void edit(bool undoable, qsizetype extent, Change change);
    // Emits charactersChanged() when the bytes changed since it was last emitted.
    void reportCharacterChange();
    // Selects from the drag's anchor to `moving`, by whole words once the drag left its first word.
    void selectWordsTo(int moving);

    qel::rt::CHARFORMAT m_defaultFormat;
    qel::rt::LineEnding m_lineEnding = qel::rt::LineEnding::LF;
    WrapMode m_wrapMode = WrapMode::Window;
    bool m_autoWordSelect = false;
    int m_pictureWidthLimit = 0;
    // Where the caret was put by the press that started the current left-button drag; -1 when
    // no such drag is going on.
    int m_dragAnchor = -1;
    mutable std::vector<int> m_lineStarts;
    mutable bool m_lineStartsValid = false;

    // The open undo step: how deep, whether an edit has joined it, and what it started from.
    struct UndoStep {
        int depth = 0;
        bool edited = false;
        bool wasModified = false;
        qel::rt::RichDocument before;
    };
    UndoStep m_step;
    // Set while a format change runs: its document changes leave the bytes as they are.
    bool m_formatOnly = false;
    bool m_charactersDirty = false;
    // Set while Undo or Redo runs: Qt moves the caret after the document's notifications.
    bool m_undoing = false;
};

} // namespace quorvane
