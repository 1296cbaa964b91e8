// Fuzzes Unicode text into runs with arbitrary bytes read as UTF-8 and as UTF-16 both ways.
#include "fuzz/fuzzcheck.h"
#include "richtext/unicodetext.h"

#include <cstdint>
#include <string_view>

namespace {

using quorvane::fuzz::check;

// The model's rules: runs never hold 00 or 0D, every run is in one of the two faces, and
// nothing is counted unheld that the text did not hold.
void checkPlaced(const qel::rt::UnicodeTextResult &result, std::size_t characters)
{
    check(result.unheld.count <= characters);
    for (const qel::rt::Paragraph &paragraph : result.document.paragraphs()) {
        for (const qel::rt::Run &run : paragraph.runs) {
            check(!run.text.empty());
            check(run.text.find('\0') == std::string::npos && run.text.find('\r') == std::string::npos);
            check(run.format.faceName() == "Times New Roman" || run.format.faceName() == "QEL Helv");
        }
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const std::string_view bytes(reinterpret_cast<const char *>(data), size);
    const qel::rt::CHARFORMAT format = qel::rt::makeCharFormat("Times New Roman", 240);
    const qel::rt::PARAFORMAT para = qel::rt::makeParaFormat();
    for (const auto placement : {qel::rt::UnicodePlacement::FormatFace, qel::rt::UnicodePlacement::WorkingEncoding}) {
        checkPlaced(qel::rt::readUtf8Text(bytes, format, para, placement), size);
        checkPlaced(qel::rt::readUtf16Text(bytes, false, format, para, placement), size);
        checkPlaced(qel::rt::readUtf16Text(bytes, true, format, para, placement), size);
    }
    return 0;
}
