// Context help in dialogs: the topic table and the help requests caught on the controls.
#include "app/frame/contexthelp.h"

#include "app/frame/helpwindow.h"

#include <QKeyEvent>
#include <QWhatsThis>
#include <QWidget>

#include <algorithm>
#include <iterator>

namespace quorvane {
namespace {

// One topic's place in the help: a page name relative to the contents page, and the anchor within
// that page.
struct TopicRow {
    int topic;
    const char *page;
    const char *anchor;
};

constexpr TopicRow kTopics[] = {
    {helptopic::kTextDocument, "saving.html", "text"},
    {helptopic::kRichTextDocument, "saving.html", "rtf"},
    {helptopic::kWord6Document, "saving.html", "word6"},
    {helptopic::kNewDocumentType, "saving.html", "new"},
    {helptopic::kParagraphIndents, "formatting.html", "indents"},
    {helptopic::kParagraphAlignment, "formatting.html", "alignment"},
    {helptopic::kTabPosition, "formatting.html", "tabs"},
    {helptopic::kTabButtons, "formatting.html", "tab-buttons"},
    {helptopic::kDateTimeFormats, "formatting.html", "datetime"},
    {helptopic::kPageMargins, "printing.html", "margins"},
    {helptopic::kMeasurementUnits, "options.html", "units"},
    {helptopic::kAutoWordSelect, "options.html", "word-selection"},
    {helptopic::kWordWrap, "options.html", "wrap"},
    {helptopic::kBars, "options.html", "bars"},
    {helptopic::kPasteSpecial, "pictures.html", "paste-special"},
};

} // namespace

// Collects the controls once, so the dialog must be fully built by then: a child added to a
// control later gets no help. Names that match no control are skipped.
CContextHelp::CContextHelp(QWidget *scope, const ContextHelpTable &table)
    : QObject(scope), m_scope(scope)
{
    // Changing the flags of a window hides it, so this belongs before the dialog is shown.
    scope->setWindowFlag(Qt::WindowContextHelpButtonHint);
    for (const auto &[name, topic] : table) {
        auto *control = scope->findChild<QWidget *>(name);
        if (!control)
            continue;
        // Help events go to the innermost widget, such as the line edit inside an editable combo
        // box, so each descendant is registered under the control's topic as well. If two table
        // rows cover the same widget, the later row wins.
        QList<QWidget *> parts = control->findChildren<QWidget *>();
        parts.prepend(control);
        for (QWidget *part : parts) {
            m_topics.insert(part, topic);
            part->installEventFilter(this);
        }
    }
}

// Topic 2020 finds the row "formatting.html", "tabs" and becomes
// qrc:/quorvane/help/formatting.html#tabs.
QUrl CContextHelp::topicUrl(int topic)
{
    const auto *row = std::find_if(std::begin(kTopics), std::end(kTopics),
                                   [topic](const TopicRow &r) { return r.topic == topic; });
    if (row == std::end(kTopics))
        return {};
    QUrl url = CHelpWindow::contentsPage().resolved(QUrl(QLatin1String(row->page)));
    url.setFragment(QLatin1String(row->anchor));
    return url;
}

bool CContextHelp::eventFilter(QObject *watched, QEvent *event)
{
    const auto found = m_topics.constFind(watched);
    if (found == m_topics.cend())
        return false;
    switch (event->type()) {
    case QEvent::KeyPress: {
        const auto *key = static_cast<QKeyEvent *>(event);
        if (key->key() != Qt::Key_F1 || key->modifiers() != Qt::NoModifier)
            return false;
        break;
    }
    // Qt asks this while the pointer moves in What's This mode; accepting it says that the widget
    // has help.
    case QEvent::QueryWhatsThis:
        event->accept();
        return true;
    case QEvent::WhatsThis:
        QWhatsThis::leaveWhatsThisMode(); // as showing a What's This text would
        break;
    case QEvent::ContextMenu:
        break;
    default:
        return false;
    }
    // Consuming the event keeps it from the control, whose own context menu therefore does not
    // open, and from its parents, where it could ask for help a second time.
    event->accept();
    open(*found);
    return true;
}

void CContextHelp::open(int topic) const
{
    const QUrl url = topicUrl(topic);
    if (url.isEmpty())
        return;
    // The owner is the dialog's parent, not the dialog, so the help window is not destroyed along
    // with the dialog.
    CHelpWindow *help = CHelpWindow::programWindow(m_scope->window()->parentWidget());
    help->showTopic(url);
    help->present();
}

} // namespace quorvane
