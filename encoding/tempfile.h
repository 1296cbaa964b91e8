// Fresh temporary files named "qelsv" + number, created exclusively with mode 0600.
#pragma once

#include <optional>
#include <string>

namespace qel {

// The folder for temporary files: $TMP when it names a folder, else the system's.
std::string temporaryFolder();

// Creates a new empty file "qelsvN" in temporaryFolder() (O_CREAT|O_EXCL, 0600) and returns
// its path; nothing when no file could be created.
std::optional<std::string> createTemporaryFile();

} // namespace qel
