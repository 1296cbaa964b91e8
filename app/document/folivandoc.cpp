// The document: types, open with encoding detection, new, save with its questions.
#include "app/document/folivandoc.h"

#include "app/dialogs/choicebox.h"
#include "app/dialogs/newdocumentdialog.h"
#include "app/document/doctypetable.h"
#include "app/document/dostextfile.h"
#include "app/document/textconverter.h"
#include "app/editorapp.h"
#include "app/frame/commandmap.h"
#include "encoding/encodingmanager.h"
#include "encoding/tempfile.h"
#include "platform/dialogrunner.h"
#include "platform/messagebox.h"
#include "platform/richeditcontrol.h"
#include "resources/resourceids.h"
#include "resources/strings.h"
#include "richtext/rtfreader.h"
#include "richtext/unicodetext.h"
#include "viet/encodingstate.h"
#include "viet/messageline.h"
#include "viet/unheldmessage.h"
#include "viet/vietsettings.h"

#include <QApplication>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QGuiApplication>
#include <QRegularExpression>
#include <QScopedValueRollback>

#include <cerrno>

namespace quorvane {

namespace {

// The button order of the two save questions.
enum Word6Choice { Word6Save, Word6SaveAs, Word6Cancel };
// Indexed by the button number the format question returns: 0 is DT_DEFAULT, 1 is DT_RTF and 2 is
// DT_TEXT. The order must match the buttons, and kFormatChoiceCancel is the number just past the
// last type.
constexpr int kFormatChoiceTypes[] = {DT_DEFAULT, DT_RTF, DT_TEXT};
constexpr int kFormatChoiceCancel = 3;
const QList<int> kFormatChoiceHelp = {1017, 1009, 1008};

// The view's command without a menu item that runs the Open command's procedure.
constexpr int kOpenWithDetectionCommand = 32816;

// Files larger than this are not read into the control.
constexpr qint64 kMaxDocumentSize = qint64(1) << 30;

QString appTitle()
{
    return loadString(AFX_IDS_APP_TITLE);
}

// The title of an unnamed document cut where a file name could not go on.
QString proposedName(const QString &title)
{
    // Cuts at the first match, so "Report 3/a" gives "Report", while a title without such a
    // character is proposed whole.
    const qsizetype cut = title.indexOf(QRegularExpression(QStringLiteral("[ #%;/\\\\]")));
    return cut < 0 ? title : title.left(cut);
}

} // namespace

CFolivanDoc::CFolivanDoc(DocumentLinks links, DocTypeTable &types, QObject *parent)
    : QObject(parent)
    , m_links(std::move(links))
    , m_types(types)
    , m_title(tr("Untitled"))
{
}

CEditorApp &CFolivanDoc::app() const
{
    return *CEditorApp::instance();
}

bool CFolivanDoc::isModified() const
{
    return m_links.editor->isModified();
}

void CFolivanDoc::setModified(bool modified)
{
    m_links.editor->setModified(modified);
}

void CFolivanDoc::setPathName(const QString &path)
{
    // An absolute path keeps later saves independent of the current folder. An empty path makes
    // the document untitled again, which DoSave then sees as having no name to propose.
    m_pathName = path.isEmpty() ? QString() : QFileInfo(path).absoluteFilePath();
    m_title = path.isEmpty() ? tr("Untitled") : QFileInfo(path).fileName();
    emit titleChanged(m_title);
}

// ---- Types ----

void CFolivanDoc::ChangeDocType(int newType, bool quiet)
{
    // Setting the type it already has does nothing and does not call changeKind. DoSave relies on
    // the old type passed to that callback, so it first goes back to the starting type quietly.
    if (newType == m_docType)
        return;
    m_isRich = !DocTypeTable::isTextType(newType);
    const int oldType = m_docType;
    m_docType = newType;
    if (!quiet && m_links.changeKind)
        m_links.changeKind(oldType, newType);
}

int CFolivanDoc::OptionsTypeOf(int type) const
{
    // The text variants share one set of options, so the bar state stored for a DOS or UTF-8
    // document is the one stored for plain text.
    if (type == DT_DOSTEXT || type == DT_UTF8TEXT)
        return DT_TEXT;
    // Nothing is ever edited in place for another program, so an embedded document keeps the
    // rich-text options.
    if (type == DT_EMBEDDED)
        return DT_RTF;
    return type;
}

// ---- File dialog ----

bool CFolivanDoc::AskFileName(QString &fileName, int titleId, bool forOpen, int &type)
{
    // `type` goes in as the type to preselect when saving and comes out as the type of the chosen
    // filter. On cancel both `fileName` and `type` are left as they were, so callers can simply
    // return.
    QFileDialog dialog(QApplication::activeWindow(), loadString(titleId));
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setAcceptMode(forOpen ? QFileDialog::AcceptOpen : QFileDialog::AcceptSave);
    dialog.setFileMode(forOpen ? QFileDialog::ExistingFile : QFileDialog::AnyFile);
    const QStringList filters = m_types.nameFilters(forOpen);
    dialog.setNameFilters(filters);

    // Filter numbers here count from 1, while the type table and the list count from 0. A table
    // index of 2 becomes 3 here and selects filters[2].
    int initial = 1;
    if (forOpen) {
        initial = app().m_openFilterIndex;
    } else {
        // The document's own type may have no filter for writing, so the default type and then RTF
        // are tried. If none of them has one, the first filter stays selected.
        for (int candidate : {type == DT_NONE ? DT_DEFAULT : type, int(DT_DEFAULT), int(DT_RTF)}) {
            const int index = m_types.FilterIndexFromType(candidate, false);
            if (index >= 0) {
                initial = index + 1;
                break;
            }
        }
    }
    if (initial >= 1 && initial <= filters.size())
        dialog.selectNameFilter(filters[initial - 1]);
    const QString extension
        = DocTypeTable::DefaultExtension(m_types.TypeFromFilterIndex(initial - 1, forOpen));
    // DefaultExtension includes the dot and the suffix is given without it, so ".txt" becomes
    // "txt". An extension with a wildcard cannot complete a typed name and is not set.
    if (!extension.contains(QLatin1Char('*')))
        dialog.setDefaultSuffix(extension.mid(1));
    // OpenWithDetection passes "*.*" as the name; that is a pattern and not a file to select.
    if (!fileName.isEmpty() && !fileName.contains(QLatin1Char('*')))
        dialog.selectFile(fileName);

    if (execDialog(dialog) != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return false;
    fileName = dialog.selectedFiles().first();
    // A filter that is not in the list gives -1 and so 0 here. If 0 is remembered for opening, the
    // range test above skips the preselection next time.
    const int chosen = int(filters.indexOf(dialog.selectedNameFilter())) + 1;
    if (forOpen)
        app().m_openFilterIndex = chosen;
    type = m_types.TypeFromFilterIndex(chosen - 1, forOpen);
    return true;
}

// ---- Open ----

void CFolivanDoc::OpenWithDetection()
{
    QString name = QStringLiteral("*.*");
    int type = DT_DEFAULT;
    m_links.encodingState->StatusText.clear();
    if (!AskFileName(name, AFX_IDS_OPENFILE, true, type))
        return;
    OpenFileWithDetection(name, type);
}

bool CFolivanDoc::OpenFileWithDetection(const QString &name, int type)
{
    CEditorApp &application = app();
    EncodingState &state = *m_links.encodingState;
    // The encoding message of the file shown before is not this file's.
    state.StatusText.clear();
    // A file that cannot be read is reported once, by the file-error table, before detection
    // would read it and report it in a message of its own.
    if (QFile file(name); !file.open(QIODevice::ReadOnly)) {
        // fromErrno turns 0 into the cause None, which would read as no error, so a failure that
        // left errno at 0 is reported as EIO.
        ReportSaveLoadException(FileError::fromErrno(errno ? errno : EIO, name), false,
                                AFX_IDP_FAILED_TO_OPEN_DOC);
        return false;
    }
    const bool detect = m_links.vietSettings->DetectOnOpen;
    const QByteArray native = QFile::encodeName(name);
    FileError typeError;
    // The type error is not reported here, because OnOpenDocument detects the type again and
    // reports a failure itself. With detection switched off the type stays DT_NONE and the
    // encoding below is taken as ENC_NONVIET.
    const int fileType = detect ? m_types.DetectDocType(name, typeError) : DT_NONE;
    // The bytes of a file read through a converter are not its text, and converting them
    // would break the file: its text is detected once it has been read.
    if (!application.m_cmdInfo.m_forceText && !DocTypeTable::converterModule(fileType).isEmpty()) {
        const bool opened = OpenDocumentFile(name);
        if (opened) {
            application.m_recentFiles.add(name);
            // Shown in the working encoding, the document is still the file as it was opened.
            if (m_links.detectText)
                m_links.detectText();
            setModified(false);
        }
        application.m_openAsDosText = false;
        return opened;
    }
    // Unicode is recognised first; it is read as Unicode text when the file is read as text.
    if (detect) {
        const qel::UnicodeDetection unicode = m_links.encodings->DetectUnicodeFile(native.constData());
        // Bytes that look like Unicode count only when the file is to be read as text. A file of
        // another type goes on to the encoding check below, unless text is forced.
        if (unicode.isUnicode() && (application.m_cmdInfo.m_forceText || fileType == DT_TEXT))
            return openUnicode(name, unicode);
    }
    const qel::VietEncoding encoding = detect ? m_links.encodings->DetectFile(native.constData())
                                              : qel::ENC_NONVIET;
    // The filter the user chose only marks the wish for DOS text. OnOpenDocument acts on it when
    // the content is found to be DT_TEXT, so an RTF file picked under that filter is still read as
    // RTF. The flag is cleared at the end so that it does not reach the next file.
    if (detect && type == DT_DOSTEXT)
        application.m_openAsDosText = true;

    bool opened = false;
    if (encoding == qel::ENC_QELWIN || encoding == qel::ENC_NONVIET) {
        m_links.setDefaultTextFace(
            loadString(encoding == qel::ENC_QELWIN ? IDS_QELWIN_FONT_NAME : IDS_TEXT_FONT_NAME)
                .toLatin1());
        opened = OpenDocumentFile(name);
        if (opened) {
            state.CurrentEncoding = encoding;
            application.m_recentFiles.add(name);
        }
        // RTF whose Unicode characters its faces could not hold has them in QEL-WINDOWS now.
        if (opened && detect && encoding == qel::ENC_NONVIET && m_workingCharacters > 0) {
            state.CurrentEncoding = qel::ENC_QELWIN;
            state.StatusText = QStringLiteral("Your file encoding format is Unicode.");
            m_links.messageLine->showMessageText(state.StatusText);
        }
    } else {
        opened = openConverted(name, encoding);
    }
    application.m_openAsDosText = false;
    return opened;
}

bool CFolivanDoc::openUnicode(const QString &path, qel::UnicodeDetection form)
{
    EncodingState &state = *m_links.encodingState;
    // The message is set before the file is opened because GetFile hands the file object a pointer
    // to StatusText.
    state.StatusText = QStringLiteral("Your file encoding format is %1.")
                           .arg(QLatin1String(qel::unicodeFormName(form.form)));
    m_links.messageLine->showMessageText(state.StatusText);
    m_links.setDefaultTextFace(loadString(IDS_QELWIN_FONT_NAME).toLatin1());
    // The detected form reaches OnOpenDocument and SerializeLoad through this member instead of an
    // argument. It must be reset right after the call, whatever the result, or the next file
    // opened would be read as Unicode too.
    m_unicodeForm = form;
    const bool opened = OpenDocumentFile(path);
    m_unicodeForm = {};
    if (opened) {
        state.CurrentEncoding = qel::ENC_QELWIN;
        app().m_recentFiles.add(path);
    } else {
        // The document shown is still the one before, whose message this is not.
        state.StatusText.clear();
        m_links.messageLine->showMessageText(loadString(AFX_IDS_IDLEMESSAGE));
    }
    return opened;
}

bool CFolivanDoc::openConverted(const QString &path, int encoding)
{
    EncodingState &state = *m_links.encodingState;
    char encodingName[qel::kNameBufferSize] = {};
    m_links.encodings->GetName(qel::VietEncoding(encoding), encodingName);
    state.StatusText = QStringLiteral("Your file encoding format is %1.")
                           .arg(QString::fromLatin1(encodingName));
    m_links.messageLine->showMessageText(state.StatusText);

    const std::optional<std::string> temporary = qel::createTemporaryFile();
    // Without a temporary file there is nothing to convert into, and the non-zero value sends that
    // case down the same failure path as a failed conversion. That path runs before canReplace, so
    // the user is not asked to save the present document for a file that cannot be converted.
    const int result = temporary
        ? m_links.encodings->ConvertFile(QFile::encodeName(path).toStdString(),
                                         qel::VietEncoding(encoding), *temporary, qel::ENC_QELWIN)
        : -7;
    if (result != 0) {
        if (temporary)
            QFile::remove(QFile::decodeName(temporary->c_str()));
        state.StatusText.clear();
        m_links.messageLine->showMessageText(loadString(AFX_IDS_IDLEMESSAGE));
        ReportSaveLoadException(FileError::fromErrno(EIO, path), false,
                                AFX_IDP_FAILED_TO_OPEN_DOC);
        return false;
    }

    m_links.setDefaultTextFace(loadString(IDS_QELWIN_FONT_NAME).toLatin1());
    // The copy is read as the document, which keeps the name of the file the user chose, so
    // that Save goes there and not to a temporary file that is about to vanish.
    const QString copy = QFile::decodeName(temporary->c_str());
    // OpenDocumentFile is not used here because it would give the document the name of the copy.
    // OnOpenDocument reads all the bytes into memory before it returns, so the copy can be removed
    // at once, also when the user refuses or the load fails.
    const bool opened = canReplace() && OnOpenDocument(copy);
    QFile::remove(copy);
    if (opened) {
        state.CurrentEncoding = qel::ENC_QELWIN;
        setPathName(path);
        setModified(false);
        app().m_recentFiles.add(path);
    } else {
        // The document shown is still the one before, whose message this is not.
        state.StatusText.clear();
        m_links.messageLine->showMessageText(loadString(AFX_IDS_IDLEMESSAGE));
    }
    return opened;
}

bool CFolivanDoc::OpenDocumentFile(const QString &path)
{
    // The save question comes first, and a refusal stops before the file is touched. The name and
    // the modified flag are set only after a successful load, so a failed one leaves the document
    // under its old name.
    if (!canReplace() || !OnOpenDocument(path))
        return false;
    setPathName(path);
    setModified(false);
    return true;
}

bool CFolivanDoc::OnOpenDocument(const QString &path)
{
    CEditorApp &application = app();
    // The order is the priority: a Unicode form found by the caller wins over forced text, and
    // forced text wins over detection. The result goes to m_loadType and not to m_docType, since
    // the present document stays in place until the new content has been accepted.
    if (m_unicodeForm.isUnicode()) {
        m_loadType = DT_UTF8TEXT;
    } else if (application.m_cmdInfo.m_forceText) {
        m_loadType = DT_TEXT;
    } else {
        FileError error;
        m_loadType = m_types.DetectDocType(path, error);
        if (m_loadType < 0) {
            ReportSaveLoadException(error, false, AFX_IDP_FAILED_TO_OPEN_DOC);
            return false;
        }
        if (m_loadType == DT_TEXT && application.m_openAsDosText)
            m_loadType = DT_DOSTEXT;
    }

    // Unicode text is not offered for reading by its filter; here detection found it.
    if (m_loadType != DT_UTF8TEXT && !m_types.canRead(m_loadType)) {
        showMessage(QApplication::activeWindow(),
                    loadString(IDS_CANT_LOAD).replace(QLatin1String("%1"),
                                                      DocTypeTable::field(m_loadType, 0)),
                    MessageButtons::Ok, MessageIcon::Information);
        return false;
    }

    QByteArray bytes;
    FileError error;
    // Either step can fail, and both fill the same record: GetFile when the file cannot be opened,
    // readAll when it is too large or a read fails.
    std::unique_ptr<CProgressFile> file = GetFile(path, CProgressFile::Mode::Read, error);
    if (!file || !readAll(*file, path, bytes, error)) {
        ReportSaveLoadException(error, false, AFX_IDP_FAILED_TO_OPEN_DOC);
        return false;
    }
    // The rest of the load is the control's formatting.
    file->SetPercent(100);
    return SerializeLoad(bytes, path);
}

std::unique_ptr<CProgressFile> CFolivanDoc::GetFile(const QString &path, CProgressFile::Mode mode,
                                                    FileError &error)
{
    // Writing goes by the document's type and reading by the type being loaded, which differ while
    // a new file replaces the old document. DoSave must therefore set m_docType before it asks for
    // the file to write.
    const int type = mode == CProgressFile::Mode::Write ? m_docType : m_loadType;
    const QString *statusText = m_links.encodingState ? &m_links.encodingState->StatusText
                                                      : nullptr;
    std::unique_ptr<CProgressFile> file;
    // A type with a converter module is tested first. DOS text gets the class that translates code
    // pages, and the remaining types are read and written byte for byte. Callers use the three
    // alike through CProgressFile.
    if (!DocTypeTable::converterModule(type).isEmpty())
        file = std::make_unique<CTextConverter>(m_types.converter(type), m_links.messageLine,
                                                statusText);
    else if (type == DT_DOSTEXT)
        file = std::make_unique<CDosTextFile>(m_links.messageLine, statusText);
    else
        file = std::make_unique<CProgressFile>(m_links.messageLine, statusText);
    if (!file->Open(path, mode)) {
        error = file->error();
        return nullptr;
    }
    // The percentage read is of the file's size; a converter shows its module's own instead.
    if (mode == CProgressFile::Mode::Read)
        file->m_length = file->GetLength();
    return file;
}

bool CFolivanDoc::readAll(CProgressFile &file, const QString &path, QByteArray &bytes,
                          FileError &error) const
{
    // A file known to be too large is refused before any of it is read; what a converter
    // gives is counted as it comes.
    if (file.m_length > kMaxDocumentSize) {
        error = FileError::fromErrno(EFBIG, path);
        return false;
    }
    constexpr qint64 kPiece = 64 * 1024;
    // The buffer grows by one piece, is filled, and is cut back to what was really read. If reads
    // fill each piece, 100,000 bytes arrive as 65,536, then 34,464, and then 0 ends the loop.
    // Since the size is tested before each read, the buffer can pass the limit by at most one
    // piece before the file is refused.
    for (;;) {
        if (bytes.size() > kMaxDocumentSize) {
            error = FileError::fromErrno(EFBIG, path);
            return false;
        }
        const qsizetype at = bytes.size();
        bytes.resize(at + kPiece);
        const qint64 n = file.Read(bytes.data() + at, kPiece);
        // A failed read returns a negative count, which must not shorten what was already there,
        // so it counts as 0.
        bytes.resize(at + qMax<qint64>(n, 0));
        if (n < 0) {
            error = file.error();
            return false;
        }
        if (n == 0)
            return true;
    }
}

bool CFolivanDoc::acceptUnheld(const QString &path, const qel::rt::UnheldCharacters &unheld) const
{
    // With nothing lost there is no question. Otherwise only Yes goes on, and any other answer
    // makes SerializeLoad give up before it has changed the document.
    return unheld.count == 0
        || messageBoxes().show(QApplication::activeWindow(), unheldOpenQuestion(QFileInfo(path).fileName(), unheld),
                               MessageButtons::YesNo, MessageIcon::Question, appTitle())
        == MessageAnswer::Yes;
}

bool CFolivanDoc::SerializeLoad(const QByteArray &bytes, const QString &path)
{
    using namespace qel::rt;
    const std::string_view data(bytes.constData(), std::size_t(bytes.size()));
    const bool text = DocTypeTable::isTextType(m_loadType);
    // Kept as a step to run later: each branch calls it only after its last chance to return
    // false. Calling it earlier would leave the old text with the new type and formats when the
    // user declines.
    const auto changeKind = [&] {
        ChangeDocType(m_loadType, false);
        if (m_links.applyDefaultFormats)
            m_links.applyDefaultFormats(text);
    };
    m_workingCharacters = 0;

    if (m_loadType == DT_UTF8TEXT) {
        // What QEL-WINDOWS cannot hold keeps the plain text face, which holds Windows-1252.
        CHARFORMAT plainFace = m_links.defaultTextFormat ? m_links.defaultTextFormat()
                                                         : m_links.editor->defaultCharFormat();
        plainFace.setFaceName(loadString(IDS_TEXT_FONT_NAME).toLatin1().toStdString());
        // The mark at the start is not part of the text; with a mark of 3 bytes the text begins at
        // byte 3. The limit to the data's size matters because substr throws when the start lies
        // past the end.
        const std::string_view unicode = data.substr(std::min(m_unicodeForm.markLength, data.size()));
        UnicodeTextResult read = m_unicodeForm.form == qel::UnicodeForm::Utf8
            ? readUtf8Text(unicode, plainFace, makeParaFormat(), UnicodePlacement::WorkingEncoding)
            : readUtf16Text(unicode, m_unicodeForm.form == qel::UnicodeForm::Utf16BE, plainFace,
                            makeParaFormat(), UnicodePlacement::WorkingEncoding);
        if (!acceptUnheld(path, read.unheld))
            return false;
        changeKind();
        // Read after changeKind, so that the paragraphs take the control's format as it stands
        // once the defaults have been applied. The format given to the reader above is only a
        // placeholder.
        const PARAFORMAT paraFormat = m_links.editor->selectionParaFormat();
        for (Paragraph &paragraph : read.document.paragraphs())
            paragraph.format = paraFormat;
        m_links.editor->loadDocument(read.document);
        m_links.editor->setLineEnding(read.lineEnding);
        return true;
    }
    // Converter output also comes here, as its types are not text types. Data that does not look
    // like RTF falls through to the control's own RTF input below, without a question about unheld
    // characters.
    if (!text && RtfReader::looksLikeRtf(data)) {
        const RtfReadResult read = RtfReader::read(data);
        if (!acceptUnheld(path, read.unheld))
            return false;
        m_workingCharacters = read.workingCharacters;
        changeKind();
        m_links.editor->loadDocument(read.document);
        return true;
    }
    changeKind();
    m_links.editor->streamIn(text ? RichEditControl::StreamFormat::Text : RichEditControl::StreamFormat::Rtf,
                             data, false);
    return true;
}

QByteArray CFolivanDoc::SerializeSave() const
{
    // UTF-8 text must be tested for by itself, because m_isRich is false for it and it would
    // otherwise go out as plain text. DOS text does go out as plain text here, and CDosTextFile
    // changes the code page while writing.
    const RichEditControl::StreamFormat format = m_docType == DT_UTF8TEXT ? RichEditControl::StreamFormat::Utf8Text
        : m_isRich                                                        ? RichEditControl::StreamFormat::Rtf
                                                                          : RichEditControl::StreamFormat::Text;
    return m_links.editor->streamOut(format, false);
}

bool CFolivanDoc::ReplaceWithUntitledText(const QByteArray &bytes, bool ask)
{
    // Without asking, unsaved changes are dropped, but the bar state of the old type is still
    // stored. This has to come before ChangeDocType, since OnCloseDocument stores under the
    // current type.
    if (!ask)
        OnCloseDocument();
    else if (!canReplace())
        return false;
    ChangeDocType(DT_TEXT, false);
    if (m_links.applyDefaultFormats)
        m_links.applyDefaultFormats(true);
    m_links.editor->streamIn(RichEditControl::StreamFormat::Text,
                             std::string_view(bytes.constData(), std::size_t(bytes.size())), false);
    setPathName(QString());
    setModified(false);
    return true;
}

// ---- New ----

void CFolivanDoc::OnFileNew()
{
    CEditorApp &application = app();
    int type = DT_DEFAULT;
    if (application.m_askTypeOnNew) {
        NewDocumentDialog dialog(QApplication::activeWindow());
        if (execDialog(dialog) != QDialog::Accepted)
            return;
        type = dialog.docType();
        // Choosing a type other than text in the dialog ends forced text; left set, it would make
        // OnOpenDocument read later files as text as well.
        if (type != DT_TEXT)
            application.m_cmdInfo.m_forceText = false;
    } else if (application.m_cmdInfo.m_forceText) {
        type = DT_TEXT;
    } else if (!application.m_cmdInfo.m_fileName.isEmpty()) {
        FileError error;
        // The new document takes the type of the file named in m_cmdInfo. If that file cannot be
        // opened, the error is dropped and the default type is used.
        type = m_types.DetectDocType(application.m_cmdInfo.m_fileName, error);
        if (type < 0)
            type = DT_DEFAULT;
    }
    // OnNewDocument takes no argument and reads the type from here, so it must be set before the
    // call.
    application.m_typeForNew = type;
    if (canReplace())
        OnNewDocument();
}

bool CFolivanDoc::OnNewDocument()
{
    const int type = app().m_typeForNew;
    m_links.editor->streamIn(RichEditControl::StreamFormat::Text, {}, false);
    if (m_links.applyDefaultFormats)
        m_links.applyDefaultFormats(DocTypeTable::isTextType(type));
    // The change is quiet, so changeKind is not called; the default formats have already been
    // applied directly above.
    ChangeDocType(type, true);
    setPathName(QString());
    setModified(false);
    return true;
}

bool CFolivanDoc::SaveModified()
{
    // True means that the document may go: it is unchanged, was saved, or the user gave it up. The
    // guard is put back on each way out, so a later request can ask again.
    if (!isModified())
        return true;
    // While the question or the save it leads to is under way, another request to let the
    // document go (a second close, a dropped file) is refused instead of asking again nested.
    if (m_askingToSave)
        return false;
    const QScopedValueRollback<bool> asking(m_askingToSave, true);
    const QString name = m_pathName.isEmpty() ? m_title : m_pathName;
    switch (messageBoxes().show(QApplication::activeWindow(),
                                loadString(AFX_IDP_ASK_TO_SAVE).replace(QLatin1String("%1"), name),
                                MessageButtons::YesNoCancel, MessageIcon::Warning, appTitle())) {
    case MessageAnswer::Yes:
        // The answer is that of the save itself, so a save that fails or is cancelled also keeps
        // the document open.
        return OnFileSave();
    case MessageAnswer::No:
        return true;
    default:
        return false;
    }
}

bool CFolivanDoc::canReplace()
{
    // Must run before the type changes, because OnCloseDocument stores the bar state under the
    // outgoing type. A true result therefore means both that the question is settled and that the
    // state is stored.
    if (!SaveModified())
        return false;
    OnCloseDocument();
    return true;
}

void CFolivanDoc::OnCloseDocument()
{
    StoreBarState(m_docType);
}

void CFolivanDoc::PreCloseFrame()
{
    StoreBarState(m_docType);
}

void CFolivanDoc::StoreBarState(int type)
{
    // DT_NONE has no options to store the state under.
    if (type == DT_NONE || !m_links.storeBarState)
        return;
    m_links.storeBarState(OptionsTypeOf(type));
}

// ---- Save ----

bool CFolivanDoc::DoSave(const QString &path, bool replace)
{
    // An empty `path` asks for a name, and `replace` false writes a copy and leaves the document
    // as it was. The type is changed during the save because both SerializeSave and GetFile go by
    // m_docType, so the starting type is kept to return to on cancel or failure.
    const int startType = m_docType;
    const bool wasModified = isModified();
    m_types.CheckConverters();

    bool saveAs = path.isEmpty();
    if (!saveAs && !m_types.canWrite(m_docType)) {
        // Saving a foreign Word 6 file under its name is offered only when Word 6 files can
        // be written at all.
        if (m_docType == DT_WORD6 && m_types.canWrite(DT_DEFAULT)) {
            CChoiceBox box(loadString(IDS_WORD6_SAVE_WARNING), appTitle(),
                           loadString(IDS_WORD6_SAVE_BUTTONS), MessageIcon::Question, Word6SaveAs,
                           Word6Cancel, {}, QApplication::activeWindow());
            switch (box.ask()) {
            case Word6Save:
                // The file keeps its name and is written as DT_DEFAULT. The change is quiet until
                // the save has succeeded.
                ChangeDocType(DT_DEFAULT, true);
                break;
            case Word6SaveAs:
                saveAs = true;
                break;
            default:
                return false;
            }
        } else {
            if (messageBoxes().show(QApplication::activeWindow(),
                                    loadString(IDS_SAVE_NOT_SUPPORTED), MessageButtons::YesNo,
                                    MessageIcon::Question, appTitle())
                != MessageAnswer::Yes)
                return false;
            saveAs = true;
        }
    }

    if (DocTypeTable::isTextType(m_docType) && m_links.isPlainFormatted
        && !m_links.isPlainFormatted()) {
        CChoiceBox box(loadString(IDS_SAVE_FORMAT_QUESTION).replace(QLatin1String("%1"), m_title),
                       appTitle(), loadString(IDS_SAVE_FORMAT_BUTTONS), MessageIcon::Question, 0,
                       kFormatChoiceCancel, kFormatChoiceHelp, QApplication::activeWindow());
        const int choice = box.ask();
        // No type has been changed when this point is reached with a text type, so cancelling
        // needs nothing restored. Choosing text keeps the present variant, for example DOS text,
        // while a rich type also asks for a new name.
        if (choice < 0 || choice >= kFormatChoiceCancel)
            return false;
        const int chosen = kFormatChoiceTypes[choice];
        if (!DocTypeTable::isTextType(chosen)) {
            ChangeDocType(chosen, true);
            saveAs = true;
        }
    }

    QString name = path;
    if (saveAs) {
        // The dialog starts from the document's present name, even when `path` was given. An
        // untitled document gets a proposed name only when it is itself being saved; for a copy
        // the name field starts empty.
        name = m_pathName;
        if (replace && name.isEmpty())
            name = proposedName(m_title) + DocTypeTable::DefaultExtension(m_docType);
        int type = m_docType;
        if (!AskFileName(name, replace ? AFX_IDS_SAVEFILE : AFX_IDS_SAVEFILECOPY, false, type)) {
            ChangeDocType(startType, true);
            return false;
        }
        ChangeDocType(type, true);
    }

    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    FileError error;
    {
        const QByteArray bytes = SerializeSave();
        std::unique_ptr<CProgressFile> file = GetFile(name, CProgressFile::Mode::Write, error);
        // An empty pointer means that GetFile has already filled the error. Otherwise the write
        // must succeed before Commit is tried, and the error is copied while the file object still
        // exists, as it is destroyed at the end of this block.
        if (file && !(file->Write(bytes.constData(), bytes.size()) && file->Commit()))
            error = file->error();
    }
    QGuiApplication::restoreOverrideCursor();
    if (error.cause != FileError::None) {
        // Nothing was written under `name`, so a failed Save As leaves no partial file.
        ChangeDocType(startType, true);
        ReportSaveLoadException(error, true, AFX_IDP_FAILED_TO_SAVE_DOC);
        return false;
    }

    if (replace) {
        const int newType = m_docType;
        // The type changed quietly along the way, so it is set back and changed once more aloud.
        // For a text document saved as RTF, changeKind gets text as the old type and RTF as the
        // new one; if the type did not change, it is not called.
        ChangeDocType(startType, true);
        ChangeDocType(newType, false);
        setPathName(name);
        setModified(false);
        app().m_recentFiles.add(name);
    } else {
        // A copy must leave no trace: the document returns to its own type and modified flag, and
        // its name is never touched.
        ChangeDocType(startType, true);
        setModified(wasModified);
    }
    return true;
}

void CFolivanDoc::ReportSaveLoadException(const FileError &error, bool saving,
                                          int defaultMessageId)
{
    const FileErrorReport report = saveLoadReport(error, saving, defaultMessageId);
    showMessage(QApplication::activeWindow(), report.text, MessageButtons::Ok, report.icon);
}

// ---- Send ----

bool CFolivanDoc::OnFileSendMail()
{
    if (!m_mail.available())
        return false;
    // A title without an extension gets its type's, so that the mail client knows the file.
    const QString name = m_title.contains(QLatin1Char('.'))
        ? m_title
        : m_title + DocTypeTable::DefaultExtension(m_docType);
    const MailComposer::Result result = m_mail.attach(name, SerializeSave());
    // The two failures are told apart: a copy that could not be written is reported like a failed
    // save, with its cause, and a mail client that did not start has a message of its own.
    if (result.copyError.cause != FileError::None) {
        ReportSaveLoadException(result.copyError, true, AFX_IDP_FAILED_TO_SAVE_DOC);
        return false;
    }
    if (!result.started) {
        showMessage(QApplication::activeWindow(), loadString(AFX_IDP_FAILED_MAPI_SEND));
        return false;
    }
    return true;
}

void CFolivanDoc::registerCommands(CommandMap &commands)
{
    const auto route = CommandRoute::Document;
    commands.setHandler(ID_FILE_NEW, route, this, [this] { OnFileNew(); });
    commands.setHandler(ID_FILE_OPEN, route, this, [this] { OpenWithDetection(); });
    commands.setHandler(kOpenWithDetectionCommand, route, this, [this] { OpenWithDetection(); });
    commands.setHandler(ID_FILE_SAVE, route, this, [this] { OnFileSave(); });
    commands.setHandler(ID_FILE_SAVE_AS, route, this, [this] { OnFileSaveAs(); });
    // The state callback below asks m_mail each time it runs, so the menu item follows what was
    // found here.
    m_mail = MailComposer::find();
    commands.setHandler(
        ID_FILE_SEND_MAIL, route, this, [this] { OnFileSendMail(); },
        [this](CommandState &state) { state.enable(m_mail.available()); });
}

} // namespace quorvane
