// A dialog that offers one choice from a list.
#include "app/dialogs/listchoicedialog.h"

#include "app/frame/contexthelp.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QListWidget>
#include <QVBoxLayout>

namespace quorvane {

ListChoiceDialog::ListChoiceDialog(const QString &title, const QString &label,
                                   const QString &listName, const QStringList &items,
                                   int helpTopic, QWidget *parent)
    : QDialog(parent), m_list(new QListWidget)
{
    setWindowTitle(title);
    m_list->setObjectName(listName);
    m_list->addItems(items);
    m_list->setCurrentRow(0);
    connect(m_list, &QListWidget::itemDoubleClicked, this, &QDialog::accept);
    auto *caption = new QLabel(label);
    caption->setBuddy(m_list);

    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(caption);
    layout->addWidget(m_list);
    layout->addWidget(buttons);
    new CContextHelp(this, {{listName, helpTopic}});
}

} // namespace quorvane
