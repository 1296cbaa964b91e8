// Find, Find Next and Replace on the editing view's rich-edit control.
#include "app/view/findreplace.h"

#include "app/frame/commandmap.h"
#include "platform/facecodec.h"
#include "platform/messagebox.h"
#include "platform/richeditcontrol.h"
#include "platform/richeditformats.h"
#include "resources/resourceids.h"
#include "resources/strings.h"

#include <QApplication>
#include <QTextCursor>
#include <QTextDocument>

#include <string>
#include <vector>

namespace quorvane {

namespace {

// A selection that can seed "Find what": something, and within one line.
bool isOneLine(const QString &text)
{
    return !text.isEmpty() && !text.contains(QChar::ParagraphSeparator)
        && !text.contains(QChar::LineSeparator);
}

} // namespace

FindReplace &FindReplace::registerCommands(CommandMap &commands, RichEditControl &control,
                                           QWidget *dialogParent)
{
    auto *search = new FindReplace(control, dialogParent);
    const auto view = CommandRoute::View;
    const auto hasText = [&control](CommandState &state) { state.enable(control.textLength() > 0); };
    commands.setHandler(ID_EDIT_FIND, view, search, [search] { search->onFind(); }, hasText);
    commands.setHandler(ID_EDIT_REPEAT, view, search, [search] { search->onFindNext(); }, hasText);
    commands.setHandler(ID_EDIT_REPLACE, view, search, [search] { search->onReplace(); },
                        [&control](CommandState &state) {
                            state.enable(control.textLength() > 0 && !control.isReadOnly());
                        });
    return *search;
}

FindReplace::FindReplace(RichEditControl &control, QWidget *dialogParent)
    : QObject(&control), m_control(control), m_dialogParent(dialogParent)
{
}

void FindReplace::onFind()
{
    openDialog(FindReplaceDialog::Mode::Find);
}

void FindReplace::onFindNext()
{
    if (m_last.what.isEmpty())
        onFind();
    else
        findNext(m_last);
}

void FindReplace::onReplace()
{
    openDialog(FindReplaceDialog::Mode::Replace);
}

void FindReplace::openDialog(FindReplaceDialog::Mode mode)
{
    if (!m_dialog) {
        m_dialog = new FindReplaceDialog(m_dialogParent ? m_dialogParent.data() : m_control.window());
        connect(m_dialog, &FindReplaceDialog::findNextRequested, this, &FindReplace::findFromDialog);
        connect(m_dialog, &FindReplaceDialog::replaceRequested, this, &FindReplace::replaceFromDialog);
        connect(m_dialog, &FindReplaceDialog::replaceAllRequested, this,
                &FindReplace::replaceAllFromDialog);
    }
    SearchRequest request = m_last;
    const QString selected = m_control.textCursor().selectedText();
    if (isOneLine(selected))
        request.what = selected;
    m_round.active = false;
    m_dialog->present(mode, request, m_replacement);
}

void FindReplace::takeDialogFields()
{
    m_last = m_dialog->request();
    if (m_dialog->mode() == FindReplaceDialog::Mode::Replace)
        m_replacement = m_dialog->replacement();
}

void FindReplace::findFromDialog()
{
    takeDialogFields();
    findNext(m_last);
}

TextMatch FindReplace::selection() const
{
    return {m_control.selectionStart(), m_control.selectionEnd()};
}

void FindReplace::findNext(const SearchRequest &request)
{
    const TextMatch selected = selection();
    if (!m_round.active || m_round.request != request || m_round.selection != selected)
        m_round = {true, request, request.down ? selected.start : selected.end, false, selected};

    const TextSearch search(m_control, request);
    const int length = m_control.textLength();
    // A selection counts as the match just found: the search begins one character into it, so
    // a selection the round began with is found again only by the next round.
    const int skip = selected.start != selected.end ? 1 : 0;
    std::optional<TextMatch> found;
    if (request.down) {
        found = search.find(selected.start + skip, m_round.wrapped ? m_round.start : length);
        if (!found && !m_round.wrapped) {
            m_round.wrapped = true;
            found = search.find(0, m_round.start);
        }
    } else {
        found = search.find(m_round.wrapped ? m_round.start : 0, selected.end - skip);
        if (!found && !m_round.wrapped) {
            m_round.wrapped = true;
            found = search.find(m_round.start, length);
        }
    }
    if (!found) {
        m_round.active = false;
        finishedSearching();
        return;
    }
    m_control.setSelection(found->start, found->end);
    m_round.selection = *found;
}

void FindReplace::replaceFromDialog()
{
    takeDialogFields();
    if (m_control.isReadOnly())
        return;
    const TextMatch selected = selection();
    if (selected.start != selected.end
        && TextSearch(m_control, m_last).matchesAt(selected.start, selected.end)) {
        const bool inRound = m_round.active && m_round.request == m_last && m_round.selection == selected;
        const int before = m_control.textLength();
        replaceSelectionWith(m_replacement);
        // The round goes on after the replacement; a start behind it moves with the text.
        if (inRound) {
            if (selected.start < m_round.start)
                m_round.start += m_control.textLength() - before;
            m_round.selection = selection();
        }
    }
    findNext(m_last);
}

void FindReplace::replaceAllFromDialog()
{
    takeDialogFields();
    if (m_control.isReadOnly())
        return;
    m_round.active = false;
    const std::vector<TextMatch> matches = TextSearch(m_control, m_last).findAll();
    if (matches.empty()) {
        finishedSearching();
        return;
    }
    // Qt lays out the text again after each replacement, which costs about as much as laying
    // out 256 characters afresh; with more replacements than that the layout is suspended (a
    // null page size, which the layout ignores) and the whole text left to Qt's lazy pass.
    constexpr qsizetype kCharsPerReplacement = 256;
    QTextDocument &document = *m_control.document();
    const QSizeF pageSize = document.pageSize();
    const bool suspendLayout = qsizetype(matches.size()) * kCharsPerReplacement >= m_control.textLength();
    if (suspendLayout)
        document.setPageSize(QSizeF(0, 0));
    // Replacing from the last match backwards leaves the positions of the others as found;
    // the whole loop is one undo step.
    QTextCursor step(&document);
    step.beginEditBlock();
    int afterLast = 0;
    for (auto match = matches.rbegin(); match != matches.rend(); ++match) {
        m_control.setSelection(match->start, match->end);
        replaceSelectionWith(m_replacement);
        if (match == matches.rbegin())
            afterLast = m_control.textLength() - m_control.selectionEnd();
    }
    step.endEditBlock();
    // The caret moves before the layout resumes, or Qt would lay out the text twice.
    const int caret = m_control.textLength() - afterLast;
    m_control.setSelection(caret, caret);
    if (suspendLayout)
        document.setPageSize(pageSize);
    finishedSearching();
}

void FindReplace::replaceSelectionWith(const QString &text)
{
    // The control gives the new text the face of its insertion point, the end of the selection;
    // the bytes are those that face holds for the text.
    const QString face = RichEditFormats::faceName(m_control.textCursor().charFormat());
    const FaceCodec &codec = FaceCodec::forFace(
        face.isEmpty() ? RichEditFormats::faceName(m_control.defaultCharFormat()) : face);
    std::string bytes;
    codec.encode(text.normalized(QString::NormalizationForm_C), bytes);
    m_control.replaceSelection(bytes, true);
}

void FindReplace::finishedSearching()
{
    QApplication::beep();
    QWidget *parent = m_dialog && m_dialog->isVisible()
        ? static_cast<QWidget *>(m_dialog.data())
        : (m_dialogParent ? m_dialogParent.data() : m_control.window());
    showMessage(parent, loadString(IDS_FINISHED_SEARCH), MessageButtons::Ok, MessageIcon::Information);
    QApplication::beep();
}

} // namespace quorvane
