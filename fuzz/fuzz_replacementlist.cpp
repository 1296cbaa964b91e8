// Fuzzes the reading of the AutoReplace list file, and reading back what the writer wrote.
#include "grenwick/replacementlist.h"

#include <cstdint>
#include <cstdlib>

using namespace quorvane::grenwick;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const std::optional<ReplacementList> list =
        readReplacementList(std::string_view(reinterpret_cast<const char *>(data), size));
    if (!list)
        return 0;
    if (list->words.size() != list->replacements.size())
        std::abort();
    if (readReplacementList(writeReplacementList(*list)) != list)
        std::abort();
    return 0;
}
