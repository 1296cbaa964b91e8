// Fuzz target: what a converter module reads from its reader program, the document event
// stream, decoded and built into RTF; the first bytes stand for the file's text, with which the
// Write module aligns the decoded text.
#include "converters/common/documentevents.h"
#include "converters/common/rtfbuilder.h"
#include "converters/write/textalignment.h"
#include "fuzz/fuzzcheck.h"
#include "richtext/rtfreader.h"

#include <cstddef>
#include <cstdint>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const std::string_view input(reinterpret_cast<const char *>(data), size);
    const std::size_t split = size ? data[0] % (size + 1) : 0;
    const std::string_view fileText = input.substr(0, split);
    const std::optional<std::vector<qel::conv::DocumentEvent>> events
        = qel::conv::decodeEvents(input.substr(split));
    if (!events)
        return 0;
    qel::conv::TextAlignment alignment{std::string(fileText)};
    const std::string rtf = qel::conv::buildRtf(alignment.apply(*events));
    // What the modules hand out is always RTF the program reads whole.
    quorvane::fuzz::check(qel::rt::RtfReader::read(rtf).status == qel::rt::RtfReadStatus::Ok);
    return 0;
}
