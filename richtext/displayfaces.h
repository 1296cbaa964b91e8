// The display faces: the font names that mark text of a Vietnamese encoding, and the face each
// encoding's text is given after conversion.
#pragma once

#include "encoding/vietencoding.h"

#include <string_view>

namespace qel::rt {

struct DisplayFace {
    // Spelt in Windows-1252, as face names are kept.
    std::string_view name;
    VietEncoding encoding;
    // True for the Times-like faces, drawn with a serif font.
    bool serif;
};

// Every face name read as text of a Vietnamese encoding, sans-serif ones first. The first face of
// an encoding is the one its text is given after conversion.
inline constexpr DisplayFace kDisplayFaces[] = {
    {"QEL Helv", ENC_QELWIN, false},
    {"Sans Serif KESTRA", ENC_QELWIN, false},
    {"Sans Serif KESTRA 1.0", ENC_QELWIN, false},
    {"VNTime", ENC_VNUWIN, true},
    {".VnTime", ENC_TCVN, true},
    {".VNTime", ENC_TCVN, true},
    {"UHo\xE0i 1.1", ENC_VISCII, true},
    {"U Ho\xE0i 1.1", ENC_VISCII, true},
};

// VIQR text is plain ASCII and gets a fixed-pitch face that any system has.
inline constexpr std::string_view kViqrFace = "Courier New";

// The face given to text after conversion to `encoding`; empty for the encodings whose text keeps
// the faces it has (QEL-DOS, VNI-DOS, VNU-DOS, VNI-WINDOWS).
constexpr std::string_view displayFace(VietEncoding encoding)
{
    if (encoding == ENC_VIQR)
        return kViqrFace;
    for (const DisplayFace &face : kDisplayFaces) {
        if (face.encoding == encoding)
            return face.name;
    }
    return {};
}

} // namespace qel::rt
