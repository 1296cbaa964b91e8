// What the reader programs share: their resource limits and writing their events out.
#pragma once

#include <string>

namespace qel::conv {

// Caps the reader's memory, processor time and core dumps, so that a damaged file cannot make
// the library take the machine with it.
void limitReaderResources();

// Writes `bytes` whole to standard output; false when that fails.
bool writeToStandardOutput(const std::string &bytes);

} // namespace qel::conv
