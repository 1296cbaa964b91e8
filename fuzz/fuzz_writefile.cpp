// Fuzz target: the Write module's own reading of a Write file (header, text, paragraph property
// pages) and the fallback document it makes of it.
#include "converters/common/rtfbuilder.h"
#include "converters/write/writefile.h"
#include "fuzz/fuzzcheck.h"

#include <cstddef>
#include <cstdint>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const std::string_view input(reinterpret_cast<const char *>(data), size);
    qel::conv::looksLikeWrite(input);
    const std::optional<qel::conv::WriteFile> file = qel::conv::WriteFile::read(input);
    if (!file)
        return 0;
    quorvane::fuzz::check(file->text().size() <= input.size());
    file->bodyText();
    qel::conv::buildRtf(file->events());
    return 0;
}
