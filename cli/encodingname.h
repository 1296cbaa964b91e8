// Encoding names on the command line: identifiers, catalogue names, short names, utf-8 and utf-16.
#pragma once

#include "encoding/vietencoding.h"

#include <optional>
#include <string_view>

namespace qelconv {

// What FROM or TO names: one of the engine's encodings, UTF-8, UTF-16 of either byte order (read
// only), or "detect it first".
struct Charset {
    enum class Kind { Viet, Utf8, Utf16LE, Utf16BE, Auto };
    Kind kind = Kind::Viet;
    qel::VietEncoding id = qel::ENC_NONVIET; // meaningful for Kind::Viet

    bool operator==(const Charset &) const = default;
};

// Parses an identifier ("6"), a catalogue name ("VISCII (VietStd)"), a short name ("viscii"),
// "utf-8"/"utf8" or, for a `source`, "utf-16le", "utf-16be" and "auto". Names compare without
// regard to letter case.
std::optional<Charset> parseCharset(std::string_view name, bool source);

// True for the Unicode forms (UTF-8 and UTF-16).
bool isUnicode(const Charset &charset);

// The short name of a catalogue identifier ("viscii"), or an empty view.
std::string_view shortName(qel::VietEncoding id);

} // namespace qelconv
