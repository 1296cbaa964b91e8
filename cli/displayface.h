// The face text is given after conversion to an encoding, for the encodings that have one.
#pragma once

#include "encoding/vietencoding.h"

#include <string_view>

namespace qelconv {

// The display face of `encoding`, spelt in Windows-1252 as face names are kept; empty for the
// encodings whose text keeps the faces it has (QEL-DOS, VNI-DOS, VNU-DOS, VNI-WINDOWS).
std::string_view displayFace(qel::VietEncoding encoding);

} // namespace qelconv
