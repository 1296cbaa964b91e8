// The document: the one open text of the editor, its type, and opening and saving it.
#pragma once

#include "app/document/doctype.h"
#include "app/document/fileerror.h"
#include "app/document/mailcomposer.h"
#include "app/document/progressfile.h"
#include "encoding/unicodeform.h"
#include "richtext/charformat.h"

#include <QByteArray>
#include <QObject>
#include <QString>

#include <functional>
#include <memory>

namespace qel {
class CEncodingManager;
}
namespace qel::rt {
struct UnheldCharacters;
}

namespace quorvane {

class CEditorApp;
class CommandMap;
class DocTypeTable;
class MessageLine;
class RichEditControl;
class VietSettings;
struct EncodingState;

// What the document needs of the objects around it: the view's control and default formats,
// the frame's per-kind bars and message line, and the Vietnamese side's settings and state.
// The view fills it in when it creates the document.
struct DocumentLinks {
    RichEditControl *editor = nullptr;
    qel::CEncodingManager *encodings = nullptr;
    EncodingState *encodingState = nullptr;
    VietSettings *vietSettings = nullptr;
    MessageLine *messageLine = nullptr;
    // Sets the face of the default format of text documents (the view's m_defaultTextFormat).
    std::function<void(const QByteArray &face)> setDefaultTextFace;
    // Whether the text carries only the default text formats (the view's IsPlainFormatted).
    std::function<bool()> isPlainFormatted;
    // Gives the emptied control the default formats of text or of other documents.
    std::function<void(bool textKind)> applyDefaultFormats;
    // The default character format of text documents (the view's m_defaultTextFormat).
    std::function<qel::rt::CHARFORMAT()> defaultTextFormat;
    // A type change that is not quiet: the old kind's bars and wrap mode are stored, the new
    // kind's bars, icon and wrap mode applied.
    std::function<void(int oldType, int newType)> changeKind;
    // Records the frame's bars and the view's wrap mode into the record of `kind` (a type
    // already mapped by OptionsTypeOf).
    std::function<void(int kind)> storeBarState;
    // Detects the encoding of the text in the control and shows it in QEL-WINDOWS (the
    // Encoding menu's detection), for files read through a converter.
    std::function<void()> detectText;
};

// The one document of the process (GUI thread). Its contents are the rich-edit control's,
// read and written as RTF or as plain text as its type says; files are always written to a
// temporary file in the target's folder and renamed over the target.
class CFolivanDoc : public QObject {
    Q_OBJECT

public:
    explicit CFolivanDoc(DocumentLinks links, DocTypeTable &types, QObject *parent = nullptr);

    // The Open command: asks for a file, detects its Vietnamese encoding and shows it in
    // QEL-WINDOWS, converting a copy when needed. A text file in Unicode is recognised first and
    // read into QEL-WINDOWS as a Unicode text document (DT_UTF8TEXT).
    void OpenWithDetection();
    // Opens `name` (read as `type` says) the way Open does once a file is chosen, and so do a
    // recent file, a dropped file and the command line's: detection when the settings ask for
    // it, and a converted copy for another Vietnamese encoding. The encoding state follows the
    // file that opened: without detection CurrentEncoding is "Non-Viet Text" and there is no
    // encoding message. True when the document now shows `name`.
    bool OpenFileWithDetection(const QString &name, int type);
    // Opens `path` as it is: asks to save a modified document first. True when the document
    // now shows `path`.
    bool OpenDocumentFile(const QString &path);
    // Replaces the document with an untitled, unmodified text document holding `bytes` (plain
    // text in the default text format), after the "save changes?" question. False when the user
    // kept the document. A caller that asked SaveModified() itself before it fetched the text
    // passes `ask` false, so that a "No" is not asked again.
    bool ReplaceWithUntitledText(const QByteArray &bytes, bool ask = true);
    // The New command.
    void OnFileNew();
    // Empties the document as a new one of m_typeForNew.
    bool OnNewDocument();
    bool OnOpenDocument(const QString &path);
    // Save passes the path and true, Save As an empty path and true, Save Copy As an empty
    // path and false. True when the document was written.
    bool DoSave(const QString &path, bool replace);
    bool OnFileSave() { return DoSave(m_pathName, true); }
    bool OnFileSaveAs() { return DoSave(QString(), true); }
    // The "save changes?" question before the document is replaced or the program closes;
    // false when the user cancels or the save fails, and while the question is already up.
    bool SaveModified();

    // The document is about to be replaced or the program ends: the kind's bars and wrap mode
    // are kept. PreCloseFrame does the same before the frame goes.
    void OnCloseDocument();
    void PreCloseFrame();
    // Keeps the frame's bars and the view's wrap mode for the kind of `type`; -1 does nothing.
    void StoreBarState(int type);
    // The Send command: a copy of the document, named after its title with the extension of
    // its type, handed to the mail composer. False when nothing was handed over.
    bool OnFileSendMail();

    void ChangeDocType(int newType, bool quiet);
    // The type under which bar layouts and options are kept.
    int OptionsTypeOf(int type) const;
    // The file dialog of Open, Save As and Save Copy As; `type` in: the proposed type for
    // saving, out: the type of the chosen filter.
    bool AskFileName(QString &fileName, int titleId, bool forOpen, int &type);
    void ReportSaveLoadException(const FileError &error, bool saving, int defaultMessageId);
    // Registers New, Open (also the view's 32816), Save, Save As and Send with the frame's
    // commands. The mail composer is looked for now; without one Send stays disabled.
    void registerCommands(CommandMap &commands);

    int m_docType = DT_NONE;
    int m_loadType = DT_NONE;
    bool m_isRich = true;

    const QString &pathName() const { return m_pathName; }
    const QString &title() const { return m_title; }
    bool isModified() const;
    void setModified(bool modified);

signals:
    // The path or title changed (the frame's caption follows).
    void titleChanged(const QString &title);

private:
    // The file a load (of m_loadType) or a save (of m_docType) goes through: a converter for
    // a type with one, the MS-DOS text file, or the plain progress file; nullptr with `error`
    // filled when it cannot be opened.
    std::unique_ptr<CProgressFile> GetFile(const QString &path, CProgressFile::Mode mode,
                                           FileError &error);
    bool readAll(CProgressFile &file, const QString &path, QByteArray &bytes, FileError &error) const;
    // Loading: the type change first, then the bytes into the control. Unicode text and RTF are
    // read first, so that a file whose characters no face can hold is opened only if the user
    // agrees; false when the user does not, with nothing changed.
    bool SerializeLoad(const QByteArray &bytes, const QString &path);
    // Reads the Unicode text file `path` (`form`, recognised by the detection on open).
    bool openUnicode(const QString &path, qel::UnicodeDetection form);
    // Asks before showing `path` when characters no face can hold would read as "?".
    bool acceptUnheld(const QString &path, const qel::rt::UnheldCharacters &unheld) const;
    QByteArray SerializeSave() const;
    void setPathName(const QString &path);
    bool openConverted(const QString &path, int encoding);
    // The "save changes?" question, then the kind's bars kept, before the contents go.
    bool canReplace();
    CEditorApp &app() const;

    DocumentLinks m_links;
    DocTypeTable &m_types;
    QString m_pathName;
    QString m_title;
    MailComposer m_mail;
    bool m_askingToSave = false;
    // The Unicode form of the text file being opened by openUnicode; none otherwise.
    qel::UnicodeDetection m_unicodeForm;
    // Characters of the RTF just read that went into the working encoding (RtfReader).
    std::size_t m_workingCharacters = 0;
};

} // namespace quorvane
