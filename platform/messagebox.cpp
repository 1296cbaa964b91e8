// The real message boxes over QMessageBox, and the process-wide installed instance.
#include "platform/messagebox.h"

#include <QApplication>
#include <QMessageBox>

namespace quorvane {
namespace {

// Translates the program's own button, icon and answer enums to and from QMessageBox, and sends
// requests through a replaceable pointer. showMessage asks messageBoxes() for the current
// instance, which is g_realBoxes while g_installed is null; its show() runs a modal box and maps
// the pressed button back. The caption is worked out inside show(), so a changed application title
// applies to the next box.
QMessageBox::StandardButtons standardButtons(MessageButtons buttons)
{
    switch (buttons) {
    case MessageButtons::Ok: return QMessageBox::Ok;
    case MessageButtons::OkCancel: return QMessageBox::Ok | QMessageBox::Cancel;
    case MessageButtons::YesNo: return QMessageBox::Yes | QMessageBox::No;
    case MessageButtons::YesNoCancel: return QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel;
    case MessageButtons::RetryCancel: return QMessageBox::Retry | QMessageBox::Cancel;
    }
    return QMessageBox::Ok;
}

QMessageBox::Icon boxIcon(MessageIcon icon)
{
    switch (icon) {
    case MessageIcon::None: return QMessageBox::NoIcon;
    case MessageIcon::Information: return QMessageBox::Information;
    case MessageIcon::Warning: return QMessageBox::Warning;
    case MessageIcon::Error: return QMessageBox::Critical;
    case MessageIcon::Question: return QMessageBox::Question;
    }
    return QMessageBox::NoIcon;
}

MessageAnswer answerOf(int button)
{
    switch (button) {
    case QMessageBox::Cancel: return MessageAnswer::Cancel;
    case QMessageBox::Yes: return MessageAnswer::Yes;
    case QMessageBox::No: return MessageAnswer::No;
    case QMessageBox::Retry: return MessageAnswer::Retry;
    // Ok lands here, as does any value without a case of its own. Leaving a box with Escape
    // reports its escape button, so an OK/Cancel box then answers Cancel.
    default: return MessageAnswer::Ok;
    }
}

class RealMessageBoxes final : public MessageBoxes {
public:
    MessageAnswer show(QWidget *parent, const QString &text, MessageButtons buttons,
                       MessageIcon icon, const QString &caption) override
    {
        QMessageBox box(boxIcon(icon), captionFor(caption), text, standardButtons(buttons), parent);
        return answerOf(box.exec());
    }
};

RealMessageBoxes g_realBoxes;
MessageBoxes *g_installed = nullptr;
QString g_applicationTitle;

} // namespace

void setApplicationTitle(const QString &title)
{
    g_applicationTitle = title;
}

QString captionFor(const QString &caption)
{
    if (!caption.isEmpty())
        return caption;
    // An empty title counts as none, so setting one brings the display name back.
    return g_applicationTitle.isEmpty() ? QApplication::applicationDisplayName() : g_applicationTitle;
}

MessageBoxes &messageBoxes()
{
    return g_installed ? *g_installed : g_realBoxes;
}

MessageBoxes *setMessageBoxes(MessageBoxes *boxes)
{
    // This is nullptr when the real boxes were in use, so passing the returned pointer back
    // restores the earlier state.
    MessageBoxes *previous = g_installed;
    g_installed = boxes;
    return previous;
}

MessageAnswer showMessage(QWidget *parent, const QString &text, MessageButtons buttons,
                          MessageIcon icon)
{
    return messageBoxes().show(parent, text, buttons, icon, QString());
}

} // namespace quorvane
