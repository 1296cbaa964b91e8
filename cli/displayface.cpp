// The face text is given after conversion to an encoding, for the encodings that have one.
#include "displayface.h"

namespace qelconv {
namespace {

struct DisplayFace {
    qel::VietEncoding encoding;
    std::string_view face;
};

constexpr DisplayFace kDisplayFaces[] = {
    {qel::ENC_QELWIN, "QEL Helv"},
    {qel::ENC_VNUWIN, "VNTime"},
    {qel::ENC_VISCII, "UHo\xE0i 1.1"},
    {qel::ENC_TCVN, ".VnTime"},
    {qel::ENC_VIQR, "Courier New"},
};

} // namespace

std::string_view displayFace(qel::VietEncoding encoding)
{
    for (const DisplayFace &entry : kDisplayFaces) {
        if (entry.encoding == encoding)
            return entry.face;
    }
    return {};
}

} // namespace qelconv
