// What the user is told of characters that no face can hold and that read as "?".
#include "viet/unheldmessage.h"

#include "resources/resourceids.h"
#include "resources/strings.h"

namespace quorvane {

QString unheldCharacterName(char32_t ch)
{
    const QString code = QStringLiteral("U+%1").arg(uint(ch), 4, 16, QLatin1Char('0')).toUpper();
    const QString shown = QString::fromUcs4(&ch, 1);
    // A control code would not show; its number says enough.
    return QChar::isPrint(ch) ? QStringLiteral("\u201C%1\u201D (%2)").arg(shown, code) : code;
}

QString unheldInsertedMessage(qsizetype count, char32_t first)
{
    return loadString(IDS_UNHELD_INSERTED).arg(QString::number(count), unheldCharacterName(first));
}

QString unheldOpenQuestion(const QString &fileName, const qel::rt::UnheldCharacters &unheld)
{
    // One pass, so that a "%2" in the file's name stays as it is.
    return loadString(IDS_UNHELD_OPEN)
        .arg(fileName, QString::number(unheld.count), unheldCharacterName(unheld.first));
}

} // namespace quorvane
