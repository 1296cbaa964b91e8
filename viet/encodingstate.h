// What the program believes about the encoding of the open document's text.
#pragma once

#include "encoding/vietencoding.h"

#include <QByteArray>
#include <QString>

namespace quorvane {

// State shared by the encoding commands, the Set Encoding Format dialog, opening a document and
// the web and mail readers. One instance for the life of the program, on the GUI thread; never
// saved.
struct EncodingState {
    // The encoding the document's text is believed to be in.
    qel::VietEncoding CurrentEncoding = qel::ENC_NONVIET;
    // The whole text as it was before the last automatic conversion, for "Try Next Guess".
    QByteArray SavedText;
    // The last encoding message for the message line.
    QString StatusText;
};

} // namespace quorvane
