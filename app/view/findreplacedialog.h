// The modeless Find and Replace dialog of the editing view.
#pragma once

#include "app/view/textsearch.h"

#include <QDialog>

class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace quorvane {

// One dialog in two modes. Find: "Find what", whole word, match case, direction Up or Down,
// Find Next and Cancel. Replace: the same without direction (it searches down) plus "Replace
// with", Replace and Replace All. The buttons only ask; whoever listens to the signals does the
// work. Cancel hides the dialog, which is kept for the next time. GUI thread only.
class FindReplaceDialog : public QDialog {
    Q_OBJECT

public:
    enum class Mode { Find, Replace };

    explicit FindReplaceDialog(QWidget *parent = nullptr);

    // Shows the dialog in `mode` with its fields filled in, raised and with "Find what" selected.
    void present(Mode mode, const SearchRequest &request, const QString &replacement);

    Mode mode() const { return m_mode; }
    // The search the fields describe (always down in Replace mode).
    SearchRequest request() const;
    QString replacement() const;

signals:
    void findNextRequested();
    void replaceRequested();
    void replaceAllRequested();

private:
    void updateButtons();

    Mode m_mode = Mode::Find;
    QLineEdit *m_findWhat;
    QLabel *m_replaceLabel;
    QLineEdit *m_replaceWith;
    QCheckBox *m_wholeWord;
    QCheckBox *m_matchCase;
    QGroupBox *m_direction;
    QRadioButton *m_up;
    QRadioButton *m_down;
    QPushButton *m_findNext;
    QPushButton *m_replace;
    QPushButton *m_replaceAll;
};

} // namespace quorvane
