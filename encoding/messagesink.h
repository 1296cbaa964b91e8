// Where the engine's user-facing messages go: the engine shows no window of its own.
#pragma once

#include <functional>
#include <string>

namespace qel {

// Receives one finished message text ("Memory allocation error", ...).
using MessageSink = std::function<void(const std::string &message)>;

// Installs the sink (an empty function discards messages); returns the previous one.
MessageSink setMessageSink(MessageSink sink);

// Hands a message to the installed sink.
void showMessage(const std::string &message);

} // namespace qel
