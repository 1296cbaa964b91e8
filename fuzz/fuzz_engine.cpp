// Arbitrary bytes through every conversion route of the encoding engine, through Unicode
// recognition and through detection.
#include "encoding/encodingmanager.h"
#include "encoding/unicodeform.h"
#include "encoding/vietconverter.h"
#include "fuzz/fuzzcheck.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <string>

namespace {

using quorvane::fuzz::check;

// Runs one fuzz input through block conversion, text conversion and detection, and aborts as soon
// as a result breaks an expected rule. Block conversion tries each ordered pair of these
// encodings, while text conversion takes each as source but only three as targets. Converting an
// encoding to itself must return -4, and any other pair 0.
constexpr qel::VietEncoding kEncodings[] = {qel::ENC_QELWIN, qel::ENC_QELDOS, qel::ENC_VNIDOS,
                                            qel::ENC_VNUDOS, qel::ENC_VNUWIN, qel::ENC_VISCII,
                                            qel::ENC_TCVN,   qel::ENC_VNIWIN, qel::ENC_VIQR};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    static qel::CVietConverter converter;
    static qel::CEncodingManager manager;

    check(converter.AllocateBuffers());
    const std::size_t block = std::min(size, qel::kBlockSize);
    for (const qel::VietEncoding from : kEncodings) {
        for (const qel::VietEncoding to : kEncodings) {
            std::memcpy(converter.InputBuffer(), data, block);
            const int code = converter.ConvertBlock(nullptr, block, from, to, qel::BLOCK_FROM_BUFFER);
            check(code == (from == to ? -4 : 0));
            check(converter.OutputLength() < qel::kBlockSize);
            const bool oneByte = qel::kindOf(from) == qel::EncodingKind::OneByte
                && qel::kindOf(to) == qel::EncodingKind::OneByte;
            if (oneByte && from != to)
                check(converter.OutputLength() == block % qel::kBlockSize);
        }
    }
    converter.FreeBuffers();

    // Zero-terminated text for ConvertText: the input up to its first zero byte.
    const std::string text(reinterpret_cast<const char *>(data), size);
    for (const qel::VietEncoding from : kEncodings) {
        for (const qel::VietEncoding to : {qel::ENC_QELWIN, qel::ENC_VIQR, qel::ENC_VNIWIN}) {
            std::string out;
            const int code = manager.ConvertText(text.c_str(), from, out, to);
            check(code == (from == to ? -4 : 0));
        }
    }

    // Unicode recognition: a mark lies inside the text, and UTF-8 stays UTF-8 when a valid
    // letter follows it, as a whole text and as a sample cut anywhere after the text.
    const std::string bytes(reinterpret_cast<const char *>(data), size);
    const qel::UnicodeDetection unicode = qel::detectUnicode(bytes, true);
    check(unicode.markLength <= bytes.size());
    if (unicode.form == qel::UnicodeForm::Utf8 && unicode.markLength == 0) {
        const std::string longer = bytes + "\xE1\xBB\x87";
        check(qel::detectUnicode(longer, true) == unicode);
        check(qel::detectUnicode(std::string_view(longer).substr(0, size + 1), false) == unicode);
    }

    if (size > 0) {
        const qel::VietEncoding found = manager.DetectText(reinterpret_cast<const char *>(data),
                                                           std::min<std::size_t>(size, qel::kBlockSize - 1));
        check(found == qel::ENC_NONVIET || qel::isVietEncoding(found));
        for (int guesses = 0; manager.NextGuess() != -1; ++guesses)
            check(guesses < qel::kCandidateCount);
    }
    return 0;
}
