// The Links dialog.
#include "web/weblinksdialog.h"

#include "web/core/links.h"
#include "web/core/webpagestate.h"
#include "web/webdialogtext.h"

#include <QDialogButtonBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>

namespace quorvane {

WebLinksDialog::WebLinksDialog(const qel::web::WebPageState &state, QWidget *parent)
    : QDialog(parent), m_state(state), m_address(new QLineEdit(this)), m_links(new QListWidget(this))
{
    setWindowTitle(QStringLiteral("Links from current Web page"));
    QFont face = font();
    face.setFamily(QString::fromLatin1(kFace));
    setFont(face);
    m_address->setObjectName(QStringLiteral("webAddress"));
    m_links->setObjectName(QStringLiteral("links"));
    const QString faceName = QString::fromLatin1(kFace);
    for (std::size_t i = 0; i < state.LinkTexts.size(); ++i) {
        if (state.LinkTexts[i] == qel::web::kLinkPlaceholder)
            continue;
        auto *item = new QListWidgetItem(dialogText(state.LinkTexts[i], faceName), m_links);
        item->setData(Qt::UserRole, qulonglong(i));
    }

    connect(m_links, &QListWidget::currentItemChanged, this, [this, faceName](QListWidgetItem *item) {
        if (!item)
            return;
        const std::size_t i = item->data(Qt::UserRole).toULongLong();
        m_address->setText(i < m_state.LinkUrls.size() ? dialogText(m_state.LinkUrls[i], faceName) : QString());
    });
    connect(m_links, &QListWidget::itemDoubleClicked, this, &QDialog::accept);

    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, Qt::Vertical, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto *layout = new QGridLayout(this);
    auto *linksLabel = new QLabel(QStringLiteral("&Links:"), this);
    linksLabel->setBuddy(m_links);
    auto *addressLabel = new QLabel(QStringLiteral("Web &Address:"), this);
    addressLabel->setBuddy(m_address);
    layout->addWidget(linksLabel, 0, 0, Qt::AlignTop);
    layout->addWidget(m_links, 0, 1);
    layout->addWidget(addressLabel, 1, 0);
    layout->addWidget(m_address, 1, 1);
    layout->addWidget(buttons, 0, 2, 2, 1, Qt::AlignTop);
    m_address->setMinimumWidth(m_address->fontMetrics().averageCharWidth() * 48);
}

void WebLinksDialog::accept()
{
    m_chosen = dialogBytes(m_address->text(), QString::fromLatin1(kFace));
    QDialog::accept();
}

} // namespace quorvane
