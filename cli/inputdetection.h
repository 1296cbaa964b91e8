// Detection of the encoding of one qelconv input, file or standard input.
#pragma once

#include "encoding/unicodeform.h"
#include "encoding/vietencoding.h"

#include <string>
#include <string_view>

namespace qel {
class CEncodingManager;
}

namespace qelconv {

class CInputFile;

// What detection found: Unicode, recognised first, or else the engine's answer.
struct DetectedEncoding {
    qel::UnicodeDetection unicode;
    qel::VietEncoding legacy = qel::ENC_NONVIET; // meaningful when unicode finds nothing
};

// Unicode recognition, then the engine's file detection, on the first block of `input`. A
// named file is handed to the engine as it is. Standard input cannot be read twice, so its
// first block (8192 bytes) is read into `head`, written to a temporary file and detected there
// with DetectFile: the same answer as for a file of the same bytes. The caller uses `head`
// before reading on.
DetectedEncoding detectInput(qel::CEncodingManager &manager, CInputFile &input, std::string &head);

// Unicode recognition, then the engine's text detection, on the first 4095 bytes of `input`
// (DetectText, as the editor runs it on a document's text).
DetectedEncoding detectInputText(qel::CEncodingManager &manager, CInputFile &input);

// The engine's text detection on the first 4095 bytes of `text`.
qel::VietEncoding detectText(qel::CEncodingManager &manager, std::string_view text);

} // namespace qelconv
