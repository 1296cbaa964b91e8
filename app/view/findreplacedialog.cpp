// The modeless Find and Replace dialog of the editing view.
#include "app/view/findreplacedialog.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace quorvane {

// Builds the search dialog once and afterwards only refills and reshows it in one of two modes.
// The constructor creates the widgets for both modes; present hides those the mode has no use for,
// so it must run before the dialog is first seen. Button clicks leave as signals, and a listener
// then reads the fields back through request and replacement. The search buttons are enabled only
// while there is text to search for.
FindReplaceDialog::FindReplaceDialog(QWidget *parent) : QDialog(parent)
{
    setModal(false);

    m_findWhat = new QLineEdit;
    m_findWhat->setObjectName(QStringLiteral("findWhat"));
    auto *findLabel = new QLabel(tr("Fi&nd what:"));
    findLabel->setBuddy(m_findWhat);
    m_replaceWith = new QLineEdit;
    m_replaceWith->setObjectName(QStringLiteral("replaceWith"));
    m_replaceLabel = new QLabel(tr("Re&place with:"));
    m_replaceLabel->setBuddy(m_replaceWith);

    m_wholeWord = new QCheckBox(tr("Match &whole word only"));
    m_wholeWord->setObjectName(QStringLiteral("wholeWord"));
    m_matchCase = new QCheckBox(tr("Match &case"));
    m_matchCase->setObjectName(QStringLiteral("matchCase"));

    m_up = new QRadioButton(tr("&Up"));
    m_up->setObjectName(QStringLiteral("up"));
    m_down = new QRadioButton(tr("&Down"));
    m_down->setObjectName(QStringLiteral("down"));
    // Both radio buttons get this box as their parent through its layout, and that is what makes
    // them exclude each other.
    m_direction = new QGroupBox(tr("Direction"));
    auto *directionLayout = new QHBoxLayout(m_direction);
    directionLayout->addWidget(m_up);
    directionLayout->addWidget(m_down);

    m_findNext = new QPushButton(tr("&Find Next"));
    m_findNext->setObjectName(QStringLiteral("findNext"));
    // Enter in either text field presses this button.
    m_findNext->setDefault(true);
    m_replace = new QPushButton(tr("&Replace"));
    m_replace->setObjectName(QStringLiteral("replace"));
    m_replaceAll = new QPushButton(tr("Replace &All"));
    m_replaceAll->setObjectName(QStringLiteral("replaceAll"));
    auto *cancel = new QPushButton(tr("Cancel"));
    cancel->setObjectName(QStringLiteral("cancel"));
    connect(m_findNext, &QPushButton::clicked, this, &FindReplaceDialog::findNextRequested);
    connect(m_replace, &QPushButton::clicked, this, &FindReplaceDialog::replaceRequested);
    connect(m_replaceAll, &QPushButton::clicked, this, &FindReplaceDialog::replaceAllRequested);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(m_findWhat, &QLineEdit::textChanged, this, &FindReplaceDialog::updateButtons);

    auto *fields = new QGridLayout;
    fields->addWidget(findLabel, 0, 0);
    fields->addWidget(m_findWhat, 0, 1);
    fields->addWidget(m_replaceLabel, 1, 0);
    fields->addWidget(m_replaceWith, 1, 1);
    auto *options = new QHBoxLayout;
    auto *checks = new QVBoxLayout;
    checks->addWidget(m_wholeWord);
    checks->addWidget(m_matchCase);
    checks->addStretch();
    options->addLayout(checks);
    options->addWidget(m_direction);
    auto *left = new QVBoxLayout;
    left->addLayout(fields);
    left->addLayout(options);
    auto *buttons = new QVBoxLayout;
    for (QPushButton *button : {m_findNext, m_replace, m_replaceAll, cancel})
        buttons->addWidget(button);
    buttons->addStretch();
    auto *layout = new QHBoxLayout(this);
    layout->addLayout(left);
    layout->addLayout(buttons);
}

void FindReplaceDialog::present(Mode mode, const SearchRequest &request, const QString &replacement)
{
    // Stored first, because request reads it to decide the direction.
    m_mode = mode;
    const bool replacing = mode == Mode::Replace;
    setWindowTitle(replacing ? tr("Replace") : tr("Find"));
    m_replaceLabel->setVisible(replacing);
    m_replaceWith->setVisible(replacing);
    m_replace->setVisible(replacing);
    m_replaceAll->setVisible(replacing);
    // Hidden but still set below, so the radio buttons hold a definite choice in both modes.
    m_direction->setVisible(!replacing);

    m_findWhat->setText(request.what);
    m_replaceWith->setText(replacement);
    m_wholeWord->setChecked(request.wholeWord);
    m_matchCase->setChecked(request.matchCase);
    (request.down ? m_down : m_up)->setChecked(true);
    // setText emits textChanged only when the text differs. On a first opening with an empty
    // request no signal comes, and without this call the buttons would stay enabled.
    updateButtons();
    // Comes after the visibility changes, so the size fits the rows that the mode shows.
    adjustSize();

    show();
    raise();
    activateWindow();
    m_findWhat->setFocus();
    // With the old text selected, typing replaces it at once.
    m_findWhat->selectAll();
}

SearchRequest FindReplaceDialog::request() const
{
    SearchRequest request;
    request.what = m_findWhat->text();
    request.matchCase = m_matchCase->isChecked();
    request.wholeWord = m_wholeWord->isChecked();
    // Replace mode searches down whatever the hidden radio buttons say.
    request.down = m_mode == Mode::Replace || m_down->isChecked();
    return request;
}

QString FindReplaceDialog::replacement() const
{
    return m_replaceWith->text();
}

void FindReplaceDialog::updateButtons()
{
    // Nothing can be found for an empty text.
    const bool haveText = !m_findWhat->text().isEmpty();
    // Buttons hidden in Find mode are kept up to date too, which does no harm and needs no look at
    // the mode.
    for (QPushButton *button : {m_findNext, m_replace, m_replaceAll})
        button->setEnabled(haveText);
}

} // namespace quorvane
