// The Date and Time dialog: the locale's formats applied to the current time.
#include "app/datetimedialog.h"

#include "app/contexthelp.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QListWidget>
#include <QVBoxLayout>

namespace quorvane {

// Formats one moment with the locale's date and time patterns, offers the results as a list and
// keeps the chosen text. Entries that come out empty or equal to an earlier one are dropped, so a
// locale whose short and narrow dates agree shows that date once.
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
    : QDialog(parent)
{
    setWindowTitle(tr("Date and Time"));
    m_list = new QListWidget;
    m_list->setObjectName(QStringLiteral("formats"));
    m_list->addItems(formattedEntries(now, locale));
    m_list->setCurrentRow(0);
    auto *label = new QLabel(tr("&Available formats:"));
    label->setBuddy(m_list);
    connect(m_list, &QListWidget::itemDoubleClicked, this, &QDialog::accept);

    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(label);
    layout->addWidget(m_list);
    layout->addWidget(buttons);
    new CContextHelp(this, {{"formats", helptopic::kDateTimeFormats}});
}

void DateTimeDialog::accept()
{
    const QListWidgetItem *item = m_list->currentItem();
    m_text = item ? item->text() : QString();
    QDialog::accept();
}

} // namespace quorvane
