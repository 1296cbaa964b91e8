// Find, Find Next and Replace on the editing view's rich-edit control.
#pragma once

#include "app/view/findreplacedialog.h"
#include "app/view/textsearch.h"

#include <QObject>
#include <QPointer>
#include <QString>

class QWidget;

namespace quorvane {

class CommandMap;
class RichEditControl;

// The editor's search commands. A search goes from the selection to the end of the text, then
// from the start up to where the first search of the round began (the mirror going up); when it
// finds nothing more the program beeps, shows string 164 and beeps again, and the next search
// begins a new round from the selection. Moving the selection or changing what is searched also
// begins a new round. Replacement text goes in through the face at the match. A child of the
// control, so it lives as long as the control; the dialog belongs to the dialog parent. GUI
// thread only.
class FindReplace : public QObject {
    Q_OBJECT

public:
    // Handles Find (57636), Find Next (57640) and Replace (57641) for `control`, with their
    // update handlers: enabled when there is text, Replace also only when the control is not
    // read-only. The dialog opens over `dialogParent` (the control's window when null).
    static FindReplace &registerCommands(CommandMap &commands, RichEditControl &control,
                                         QWidget *dialogParent);

    FindReplace(RichEditControl &control, QWidget *dialogParent);

    void onFind();
    void onFindNext();
    void onReplace();

    // The dialog once it has been opened.
    FindReplaceDialog *dialog() const { return m_dialog; }

private:
    // Where a round of searching began (the selection's start going down, its end going up) and
    // whether it has wrapped past the end of the text.
    struct Round {
        bool active = false;
        SearchRequest request;
        int start = 0;
        bool wrapped = false;
        TextMatch selection; // the selection the last search of the round left
    };

    void openDialog(FindReplaceDialog::Mode mode);
    void findFromDialog();
    void replaceFromDialog();
    void replaceAllFromDialog();
    void takeDialogFields();
    void findNext(const SearchRequest &request);
    void replaceSelectionWith(const QString &text);
    void finishedSearching();
    TextMatch selection() const;

    RichEditControl &m_control;
    QPointer<QWidget> m_dialogParent;
    QPointer<FindReplaceDialog> m_dialog;
    SearchRequest m_last;
    QString m_replacement;
    Round m_round;
};

} // namespace quorvane
