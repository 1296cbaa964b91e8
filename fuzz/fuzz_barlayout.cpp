// Fuzzes reading a bar layout from the bytes of a "Layout2" or "LayoutAux2" settings value.
#include "app/frame/barlayout.h"

#include <QByteArray>

#include <cstdint>
#include <cstdlib>

using quorvane::BarLayout;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    const std::optional<BarLayout> layout = BarLayout::deserialize(bytes);
    if (!layout)
        return 0;
    // Whatever was accepted is written and read back unchanged.
    const std::optional<BarLayout> again = BarLayout::deserialize(layout->serialize());
    if (!again || *again != *layout)
        std::abort();
    return 0;
}
