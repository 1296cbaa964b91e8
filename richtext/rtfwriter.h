// Writing the rich-text model as RTF.
#pragma once

#include "richdocument.h"

#include <string>

namespace qel::rt {

// Writes RTF that RtfReader reads back to the same model and that other word processors show
// correctly: in a face of a Vietnamese encoding each letter byte is written as its Unicode
// letter (\uN) followed by the byte itself as the fallback (\'hh). Heights are written in half
// points, so a height is kept to the nearest 10 twips.
class RtfWriter {
public:
    static std::string write(const RichDocument &document);
};

} // namespace qel::rt
