// The help window: the program's help pages with their contents and keyword index.
#pragma once

#include <QList>
#include <QUrl>
#include <QWidget>

class QLineEdit;
class QListWidget;
class QTabWidget;
class QTextBrowser;

namespace quorvane {

// One help page as the finder lists it.
struct HelpTopic {
    QUrl page;
    QString title;
    QStringList keywords;
};

// The program's help (GUI thread; one window, owned by the window that first opened it). The
// finder on the left has two tabs: "Contents", the topics in the order the contents page links
// them, and "Index", every keyword of the pages sorted, found by typing its beginning. The page
// shows on the right in a browser that follows the links between pages.
class CHelpWindow : public QWidget {
    Q_OBJECT

public:
    explicit CHelpWindow(QWidget *parent = nullptr);

    // The program's one help window: the one that exists, or a new one owned by `owner`'s
    // window (deleted when closed when there is no owner).
    static CHelpWindow *programWindow(QWidget *owner);

    // The page that lists the topics.
    static QUrl contentsPage();
    // The topics the contents page links, each read from its page: the title and the
    // keywords of its "keywords" meta line.
    static QList<HelpTopic> topics();

    // Shows the contents page with the Contents tab in front.
    void showContents();
    // Shows a page, scrolled to the anchor the URL names.
    void showTopic(const QUrl &topic);
    // Shows the window normal-sized in front. Over a modal dialog it is modal itself, so that
    // it can be read and scrolled while the dialog waits.
    void present();
    // Shows the page of the first index keyword that begins with `text` (ignoring case);
    // false when none does.
    bool showKeyword(const QString &text);

    QTextBrowser *browser() const { return m_browser; }
    QTabWidget *finder() const { return m_finder; }
    QListWidget *contentsList() const { return m_contents; }
    QListWidget *indexList() const { return m_index; }
    QLineEdit *indexField() const { return m_indexField; }

private:
    // The first index row whose keyword begins with `text`, or -1.
    int keywordRow(const QString &text) const;
    // Makes that row current and scrolls it to the top of the list.
    void selectKeyword(const QString &text);

    QTabWidget *m_finder;
    QListWidget *m_contents;
    QLineEdit *m_indexField;
    QListWidget *m_index;
    QTextBrowser *m_browser;
};

} // namespace quorvane
