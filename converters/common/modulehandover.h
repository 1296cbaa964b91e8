// What both converter modules do once they have the RTF: hand it to the program in pieces that
// fit the shared buffer.
#pragma once

#include "platform/converterabi.h"

#include <optional>
#include <string>
#include <string_view>

namespace qel::conv {

// Result codes of the modules' "ForeignToRtf32".
enum ModuleResult : int32_t {
    ModuleOk = 0,
    ModuleCannotRead = 1,  // no reading of the file succeeded
    ModuleStopped = 2,     // the program asked the module to stop
    ModuleBadArguments = 3,
};

// The file name held by a block the program lent, or nothing when it is not terminated.
std::optional<std::string> blockText(const ConverterBlock *block);

// Hands `rtf` to `output` through `buffer`, each piece at most the buffer's size, with the
// percentage handed so far.
int32_t handOverRtf(std::string_view rtf, ConverterBlock *buffer, ConverterOutputCallback output);

// What each module defines (file names in the system's encoding): whether it reads the file,
// and the RTF it makes of it, or nothing when no reading succeeded. The four exported functions
// over them are common to the modules (moduleexports.cpp).
bool moduleReads(const std::string &path);
std::optional<std::string> moduleRtf(const std::string &path);

} // namespace qel::conv
