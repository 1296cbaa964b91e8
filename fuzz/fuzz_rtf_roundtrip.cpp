// Fuzz target: read arbitrary RTF, write it, read it again; the two models must be equal.
#include "richtext/rtfreader.h"
#include "richtext/rtfwriter.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <string>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const std::string_view input(reinterpret_cast<const char *>(data), size);
    const qel::rt::RtfReadResult first = qel::rt::RtfReader::read(input);
    const std::string written = qel::rt::RtfWriter::write(first.document);
    const qel::rt::RtfReadResult second = qel::rt::RtfReader::read(written);
    if (second.status != qel::rt::RtfReadStatus::Ok || !(second.document == first.document)) {
        std::fprintf(stderr, "round trip differs; written:\n%s\n", written.c_str());
        __builtin_trap();
    }
    return 0;
}
