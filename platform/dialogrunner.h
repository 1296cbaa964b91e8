// The one way the program runs a modal dialog; tests install a double that answers on cue.
#pragma once

#include <functional>

class QDialog;

namespace quorvane {

// Runs `dialog` modally and returns its result (QDialog::Accepted or Rejected).
int execDialog(QDialog &dialog);

// Replaces how modal dialogs run: the double receives the dialog (already set up, not yet
// shown) and returns the result it wants. An empty function restores QDialog::exec.
using DialogRunner = std::function<int(QDialog &dialog)>;
DialogRunner setDialogRunner(DialogRunner runner);

} // namespace quorvane
