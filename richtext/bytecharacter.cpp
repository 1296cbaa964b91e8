// The Unicode character of a byte that is not a Vietnamese letter.
#include "richtext/bytecharacter.h"

#include "richtext/faceencoding.h"

namespace qel::rt {

char32_t byteCharacter(std::uint8_t byte)
{
    const char32_t ch = FaceEncoding::windows1252().decode(byte);
    return ch >= kPrivateUseBase && ch < kPrivateUseBase + 0x100
        ? ch - kPrivateUseBase
        : ch;
}

} // namespace qel::rt
