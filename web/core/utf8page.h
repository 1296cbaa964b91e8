// Pages written in UTF-8: how they are recognised, and their text made QEL-WINDOWS.
#pragma once

#include <string>
#include <string_view>

namespace qel::web {

// True when `contentType` (the response's header value) or a charset declaration in the first
// 1024 bytes of `body` names UTF-8, or when `body` is well-formed UTF-8 with at least one
// multi-byte sequence (a sequence cut off by the body's end counts as well-formed).
bool IsUtf8Page(std::string_view contentType, std::string_view body);

// Decodes the numeric character references and the entities &amp; &lt; &gt; &quot; &nbsp;
// &apos; of UTF-8 text; any other ampersand stays as it is.
std::string DecodeEntities(std::string_view text);

// UTF-8 text with its entities decoded, in QEL-WINDOWS (NFC; a character QEL-WINDOWS cannot hold
// becomes "?").
std::string Utf8PageText(std::string_view text);

} // namespace qel::web
