// Reading RTF into the rich-text model.
#include "rtfreader.h"

namespace qel::rt {

bool RtfReader::looksLikeRtf(std::string_view bytes)
{
    const std::size_t start = bytes.find_first_not_of(" \t\r\n");
    return start != std::string_view::npos && bytes.substr(start, 5) == "{\\rtf";
}

RtfReadResult RtfReader::read(std::string_view rtf)
{
    RtfReadResult result;
    if (!looksLikeRtf(rtf))
        result.status = RtfReadStatus::NotRtf;
    return result;
}

} // namespace qel::rt
