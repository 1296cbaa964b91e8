// The mail commands: one row per command, its operation and its enable rule.
#include "app/view/mailcommands.h"

#include "app/frame/commandmap.h"
#include "mail/mailreader.h"
#include "resources/resourceids.h"

namespace quorvane {

namespace {

// Binds each mail command identifier to two MailReader member functions, one that runs it and one
// that tells whether it is available, and a single loop turns these rows into command map
// handlers.
struct MailCommand {
    int id;
    void (MailReader::*run)();
    bool (MailReader::*enabled)() const;
};

// Both connect commands share canConnect, so they are enabled and disabled together.
constexpr MailCommand kMailCommands[] = {
    {ID_MAIL_CONNECT_SYSTEM, &MailReader::ConnectSystemMail, &MailReader::canConnect},
    {ID_MAIL_CONNECT_POP, &MailReader::ConnectPopMail, &MailReader::canConnect},
    {ID_MAIL_VIEW_MAILBOX, &MailReader::ShowMailbox, &MailReader::canShowMailbox},
    {ID_MAIL_NEXT, &MailReader::NextMessage, &MailReader::canGoNext},
    {ID_MAIL_PREVIOUS, &MailReader::PreviousMessage, &MailReader::canGoPrevious},
    {ID_MAIL_SEND, &MailReader::SendDocumentAsMail, &MailReader::canSend},
    {ID_MAIL_DELETE, &MailReader::DeleteCurrentMessage, &MailReader::canDelete},
    {ID_MAIL_DISCONNECT, &MailReader::DisconnectMail, &MailReader::canDisconnect},
};

} // namespace

// The handlers keep `reader` by reference, so it must outlive every call the map makes to them.
void registerMailCommands(CommandMap &commands, MailReader &reader, QObject *owner)
{
    for (const MailCommand &command : kMailCommands) {
        // The enable rule runs afresh on each state query; no enabled flag is stored here that
        // could go stale.
        commands.setHandler(
            command.id, CommandRoute::View, owner, [&reader, run = command.run] { (reader.*run)(); },
            [&reader, enabled = command.enabled](CommandState &state) { state.enable((reader.*enabled)()); });
    }
}

} // namespace quorvane
