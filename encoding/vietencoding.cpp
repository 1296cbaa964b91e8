// The catalogue lookups: names, positions and kinds of the encodings.
#include "encoding/vietencoding.h"

#include <cstring>

namespace qel {

// The lookups here all rest on this linear scan of kCatalogue, which needs the closing ENC_NONVIET
// entry to stop; ENC_TCVN (9), for example, gives position 6.
std::optional<int> cataloguePosition(VietEncoding id)
{
    for (int pos = 0; kCatalogue[pos].id != ENC_NONVIET; ++pos) {
        if (kCatalogue[pos].id == id)
            return pos;
    }
    return std::nullopt;
}

bool isVietEncoding(VietEncoding id) { return cataloguePosition(id).has_value(); }

std::string_view catalogueName(VietEncoding id)
{
    const auto pos = cataloguePosition(id);
    return pos ? kCatalogue[*pos].name : kCatalogue[kCandidateCount].name;
}

bool GetName(VietEncoding id, char name[kNameBufferSize])
{
    const std::string_view text = catalogueName(id);
    // The longest name, "VNU-WINDOWS (VNLAB)", has 19 characters, so with the terminator it just
    // fills the 20-byte buffer.
    std::memcpy(name, text.data(), text.size());
    name[text.size()] = '\0';
    return isVietEncoding(id);
}

EncodingKind kindOf(VietEncoding id)
{
    if (id == ENC_VNIWIN)
        return EncodingKind::VniWindows;
    if (id == ENC_VIQR)
        return EncodingKind::Viqr;
    // Unknown identifiers land here too, hence the precondition.
    return EncodingKind::OneByte;
}

} // namespace qel
