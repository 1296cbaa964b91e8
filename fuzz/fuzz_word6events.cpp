// Fuzz target: the Word 6 reader's event handling, driven by a script of the Word library's
// callbacks in any order (paragraphs, formats, characters, field marks), and the stream it
// writes decoded again.
#include "converters/common/documentevents.h"
#include "converters/word6/word6events.h"
#include "fuzz/fuzzcheck.h"

#include <cstddef>
#include <cstdint>

// Reads the input as three-byte records: the first byte modulo 6 picks a callback, the other two
// make a little-endian 16-bit value from which the callback's arguments are cut. The whole script
// runs twice on fresh event objects, with text only off and then on. One or two bytes left at the
// end are ignored, and the finished stream has to decode, even when it holds no events.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    for (const bool textOnly : {false, true}) {
        qel::conv::Word6Events events(textOnly);
        for (std::size_t i = 0; i + 3 <= size; i += 3) {
            const std::uint16_t value = std::uint16_t(data[i + 1] | data[i + 2] << 8);
            switch (data[i] % 6) {
            case 0:
                events.paragraphStart({data[i + 1], std::int16_t(value), -std::int16_t(value), value});
                break;
            case 1:
                events.paragraphEnd();
                break;
            case 2: {
                qel::conv::Word6CharFormat format;
                // The fields share bits of one value: 0x00A5 gives bold, not hidden, underline 1,
                // position 1, colour 1 and 10 half points.
                format.bold = value & 1;
                format.hidden = value & 2;
                format.underline = std::uint8_t(value >> 2 & 7);
                format.position = std::uint8_t(value >> 5 & 3);
                format.colorIndex = std::uint8_t(value >> 7 & 31);
                format.halfPoints = std::uint16_t(value >> 4);
                format.face = std::string(reinterpret_cast<const char *>(data + i), 3);
                events.charFormat(format);
                break;
            }
            case 3:
                events.character(value, true);
                break;
            case 4:
                events.character(value, false);
                break;
            default:
                events.special(value);
                break;
            }
        }
        quorvane::fuzz::check(qel::conv::decodeEvents(events.data()).has_value());
    }
    return 0;
}
