// Fuzzes the reading of the AutoReplace list file, and reading back what the writer wrote.
#include "fuzz/fuzzcheck.h"
#include "grenwick/replacementlist.h"

#include <cstdint>

using namespace quorvane::grenwick;
using quorvane::fuzz::check;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const std::optional<ReplacementList> list =
        readReplacementList(std::string_view(reinterpret_cast<const char *>(data), size));
    if (!list)
        return 0;
    check(list->words.size() == list->replacements.size());
    check(readReplacementList(writeReplacementList(*list)) == list);
    return 0;
}
