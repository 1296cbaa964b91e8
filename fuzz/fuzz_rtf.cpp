// Fuzz target: the RTF reader on arbitrary bytes, and the model it gives written out again.
#include "fuzz/fuzzcheck.h"
#include "richtext/plaintext.h"
#include "richtext/rtfreader.h"
#include "richtext/rtfwriter.h"

#include <cstddef>
#include <cstdint>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const std::string_view input(reinterpret_cast<const char *>(data), size);
    const qel::rt::RtfReadResult result = qel::rt::RtfReader::read(input);
    const qel::rt::RichDocument &document = result.document;
    quorvane::fuzz::check(document.plainText().size() == document.length());
    // Every character written as "?" for want of a face is one of the document's characters.
    quorvane::fuzz::check(result.unheld.count <= document.length());
    qel::rt::RtfWriter::write(document);
    qel::rt::PlainText::read(input, qel::rt::makeCharFormat("QEL Helv", 200));
    return 0;
}
