// The help window: reading the help pages, the contents and index lists, and the page browser.
#include "app/frame/helpwindow.h"

#include "resources/resourceids.h"
#include "resources/strings.h"

#include <QApplication>
#include <QFile>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QListWidget>
#include <QRegularExpression>
#include <QSplitter>
#include <QTabWidget>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextDocument>
#include <QVBoxLayout>

#include <algorithm>

// The help pages are compiled into the resources library, whose initialiser the linker drops
// unless something calls it. Q_INIT_RESOURCE must be outside a namespace.
static void registerHelpPages()
{
    Q_INIT_RESOURCE(resources);
}

namespace quorvane {
namespace {

// Rows of both lists keep the URL of their page under this role.
constexpr int kPageRole = Qt::UserRole;

// The first call registers the resources. The URL's path, for example
// "/quorvane/help/saving.html", gets a colon in front to become a resource file name; a fragment
// plays no part. A page that cannot be opened reads as empty text.
QString readPage(const QUrl &page)
{
    static const bool registered = (registerHelpPages(), true);
    Q_UNUSED(registered);
    QFile file(u':' + page.path());
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

// The pages a page links, in the order of the links, each once.
QList<QUrl> linksOf(const QUrl &page)
{
    QTextDocument document;
    document.setHtml(readPage(page));
    QList<QUrl> links;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        // Formatting inside a link splits it into several fragments with the same target, one
        // reason for the check for duplicates below. Links to different anchors of one page count
        // as different.
        for (auto fragment = block.begin(); !fragment.atEnd(); ++fragment) {
            const QString href = fragment.fragment().charFormat().anchorHref();
            if (href.isEmpty())
                continue;
            const QUrl link = page.resolved(QUrl(href));
            if (!links.contains(link))
                links.append(link);
        }
    }
    return links;
}

// Searches the raw HTML for the keywords tag. The pattern needs the name before the content and
// both in double quotes. A content of "tabs, margins,,print" yields three keywords, trimmed and
// without the empty one.
QStringList keywordsOf(const QString &html)
{
    static const QRegularExpression meta(
        QStringLiteral(R"re(<meta\s+name="keywords"\s+content="([^"]*)")re"),
        QRegularExpression::CaseInsensitiveOption);
    QStringList keywords;
    const QRegularExpressionMatch match = meta.match(html);
    if (!match.hasMatch())
        return keywords;
    for (const QString &keyword : match.captured(1).split(u',')) {
        if (!keyword.trimmed().isEmpty())
            keywords.append(keyword.trimmed());
    }
    return keywords;
}

QListWidgetItem *listItem(const QString &text, const QUrl &page)
{
    auto *item = new QListWidgetItem(text);
    item->setData(kPageRole, page);
    return item;
}

} // namespace

CHelpWindow::CHelpWindow(QWidget *parent)
    : QWidget(parent, Qt::Window)
    , m_finder(new QTabWidget)
    , m_contents(new QListWidget)
    , m_indexField(new QLineEdit)
    , m_index(new QListWidget)
    , m_browser(new QTextBrowser)
{
    setWindowTitle(loadString(AFX_IDS_APP_TITLE) + QStringLiteral(" Help"));
    setObjectName(QStringLiteral("helpWindow"));

    // A keyword gets one row for each page that lists it. The stable sort ignores case and keeps
    // pages sharing a keyword in the order of the contents.
    QList<std::pair<QString, QUrl>> index;
    for (const HelpTopic &topic : topics()) {
        m_contents->addItem(listItem(topic.title, topic.page));
        for (const QString &keyword : topic.keywords)
            index.append({keyword, topic.page});
    }
    std::stable_sort(index.begin(), index.end(), [](const auto &a, const auto &b) {
        return QString::compare(a.first, b.first, Qt::CaseInsensitive) < 0;
    });
    for (const auto &[keyword, page] : index)
        m_index->addItem(listItem(keyword, page));

    auto *indexPage = new QWidget;
    auto *indexLayout = new QVBoxLayout(indexPage);
    indexLayout->addWidget(m_indexField);
    indexLayout->addWidget(m_index);
    m_finder->addTab(m_contents, QStringLiteral("Contents"));
    m_finder->addTab(indexPage, QStringLiteral("Index"));

    // The widgets were created without a parent; the tabs, splitter and layouts adopt them, so
    // they are destroyed with the window.
    auto *splitter = new QSplitter;
    splitter->addWidget(m_finder);
    splitter->addWidget(m_browser);
    // The browser takes the extra width when the window grows.
    splitter->setStretchFactor(1, 1);
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(splitter);
    resize(760, 520);

    // Serves both lists, since their items carry the page in the same way.
    const auto open = [this](QListWidgetItem *item) {
        m_browser->setSource(item->data(kPageRole).toUrl());
    };
    connect(m_contents, &QListWidget::itemActivated, this, open);
    connect(m_index, &QListWidget::itemActivated, this, open);
    // Typing only moves the selection in the index; the page opens on Enter or when an item is
    // activated.
    connect(m_indexField, &QLineEdit::textEdited, this, &CHelpWindow::selectKeyword);
    connect(m_indexField, &QLineEdit::returnPressed, this,
            [this] { showKeyword(m_indexField->text()); });
}

// Finds an existing help window among the top-level widgets before making one, so callers going
// through here share a single window. `owner` matters only when the window is created.
CHelpWindow *CHelpWindow::programWindow(QWidget *owner)
{
    for (QWidget *window : QApplication::topLevelWidgets()) {
        if (auto *help = qobject_cast<CHelpWindow *>(window))
            return help;
    }
    auto *help = new CHelpWindow(owner ? owner->window() : nullptr);
    // With an owner, closing merely hides the window and the next request reuses it. Without one
    // nothing else would delete it, so it deletes itself on closing.
    help->setAttribute(Qt::WA_DeleteOnClose, !owner);
    return help;
}

QUrl CHelpWindow::contentsPage()
{
    return QUrl(QStringLiteral("qrc:/quorvane/help/contents.html"));
}

// Follows the links of the contents page, whose order becomes the order of the topics. The pages
// are read and parsed on each call.
QList<HelpTopic> CHelpWindow::topics()
{
    QList<HelpTopic> topics;
    for (const QUrl &page : linksOf(contentsPage())) {
        const QString html = readPage(page);
        QTextDocument document;
        document.setHtml(html);
        topics.append({page, document.metaInformation(QTextDocument::DocumentTitle),
                       keywordsOf(html)});
    }
    return topics;
}

void CHelpWindow::showContents()
{
    m_finder->setCurrentIndex(0);
    showTopic(contentsPage());
}

void CHelpWindow::showTopic(const QUrl &topic)
{
    readPage(contentsPage()); // registers the pages before the browser asks for them
    m_browser->setSource(topic);
}

// While a modal dialog is open it blocks the other windows, so the help window must be application
// modal itself to be usable beside it. The next call without such a dialog makes it modeless
// again.
void CHelpWindow::present()
{
    const QWidget *modal = QApplication::activeModalWidget();
    const Qt::WindowModality wanted = modal && modal != this ? Qt::ApplicationModal : Qt::NonModal;
    if (windowModality() != wanted) {
        hide(); // the modality of a shown window does not change
        setWindowModality(wanted);
    }
    if (isMinimized())
        showNormal();
    // Needed after the hide() above as well as for a new or closed window.
    show();
    raise();
    activateWindow();
}

// Returns the first row that starts with `text`, ignoring case, or -1. With the rows "margins",
// "Tables" and "tabs", "tab" gives row 1.
int CHelpWindow::keywordRow(const QString &text) const
{
    // Every string starts with the empty one, so without this test an empty field would select the
    // first row.
    if (text.isEmpty())
        return -1;
    for (int row = 0; row < m_index->count(); ++row) {
        if (m_index->item(row)->text().startsWith(text, Qt::CaseInsensitive))
            return row;
    }
    return -1;
}

// Text that matches no keyword leaves the previous selection in place.
void CHelpWindow::selectKeyword(const QString &text)
{
    const int row = keywordRow(text);
    if (row < 0)
        return;
    m_index->setCurrentRow(row);
    m_index->scrollToItem(m_index->item(row), QAbstractItemView::PositionAtTop);
}

// Opens the page of the first matching keyword and brings the index tab forward. Without a match
// it returns false and changes nothing.
bool CHelpWindow::showKeyword(const QString &text)
{
    const int row = keywordRow(text);
    if (row < 0)
        return false;
    m_finder->setCurrentIndex(1);
    selectKeyword(text);
    m_browser->setSource(m_index->item(row)->data(kPageRole).toUrl());
    return true;
}

} // namespace quorvane
