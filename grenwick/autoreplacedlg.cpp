// The AutoReplace settings dialog and the list file it edits.
#include "grenwick/autoreplacedlg.h"

#include "grenwick/facetext.h"
#include "platform/dialogrunner.h"
#include "platform/dialogtemplate.h"

#include <QCollator>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSaveFile>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QStandardPaths>

namespace quorvane::grenwick {
namespace {

// The dialog's font, one of the Vietnamese screen faces: the fields and lists show the words'
// bytes through its encoding, and typed text becomes bytes through it.
constexpr std::string_view kDialogFace = "Sans Serif KESTRA";
constexpr int kDialogPointSize = 8;
// Each item keeps its original bytes beside the shown text, so comparing and saving never depend
// on converting the display text back.
constexpr int kBytesRole = Qt::UserRole;

// The numbers become the widgets' object names through named().
enum ControlId { IDOK = 1, IDC_REMOVE = 201, IDC_WORDS = 202, IDC_ADD = 203, IDC_REPLACEMENTS = 204,
                 IDC_WORD = 205, IDC_REPLACEMENT = 206 };

QString shown(const std::string &bytes)
{
    return faceText(kDialogFace, bytes);
}

std::string typed(const QString &text)
{
    return faceBytes(kDialogFace, text);
}

QListWidgetItem *listItem(const std::string &bytes)
{
    auto *item = new QListWidgetItem(shown(bytes));
    item->setData(kBytesRole, QByteArray::fromStdString(bytes));
    return item;
}

std::string bytesOf(const QListWidget *list, int row)
{
    const QListWidgetItem *item = list->item(row);
    // A row that does not exist, -1 included, reads as an empty string.
    return item ? item->data(kBytesRole).toByteArray().toStdString() : std::string();
}

template <typename Widget>
Widget *named(Widget *widget, int id)
{
    widget->setObjectName(QString::number(id));
    return widget;
}

} // namespace

// Dialog 212. Its two lists are parallel: row i of the replacements is the replacement of the
// word in row i, the word list is kept sorted, and both scroll together.
class AutoReplaceWindow final : public QDialog {
public:
    explicit AutoReplaceWindow(CAutoReplaceDlg &settings);

    // The window is going away: the lists go back into the settings, in their rows' order.
    void takeBack();

private:
    void updateButtons();
    void onAdd();
    void onRemove();
    void takeOverRow(QListWidget *changed, int row);
    // Where the sorted word list places `word`: after the rows that do not sort after it.
    int sortedRow(const std::string &word) const;
    void insertPair(const std::string &word, const std::string &replacement);
    void removeRow(int row);

    // Written to on every edit of a field, so the settings object must outlive the window.
    CAutoReplaceDlg &m_settings;
    QLineEdit *m_word;
    QLineEdit *m_replacement;
    QListWidget *m_words;
    QListWidget *m_replacements;
    QPushButton *m_ok;
    QPushButton *m_remove;
    QPushButton *m_add;
};

AutoReplaceWindow::AutoReplaceWindow(CAutoReplaceDlg &settings) : m_settings(settings)
{
    setWindowTitle(QStringLiteral("AutoReplace Settings"));
    setFont(QFont(QString::fromLatin1(kDialogFace.data(), qsizetype(kDialogFace.size())), kDialogPointSize));
    auto *du = new DialogTemplate(*this, {228, 127});

    // In tab order.
    du->place(new QLabel(QStringLiteral("Word"), this), {7, 7, 76, 8})->setAlignment(Qt::AlignHCenter);
    du->place(new QLabel(QStringLiteral("Replacement"), this), {86, 7, 76, 8})->setAlignment(Qt::AlignHCenter);
    m_word = named(du->place(new QLineEdit(this), {7, 19, 76, 14}), IDC_WORD);
    m_replacement = named(du->place(new QLineEdit(this), {86, 19, 76, 14}), IDC_REPLACEMENT);
    m_words = named(du->place(new QListWidget(this), {7, 37, 76, 83}), IDC_WORDS);
    m_replacements = named(du->place(new QListWidget(this), {86, 37, 76, 83}), IDC_REPLACEMENTS);
    m_ok = named(du->place(new QPushButton(QStringLiteral("OK"), this), {171, 7, 50, 14}), IDOK);
    m_remove = named(du->place(new QPushButton(QStringLiteral("&Remove"), this), {171, 23, 50, 14}), IDC_REMOVE);
    m_add = named(du->place(new QPushButton(QStringLiteral("&Add"), this), {171, 39, 50, 14}), IDC_ADD);
    m_add->setDefault(true);

    m_word->setText(shown(settings.m_strWord));
    m_replacement->setText(shown(settings.m_strReplacement));
    const ReplacementList &list = settings.m_list;
    // Stops at the shorter of the two lists, so a word without a replacement is dropped. Rows are
    // sorted as they go in, whatever order the list had.
    for (std::size_t i = 0; i < list.words.size() && i < list.replacements.size(); ++i)
        insertPair(list.words[i], list.replacements[i]);
    updateButtons();
    // Nothing is chosen yet; takeOverRow enables the button once a row is.
    m_remove->setEnabled(false);

    // Connected only after the fields and lists are filled, so filling them runs none of these
    // handlers.
    for (QLineEdit *field : {m_word, m_replacement})
        connect(field, &QLineEdit::textChanged, this, &AutoReplaceWindow::updateButtons);
    connect(m_add, &QPushButton::clicked, this, &AutoReplaceWindow::onAdd);
    connect(m_remove, &QPushButton::clicked, this, &AutoReplaceWindow::onRemove);
    connect(m_ok, &QPushButton::clicked, this, &QDialog::accept);
    for (QListWidget *list : {m_words, m_replacements}) {
        connect(list, &QListWidget::currentRowChanged, this, [this, list](int row) { takeOverRow(list, row); });
        QListWidget *other = list == m_words ? m_replacements : m_words;
        // Each bar drives the other. This does not loop, because setting a scroll bar to the value
        // it already has emits no signal.
        connect(list->verticalScrollBar(), &QScrollBar::valueChanged, other->verticalScrollBar(),
                &QScrollBar::setValue);
    }
}

// Runs on every change of either field and keeps the settings' two texts equal to the fields.
// onAdd therefore takes its pair from the settings, and the texts survive the window without a
// separate save.
void AutoReplaceWindow::updateButtons()
{
    m_settings.m_strWord = typed(m_word->text());
    m_settings.m_strReplacement = typed(m_replacement->text());
    const bool both = !m_settings.m_strWord.empty() && !m_settings.m_strReplacement.empty();
    // Enter adds the pair while both fields hold text, and ends the dialog otherwise.
    m_add->setEnabled(both);
    m_ok->setDefault(!both);
    m_add->setDefault(both);
}

// Walks the list from the top, so it relies on the rows being in order already. The comparison
// ignores case and passes equal words: with rows "an" and "ba", the word "AN" gets row 1, behind
// "an".
int AutoReplaceWindow::sortedRow(const std::string &word) const
{
    QCollator collator;
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    const QString text = shown(word);
    int row = 0;
    while (row < m_words->count() && collator.compare(m_words->item(row)->text(), text) <= 0)
        ++row;
    return row;
}

// The only way a pair gets in: both items go to the same row, which keeps the lists parallel. The
// signals are blocked because an insertion can change the current row, and takeOverRow would then
// overwrite the fields.
void AutoReplaceWindow::insertPair(const std::string &word, const std::string &replacement)
{
    const QSignalBlocker blockWords(m_words);
    const QSignalBlocker blockReplacements(m_replacements);
    const int row = sortedRow(word);
    m_words->insertItem(row, listItem(word));
    m_replacements->insertItem(row, listItem(replacement));
}

void AutoReplaceWindow::removeRow(int row)
{
    const QSignalBlocker blockWords(m_words);
    const QSignalBlocker blockReplacements(m_replacements);
    // takeItem passes ownership to the caller, so the items must be deleted here.
    delete m_words->takeItem(row);
    delete m_replacements->takeItem(row);
    // Nothing stays chosen, so a second Remove does nothing.
    m_words->setCurrentRow(-1);
    m_replacements->setCurrentRow(-1);
}

void AutoReplaceWindow::onAdd()
{
    // Drops the rows already holding this word, so that adding it again replaces its pair. Bytes
    // are compared, so words differing only in case stay separate although they sort as equal.
    // After a removal the next row slides into place, so the index stays: for rows ab, ab, cd and
    // the word ab it is 0 for both removals and then steps past cd.
    for (int row = 0; row < m_words->count();) {
        if (bytesOf(m_words, row) == m_settings.m_strWord)
            removeRow(row);
        else
            ++row;
    }
    // Must come before the fields are cleared, since clearing them runs updateButtons, which
    // overwrites the settings' texts.
    insertPair(m_settings.m_strWord, m_settings.m_strReplacement);
    m_settings.m_strWord.clear();
    m_settings.m_strReplacement.clear();
    m_word->clear();
    m_replacement->clear();
    updateButtons();
    m_word->setFocus();
}

void AutoReplaceWindow::onRemove()
{
    const int row = m_words->currentRow();
    // The button can still be enabled with no row chosen, as after an earlier removal.
    if (row < 0)
        return;
    removeRow(row);
    if (m_words->count() == 0)
        m_remove->setEnabled(false);
}

// Serves both lists: a choice in either one selects the same row in the other and loads the pair
// into the fields for editing. Row -1 means that the choice was cleared, and the fields then keep
// their texts.
void AutoReplaceWindow::takeOverRow(QListWidget *changed, int row)
{
    if (row < 0)
        return;
    m_remove->setEnabled(true);
    QListWidget *other = changed == m_words ? m_replacements : m_words;
    {
        // Without the blocker the other list would report its new row and call this method again.
        const QSignalBlocker blockOther(other);
        other->setCurrentRow(row);
    }
    m_replacement->setText(shown(bytesOf(m_replacements, row)));
    m_word->setText(shown(bytesOf(m_words, row)));
    updateButtons();
    m_word->setFocus();
    // With the word selected, typing replaces it at once.
    m_word->selectAll();
}

void AutoReplaceWindow::takeBack()
{
    ReplacementList &list = m_settings.m_list;
    list.words.clear();
    list.replacements.clear();
    // One count serves both lists, because rows are added and removed in pairs.
    for (int row = 0; row < m_words->count(); ++row) {
        list.words.push_back(bytesOf(m_words, row));
        list.replacements.push_back(bytesOf(m_replacements, row));
    }
}

CAutoReplaceDlg::CAutoReplaceDlg(QString listFile) : m_listFile(std::move(listFile))
{
    QFile file(m_listFile);
    if (!file.open(QIODevice::ReadOnly))
        return;
    const QByteArray bytes = file.readAll();
    // Stays empty both after a read error and when the bytes do not parse, so the two cases end in
    // the same exception.
    std::optional<ReplacementList> list;
    if (file.error() == QFileDevice::NoError)
        list = readReplacementList(std::string_view(bytes.constData(), std::size_t(bytes.size())));
    // Throwing from the constructor means that the destructor never runs, so the damaged file is
    // not overwritten with an empty list.
    if (!list)
        throw ListFileDamaged("the AutoReplace list file is damaged: " + m_listFile.toStdString());
    m_list = std::move(*list);
}

CAutoReplaceDlg::~CAutoReplaceDlg()
{
    // The folder may not exist yet, and QSaveFile does not create it.
    QDir().mkpath(QFileInfo(m_listFile).absolutePath());
    QSaveFile file(m_listFile);
    if (!file.open(QIODevice::WriteOnly))
        return;
    const std::string bytes = writeReplacementList(m_list);
    file.write(bytes.data(), qint64(bytes.size()));
    // Only commit() puts the new contents in place of the old file; after a failed write it does
    // not, and the old file stays.
    file.commit();
}

QString CAutoReplaceDlg::defaultListFile()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation)
        + QStringLiteral("/quorvane.acf");
}

int CAutoReplaceDlg::DoModal()
{
    AutoReplaceWindow window(*this);
    const int result = execDialog(window);
    // Done whatever the result is, and while the window still exists, because the edited rows live
    // only in its lists.
    window.takeBack();
    return result;
}

} // namespace quorvane::grenwick
