// The character qelconv gives a byte that is not a Vietnamese letter: its Windows-1252 reading.
#include "bytecharacter.h"

#include "richtext/faceencoding.h"

namespace qelconv {

char32_t byteCharacter(std::uint8_t byte)
{
    const char32_t ch = qel::rt::FaceEncoding::windows1252().decode(byte);
    return ch >= qel::rt::kPrivateUseBase && ch < qel::rt::kPrivateUseBase + 0x100
        ? ch - qel::rt::kPrivateUseBase
        : ch;
}

} // namespace qelconv
