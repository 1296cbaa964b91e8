// qelconv on Word 6, Word 95 and Write files: their RTF, read through the program's converter
// modules.
#pragma once

#include <optional>
#include <string>

namespace qelconv {

class CInputFile;

// When `input` is a named file that a converter module reads (a compound file the Word 6
// module accepts, or a Write file), the RTF the module makes of it; nothing for any other
// input. A missing module or a failed conversion throws CCliError.
std::optional<std::string> oldFormatRtf(CInputFile &input);

} // namespace qelconv
