// The "E-Mail" menu's commands on the view's mail reader.
#pragma once

class QObject;

namespace quorvane {

class CommandMap;
class MailReader;

// Registers the eight mail commands with their enable rules on `commands`, as view commands
// of `owner`; `reader` lives as long as `owner`.
void registerMailCommands(CommandMap &commands, MailReader &reader, QObject *owner);

} // namespace quorvane
