// The rich-edit control: 8-bit text in face encodings, edited and shown by a QTextEdit.
#include "richeditcontrol.h"

#include "facecodec.h"
#include "facefonts.h"
#include "picturefiles.h"
#include "richeditbullets.h"
#include "richeditcontent.h"
#include "richeditformats.h"
#include "richeditpictures.h"
#include "richtext/rtfreader.h"
#include "richtext/rtfwriter.h"

#include <QAbstractTextDocumentLayout>
#include <QAbstractUndoItem>
#include <QImage>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>
#include <QPaintEvent>
#include <QScopedValueRollback>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextDocumentFragment>
#include <QTextLayout>

#include <algorithm>
#include <optional>
#include <utility>

namespace quorvane {

using namespace qel::rt;

namespace {

const QString kRtfMime = QStringLiteral("text/rtf");
// RTF in the order a paste prefers it: the native contents of another control of this program
// first, then what other programs offer.
const QStringList kRtfMimes{RichEditControl::kNativeMime, kRtfMime, QStringLiteral("application/rtf"),
                            QStringLiteral("text/richtext")};

// Edits of at least this many characters leave the layout to Qt's lazy pass.
constexpr qsizetype kLargeEdit = 64 * 1024;

// One undo step's own actions beside its edits, run by the document's undo stack.
class StepActions final : public QAbstractUndoItem {
public:
    StepActions(std::function<void()> undo, std::function<void()> redo)
        : m_undo(std::move(undo)), m_redo(std::move(redo))
    {
    }
    void undo() override
    {
        if (m_undo)
            m_undo();
    }
    void redo() override
    {
        if (m_redo)
            m_redo();
    }

private:
    std::function<void()> m_undo;
    std::function<void()> m_redo;
};

// The RTF `source` holds under `mime`; empty when it holds none there (data under an RTF type
// that is not RTF, enriched text say, counts as none).
QByteArray rtfUnder(const QMimeData &source, const QString &mime)
{
    const QByteArray rtf = source.hasFormat(mime) ? source.data(mime) : QByteArray();
    return RtfReader::looksLikeRtf(std::string_view(rtf.constData(), std::size_t(rtf.size()))) ? rtf : QByteArray();
}

RtfReadResult readRtf(const QByteArray &rtf)
{
    return RtfReader::read(std::string_view(rtf.constData(), std::size_t(rtf.size())));
}

// The group of the one object `model` consists of; empty when it holds anything else.
QByteArray onlyObject(const RichDocument &model)
{
    const std::vector<Paragraph> &paragraphs = model.paragraphs();
    if (paragraphs.size() != 1 || paragraphs.front().runs.size() != 1 || !paragraphs.front().runs.front().isObject())
        return {};
    return QByteArray::fromStdString(paragraphs.front().runs.front().object);
}

bool isTypedText(const QString &text)
{
    return !text.isEmpty()
        && std::all_of(text.begin(), text.end(), [](QChar ch) { return ch.isPrint() || ch.isSurrogate(); });
}

// The start of the word that holds character `pos`; `pos` itself when that character is a
// delimiter or `pos` is the end of the text.
int wordStartAt(const RichEditControl &control, int pos)
{
    return control.findWordBreak(WordBreak::RightBreak, pos) > pos ? control.findWordBreak(WordBreak::Left, pos + 1)
                                                                    : pos;
}

// The end of the word that holds the character before `pos`; `pos` itself when that character
// is a delimiter or `pos` is the start of the text.
int wordEndAt(const RichEditControl &control, int pos)
{
    return pos > 0 && control.findWordBreak(WordBreak::RightBreak, pos - 1) > pos - 1
        ? control.findWordBreak(WordBreak::RightBreak, pos)
        : pos;
}

} // namespace

RichEditControl::RichEditControl(QWidget *parent)
    : QTextEdit(parent), m_defaultFormat(makeCharFormat("Times New Roman", 200))
{
    FaceFonts::install();
    setAcceptRichText(true);
    RichEditPictures::install(document());
    connect(document(), &QTextDocument::contentsChange, this, [this](int, int removed, int added) {
        invalidateLines();
        m_charactersDirty = m_charactersDirty || (!m_formatOnly && (removed > 0 || added > 0));
    });
    connect(document(), &QTextDocument::contentsChanged, this, [this] {
        if (!m_undoing)
            reportCharacterChange();
    });
    connect(document()->documentLayout(), &QAbstractTextDocumentLayout::update, this,
            [this] { invalidateLines(); });
    // An open undo step has an edit of its own once the undo stack has a step from it.
    connect(document(), &QTextDocument::undoCommandAdded, this, [this] {
        if (m_step.depth > 0)
            m_step.edited = true;
    });
    setDefaultCharFormat(m_defaultFormat);
    setWrap(WrapMode::Window);
}

RichEditControl::~RichEditControl() = default;

// Runs `change`, which answers the cursor the control shows afterwards, as one undoable edit, or
// with undo off, which also empties the undo buffer. Inside an undo step every edit after the
// first joins the one before, so the step undoes at once while each edit still ends and lays out
// on its own. Qt lays out an edited range at once but a whole document lazily, from the top as
// it is shown: a large edit (`extent` characters) runs with a null page size, which the layout
// ignores, and restoring the size announces a new document. The caret moves while the size is
// null, or Qt would lay out all of the text to show it.
template <typename Change>
void RichEditControl::edit(bool undoable, qsizetype extent, Change change)
{
    QTextDocument *doc = document();
    const bool large = extent >= kLargeEdit;
    const QSizeF pageSize = doc->pageSize();
    if (large)
        doc->setPageSize(QSizeF(0, 0));
    if (!undoable)
        doc->setUndoRedoEnabled(false);
    QTextCursor step(doc);
    if (undoable && m_step.depth > 0 && m_step.edited)
        step.joinPreviousEditBlock();
    else
        step.beginEditBlock();
    const QTextCursor shown = change();
    step.endEditBlock();
    if (!undoable)
        doc->setUndoRedoEnabled(true);
    setTextCursor(shown);
    if (large)
        doc->setPageSize(pageSize);
}

RichDocument RichEditControl::wholeModel() const
{
    return RichEditContent::extract(*document(), 0, textLength(), baseFormat());
}

void RichEditControl::beginUndoStep()
{
    if (m_step.depth++ > 0)
        return;
    m_step.edited = false;
    m_step.wasModified = isModified();
    m_step.before = wholeModel();
}

bool RichEditControl::endUndoStep(std::function<void()> undo, std::function<void()> redo)
{
    if (m_step.depth == 0 || --m_step.depth > 0)
        return true;
    const RichDocument before = std::exchange(m_step.before, RichDocument());
    if (!m_step.edited)
        return false;
    if (wholeModel() == before) {
        // Undoing edits that changed nothing gives the same text back; the step is then dropped.
        const int position = textCursor().position();
        {
            const QScopedValueRollback<bool> undoing(m_undoing, true);
            document()->undo();
        }
        document()->clearUndoRedoStacks(QTextDocument::RedoStack);
        setModified(m_step.wasModified);
        setSelection(position, position);
        reportCharacterChange();
        return false;
    }
    if (undo || redo) {
        QTextCursor step(document());
        step.joinPreviousEditBlock();
        document()->appendUndoItem(new StepActions(std::move(undo), std::move(redo)));
        step.endEditBlock();
    }
    return true;
}

void RichEditControl::invalidateLines()
{
    m_lineStartsValid = false;
}

QTextCharFormat RichEditControl::baseFormat() const
{
    return RichEditFormats::toQt(m_defaultFormat);
}

QString RichEditControl::faceOf(const QTextCharFormat &format) const
{
    const QString face = RichEditFormats::faceName(format);
    return face.isEmpty() ? RichEditFormats::faceName(m_defaultFormat) : face;
}

QTextCharFormat RichEditControl::insertionFormat() const
{
    QTextCharFormat format = baseFormat();
    format.merge(textCursor().charFormat());
    format.clearProperty(RichEditFormats::kObjectProperty);
    format.clearProperty(QTextFormat::ObjectType);
    return format;
}

bool RichEditControl::insertionFaceHolds(const QString &text) const
{
    return FaceCodec::forFace(faceOf(insertionFormat())).holds(text);
}

CHARFORMAT RichEditControl::record(const QTextCharFormat &format) const
{
    return RichEditFormats::fromQt(format, faceOf(format));
}

int RichEditControl::textLength() const
{
    return RichEditContent::length(*document());
}

QByteArray RichEditControl::text() const
{
    return textRange(0, -1);
}

QByteArray RichEditControl::textRange(int start, int end) const
{
    if (end < 0)
        end = textLength();
    return QByteArray::fromStdString(RichEditContent::bytes(*document(), start, end, baseFormat()));
}

const std::vector<int> &RichEditControl::lineStarts() const
{
    if (m_lineStartsValid)
        return m_lineStarts;
    // Lays out the whole document; layout signals arriving meanwhile are for this very layout.
    document()->documentLayout()->documentSize();
    m_lineStarts.clear();
    for (QTextBlock block = document()->begin(); block.isValid(); block = block.next()) {
        const QTextLayout *layout = block.layout();
        const int lines = layout ? layout->lineCount() : 0;
        if (lines == 0)
            m_lineStarts.push_back(block.position());
        for (int i = 0; i < lines; ++i)
            m_lineStarts.push_back(block.position() + layout->lineAt(i).textStart());
    }
    m_lineStartsValid = true;
    return m_lineStarts;
}

int RichEditControl::lineCount() const
{
    return int(lineStarts().size());
}

int RichEditControl::lineFromChar(int pos) const
{
    if (pos < 0)
        pos = selectionStart();
    const std::vector<int> &starts = lineStarts();
    return int(std::upper_bound(starts.begin(), starts.end(), pos) - starts.begin()) - 1;
}

int RichEditControl::lineIndex(int line) const
{
    if (line < 0)
        line = lineFromChar(-1);
    const std::vector<int> &starts = lineStarts();
    return line < int(starts.size()) ? starts[std::size_t(line)] : -1;
}

QByteArray RichEditControl::lineText(int line) const
{
    const int start = lineIndex(line);
    if (start < 0)
        return {};
    const int next = lineIndex(line < 0 ? lineFromChar(-1) + 1 : line + 1);
    return textRange(start, next < 0 ? textLength() : next);
}

void RichEditControl::replaceSelection(std::string_view bytes, bool undoable)
{
    const QTextCharFormat format = insertionFormat();
    const FaceCodec &codec = FaceCodec::forFace(faceOf(format));
    QString characters;
    characters.reserve(qsizetype(bytes.size()));
    for (const char byte : bytes) {
        if (byte == kParagraphBreak)
            characters += QChar::ParagraphSeparator;
        else if (byte != '\0')
            characters += codec.decode(std::uint8_t(byte));
    }
    QTextCursor cursor = textCursor();
    edit(undoable, characters.size() + cursor.selectionEnd() - cursor.selectionStart(), [&] {
        cursor.insertText(characters, format);
        return cursor;
    });
}

void RichEditControl::replaceSelection(const RichDocument &model, bool undoable)
{
    QTextCursor cursor = textCursor();
    edit(undoable, qsizetype(model.length()) + cursor.selectionEnd() - cursor.selectionStart(), [&] {
        RichEditContent::insert(cursor, model, false);
        return cursor;
    });
}

UnheldCharacters RichEditControl::insertUnicodeText(const QString &text)
{
    const UnicodeTextResult placed
        = readUnicodeText(std::u16string_view(QStringView(text).utf16(), std::size_t(text.size())), record(insertionFormat()),
                          RichEditFormats::fromQt(textCursor().blockFormat()), UnicodePlacement::FormatFace);
    replaceSelection(placed.document, true);
    ensureCursorVisible();
    if (placed.unheld.count > 0)
        emit charactersNotHeld(qsizetype(placed.unheld.count), placed.unheld.first);
    return placed.unheld;
}

void RichEditControl::setSelection(int start, int end)
{
    QTextCursor cursor = textCursor();
    const int length = textLength();
    if (start < 0) {
        cursor.setPosition(cursor.selectionEnd());
    } else {
        cursor.setPosition(std::min(start, length));
        cursor.setPosition(end < 0 ? length : std::min(end, length), QTextCursor::KeepAnchor);
    }
    setTextCursor(cursor);
}

int RichEditControl::selectionStart() const
{
    return textCursor().selectionStart();
}

int RichEditControl::selectionEnd() const
{
    return textCursor().selectionEnd();
}

int RichEditControl::findWordBreak(WordBreak code, int pos) const
{
    const QTextDocument *doc = document();
    return quorvane::findWordBreak(code, pos, textLength(), [doc](int i) {
        return FaceCodec::isWordDelimiter(doc->characterAt(i));
    });
}

CHARFORMAT RichEditControl::selectionCharFormat() const
{
    const QTextCursor cursor = textCursor();
    if (!cursor.hasSelection())
        return record(insertionFormat());
    const std::optional<CHARFORMAT> common = RichEditContent::commonFormat(
        *document(), cursor.selectionStart(), cursor.selectionEnd(), baseFormat());
    // A selection of paragraph breaks only has the format of its first break.
    return common ? *common : record(insertionFormat());
}

void RichEditControl::setSelectionCharFormat(const CHARFORMAT &format)
{
    const QScopedValueRollback<bool> formatOnly(m_formatOnly, true);
    QTextCursor cursor = textCursor();
    if (!cursor.hasSelection()) {
        setCurrentCharFormat(RichEditFormats::toQt(RichEditFormats::merged(record(insertionFormat()), format)));
        return;
    }
    const int start = cursor.selectionStart();
    const int end = cursor.selectionEnd();
    // Re-inserting the selection with the new formats keeps its bytes: each run decodes them
    // with its new face.
    RichDocument selected = RichEditContent::extract(*document(), start, end, baseFormat());
    for (Paragraph &paragraph : selected.paragraphs()) {
        for (Run &run : paragraph.runs)
            run.format = RichEditFormats::merged(run.format, format);
    }
    edit(true, end - start, [&] {
        RichEditContent::insert(cursor, selected, false);
        cursor.setPosition(start);
        cursor.setPosition(end, QTextCursor::KeepAnchor);
        return cursor;
    });
}

CHARFORMAT RichEditControl::defaultCharFormat() const
{
    return m_defaultFormat;
}

void RichEditControl::setDefaultCharFormat(const CHARFORMAT &format)
{
    const QScopedValueRollback<bool> formatOnly(m_formatOnly, true);
    m_defaultFormat = RichEditFormats::merged(m_defaultFormat, format);
    m_defaultFormat.dwMask = kCharMaskAll;
    const QTextCharFormat qt = RichEditFormats::toQt(m_defaultFormat);
    document()->setDefaultFont(qt.font());
    if (textLength() == 0) {
        QTextCursor cursor(document());
        cursor.setBlockCharFormat(qt);
        setCurrentCharFormat(qt);
    }
}

PARAFORMAT RichEditControl::selectionParaFormat() const
{
    const QTextCursor cursor = textCursor();
    QTextBlock block = document()->findBlock(cursor.selectionStart());
    const QTextBlock last = document()->findBlock(cursor.selectionEnd());
    PARAFORMAT common = RichEditFormats::fromQt(block.blockFormat());
    // Paragraphs share a few formats; each is compared once (indices index the document's formats).
    std::vector<bool> seen(std::size_t(document()->allFormats().size()));
    seen[std::size_t(block.blockFormatIndex())] = true;
    while (block != last) {
        block = block.next();
        // A selection that ends where a paragraph starts does not touch that paragraph.
        if (block == last && block.position() == cursor.selectionEnd())
            break;
        if (seen[std::size_t(block.blockFormatIndex())])
            continue;
        seen[std::size_t(block.blockFormatIndex())] = true;
        RichEditFormats::intersect(common, RichEditFormats::fromQt(block.blockFormat()));
    }
    return common;
}

void RichEditControl::setSelectionParaFormat(const PARAFORMAT &format)
{
    const QScopedValueRollback<bool> formatOnly(m_formatOnly, true);
    const QTextCursor selection = textCursor();
    const int end = selection.selectionEnd();
    edit(true, end - selection.selectionStart(), [&] {
        for (QTextBlock block = document()->findBlock(selection.selectionStart()); block.isValid();
             block = block.next()) {
            if (block.position() > end || (block.position() == end && end > selection.selectionStart()))
                break;
            QTextCursor cursor(block);
            cursor.setBlockFormat(RichEditFormats::toQt(
                RichEditFormats::merged(RichEditFormats::fromQt(block.blockFormat()), format)));
        }
        return selection;
    });
}

void RichEditControl::streamIn(StreamFormat format, std::string_view data, bool selectionOnly)
{
    const CHARFORMAT textFormat = selectionOnly ? record(insertionFormat()) : m_defaultFormat;
    const PARAFORMAT paraFormat = RichEditFormats::fromQt(textCursor().blockFormat());
    RichDocument model;
    bool rtf = format == StreamFormat::Rtf;
    if (rtf) {
        RtfReadResult read = RtfReader::read(data);
        rtf = read.status != RtfReadStatus::NotRtf;
        model = std::move(read.document);
    }
    if (format == StreamFormat::Utf8Text) {
        UnicodeTextResult read = readUtf8Text(data, textFormat, paraFormat, UnicodePlacement::WorkingEncoding);
        if (!selectionOnly)
            m_lineEnding = read.lineEnding;
        model = std::move(read.document);
    } else if (!rtf) {
        PlainTextReadResult read = PlainText::read(data, textFormat, paraFormat);
        if (!selectionOnly)
            m_lineEnding = read.lineEnding;
        model = std::move(read.document);
    }
    if (selectionOnly)
        replaceSelection(model, true);
    else
        loadDocument(model);
}

void RichEditControl::loadDocument(const RichDocument &model)
{
    edit(false, qsizetype(model.length()) + textLength(), [&] {
        // Clearing drops the old text at once, where removing it would take it apart block by block.
        const QFont defaultFont = document()->defaultFont();
        document()->clear();
        document()->setDefaultFont(defaultFont);
        QTextCursor cursor(document());
        RichEditContent::insert(cursor, model, true);
        return QTextCursor(document());
    });
    document()->setModified(false);
}

QByteArray RichEditControl::streamOut(StreamFormat format, bool selectionOnly) const
{
    const QTextCursor cursor = textCursor();
    const RichDocument model = selectionOnly
        ? RichEditContent::extract(*document(), cursor.selectionStart(), cursor.selectionEnd(), baseFormat())
        : wholeModel();
    switch (format) {
    case StreamFormat::Rtf:
        return QByteArray::fromStdString(RtfWriter::write(model));
    case StreamFormat::Utf8Text:
        return QByteArray::fromStdString(writeUtf8Text(model, m_lineEnding));
    case StreamFormat::Text:
        break;
    }
    return QByteArray::fromStdString(PlainText::write(model, m_lineEnding));
}

void RichEditControl::reportCharacterChange()
{
    if (!m_charactersDirty)
        return;
    m_charactersDirty = false;
    emit charactersChanged();
}

void RichEditControl::undo()
{
    {
        const QScopedValueRollback<bool> undoing(m_undoing, true);
        QTextEdit::undo();
    }
    reportCharacterChange();
}

void RichEditControl::redo()
{
    {
        const QScopedValueRollback<bool> undoing(m_undoing, true);
        QTextEdit::redo();
    }
    reportCharacterChange();
}

bool RichEditControl::canUndo() const
{
    return document()->isUndoAvailable();
}

void RichEditControl::emptyUndoBuffer()
{
    document()->clearUndoRedoStacks();
}

bool RichEditControl::isModified() const
{
    return document()->isModified();
}

void RichEditControl::setModified(bool modified)
{
    document()->setModified(modified);
}

void RichEditControl::setWrap(WrapMode mode, int widthTwips)
{
    m_wrapMode = mode;
    switch (mode) {
    case WrapMode::None:
        setLineWrapMode(NoWrap);
        break;
    case WrapMode::Window:
        setLineWrapMode(WidgetWidth);
        break;
    case WrapMode::FixedWidth:
        // The document's margin lies inside the wrap width: the lines themselves get `widthTwips`.
        setLineWrapMode(FixedPixelWidth);
        setLineWrapColumnOrWidth(std::max(1, qRound(RichEditFormats::pixels(widthTwips)
                                                    + 2 * document()->documentMargin())));
        break;
    }
    invalidateLines();
}

QPoint RichEditControl::textOrigin() const
{
    const int margin = qRound(document()->documentMargin());
    return viewport()->geometry().topLeft() + QPoint(margin, margin);
}

void RichEditControl::paintEvent(QPaintEvent *event)
{
    QTextEdit::paintEvent(event);
    QPainter painter(viewport());
    RichEditBullets::paint(*this, painter, event->rect());
}

void RichEditControl::keyPressEvent(QKeyEvent *event)
{
    if (!isReadOnly() && (event->matches(QKeySequence::Undo) || event->matches(QKeySequence::Redo))) {
        if (event->matches(QKeySequence::Undo))
            undo();
        else
            redo();
        event->accept();
        return;
    }
    const QString typed = event->text();
    if (isReadOnly() || !isTypedText(typed) || insertionFaceHolds(typed)) {
        QTextEdit::keyPressEvent(event);
        return;
    }
    if (overwriteMode() && !textCursor().hasSelection() && !textCursor().atBlockEnd()) {
        QTextCursor cursor = textCursor();
        cursor.movePosition(QTextCursor::NextCharacter, QTextCursor::KeepAnchor);
        setTextCursor(cursor);
    }
    insertUnicodeText(typed);
    event->accept();
}

void RichEditControl::inputMethodEvent(QInputMethodEvent *event)
{
    const QString commit = event->commitString();
    if (commit.isEmpty() || insertionFaceHolds(commit)) {
        QTextEdit::inputMethodEvent(event);
        return;
    }
    // The editor first takes the event without its text (dropping the old pre-edit text and the
    // characters the commit replaces), then the text goes in as Unicode, then the new pre-edit.
    QInputMethodEvent removal;
    removal.setCommitString(QString(), event->replacementStart(), event->replacementLength());
    QTextEdit::inputMethodEvent(&removal);
    insertUnicodeText(commit);
    if (!event->preeditString().isEmpty()) {
        QInputMethodEvent preedit(event->preeditString(), event->attributes());
        QTextEdit::inputMethodEvent(&preedit);
    }
    event->accept();
}

void RichEditControl::mousePressEvent(QMouseEvent *event)
{
    QTextEdit::mousePressEvent(event);
    // A press that extends a selection, selects a paragraph or may drag the selection away
    // leaves a selection behind; only a press that places the caret starts a selecting drag.
    const QTextCursor cursor = textCursor();
    m_dragAnchor = event->button() == Qt::LeftButton && !cursor.hasSelection() ? cursor.position() : -1;
}

void RichEditControl::mouseMoveEvent(QMouseEvent *event)
{
    QTextEdit::mouseMoveEvent(event);
    if (m_autoWordSelect && m_dragAnchor >= 0 && (event->buttons() & Qt::LeftButton))
        selectWordsTo(textCursor().position());
}

void RichEditControl::mouseReleaseEvent(QMouseEvent *event)
{
    QTextEdit::mouseReleaseEvent(event);
    if (event->button() == Qt::LeftButton)
        m_dragAnchor = -1;
}

void RichEditControl::selectWordsTo(int moving)
{
    int anchor = std::min(m_dragAnchor, textLength());
    // A delimiter between the two ends means the drag has left the word it started in.
    if (findWordBreak(WordBreak::RightBreak, std::min(anchor, moving)) < std::max(anchor, moving)) {
        const bool forward = moving > anchor;
        anchor = forward ? wordStartAt(*this, anchor) : wordEndAt(*this, anchor);
        moving = forward ? wordEndAt(*this, moving) : wordStartAt(*this, moving);
    }
    QTextCursor cursor = textCursor();
    if (cursor.anchor() == anchor && cursor.position() == moving)
        return;
    cursor.setPosition(anchor);
    cursor.setPosition(moving, QTextCursor::KeepAnchor);
    setTextCursor(cursor);
}

bool RichEditControl::canInsertFromMimeData(const QMimeData *source) const
{
    return source->hasText() || source->hasHtml() || PictureFiles::hasPicture(source)
        || std::any_of(kRtfMimes.begin(), kRtfMimes.end(), [source](const QString &mime) { return source->hasFormat(mime); });
}

std::optional<RtfReadResult> RichEditControl::pastedRichText(const QMimeData &source) const
{
    for (const QString &mime : kRtfMimes) {
        const QByteArray rtf = rtfUnder(source, mime);
        if (rtf.isEmpty())
            continue;
        // Characters its faces cannot hold are in the working encoding already (RtfReader), so
        // the RTF loses no more than its text would, and keeps its formats.
        return readRtf(rtf);
    }
    return std::nullopt;
}

std::optional<QString> RichEditControl::pastedText(const QMimeData &source)
{
    // Markup offered without its text is pasted as the text it shows.
    QString text;
    if (source.hasText())
        text = source.text();
    else if (source.hasHtml())
        text = QTextDocumentFragment::fromHtml(source.html()).toPlainText();
    else
        return std::nullopt;
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\r"));
    text.replace(QChar(u'\n'), QChar(u'\r'));
    text.replace(QChar::ParagraphSeparator, QChar(u'\r'));
    return text;
}

void RichEditControl::insertRichText(const RtfReadResult &read)
{
    replaceSelection(read.document, true);
    ensureCursorVisible();
    if (read.unheld.count > 0)
        emit charactersNotHeld(qsizetype(read.unheld.count), read.unheld.first);
}

bool RichEditControl::pasteLonePicture(const QMimeData &source)
{
    return (!source.hasText() || source.text().isEmpty()) && pastePicture(source);
}

bool RichEditControl::pastePicture(const QMimeData &source)
{
    if (!PictureFiles::hasPicture(&source))
        return false;
    const std::optional<RtfPicture> picture = PictureFiles::fromMime(&source, m_pictureWidthLimit);
    if (!picture)
        return false;
    insertPicture(*picture);
    ensureCursorVisible();
    return true;
}

void RichEditControl::insertPicture(const RtfPicture &picture)
{
    RichDocument model;
    model.paragraphs().front().appendObject(record(insertionFormat()), picture.group());
    replaceSelection(model, true);
}

void RichEditControl::pasteMimeData(const QMimeData &source)
{
    if (const std::optional<RtfReadResult> read = pastedRichText(source)) {
        insertRichText(*read);
    } else if (pasteLonePicture(source)) {
        return;
    } else if (const std::optional<QString> text = pastedText(source)) {
        insertUnicodeText(*text);
    }
}

QList<RichEditControl::PasteFormat> RichEditControl::pasteFormats(const QMimeData &source) const
{
    QList<PasteFormat> formats;
    if (!rtfUnder(source, kNativeMime).isEmpty())
        formats << PasteFormat::Native;
    if (std::any_of(kRtfMimes.begin(), kRtfMimes.end(), [&source](const QString &mime) {
            return mime != RichEditControl::kNativeMime && !rtfUnder(source, mime).isEmpty();
        }))
        formats << PasteFormat::Rtf;
    if (PictureFiles::hasPicture(&source))
        formats << PasteFormat::Picture;
    if (source.hasText() || source.hasHtml())
        formats << PasteFormat::Text;
    return formats;
}

bool RichEditControl::pasteAs(const QMimeData &source, PasteFormat format)
{
    switch (format) {
    case PasteFormat::Native:
    case PasteFormat::Rtf:
        for (const QString &mime : kRtfMimes) {
            if ((mime == kNativeMime) != (format == PasteFormat::Native))
                continue;
            const QByteArray rtf = rtfUnder(source, mime);
            if (!rtf.isEmpty()) {
                insertRichText(readRtf(rtf));
                return true;
            }
        }
        return false;
    case PasteFormat::Picture:
        return pastePicture(source);
    case PasteFormat::Text:
        if (const std::optional<QString> text = pastedText(source)) {
            insertUnicodeText(*text);
            return true;
        }
        return false;
    }
    return false;
}

void RichEditControl::insertFromMimeData(const QMimeData *source)
{
    pasteMimeData(*source);
}

QMimeData *RichEditControl::createMimeDataFromSelection() const
{
    auto *mime = new QMimeData;
    const QTextCursor cursor = textCursor();
    const RichDocument model
        = RichEditContent::extract(*document(), cursor.selectionStart(), cursor.selectionEnd(), baseFormat());
    const QByteArray rtf = QByteArray::fromStdString(RtfWriter::write(model));
    mime->setData(kNativeMime, rtf);
    mime->setData(kRtfMime, rtf);
    const QString text = FaceCodec::plainText(cursor.selectedText());
    // A picture alone has no text: programs that take text first then take the image.
    if (!text.isEmpty())
        mime->setText(text);
    const QByteArray object = onlyObject(model);
    if (!object.isEmpty()) {
        const QImage image = RichEditPictures::image(object);
        if (!image.isNull())
            mime->setImageData(image);
    }
    return mime;
}

} // namespace quorvane
