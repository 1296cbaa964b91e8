// The functions a converter module exports, the same for every module: they check what the
// program lends them and call the module's own reading.
#include "converters/common/modulehandover.h"

#define QUORVANE_EXPORT __attribute__((visibility("default")))

using namespace qel::conv;

extern "C" {

QUORVANE_EXPORT int32_t InitConverter32(void *, const char *)
{
    return 0;
}

QUORVANE_EXPORT int32_t IsFormatCorrect32(ConverterBlock *fileName, ConverterBlock *)
{
    const std::optional<std::string> path = blockText(fileName);
    return path && moduleReads(*path) ? 1 : 0;
}

QUORVANE_EXPORT int32_t ForeignToRtf32(ConverterBlock *fileName, void *, ConverterBlock *buffer,
                                       ConverterBlock *, ConverterBlock *,
                                       ConverterOutputCallback output)
{
    const std::optional<std::string> path = blockText(fileName);
    if (!path || !buffer || !buffer->data || buffer->size == 0 || !output)
        return ModuleBadArguments;
    const std::optional<std::string> rtf = moduleRtf(*path);
    if (!rtf)
        return ModuleCannotRead;
    return handOverRtf(*rtf, buffer, output);
}

} // extern "C"
