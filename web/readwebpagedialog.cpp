// The Read Web Page dialog.
#include "web/readwebpagedialog.h"

#include "web/core/webpagestate.h"

#include <QListWidget>

namespace quorvane {

// Fills the base dialog's list from the history and turns a picked title into its address. The
// lambda holds the state by reference, so the state must outlive the dialog.
ReadWebPageDialog::ReadWebPageDialog(const qel::web::WebPageState &state, QWidget *parent)
    : WebAddressDialog(QStringLiteral("Read Web Page"), QStringLiteral("Surfing &History:"),
                       QStringLiteral("surfingHistory"), QStringLiteral("Web &Site:"), QStringLiteral("webSite"),
                       true, QString(), parent)
{
    list()->setSortingEnabled(true);
    for (const auto &[title, address] : state.SiteHistory) {
        auto *item = new QListWidgetItem(shown(title), list());
        // The item keeps the title's raw bytes, because the decoded text on show need not turn
        // back into the same map key, and sorting makes row numbers useless for the lookup.
        item->setData(Qt::UserRole, QByteArray(title.data(), qsizetype(title.size())));
    }
    choose(state.CurrentUrl);
    connect(list(), &QListWidget::currentItemChanged, this, [this, &state](QListWidgetItem *item) {
        if (!item)
            return;
        const auto found = state.SiteHistory.find(item->data(Qt::UserRole).toByteArray().toStdString());
        if (found != state.SiteHistory.end())
            choose(found->second);
    });
}

} // namespace quorvane
