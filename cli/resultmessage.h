// Wording of the engine's result codes for qelconv's messages.
#pragma once

#include <string>

namespace qelconv {

// "cannot read the input", ... for a non-zero result code of the engine.
std::string resultMessage(int code);

} // namespace qelconv
