// The Read Web Page dialog.
#include "web/readwebpagedialog.h"

#include "web/core/webpagestate.h"
#include "web/webdialogtext.h"

#include <QDialogButtonBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>

namespace quorvane {

ReadWebPageDialog::ReadWebPageDialog(const qel::web::WebPageState &state, QWidget *parent)
    : QDialog(parent), m_state(state), m_address(new QLineEdit(this)), m_history(new QListWidget(this))
{
    setWindowTitle(QStringLiteral("Read Web Page"));
    m_address->setObjectName(QStringLiteral("webSite"));
    m_history->setObjectName(QStringLiteral("surfingHistory"));
    m_history->setSortingEnabled(true);
    for (const auto &[title, address] : state.SiteHistory) {
        auto *item = new QListWidgetItem(dialogText(title), m_history);
        item->setData(Qt::UserRole, QByteArray(title.data(), qsizetype(title.size())));
    }
    m_chosen = state.CurrentUrl;
    m_address->setText(dialogText(state.CurrentUrl));

    connect(m_history, &QListWidget::currentItemChanged, this, [this](QListWidgetItem *item) {
        if (!item)
            return;
        const QByteArray title = item->data(Qt::UserRole).toByteArray();
        const auto found = m_state.SiteHistory.find(title.toStdString());
        if (found == m_state.SiteHistory.end())
            return;
        m_chosen = found->second;
        m_address->setText(dialogText(m_chosen));
    });
    connect(m_history, &QListWidget::itemDoubleClicked, this, &QDialog::accept);

    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, Qt::Vertical, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto *layout = new QGridLayout(this);
    auto *siteLabel = new QLabel(QStringLiteral("Web &Site:"), this);
    siteLabel->setBuddy(m_address);
    auto *historyLabel = new QLabel(QStringLiteral("Surfing &History:"), this);
    historyLabel->setBuddy(m_history);
    layout->addWidget(siteLabel, 0, 0);
    layout->addWidget(m_address, 0, 1);
    layout->addWidget(historyLabel, 1, 0, Qt::AlignTop);
    layout->addWidget(m_history, 1, 1);
    layout->addWidget(buttons, 0, 2, 2, 1, Qt::AlignTop);
    m_address->setMinimumWidth(m_address->fontMetrics().averageCharWidth() * 48);
}

void ReadWebPageDialog::accept()
{
    m_chosen = dialogBytes(m_address->text());
    QDialog::accept();
}

} // namespace quorvane
