// Fuzzes the compound-file reader: header, allocation chains and the root's directory tree.
#include "app/document/compoundfile.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const quorvane::CompoundFile file(
        QByteArray(reinterpret_cast<const char *>(data), qsizetype(size)));
    file.hasRootStream(QStringLiteral("\x05SummaryInformation"));
    return 0;
}
