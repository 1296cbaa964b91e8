// The one way the program shows a message box; tests install a recording double.
#pragma once

#include <QString>

class QWidget;

namespace quorvane {

enum class MessageButtons { Ok, OkCancel, YesNo, YesNoCancel, RetryCancel };
enum class MessageIcon { None, Information, Warning, Error, Question };
enum class MessageAnswer { Ok, Cancel, Yes, No, Retry };

// Shows message boxes. The installed instance is process-wide and used on the GUI thread only.
class MessageBoxes {
public:
    virtual ~MessageBoxes() = default;
    // Shows `text` with the application's title as caption unless `caption` is given.
    virtual MessageAnswer show(QWidget *parent, const QString &text, MessageButtons buttons,
                               MessageIcon icon, const QString &caption) = 0;
};

// The installed message boxes (the real, QMessageBox-based ones unless a test installed others).
MessageBoxes &messageBoxes();
// Installs `boxes` (not owned); nullptr restores the real ones. Returns the previous one.
MessageBoxes *setMessageBoxes(MessageBoxes *boxes);

// The caption of boxes that have none of their own: the application's title once start-up set
// it, else the application's display name.
void setApplicationTitle(const QString &title);
QString captionFor(const QString &caption);

// Shorthand for the common case: an OK box with a warning icon.
MessageAnswer showMessage(QWidget *parent, const QString &text,
                          MessageButtons buttons = MessageButtons::Ok,
                          MessageIcon icon = MessageIcon::Warning);

} // namespace quorvane
