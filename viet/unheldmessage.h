// What the user is told of characters that no face can hold and that read as "?".
#pragma once

#include "richtext/unicodetext.h"

#include <QString>

namespace quorvane {

// The character as the messages name it: "€" (U+20AC).
QString unheldCharacterName(char32_t ch);

// For the status line after text went in (pasted, typed, converted).
QString unheldInsertedMessage(qsizetype count, char32_t first);

// The question before a file whose characters (`unheld`) no face can hold is shown.
QString unheldOpenQuestion(const QString &fileName, const qel::rt::UnheldCharacters &unheld);

} // namespace quorvane
