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

std::optional<std::uint8_t> characterByte(char32_t ch)
{
    // The Windows-1252 face encodes every byteCharacter() to its byte; it also takes its own
    // private-use stand-ins, which no byte reads as here.
    if (ch >= kPrivateUseBase && ch < kPrivateUseBase + 0x100)
        return std::nullopt;
    return FaceEncoding::windows1252().encode(ch);
}

} // namespace qel::rt
