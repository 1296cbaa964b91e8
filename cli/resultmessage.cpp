// Wording of the engine's result codes for qelconv's messages.
#include "resultmessage.h"

#include "encoding/resultcode.h"

namespace qelconv {

// Turns an engine result code into a short phrase. Callers put it after a file name and a colon,
// hence the lower case and no full stop.
std::string resultMessage(int code)
{
    switch (code) {
    case qel::CONV_READ_ERROR:
        return "reading the input failed";
    case qel::CONV_WRITE_ERROR:
        return "writing the output failed (is the disk full?)";
    case qel::CONV_EMPTY_PATH:
        return "empty file name";
    case qel::CONV_SAME_ENCODING:
        return "source and target encodings are the same";
    case qel::CONV_SAME_FILE:
        return "input and output are the same file";
    case qel::CONV_OPEN_INPUT:
        return "cannot open the input";
    case qel::CONV_CREATE_OUTPUT:
        return "cannot create the output";
    case qel::CONV_NO_MEMORY:
        return "out of memory";
    case qel::CONV_BAD_ENCODING:
        return "not one of the Vietnamese encodings";
    // CONV_OK also lands here, so callers test for success first; a code without wording keeps its
    // number in the message.
    default:
        return "conversion error " + std::to_string(code);
    }
}

} // namespace qelconv
