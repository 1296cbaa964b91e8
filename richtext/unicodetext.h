// Unicode text into runs of 8-bit text, every character in a face that can hold it, and the
// runs back out as Unicode text.
#pragma once

#include "plaintext.h"
#include "richdocument.h"

#include <cstddef>
#include <string>
#include <string_view>

namespace qel::rt {

// Characters written as "?" because no face could hold them.
struct UnheldCharacters {
    std::size_t count = 0;
    char32_t first = 0; // the first of them

    void add(char32_t ch);
    void add(const UnheldCharacters &other);
    bool operator==(const UnheldCharacters &) const = default;
};

// How Unicode text chooses between the face of its format and the working encoding
// (QEL-WINDOWS under the face "QEL Helv").
enum class UnicodePlacement {
    // Text that joins text of its own face (typed, pasted): a word the format's face holds stays
    // in it; a word it cannot hold goes into the working encoding when that holds all of it, so
    // that no face changes inside a word; anything else goes character by character, the
    // format's face first. A character between words keeps the face of the one before it.
    FormatFace,
    // A whole text that was Unicode: every character the working encoding holds goes into it,
    // and the format's face takes only what the working encoding cannot hold.
    WorkingEncoding,
};

struct UnicodeTextResult {
    RichDocument document;
    UnheldCharacters unheld;
    LineEnding lineEnding = LineEnding::LF; // the text's first line end; LF when it has none
};

// `format` with the working encoding's display face and every other member kept.
CHARFORMAT workingFormat(const CHARFORMAT &format);

// True for the characters words are made of: letters, combining marks and digits.
bool isWordCharacter(char32_t ch);

// Unicode text as paragraphs of runs in `format` and the working format, NFC-normalised (ICU)
// first. CR, LF, CR LF and U+2029 end a paragraph (the next one takes `paraFormat`), U+2028 is
// a line break and NUL is dropped; every character that neither face holds becomes "?", in the
// face of the text before it. An unpaired surrogate is such a character.
UnicodeTextResult readUnicodeText(std::u16string_view text, const CHARFORMAT &format,
                                  const PARAFORMAT &paraFormat, UnicodePlacement placement);
// The same from UTF-8; each malformed byte reads as U+FFFD.
UnicodeTextResult readUtf8Text(std::string_view utf8, const CHARFORMAT &format,
                               const PARAFORMAT &paraFormat, UnicodePlacement placement);
// The same from UTF-16 bytes in the given order, without their byte-order mark; an odd last
// byte reads as U+FFFD.
UnicodeTextResult readUtf16Text(std::string_view bytes, bool bigEndian, const CHARFORMAT &format,
                                const PARAFORMAT &paraFormat, UnicodePlacement placement);

// The text of `document` as UTF-8 for other programs: each run decoded through its face (a
// private-use stand-in as byteCharacter of its byte, so that a control code such as a form feed
// stays in the file), then NFC-normalised; paragraphs joined by `lineEnding`, objects left out,
// no byte-order mark.
std::string writeUtf8Text(const RichDocument &document, LineEnding lineEnding);

} // namespace qel::rt
