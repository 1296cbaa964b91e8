// The JSON line that "qelconv detect --json" prints for one file.
#pragma once

#include "encoding/vietencoding.h"

#include <string>
#include <string_view>
#include <vector>

namespace qel {
class CEncodingManager;
}

namespace qelconv {

// A JSON string literal for arbitrary bytes. Valid UTF-8 is kept as it is; the quote, the
// backslash, control characters and DEL are escaped (\", \\, \uXXXX); each byte that is not
// part of valid UTF-8 is written as \u00XX, its Latin-1 reading, so that any file name gives
// valid JSON (such a name cannot be told apart from one spelled with those Latin-1 letters).
std::string jsonString(std::string_view bytes);

// {"file": ..., "result": ..., "name": ..., "best_index": ..., "more_guesses": ...,
//  "records": [nine records in catalogue order], "next_guesses": [...]} on one line, from the
// state `manager` holds right after the detection that gave `result`; `moreGuesses` is read
// before the further guesses were taken.
std::string detectionJson(std::string_view file, qel::VietEncoding result, bool moreGuesses,
                          const qel::CEncodingManager &manager,
                          const std::vector<qel::VietEncoding> &nextGuesses);

// {"file": ..., "result": "UTF-8", "name": "UTF-8", "more_guesses": false, "records": [],
//  "next_guesses": []} for a file recognised as Unicode (`form`, "UTF-8", "UTF-16LE" or
// "UTF-16BE"): no candidate was scored.
std::string unicodeDetectionJson(std::string_view file, std::string_view form);

} // namespace qelconv
