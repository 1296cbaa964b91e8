// A dialog that offers one choice from a list, with OK and Cancel.
#pragma once

#include <QDialog>
#include <QStringList>

class QListWidget;

namespace quorvane {

// A labelled list of `items`, the first selected; a double click acts as OK. The list is named
// `listName` (its context-help control) and has help topic `helpTopic`.
class ListChoiceDialog : public QDialog {
    Q_OBJECT

public:
    ListChoiceDialog(const QString &title, const QString &label, const QString &listName,
                     const QStringList &items, int helpTopic, QWidget *parent);

protected:
    QListWidget *list() const { return m_list; }

private:
    QListWidget *m_list;
};

} // namespace quorvane
