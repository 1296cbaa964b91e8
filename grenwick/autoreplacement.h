// AutoReplace's look at the text before the caret after every change.
#pragma once

#include "grenwick/replacementlist.h"
#include "snapin/richeditmessages.h"

namespace quorvane::grenwick {

// When the text from the start of the word before the caret up to the caret is a listed word
// followed by one ASCII blank or punctuation character (bytes 80 to FF never are), replaces the
// word by its replacement as one undoable edit and puts the caret back after that character.
// A run of 200 or more characters without a word break is never a listed word. Returns whether
// it replaced.
bool replaceBeforeCaret(snapin::RichEditWindow *window, const ReplacementList &list);

} // namespace quorvane::grenwick
