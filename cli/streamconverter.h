// Streams text of any length through the engine's block converter, piece by piece.
#pragma once

#include "cutrule.h"

#include "encoding/vietconverter.h"
#include "encoding/vietencoding.h"

#include <cstddef>
#include <string>
#include <string_view>

namespace qelconv {

// Converts a stream between two of the engine's encodings in constant memory, for input that
// is not a file (standard input, the output of the UTF-8 reader) or output that is not one.
//
// The text is cut only where CCutRule allows it. Only a stretch of 1 KiB with no such place at
// all (a run of VIQR mark characters, say) is cut where it must be.
class CStreamConverter {
public:
    static constexpr std::size_t kPieceLimit = 64 * 1024;

    // `source` ENC_NONVIET reads the text as VIQR, as the engine's file conversion does.
    // The engine converts at most `pieceLimit` bytes at a time.
    CStreamConverter(qel::VietEncoding source, qel::VietEncoding target,
                     std::size_t pieceLimit = kPieceLimit);
    CStreamConverter(const CStreamConverter &) = delete;
    CStreamConverter &operator=(const CStreamConverter &) = delete;
    ~CStreamConverter();

    // Converts what can be converted of the text so far and appends it to `output`; returns
    // an engine result code (0, or CONV_NO_MEMORY / CONV_SAME_ENCODING).
    int convert(std::string_view input, std::string &output);
    // Converts the rest at the end of the text.
    int finish(std::string &output);

private:
    std::size_t cutBefore(std::string_view text) const;
    int convertPiece(std::size_t &start, std::string &output);

    qel::CVietConverter m_converter;
    qel::VietEncoding m_source;
    qel::VietEncoding m_target;
    CCutRule m_rule;
    std::size_t m_pieceLimit;
    std::string m_pending; // text not yet converted
    std::string m_piece;   // the engine's output for one piece
    bool m_allocated = false;
};

} // namespace qelconv
