// Fuzzes qelconv's UTF-8 reader (whole and in pieces) and writer with arbitrary bytes.
#include "fuzz/fuzzcheck.h"
#include "richtext/utf8decoder.h"
#include "richtext/utf8encoder.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace {

using quorvane::fuzz::check;

constexpr qel::VietEncoding kOneByte[] = {qel::ENC_QELWIN, qel::ENC_QELDOS, qel::ENC_VNIDOS,
                                          qel::ENC_VNUDOS, qel::ENC_VNUWIN, qel::ENC_VISCII,
                                          qel::ENC_TCVN};

} // namespace

// The first byte chooses the encoding, replace mode and the size of the pieces; the rest is
// the text.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    if (size == 0)
        return 0;
    const qel::VietEncoding target = kOneByte[data[0] % std::size(kOneByte)];
    const bool replace = (data[0] & 0x80) != 0;
    const std::size_t piece = 1 + ((data[0] >> 3) & 0x0F);
    const std::string_view text(reinterpret_cast<const char *>(data + 1), size - 1);

    qel::rt::CUtf8Decoder whole(target, replace);
    std::string wholeOut;
    const bool wholeOk = whole.decode(text, wholeOut) && whole.finish(wholeOut);

    qel::rt::CUtf8Decoder pieces(target, replace);
    std::string piecesOut;
    bool piecesOk = true;
    for (std::size_t at = 0; piecesOk && at < text.size(); at += piece)
        piecesOk = pieces.decode(text.substr(at, piece), piecesOut);
    piecesOk = piecesOk && pieces.finish(piecesOut);

    // Pieces never change the answer, and replace mode never fails.
    check(wholeOk == piecesOk);
    check(wholeOk || !replace);
    if (wholeOk) {
        check(wholeOut == piecesOut);
        check(whole.replacements() == pieces.replacements());
    } else {
        check(whole.error()->line == pieces.error()->line);
        check(whole.error()->column == pieces.error()->column);
        check(whole.error()->codePoint == pieces.error()->codePoint);
    }

    // Any bytes written as UTF-8 read back into as many bytes, and into the same bytes except
    // in VNU-WINDOWS, whose non-letter bytes can read as letters in Windows-1252 (C3 is "Ã").
    std::string utf8;
    qel::rt::CUtf8Encoder(target).encode(text, utf8);
    qel::rt::CUtf8Decoder back(target, false);
    std::string bytes;
    check(back.decode(utf8, bytes) && back.finish(bytes));
    check(bytes.size() == text.size());
    check(target == qel::ENC_VNUWIN || bytes == text);
    return 0;
}
