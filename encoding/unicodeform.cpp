// Recognising Unicode text (UTF-8, UTF-16) before the detection of the legacy encodings.
#include "encoding/unicodeform.h"

#include "encoding/utf8sequence.h"

namespace qel {

// A byte-order mark settles the form at once, without the bytes after it being checked; an
// unmarked sample is walked as UTF-8, so UTF-16 is reported only with its mark.
UnicodeDetection detectUnicode(std::string_view sample, bool whole)
{
    if (sample.starts_with("\xEF\xBB\xBF"))
        return {UnicodeForm::Utf8, 3};
    if (sample.starts_with("\xFF\xFE"))
        return {UnicodeForm::Utf16LE, 2};
    if (sample.starts_with("\xFE\xFF"))
        return {UnicodeForm::Utf16BE, 2};
    return isMultiByteUtf8(sample, whole) ? UnicodeDetection{UnicodeForm::Utf8, 0} : UnicodeDetection{};
}

bool isMultiByteUtf8(std::string_view sample, bool whole)
{
    const auto *data = reinterpret_cast<const unsigned char *>(sample.data());
    bool multiByte = false;
    for (std::size_t i = 0; i < sample.size();) {
        if (data[i] < 0x80) {
            ++i;
            continue;
        }
        char32_t cp = 0;
        const int length = decodeUtf8Sequence(data + i, sample.size() - i, cp);
        // Length 0 is a valid start lacking bytes, which only a partial sample may end with.
        if (length < 0 || (length == 0 && whole))
            return false;
        if (length == 0)
            break; // cut off by the end of the sample
        multiByte = true;
        i += std::size_t(length);
    }
    // A sample whose sole non-ASCII bytes are a cut-off start, such as 61 E1 BB, yields false even
    // when not whole.
    return multiByte;
}

std::string_view unicodeFormName(UnicodeForm form)
{
    switch (form) {
    case UnicodeForm::Utf8:
        return "UTF-8";
    case UnicodeForm::Utf16LE:
        return "UTF-16LE";
    case UnicodeForm::Utf16BE:
        return "UTF-16BE";
    // None shares the empty result with values outside the enumeration.
    case UnicodeForm::None:
        break;
    }
    return {};
}

} // namespace qel
