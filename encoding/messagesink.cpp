// The installed receiver of the engine's user-facing messages.
#include "encoding/messagesink.h"

#include <utility>

namespace qel {

namespace {
MessageSink &installedSink()
{
    static MessageSink sink;
    return sink;
}
} // namespace

MessageSink setMessageSink(MessageSink sink)
{
    return std::exchange(installedSink(), std::move(sink));
}

void showMessage(const std::string &message)
{
    if (installedSink())
        installedSink()(message);
}

} // namespace qel
