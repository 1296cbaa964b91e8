// The help window: its topics, the contents and index lists, and following a keyword.
#include "app/frame/helpwindow.h"

#include <QCoreApplication>
#include <QFile>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QTabWidget>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextDocument>

#include <gtest/gtest.h>

namespace quorvane {
namespace {

// The topics the program's help must offer, in the order of its contents page.
const QStringList kTopicTitles = {
    "Opening files and encoding detection",
    "Converting between encodings",
    "The Vietnamese keyboard",
    "Saving and file types",
    "Paragraphs, tabs and the date",
    "Pictures and objects",
    "Printing",
    "Options",
};

// Each character goes out as its own key press with key code 0, so the field has nothing but the
// event's text to work from. sendEvent delivers at once, so the field has handled the whole string
// on return.
void type(QWidget *field, const QString &text)
{
    for (const QChar c : text) {
        QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
        QCoreApplication::sendEvent(field, &press);
    }
}

// For keys that act through their code: the event carries no text, so a line edit has nothing to
// insert.
void press(QWidget *field, int key)
{
    QKeyEvent event(QEvent::KeyPress, key, Qt::NoModifier);
    QCoreApplication::sendEvent(field, &event);
}

TEST(HelpWindow, ContentsListEveryTopicWithItsPageAndKeywords)
{
    const QList<HelpTopic> topics = CHelpWindow::topics();
    QStringList titles;
    for (const HelpTopic &topic : topics) {
        titles << topic.title;
        // The link test turns page paths into resource paths, which works because the pages use
        // the qrc scheme.
        EXPECT_EQ(topic.page.scheme(), QStringLiteral("qrc")) << topic.title.toStdString();
        EXPECT_FALSE(topic.keywords.isEmpty()) << topic.title.toStdString();
    }
    EXPECT_EQ(titles, kTopicTitles);

    CHelpWindow window;
    // Fatal on purpose: the loop below indexes kTopicTitles by list row, and a longer list would
    // read past its end.
    ASSERT_EQ(window.contentsList()->count(), kTopicTitles.size());
    for (int row = 0; row < window.contentsList()->count(); ++row)
        EXPECT_EQ(window.contentsList()->item(row)->text(), kTopicTitles[row]);
}

TEST(HelpWindow, EveryTopicPageShowsItsTitle)
{
    CHelpWindow window;
    window.showContents();
    for (int row = 0; row < window.contentsList()->count(); ++row) {
        QListWidgetItem *item = window.contentsList()->item(row);
        // Emitting the signal directly stands in for a double click or Enter, so the test needs
        // neither a visible window nor a mouse position.
        emit window.contentsList()->itemActivated(item);
        EXPECT_EQ(window.browser()->documentTitle(), item->text());
        EXPECT_FALSE(window.browser()->toPlainText().trimmed().isEmpty()) << item->text().toStdString();
    }
}

TEST(HelpWindow, IndexIsSortedAndFindsKeywordsByTheirBeginning)
{
    CHelpWindow window;
    QStringList keywords;
    for (int row = 0; row < window.indexList()->count(); ++row)
        keywords << window.indexList()->item(row)->text();
    QStringList sorted = keywords;
    sorted.sort(Qt::CaseInsensitive);
    EXPECT_EQ(keywords, sorted);
    EXPECT_TRUE(keywords.contains(QStringLiteral("VIQR")));

    EXPECT_TRUE(window.showKeyword(QStringLiteral("viq")));
    EXPECT_EQ(window.browser()->source().fileName(), QStringLiteral("converting.html"));
    EXPECT_EQ(window.finder()->currentIndex(), 1);
    EXPECT_FALSE(window.showKeyword(QStringLiteral("zzz")));
    // A null string is a prefix of any keyword, so a bare prefix match would accept it; it has to
    // be refused like "zzz".
    EXPECT_FALSE(window.showKeyword(QString()));

    // Typing selects the first match; Enter shows its page.
    type(window.indexField(), QStringLiteral("page s"));
    ASSERT_NE(window.indexList()->currentItem(), nullptr);
    EXPECT_EQ(window.indexList()->currentItem()->text(), QStringLiteral("Page Setup"));
    press(window.indexField(), Qt::Key_Return);
    EXPECT_EQ(window.browser()->source().fileName(), QStringLiteral("printing.html"));
}

TEST(HelpWindow, EveryLinkOfEveryPageLeadsToAPage)
{
    CHelpWindow window;
    QList<QUrl> pages{CHelpWindow::contentsPage()};
    for (const HelpTopic &topic : CHelpWindow::topics())
        pages << topic.page;
    int links = 0;
    for (const QUrl &page : pages) {
        window.browser()->setSource(page);
        const QTextDocument *document = window.browser()->document();
        // Anchors are read from the character formats of the loaded document. A link whose text
        // changes format midway spans several fragments and is counted once for each.
        for (QTextBlock block = document->begin(); block.isValid(); block = block.next()) {
            for (auto fragment = block.begin(); !fragment.atEnd(); ++fragment) {
                const QString href = fragment.fragment().charFormat().anchorHref();
                if (href.isEmpty())
                    continue;
                ++links;
                // A relative href resolves against its page: "b.html" on qrc:/x/a.html gives the
                // path /x/b.html, and the leading colon makes that :/x/b.html, which QFile looks
                // up in the resources.
                const QUrl target = page.resolved(QUrl(href));
                EXPECT_TRUE(QFile::exists(u':' + target.path()))
                    << page.fileName().toStdString() << " -> " << href.toStdString();
            }
        }
    }
    // Guards against an empty walk: if no anchors were found, the loop above would pass without
    // checking anything. With eight topics, at least nine links are needed.
    EXPECT_GT(links, kTopicTitles.size());
}

} // namespace
} // namespace quorvane
