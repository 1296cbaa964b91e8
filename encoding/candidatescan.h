// The word-by-word scan of one candidate reading of a text, in VIQR, for detection.
#pragma once

#include "encoding/detectionrecord.h"

#include <cstddef>
#include <cstdint>
#include <optional>

namespace qel {

// Case mix, multiple tones, marked words and bad rhymes of `text` (Score is left at 0);
// nothing when the text is not text: a DEL byte, a word longer than 100 characters, or no
// word at all. `viqrSource` marks the VIQR candidate, which earns extra marks when most of
// its punctuation is VIQR marks.
std::optional<DetectionRecord> scanCandidate(const std::uint8_t *text, std::size_t length,
                                             bool viqrSource);

} // namespace qel
