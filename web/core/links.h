// The links of a page made readable and followable: texts cleaned, unusable links marked,
// relative addresses made absolute, texts converted with the page.
#pragma once

#include "encoding/vietencoding.h"
#include "web/core/webpagestate.h"

#include <string>
#include <string_view>

namespace qel {
class CEncodingManager;
}

namespace qel::web {

// The text both lists hold for an entry that is not offered; entries are never removed.
inline constexpr std::string_view kLinkPlaceholder = "?????";
// A converted link text is cut to this many bytes.
inline constexpr std::size_t kConvertedLinkTextLimit = 500;

// Cleans the texts and resolves the addresses of links `first` to the end of LinkTexts
// against `base`, the address of the page they came from; afterwards both lists are
// index-parallel from `first` on.
void NormalizeLinks(WebPageState &state, std::string base, std::size_t first);

// Resolves LinkUrls[i] against `base`, or marks the entry when the reader cannot follow it.
void ResolveLink(WebPageState &state, std::string base, std::size_t i);

// Converts every link text from `from` to QEL-WINDOWS; a text the engine cannot convert stays
// as it was.
void ConvertLinkTexts(WebPageState &state, CEncodingManager &manager, VietEncoding from);

// The address `chosen` as the Links command follows it: as it is when it is absolute, else
// joined to `current` with a "/" between them unless `current` ends with one.
std::string JoinToCurrent(const std::string &current, const std::string &chosen);

// Whether `address` begins with "http:" or "https:" (lower case, as links are compared).
bool isAbsoluteHttp(std::string_view address);

} // namespace qel::web
