// The Date and Time dialog: today's date and time in every format of the user's locale.
#pragma once

#include "app/dialogs/listchoicedialog.h"

#include <QDateTime>
#include <QLocale>
#include <QStringList>

namespace quorvane {

// Lists `now` formatted with each of the locale's short date, long date and time formats,
// without repeating a text; after OK, text() is the chosen entry.
class DateTimeDialog : public ListChoiceDialog {
    Q_OBJECT

public:
    explicit DateTimeDialog(const QDateTime &now = QDateTime::currentDateTime(),
                            const QLocale &locale = QLocale::system(), QWidget *parent = nullptr);

    // The list's entries in their order: short dates, long dates, times, duplicates dropped.
    static QStringList formattedEntries(const QDateTime &now, const QLocale &locale);

    QString text() const { return m_text; }

    void accept() override;

private:
    QString m_text;
};

} // namespace quorvane
