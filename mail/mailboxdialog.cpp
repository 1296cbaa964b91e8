// The Mailbox dialog's columns, rows and buttons.
#include "mail/mailboxdialog.h"

#include "mail/mailsession.h"

#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace quorvane {

namespace {

// Shows the session's messages as rows and turns the buttons into a chosen message number or a
// call of the delete callback. The rows are a snapshot: after a delete they are all built again
// from the session, which is how a changed mark becomes visible. Message numbers start at 1 and
// row indexes at 0, and each item carries its number as data, so a selection leads back to the
// session without reading cell text.
struct Column {
    const char *title;
    int width;
};

constexpr Column kColumns[] = {
    {"Msg.", 45}, {"Status", 50}, {"Size", 50}, {"Sender", 220}, {"Subject", 140}, {"Date", 150},
};

} // namespace

CMailboxDlg::CMailboxDlg(const MailSession &session, std::function<void(int)> deleteMessage,
                         QWidget *parent)
    : QDialog(parent)
    , m_session(session)
    , m_deleteMessage(std::move(deleteMessage))
    , m_list(new QTreeWidget)
    , m_current(new QLineEdit)
    , m_read(new QPushButton(tr("Read")))
    , m_delete(new QPushButton(tr("Delete")))
{
    setWindowTitle(tr("Mailbox"));
    m_list->setObjectName(QStringLiteral("messages"));
    m_list->setRootIsDecorated(false);
    m_list->setSelectionMode(QAbstractItemView::SingleSelection);
    m_list->setAllColumnsShowFocus(true);
    m_list->setUniformRowHeights(true);
    QStringList titles;
    for (const Column &column : kColumns)
        titles << tr(column.title);
    m_list->setHeaderLabels(titles);
    for (int i = 0; i < int(std::size(kColumns)); ++i)
        m_list->setColumnWidth(i, kColumns[i].width);
    m_list->header()->setStretchLastSection(false);

    m_current->setObjectName(QStringLiteral("currentMessage"));
    m_current->setReadOnly(true);
    // A number beyond the present count leaves the field empty, as 0 does.
    if (m_session.CurrentMessage != 0 && m_session.CurrentMessage <= m_session.MessageCount)
        m_current->setText(QString::number(m_session.CurrentMessage));

    m_read->setDefault(true);
    auto *cancel = new QPushButton(tr("Cancel"));
    connect(m_read, &QPushButton::clicked, this, &CMailboxDlg::onRead);
    connect(m_delete, &QPushButton::clicked, this, &CMailboxDlg::onDelete);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);

    auto *bottom = new QHBoxLayout;
    bottom->addWidget(new QLabel(tr("Current Message:")));
    bottom->addWidget(m_current);
    bottom->addStretch();
    bottom->addWidget(m_read);
    bottom->addWidget(m_delete);
    bottom->addWidget(cancel);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_list);
    layout->addLayout(bottom);
    resize(720, 360);
    fillRows();
}

QString CMailboxDlg::statusText(char mark)
{
    switch (mark) {
    case MailSession::kRead: return tr("Read");
    case MailSession::kDeleted: return tr("Delete");
    default: return QStringLiteral("   ");
    }
}

void CMailboxDlg::fillRows()
{
    m_list->clear();
    // Messages past the limit get no row, so they can be neither read nor deleted from here.
    const int rows = std::min(m_session.MessageCount, MailSession::MaxMailMessages);
    QList<QTreeWidgetItem *> items;
    for (int index = 0; index < rows; ++index) {
        const int number = index + 1;
        auto *item = new QTreeWidgetItem;
        item->setData(0, Qt::UserRole, number);
        item->setText(0, QStringLiteral("  %1").arg(number));
        item->setText(1, statusText(m_session.markOf(number)));
        const std::int64_t size = m_session.sizeOf(number);
        // A size of 0 is shown as blanks, not as a number.
        item->setText(2, size ? QStringLiteral("  %1").arg(size) : QStringLiteral("    "));
        // There may be fewer header records than messages; such a row keeps its number, mark and
        // size, and its last three cells stay empty.
        if (std::size_t(index) < m_session.Headers.size()) {
            const qel::mail::HeaderRecord &headers = m_session.Headers[std::size_t(index)];
            item->setText(3, QString::fromStdString(headers.sender));
            item->setText(4, QString::fromStdString(headers.subject));
            item->setText(5, QString::fromStdString(headers.date));
        }
        items << item;
    }
    // The tree owns the items from here on, and the clear() of the next fill deletes them.
    m_list->addTopLevelItems(items);
    const int current = m_session.CurrentMessage;
    if (current >= 1 && current <= rows)
        m_list->scrollToItem(m_list->topLevelItem(current - 1));
}

int CMailboxDlg::selectedMessage() const
{
    const QList<QTreeWidgetItem *> selected = m_list->selectedItems();
    return selected.isEmpty() ? 0 : selected.first()->data(0, Qt::UserRole).toInt();
}

void CMailboxDlg::onRead()
{
    // With no row selected this stores 0 and still accepts, so the caller has to test the number
    // as well as the dialog's result.
    m_chosen = selectedMessage();
    accept();
}

void CMailboxDlg::onDelete()
{
    const int number = selectedMessage();
    if (number < 1 || !m_deleteMessage)
        return;
    m_deleteMessage(number);
    fillRows();
    // Filling the rows deleted the selected item, and the selection with it. Deleting keeps the
    // numbering, so message 3 is again at row 2 and can be selected anew.
    m_list->setCurrentItem(m_list->topLevelItem(number - 1));
}

} // namespace quorvane
