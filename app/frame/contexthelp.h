// Context help in dialogs: the help request on a control opens the help window at its topic.
#pragma once

#include <QHash>
#include <QList>
#include <QObject>
#include <QString>
#include <QUrl>

#include <utility>

class QWidget;

namespace quorvane {

// The help topic numbers the dialogs' tables use. The three document types keep the numbers
// the save question passes to its choice box.
namespace helptopic {
constexpr int kTextDocument = 1008;
constexpr int kRichTextDocument = 1009;
constexpr int kWord6Document = 1017;
constexpr int kNewDocumentType = 2001;
constexpr int kParagraphIndents = 2010;
constexpr int kParagraphAlignment = 2011;
constexpr int kTabPosition = 2020;
constexpr int kTabButtons = 2021;
constexpr int kDateTimeFormats = 2030;
constexpr int kPageMargins = 2040;
constexpr int kMeasurementUnits = 2050;
constexpr int kAutoWordSelect = 2051;
constexpr int kWordWrap = 2052;
constexpr int kBars = 2053;
constexpr int kPasteSpecial = 2060;
} // namespace helptopic

// A dialog's table of pairs: a control's object name and its help topic number.
using ContextHelpTable = QList<std::pair<QString, int>>;

// Installed on a dialog (or on one page of it) with its table: shows the context-help button in
// the caption, and a help request on a table control or anything inside it (F1 while it has the
// focus, a click in What's This mode, a right-click) opens the program's help window at the
// control's topic. Owned by the widget it is installed on.
class CContextHelp : public QObject {
    Q_OBJECT

public:
    CContextHelp(QWidget *scope, const ContextHelpTable &table);

    // The help page and anchor of a topic number; empty for a number without a topic.
    static QUrl topicUrl(int topic);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void open(int topic) const;

    QWidget *m_scope;
    QHash<QObject *, int> m_topics;
};

} // namespace quorvane
