// Recognising Unicode text (UTF-8, UTF-16) before the detection of the legacy encodings.
#pragma once

#include <cstddef>
#include <string_view>

namespace qel {

enum class UnicodeForm { None, Utf8, Utf16LE, Utf16BE };

struct UnicodeDetection {
    UnicodeForm form = UnicodeForm::None;
    // Bytes of the byte-order mark at the start of the text; 0 when it has none.
    std::size_t markLength = 0;

    bool isUnicode() const { return form != UnicodeForm::None; }
    bool operator==(const UnicodeDetection &) const = default;
};

// Unicode is a UTF-8 or UTF-16 byte-order mark, or valid UTF-8 that holds at least one
// multi-byte sequence: plain ASCII is not Unicode here, since every legacy encoding reads it
// alike, and legacy text is almost never valid UTF-8 once it holds a letter outside ASCII.
// `sample` is the start of a text; unless `whole` says it is all of it, a sequence cut off by
// its end counts as valid.
UnicodeDetection detectUnicode(std::string_view sample, bool whole);

// Whether `sample` is valid UTF-8 holding at least one multi-byte sequence (the test above
// without the byte-order marks); `whole` as there.
bool isMultiByteUtf8(std::string_view sample, bool whole);

// "UTF-8", "UTF-16LE", "UTF-16BE"; empty for UnicodeForm::None.
std::string_view unicodeFormName(UnicodeForm form);

} // namespace qel
