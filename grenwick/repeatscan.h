// Remove Repeats' walk through the document: every word that repeats the word before it is
// selected and may be deleted.
#pragma once

#include "snapin/richeditmessages.h"

#include <string_view>

namespace quorvane::grenwick {

// What the walk asks of the user.
class RepeatQuestions {
public:
    // The repeated word is selected; `word` is the text of the word it repeats. True deletes it.
    virtual bool askDelete(std::string_view word) = 0;
    // The walk ended without finding any repetition.
    virtual void reportNoneFound() = 0;

protected:
    ~RepeatQuestions() = default;
};

// Walks the text of `window` by the control's word breaks from its first word to its end. A word
// equal to the one before it (ASCII letters in either case, every other byte the same) is
// selected and asked about; a deletion takes the word with the one character in front of it,
// as one undoable edit, and the walk goes on after it. A word too long for the walk's buffers
// (more than 99 characters) is never taken for a repetition. The selection is removed at the end.
void removeRepeats(snapin::RichEditWindow *window, RepeatQuestions &questions);

} // namespace quorvane::grenwick
