// The Encoding menu commands and paste with detection, working on the editor's text.
#pragma once

#include "encoding/vietencoding.h"

#include <QByteArray>
#include <QClipboard>
#include <QMetaObject>

class QMimeData;

namespace quorvane {

class MessageLine;
class RichEditControl;
class VietSettings;
struct EncodingState;

// The commands of the view that detect, guess again, convert and paste: they work on the plain
// bytes of the rich-edit control and keep what they learn in the EncodingState. Unicode is
// recognised before the legacy encodings. Every failure leaves the text, CurrentEncoding and the
// temporary folder as they were. Each command that changes the text (a paste with the
// conversion it causes included) is one undo step, which also gives CurrentEncoding back; a
// command that leaves the text and its formats as they were leaves no undo step and the
// modified flag alone. Characters that no face could hold when text went in are announced on
// the message line. GUI thread only; the view owns it and outlives none of the objects it is
// given.
class EncodingCommands {
public:
    EncodingCommands(RichEditControl &editor, EncodingState &state, VietSettings &settings,
                     MessageLine &messageLine);
    ~EncodingCommands();
    EncodingCommands(const EncodingCommands &) = delete;
    EncodingCommands &operator=(const EncodingCommands &) = delete;

    // Gives the whole text the display face of `encoding` (only the face) and puts the caret at
    // the start; encodings without a display face leave the text alone.
    void ApplyEncodingFont(qel::VietEncoding encoding);
    // Gives the selection (or the insertion point) the face `face` (Windows-1252, cut to 31
    // bytes) and nothing else of a font.
    void setSelectionFace(const QByteArray &face);
    // Detection on the first `length` bytes of the text (4095 for the Encoding commands, 4096
    // for a web page); CurrentEncoding when the text is empty.
    qel::VietEncoding DetectDocument(int length = kDetectLength);
    // Converts the whole text from CurrentEncoding to `target` through two temporary files.
    bool ConvertDocument(qel::VietEncoding target);

    void OnAutoDetect();
    void OnNextGuess();
    bool canTryNextGuess() const;
    // One of the nine "To ... Format" commands; false for any other command.
    bool OnConvertCommand(int command);
    // The encoding a conversion command converts to, or ENC_NONVIET for other commands.
    static qel::VietEncoding conversionTarget(int command);
    // "&Paste": the clipboard's contents, then detection and conversion of the whole text.
    void OnPaste() { pasteFrom(QClipboard::Clipboard); }
    // The same paste from the clipboard of `mode` (the selection, for a middle click).
    void pasteFrom(QClipboard::Mode mode);
    void paste(const QMimeData &data);
    // "Set current format...": runs the Set Encoding Format dialog over the editor's window.
    void OnSetCurrentFormat();

    // The display face of `encoding`, empty for encodings that have none.
    static QByteArray displayFace(qel::VietEncoding encoding);

    // Detection reads at most this much of the text.
    static constexpr int kDetectLength = 4095;

private:
    class Step;

    // Puts `data` in place of the selection; true when it went in as Unicode, which no legacy
    // detection is to follow. Unicode is recognised first: text with a character that has no
    // Windows-1252 byte, Windows-1252 bytes that are UTF-8, or RTF whose \uN characters its
    // faces could not hold (RichEditControl::insertUnicodeText and insertRichText). Other plain
    // text is another program's 8-bit text: when its bytes read as a Vietnamese encoding they
    // go in as they are, for the detection of the whole text to convert.
    bool insertPasted(const QMimeData &data);
    // Takes on `result` of a detection: converts the text to QEL-WINDOWS unless it is already
    // in it or not Vietnamese.
    void adoptDetected(qel::VietEncoding result);
    // Unicode first: when the text's bytes are UTF-8 (a file read without detection), reads
    // them anew as Unicode into QEL-WINDOWS; false when they are not.
    bool adoptUnicodeText();
    // Replaces the whole text with `bytes` in the default format, caret at the start.
    void replaceWholeText(const QByteArray &bytes);
    // Writes the text, line after line, into `path`; false after any failure to write.
    bool dumpText(const std::string &path) const;

    RichEditControl &m_editor;
    EncodingState &m_state;
    VietSettings &m_settings;
    MessageLine &m_messageLine;
    QMetaObject::Connection m_notHeld;
};

} // namespace quorvane
