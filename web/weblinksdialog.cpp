// The Links dialog.
#include "web/weblinksdialog.h"

#include "web/core/links.h"
#include "web/core/webpagestate.h"

#include <QListWidget>

namespace quorvane {

// Lists the current page's link texts and shows the picked link's address. It calls showAddress()
// and not choose(), so chosen() stays empty until OK. The state must outlive the dialog.
WebLinksDialog::WebLinksDialog(const qel::web::WebPageState &state, QWidget *parent)
    : WebAddressDialog(QStringLiteral("Links from current Web page"), QStringLiteral("&Links:"),
                       QStringLiteral("links"), QStringLiteral("Web &Address:"), QStringLiteral("webAddress"),
                       false, QString::fromLatin1(kFace), parent)
{
    // The base class uses the face only to decode bytes; the font must be set too for the letters
    // to be drawn in it.
    QFont face = font();
    face.setFamily(QString::fromLatin1(kFace));
    setFont(face);
    for (std::size_t i = 0; i < state.LinkTexts.size(); ++i) {
        if (state.LinkTexts[i] == qel::web::kLinkPlaceholder)
            continue;
        auto *item = new QListWidgetItem(shown(state.LinkTexts[i]), list());
        // Skipped placeholders shift the rows, so each item keeps its own index: with a
        // placeholder second of three texts, rows 0 and 1 hold 0 and 2.
        item->setData(Qt::UserRole, qulonglong(i));
    }
    connect(list(), &QListWidget::currentItemChanged, this, [this, &state](QListWidgetItem *item) {
        if (!item)
            return;
        const std::size_t i = item->data(Qt::UserRole).toULongLong();
        showAddress(i < state.LinkUrls.size() ? state.LinkUrls[i] : std::string());
    });
}

} // namespace quorvane
