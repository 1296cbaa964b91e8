// Unicode text into runs of 8-bit text: NFC first, then each word in a face that holds it.
#include "unicodetext.h"

#include "bytecharacter.h"
#include "displayfaces.h"
#include "faceencoding.h"

#include <unicode/normalizer2.h>
#include <unicode/uchar.h>
#include <unicode/unistr.h>
#include <unicode/utf16.h>

#include <algorithm>
#include <optional>
#include <string>

namespace qel::rt {

namespace {

// Converts Unicode text into paragraphs of 8-bit runs, and such runs back into UTF-8. The three
// readers differ only in how they build an ICU string; all then go through placeText, which
// normalises it and hands it to a Placer. The Placer picks a face by word or by character and
// gathers bytes until the face changes or the paragraph ends, so that neighbouring characters
// share a run. Writing goes the other way, decoding each run through its own face and normalising
// the joined text.
constexpr char32_t kReplacementCharacter = 0xFFFD;
constexpr char32_t kLineSeparator = 0x2028;
constexpr char32_t kParagraphSeparator = 0x2029;

// Places the characters of one text into the runs of `result`.
class Placer {
public:
    Placer(UnicodeTextResult &result, const CHARFORMAT &format, const PARAFORMAT &paraFormat,
           UnicodePlacement placement)
        : m_result(result)
        , m_formats{format, workingFormat(format)}
        , m_encodings{&FaceEncoding::forFace(format.faceName()), FaceEncoding::forEncoding(ENC_QELWIN)}
        , m_paraFormat(paraFormat)
        , m_placement(placement)
        , m_lastFace(placement == UnicodePlacement::WorkingEncoding ? Working : Format)
    {
    }

    // In FormatFace placement word characters wait in m_word, and any other character places that
    // word first, which keeps the order. In WorkingEncoding placement m_word stays empty and
    // placeWord does nothing.
    void run(const char16_t *text, std::int32_t length)
    {
        for (std::int32_t i = 0; i < length;) {
            char32_t ch = 0;
            // Advances i by one or two units, so the loop has no step of its own. An unpaired
            // surrogate comes out as itself.
            U16_NEXT(text, i, length, ch);
            if (m_placement == UnicodePlacement::FormatFace && isWordCharacter(ch)) {
                m_word += ch;
                continue;
            }
            placeWord();
            switch (ch) {
            case U'\r':
                // i is already past the CR, so this looks at the next unit; CR LF ends one
                // paragraph, not two.
                if (i < length && text[i] == u'\n') {
                    ++i;
                    endParagraph(LineEnding::CRLF);
                } else {
                    endParagraph(LineEnding::CR);
                }
                break;
            case U'\n':
                endParagraph(LineEnding::LF);
                break;
            case kParagraphSeparator:
                // U+2029 has no LineEnding value, so a later CR or LF can still set the result's
                // line ending.
                endParagraph(std::nullopt);
                break;
            case kLineSeparator:
                put(m_lastFace, std::uint8_t(kLineBreakByte));
                break;
            // Dropped, but the word before it has been placed already: letters on either side of a
            // NUL are judged as two words.
            case 0:
                break;
            default:
                // Between words the last face is tried first, so a blank or comma doesn't start a
                // new run when that face holds it.
                if (m_placement == UnicodePlacement::WorkingEncoding)
                    place(ch, Working, Format);
                else
                    place(ch, m_lastFace, m_lastFace == Format ? Working : Format);
                break;
            }
        }
        // The word must be placed before the flush, or its bytes would stay behind in m_pending.
        placeWord();
        flush();
    }

private:
    // The values index m_formats and m_encodings, so they must match the order of the
    // constructor's initialisers.
    enum Face { Format = 0, Working = 1 };

    bool holdsWord(Face face) const
    {
        return std::all_of(m_word.begin(), m_word.end(),
                           [&](char32_t ch) { return m_encodings[face]->holds(ch); });
    }

    void placeWord()
    {
        if (m_word.empty())
            return;
        // The format's face wins when both hold the word. Empty means that neither holds all of
        // it, and then the face may change inside the word.
        const std::optional<Face> whole = holdsWord(Format)  ? std::optional(Format)
                                        : holdsWord(Working) ? std::optional(Working)
                                                             : std::nullopt;
        for (const char32_t ch : m_word) {
            // Dereferencing the result of encode relies on holds having been true for each
            // character of the word.
            if (whole)
                put(*whole, *m_encodings[*whole]->encode(ch));
            else
                place(ch, Format, Working);
        }
        m_word.clear();
    }

    void place(char32_t ch, Face first, Face second)
    {
        for (const Face face : {first, second}) {
            if (const std::optional<std::uint8_t> byte = m_encodings[face]->encode(ch)) {
                put(face, *byte);
                return;
            }
        }
        // Reached only when both faces fail. The question mark takes the last face, so it causes
        // no change of run.
        m_result.unheld.add(ch);
        put(m_lastFace, std::uint8_t('?')); // every face holds it
    }

    void put(Face face, std::uint8_t byte)
    {
        // The waiting bytes must go out before m_pendingFace changes, because flush takes their
        // format from it. With "ab" waiting in Format, a Working byte first appends "ab" in
        // m_formats[0].
        if (face != m_pendingFace)
            flush();
        m_pendingFace = face;
        m_lastFace = face;
        m_pending += char(byte);
    }

    void flush()
    {
        if (m_pending.empty())
            return;
        m_result.document.paragraphs().back().appendText(m_formats[m_pendingFace], m_pending);
        m_pending.clear();
    }

    // The flush must precede appendParagraph, since it writes to the last paragraph; otherwise the
    // end of this paragraph would land in the next. A text ending in a line end leaves an empty
    // last paragraph: "a\n" gives two.
    void endParagraph(std::optional<LineEnding> ending)
    {
        flush();
        if (ending && !m_sawLineEnd) {
            m_result.lineEnding = *ending;
            m_sawLineEnd = true;
        }
        m_result.document.appendParagraph(m_paraFormat);
    }

    UnicodeTextResult &m_result;
    const CHARFORMAT m_formats[2];
    const FaceEncoding *const m_encodings[2];
    const PARAFORMAT m_paraFormat;
    const UnicodePlacement m_placement;
    std::u32string m_word;
    std::string m_pending;
    Face m_lastFace;
    // Initialised from m_lastFace, so it must stay declared after it.
    Face m_pendingFace = m_lastFace;
    bool m_sawLineEnd = false;
};

UnicodeTextResult placeText(const icu::UnicodeString &text, const CHARFORMAT &format,
                            const PARAFORMAT &paraFormat, UnicodePlacement placement)
{
    UErrorCode status = U_ZERO_ERROR;
    const icu::Normalizer2 *nfc = icu::Normalizer2::getNFCInstance(status);
    icu::UnicodeString normalised;
    if (U_SUCCESS(status))
        normalised = nfc->normalize(text, status);
    // Without ICU's data the text goes in as it is; precomposed text loses nothing then.
    const icu::UnicodeString &placed = U_SUCCESS(status) ? normalised : text;

    UnicodeTextResult result;
    // endParagraph formats only the paragraphs it adds, so the one a new document starts with is
    // set here.
    result.document.paragraphs().front().format = paraFormat;
    // The Placer reads this buffer directly, so the string must stay alive and unchanged until run
    // returns.
    Placer(result, format, paraFormat, placement).run(placed.getBuffer(), placed.length());
    return result;
}

} // namespace

void UnheldCharacters::add(char32_t ch)
{
    if (count++ == 0)
        first = ch;
}

// Adding a count of 2 starting with x to a count of 1 starting with y gives 3 and y. An empty side
// changes nothing.
void UnheldCharacters::add(const UnheldCharacters &other)
{
    if (count == 0)
        first = other.first;
    count += other.count;
}

CHARFORMAT workingFormat(const CHARFORMAT &format)
{
    CHARFORMAT working = format;
    // Marks the face as set even where the given format's mask left it out.
    working.dwMask |= CFM_FACE;
    working.setFaceName(displayFace(ENC_QELWIN));
    return working;
}

// Marks count so that one with no composed form stays with its letter. An apostrophe doesn't:
// "don't" is two words with a character between them.
bool isWordCharacter(char32_t ch)
{
    const UChar32 c = UChar32(ch);
    return u_isUAlphabetic(c) || u_isdigit(c) || (U_GET_GC_MASK(c) & U_GC_M_MASK) != 0;
}

UnicodeTextResult readUnicodeText(std::u16string_view text, const CHARFORMAT &format,
                                  const PARAFORMAT &paraFormat, UnicodePlacement placement)
{
    // A read-only alias: the text is copied once, by the normalisation.
    const icu::UnicodeString source(false, text.data(), std::int32_t(text.size()));
    return placeText(source, format, paraFormat, placement);
}

UnicodeTextResult readUtf8Text(std::string_view utf8, const CHARFORMAT &format,
                               const PARAFORMAT &paraFormat, UnicodePlacement placement)
{
    return placeText(icu::UnicodeString::fromUTF8(icu::StringPiece(utf8.data(), std::int32_t(utf8.size()))),
                     format, paraFormat, placement);
}

UnicodeTextResult readUtf16Text(std::string_view bytes, bool bigEndian, const CHARFORMAT &format,
                                const PARAFORMAT &paraFormat, UnicodePlacement placement)
{
    icu::UnicodeString text;
    // The extra unit is room for the replacement of an odd last byte: 5 bytes need 2 + 1 units.
    // The string can't be used otherwise until releaseBuffer sets its length.
    char16_t *units = text.getBuffer(std::int32_t(bytes.size() / 2 + 1));
    std::int32_t length = 0;
    for (std::size_t i = 0; i + 1 < bytes.size(); i += 2) {
        const auto first = std::uint8_t(bytes[i]), second = std::uint8_t(bytes[i + 1]);
        // The bytes 41 00 give 0x0041 in little-endian order and 0x4100 in big-endian.
        units[length++] = char16_t(bigEndian ? first << 8 | second : second << 8 | first);
    }
    if (bytes.size() % 2 != 0)
        units[length++] = char16_t(kReplacementCharacter);
    text.releaseBuffer(length);
    return placeText(text, format, paraFormat, placement);
}

std::string writeUtf8Text(const RichDocument &document, LineEnding lineEnding)
{
    const std::u16string_view separator = lineEnding == LineEnding::CRLF ? u"\r\n"
        : lineEnding == LineEnding::CR                                   ? u"\r"
                                                                         : u"\n";
    icu::UnicodeString text;
    bool first = true;
    for (const Paragraph &paragraph : document.paragraphs()) {
        // The separator goes between paragraphs, so three paragraphs give two line ends and none
        // follows the last.
        if (!first)
            text.append(separator.data(), std::int32_t(separator.size()));
        first = false;
        for (const Run &run : paragraph.runs) {
            if (run.isObject())
                continue;
            const FaceEncoding &face = FaceEncoding::forFace(run.format.faceName());
            for (const char byte : run.text) {
                const char32_t ch = face.decode(std::uint8_t(byte));
                // The lower bound is exclusive: kPrivateUseBase itself goes out as decoded.
                text.append(UChar32(ch > kPrivateUseBase && ch <= kPrivateUseBase + 0xFF
                                        ? byteCharacter(std::uint8_t(byte))
                                        : ch));
            }
        }
    }
    UErrorCode status = U_ZERO_ERROR;
    const icu::Normalizer2 *nfc = icu::Normalizer2::getNFCInstance(status);
    std::string utf8;
    if (U_SUCCESS(status)) {
        // Normalising the whole text at once lets a mark at the start of one run compose with the
        // letter that ends the run before.
        const icu::UnicodeString normalised = nfc->normalize(text, status);
        if (U_SUCCESS(status))
            return normalised.toUTF8String(utf8);
    }
    // Reached when ICU fails; utf8 is still empty then, so the text goes out once, unnormalised.
    return text.toUTF8String(utf8);
}

} // namespace qel::rt
