// The Date and Time dialog: the locale's formats applied to the current time.
#include "app/dialogs/datetimedialog.h"

#include "app/frame/contexthelp.h"

#include <QListWidget>

namespace quorvane {

QStringList DateTimeDialog::formattedEntries(const QDateTime &now, const QLocale &locale)
{
    const QString formats[] = {
        locale.dateFormat(QLocale::ShortFormat),
        locale.dateFormat(QLocale::NarrowFormat),
        locale.dateFormat(QLocale::LongFormat),
        locale.timeFormat(QLocale::ShortFormat),
        locale.timeFormat(QLocale::NarrowFormat),
        locale.timeFormat(QLocale::LongFormat),
    };
    QStringList entries;
    for (const QString &format : formats) {
        const QString entry = locale.toString(now, format);
        if (!entry.isEmpty() && !entries.contains(entry))
            entries.append(entry);
    }
    return entries;
}

DateTimeDialog::DateTimeDialog(const QDateTime &now, const QLocale &locale, QWidget *parent)
    : ListChoiceDialog(tr("Date and Time"), tr("&Available formats:"), QStringLiteral("formats"),
                       formattedEntries(now, locale), helptopic::kDateTimeFormats, parent)
{
}

void DateTimeDialog::accept()
{
    const QListWidgetItem *item = list()->currentItem();
    m_text = item ? item->text() : QString();
    QDialog::accept();
}

} // namespace quorvane
