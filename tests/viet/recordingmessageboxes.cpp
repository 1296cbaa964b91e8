// The recording message-box double.
#include "recordingmessageboxes.h"

namespace quorvane::test {

// Takes over the message boxes while it lives; nested instances must end in reverse order, so that
// each puts back its own predecessor.
RecordingMessageBoxes::RecordingMessageBoxes() : m_previous(setMessageBoxes(this)) {}

RecordingMessageBoxes::~RecordingMessageBoxes()
{
    setMessageBoxes(m_previous);
}

MessageAnswer RecordingMessageBoxes::show(QWidget *, const QString &text, MessageButtons,
                                          MessageIcon, const QString &)
{
    texts << text;
    return MessageAnswer::Ok;
}

} // namespace quorvane::test
