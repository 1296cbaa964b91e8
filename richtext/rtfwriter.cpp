// Writing the rich-text model as RTF.
#include "rtfwriter.h"

namespace qel::rt {

std::string RtfWriter::write(const RichDocument &)
{
    return "{\\rtf1\\ansi}";
}

} // namespace qel::rt
