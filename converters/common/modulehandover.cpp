// Handing a module's RTF to the program through the shared buffer.
#include "converters/common/modulehandover.h"

#include <algorithm>
#include <cstring>

namespace qel::conv {

std::optional<std::string> blockText(const ConverterBlock *block)
{
    if (!block || !block->data)
        return std::nullopt;
    const auto *data = reinterpret_cast<const char *>(block->data);
    // The search stops at the block's size, so a name filling the block without a zero byte is
    // refused rather than read past its end.
    const void *end = std::memchr(data, 0, block->size);
    if (!end)
        return std::nullopt;
    return std::string(data, static_cast<const char *>(end));
}

int32_t handOverRtf(std::string_view rtf, ConverterBlock *buffer, ConverterOutputCallback output)
{
    std::size_t done = 0;
    // The buffer's size must not be zero, or the loop would never advance; ForeignToRtf32 checks
    // that first. Empty RTF makes no call and returns ModuleOk.
    while (done < rtf.size()) {
        const std::size_t n = std::min<std::size_t>(rtf.size() - done, buffer->size);
        std::memcpy(buffer->data, rtf.data() + done, n);
        done += n;
        if (output(int32_t(n), int32_t(done * 100 / rtf.size())) != 0)
            return ModuleStopped;
    }
    return ModuleOk;
}

} // namespace qel::conv
