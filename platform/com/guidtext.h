// GUIDs to and from their text form, "{6AE74760-83C6-11D0-A2A7-000000000000}".
#pragma once

#include "snapin/comtypes.h"

#include <optional>
#include <string>
#include <string_view>

namespace quorvane::com {

// The upper-case form in braces, as the classes store keeps class and category ids.
std::string guidText(const GUID &guid);
// Reads the form in braces; hex digits in either case. Anything else gives nothing.
std::optional<GUID> parseGuid(std::string_view text);

} // namespace quorvane::com
