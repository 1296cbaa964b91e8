// Fuzz target: a server's answers as the POP client reads them, split into pieces.
#include "mail/core/listline.h"
#include "mail/core/popanswer.h"

#include <cstddef>
#include <cstdint>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    using namespace qel::mail;
    const std::string_view input(reinterpret_cast<const char *>(data), size);
    // The first byte chooses the piece size, so that cuts fall everywhere.
    const std::size_t piece = size ? std::size_t(data[0]) % 64 + 1 : 1;
    AnswerBuffer buffer;
    DotDecoder decoder;
    std::string line;
    std::string out;
    for (std::size_t at = 0; at < input.size(); at += piece) {
        buffer.append(input.substr(at, piece));
        while (buffer.takeLine(line) == AnswerBuffer::LineResult::Line) {
            parsePop3Status(line);
            parsePop2Number(line, '=');
            listLineSize(line);
        }
        buffer.takeData(decoder, out);
        std::string counted;
        buffer.takeBytes(piece, counted);
    }
    return 0;
}
