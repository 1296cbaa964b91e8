// A picture of an RTF document: reading its \pict group, its shown size, BMP files of its
// bitmaps, and writing the group.
#include "rtfpicture.h"

#include "rtfscanner.h"

#include <algorithm>
#include <charconv>
#include <unordered_map>

namespace qel::rt {

namespace {

// Half an inch, the side shownLength gives when neither the goal size nor the picture's own size
// yields a positive length.
constexpr std::int32_t kDefaultShownTwips = 720;
constexpr std::size_t kHexLine = 128;       // digits a line when writing
constexpr char kHex[] = "0123456789abcdef";

using Format = RtfPicture::Format;

// The rows serve both directions: read() goes from word to format, group() from format to word.
// Format::Unknown has no row, so such a picture is written without a format word.
struct FormatWord {
    std::string_view word;
    Format format;
};

// The words that name a format, in the spelling the writer uses.
constexpr FormatWord kFormatWords[] = {
    {"pngblip", Format::Png},      {"jpegblip", Format::Jpeg},  {"dibitmap", Format::Dib},
    {"wbitmap", Format::DeviceBitmap}, {"emfblip", Format::Emf}, {"wmetafile", Format::Wmf},
    {"macpict", Format::MacPict},  {"pmmetafile", Format::Os2Metafile},
};

// The enumerators index the array in fieldOf without a range check, so a new one has to go at the
// same place in both.
enum class Field { SizeW, SizeH, GoalW, GoalH, ScaleX, ScaleY, CropL, CropT, CropR, CropB, Bits, Planes, WidthBytes };

// Built on the first call and kept for the rest of the program; the keys view string literals, so
// they stay valid as long.
const std::unordered_map<std::string_view, Field> &fieldWords()
{
    static const std::unordered_map<std::string_view, Field> words = {
        {"picw", Field::SizeW},          {"pich", Field::SizeH},          {"picwgoal", Field::GoalW},
        {"pichgoal", Field::GoalH},      {"picscalex", Field::ScaleX},    {"picscaley", Field::ScaleY},
        {"piccropl", Field::CropL},      {"piccropt", Field::CropT},      {"piccropr", Field::CropR},
        {"piccropb", Field::CropB},      {"wbmbitspixel", Field::Bits},   {"wbmplanes", Field::Planes},
        {"wbmwidthbytes", Field::WidthBytes},
    };
    return words;
}

// The result refers into `picture` itself, which is how read() stores a parameter through it.
std::int32_t &fieldOf(RtfPicture &picture, Field field)
{
    // In the order of Field.
    std::int32_t *const fields[] = {
        &picture.size.width, &picture.size.height, &picture.goal.width, &picture.goal.height,
        &picture.scaleX,     &picture.scaleY,      &picture.cropLeft,   &picture.cropTop,
        &picture.cropRight,  &picture.cropBottom,  &picture.bitsPerPixel, &picture.planes,
        &picture.widthBytes,
    };
    return *fields[int(field)];
}

// Hexadecimal digits into bytes; `pending` holds a high digit waiting for its low one (-1: none).
void appendHex(std::string &data, std::string_view text, int &pending)
{
    for (const char c : text) {
        const int value = hexDigitValue(c);
        // Blanks and other non-digits leave `pending` alone, so a byte whose two digits fall on
        // different lines or in different tokens still comes together.
        if (value < 0)
            continue;
        if (pending < 0) {
            pending = value;
        } else {
            // With 4 pending and "d" read this gives 4 << 4 | 13 = 0x4D.
            data += char(pending << 4 | value);
            pending = -1;
        }
    }
}

// The crop of one dimension, clamped: no side below 0, and none at all when it leaves nothing.
std::pair<std::int64_t, std::int64_t> clampedCrop(std::int64_t base, std::int32_t low, std::int32_t high)
{
    // 64 bits keep the sum of two large 32-bit crops from overflowing.
    const std::int64_t a = std::max<std::int64_t>(low, 0);
    const std::int64_t b = std::max<std::int64_t>(high, 0);
    // A base of 1440 with crops of 1000 and 440 would leave nothing, so it is shown whole; with
    // 1000 and 439 one twip remains.
    if (a + b >= base)
        return {0, 0};
    return {a, b};
}

std::int32_t shownLength(std::int64_t base, std::int32_t cropLow, std::int32_t cropHigh, std::int32_t scale)
{
    if (base <= 0)
        return kDefaultShownTwips;
    const auto [low, high] = clampedCrop(base, cropLow, cropHigh);
    // The crop comes off before scaling: base 1440, crops 200 and 40 and scale 50 give 1200 * 50 /
    // 100 = 600. A scale of 0 or less counts as 1 percent.
    const std::int64_t scaled = (base - low - high) * std::clamp(scale, 1, kMaxShownScale) / 100;
    // The division can round a short side down to 0, hence the lower bound of 1.
    return std::int32_t(std::clamp<std::int64_t>(scaled, 1, kMaxShownTwips));
}

// Little-endian, up to 4 bytes wide. There is no bounds check here: the caller must know that `at
// + width` lies within `bytes`. The bytes 28 00 00 00 give 40.
std::uint32_t readLe(std::string_view bytes, std::size_t at, int width)
{
    std::uint32_t value = 0;
    for (int i = width - 1; i >= 0; --i)
        value = value << 8 | std::uint8_t(bytes[at + std::size_t(i)]);
    return value;
}

// Low byte first, the inverse of readLe: 3780 (0x0EC4) in 4 bytes becomes C4 0E 00 00.
void appendLe(std::string &out, std::uint32_t value, int width)
{
    for (int i = 0; i < width; ++i)
        out += char(value >> (8 * i) & 0xFF);
}

void appendFileHeader(std::string &out, std::size_t size, std::size_t bitsOffset)
{
    out += "BM";
    // The field has 32 bits, so a larger size is written as the greatest value instead of wrapping
    // round.
    appendLe(out, std::uint32_t(std::min<std::size_t>(size, UINT32_MAX)), 4);
    appendLe(out, 0, 4);
    appendLe(out, std::uint32_t(bitsOffset), 4);
}

// The length of what appendFileHeader writes: 2 + 4 + 4 + 4 bytes. Both must change together,
// since the offset of the bits is counted from it.
constexpr std::size_t kFileHeader = 14;
constexpr std::size_t kInfoHeader = 40;
constexpr std::uint32_t kBitFields = 3;
constexpr std::uint32_t kAlphaBitFields = 6;
constexpr std::uint32_t kPixelsPerMetre = 3780; // 96 to the inch

// A device-independent bitmap (header, colours, bits) behind a file header.
std::optional<std::string> dibFile(std::string_view dib)
{
    // The shortest header takes 12 bytes; with them present, the size field and the core header's
    // fields can be read.
    if (dib.size() < 12)
        return std::nullopt;
    const std::uint32_t headerSize = readLe(dib, 0, 4);
    const bool core = headerSize == 12;
    // From 40 bytes on, the fields read below (the last one ends at byte 36) lie inside the
    // header.
    if (!core && (headerSize < kInfoHeader || headerSize > 124))
        return std::nullopt;
    if (dib.size() < headerSize)
        return std::nullopt;
    // Sizes are signed in the info header: a negative height means rows from the top.
    const std::int64_t width = core ? std::int64_t(readLe(dib, 4, 2)) : std::int64_t(std::int32_t(readLe(dib, 4, 4)));
    // The core header has unsigned 16-bit sizes, at other offsets than the info header.
    const std::int64_t height = core ? std::int64_t(readLe(dib, 6, 2)) : std::int64_t(std::int32_t(readLe(dib, 8, 4)));
    const std::uint32_t bits = readLe(dib, core ? 10 : 14, 2);
    // Two 32-bit sides multiply without overflow in 64 bits, and so does the negated height, even
    // for the lowest 32-bit value.
    if (width <= 0 || height == 0 || width * (height < 0 ? -height : height) > kMaxPicturePixels)
        return std::nullopt;
    // Up to 8 bits a pixel the colour table is full by default (4 bits: 16 entries); deeper
    // bitmaps have none unless the header counts some.
    std::size_t colours = bits <= 8 ? std::size_t(1) << bits : 0;
    std::size_t masks = 0;
    if (!core) {
        const std::uint32_t used = readLe(dib, 32, 4);
        if (used != 0)
            colours = used;
        const std::uint32_t compression = readLe(dib, 16, 4);
        // Masks follow the header just in the 40-byte form: three of 4 bytes, or four with alpha.
        // Longer headers hold them inside, where headerSize already counts them.
        if (headerSize == kInfoHeader && compression == kBitFields)
            masks = 12;
        else if (headerSize == kInfoHeader && compression == kAlphaBitFields)
            masks = 16;
    }
    const std::size_t entry = core ? 3 : 4;
    // The masks and colours must lie inside the data; this also bounds a huge count.
    const std::size_t rest = dib.size() - headerSize;
    // The order matters: `rest - masks` would wrap round if the masks did not fit. Dividing by
    // `entry` avoids multiplying a count taken from the data.
    if (masks > rest || colours > (rest - masks) / entry)
        return std::nullopt;
    // For 8 bits a pixel behind a 40-byte header: 14 + 40 + 0 + 256 * 4 = 1078.
    const std::size_t bitsOffset = kFileHeader + headerSize + masks + colours * entry;
    std::string file;
    file.reserve(kFileHeader + dib.size());
    appendFileHeader(file, kFileHeader + dib.size(), bitsOffset);
    file += dib;
    return file;
}

// A device-dependent bitmap: rows of `widthBytes` from the top, repacked as a DIB (rows from the
// bottom, which every reader takes).
std::optional<std::string> deviceBitmapFile(const RtfPicture &picture)
{
    const std::int64_t width = picture.size.width;
    const std::int64_t height = picture.size.height;
    const std::int32_t bits = picture.bitsPerPixel;
    // Bitmaps of 4 and 8 bits would need a colour table, for which RtfPicture has no member.
    if (picture.planes != 1 || (bits != 1 && bits != 16 && bits != 24 && bits != 32))
        return std::nullopt;
    if (width <= 0 || height <= 0 || width * height > kMaxPicturePixels)
        return std::nullopt;
    // Three row lengths are in play: `used` holds the pixels, `rowBytes` is the step in the source
    // and `stride` the step in the file. A row of 10 pixels at 1 bit has 2, 2 and 4 bytes.
    const std::int64_t used = (width * bits + 7) / 8;
    // Without \wbmwidthbytes the rows are taken as padded to 16-bit words.
    const std::int64_t rowBytes = picture.widthBytes > 0 ? picture.widthBytes : (width * bits + 15) / 16 * 2;
    // The first test also keeps the divisor above 0, as `used` is at least 1 here. Data beyond the
    // last row is ignored.
    if (rowBytes < used || std::int64_t(picture.data.size()) / rowBytes < height)
        return std::nullopt;
    const std::int64_t stride = (width * bits + 31) / 32 * 4;
    const std::size_t palette = bits == 1 ? 8 : 0;
    const std::size_t bitsOffset = kFileHeader + kInfoHeader + palette;
    std::string file;
    file.reserve(bitsOffset + std::size_t(stride * height));
    appendFileHeader(file, bitsOffset + std::size_t(stride * height), bitsOffset);
    appendLe(file, kInfoHeader, 4);
    appendLe(file, std::uint32_t(width), 4);
    // A positive height declares rows from the bottom up, which is why the loop below starts with
    // the last source row.
    appendLe(file, std::uint32_t(height), 4);
    appendLe(file, 1, 2);
    appendLe(file, std::uint32_t(bits), 2);
    appendLe(file, 0, 4);
    appendLe(file, std::uint32_t(stride * height), 4);
    appendLe(file, kPixelsPerMetre, 4);
    appendLe(file, kPixelsPerMetre, 4);
    appendLe(file, bits == 1 ? 2 : 0, 4);
    appendLe(file, 0, 4);
    // The explicit length is needed because the literal contains NUL bytes.
    if (bits == 1)
        file.append("\x00\x00\x00\x00\xff\xff\xff\x00", 8); // 0 is black, 1 white
    for (std::int64_t row = height - 1; row >= 0; --row) {
        // Copies the pixels without the source's padding; the next line pads with 0 to 3 zero
        // bytes up to the stride.
        file.append(picture.data, std::size_t(row * rowBytes), std::size_t(used));
        file.append(std::size_t(stride - used), '\0');
    }
    return file;
}

void appendWord(std::string &out, std::string_view name, std::int64_t value)
{
    out += '\\';
    out += name;
    // Room for any 64-bit number with its sign. No delimiter is written after it, so what follows
    // must end the number by itself.
    char digits[24];
    out.append(digits, std::to_chars(digits, digits + sizeof digits, value).ptr);
}

} // namespace

std::optional<RtfPicture> RtfPicture::read(std::string_view group)
{
    RtfScanner scanner(group);
    if (scanner.next().kind != RtfScanner::Kind::Open)
        return std::nullopt;
    const RtfScanner::Token first = scanner.next();
    if (first.kind != RtfScanner::Kind::Word || first.text != "pict")
        return std::nullopt;
    RtfPicture picture;
    // The opening brace is already consumed. Words, digits and binary data count at depth 1 alone,
    // which keeps nested groups out of the picture.
    int depth = 1;
    int pending = -1;
    for (RtfScanner::Token token = scanner.next(); token.kind != RtfScanner::Kind::End && depth > 0;
         token = scanner.next()) {
        switch (token.kind) {
        case RtfScanner::Kind::Open:
            ++depth;
            break;
        case RtfScanner::Kind::Close:
            --depth;
            break;
        case RtfScanner::Kind::Text:
            if (depth == 1)
                appendHex(picture.data, token.text, pending);
            break;
        case RtfScanner::Kind::Binary:
            if (depth == 1)
                picture.data += token.text;
            break;
        case RtfScanner::Kind::Word: {
            if (depth != 1)
                break;
            // The parameter of a format word is not looked at, and a later format word replaces an
            // earlier one.
            const auto format = std::find_if(std::begin(kFormatWords), std::end(kFormatWords),
                                             [&](const FormatWord &entry) { return entry.word == token.text; });
            if (format != std::end(kFormatWords)) {
                picture.format = format->format;
                break;
            }
            // A field word without a number leaves the member at its default, so a bare \picscalex
            // still means 100 percent.
            const auto field = fieldWords().find(token.text);
            if (field != fieldWords().end() && token.hasParam)
                fieldOf(picture, field->second) = token.param;
            break;
        }
        case RtfScanner::Kind::Symbol:
        case RtfScanner::Kind::End:
            break;
        }
    }
    return picture;
}

bool RtfPicture::isMetafile() const
{
    return format == Format::Emf || format == Format::Wmf || format == Format::MacPict
        || format == Format::Os2Metafile;
}

Extent RtfPicture::shownSize(std::optional<Extent> pixels) const
{
    Extent own;
    if (isMetafile()) {
        // 2540 hundredths of a millimetre are an inch, 1440 twips. The product is formed in 64
        // bits before the division. `pixels` plays no part for a metafile.
        own = {std::int32_t(std::int64_t(size.width) * 1440 / 2540),
               std::int32_t(std::int64_t(size.height) * 1440 / 2540)};
    } else {
        const Extent counted = pixels ? *pixels : size;
        own = {counted.width * kTwipsPerPicturePixel, counted.height * kTwipsPerPicturePixel};
    }
    // Each side is chosen on its own, so a goal width can go with the picture's own height.
    const std::int64_t width = goal.width > 0 ? goal.width : own.width;
    const std::int64_t height = goal.height > 0 ? goal.height : own.height;
    return {shownLength(width, cropLeft, cropRight, scaleX), shownLength(height, cropTop, cropBottom, scaleY)};
}

RtfPicture::CropFractions RtfPicture::cropFractions() const
{
    const std::int64_t width = goal.width > 0 ? goal.width : std::int64_t(size.width) * kTwipsPerPicturePixel;
    const std::int64_t height = goal.height > 0 ? goal.height : std::int64_t(size.height) * kTwipsPerPicturePixel;
    CropFractions fractions;
    // Without a positive length the fractions stay 0, which also avoids dividing by 0. A crop of
    // 360 from 1440 gives 0.25; the scaling does not enter.
    if (width > 0) {
        const auto [left, right] = clampedCrop(width, cropLeft, cropRight);
        fractions.left = double(left) / double(width);
        fractions.right = double(right) / double(width);
    }
    if (height > 0) {
        const auto [top, bottom] = clampedCrop(height, cropTop, cropBottom);
        fractions.top = double(top) / double(height);
        fractions.bottom = double(bottom) / double(height);
    }
    return fractions;
}

std::optional<std::string> RtfPicture::bitmapFile() const
{
    if (format == Format::Dib)
        return dibFile(data);
    if (format == Format::DeviceBitmap)
        return deviceBitmapFile(*this);
    return std::nullopt;
}

std::string RtfPicture::group() const
{
    std::string out = "{\\pict";
    const auto word = std::find_if(std::begin(kFormatWords), std::end(kFormatWords),
                                   [this](const FormatWord &entry) { return entry.format == format; });
    if (word != std::end(kFormatWords)) {
        out += '\\';
        out += word->word;
        if (format == Format::Dib || format == Format::DeviceBitmap || format == Format::Os2Metafile)
            out += '0';
        else if (format == Format::Wmf)
            out += '8'; // anisotropic: the extents are hundredths of millimetres
    }
    appendWord(out, "picw", size.width);
    appendWord(out, "pich", size.height);
    // What is left out reads back as the same default: goal 0, scale 100.
    if (goal.width != 0)
        appendWord(out, "picwgoal", goal.width);
    if (goal.height != 0)
        appendWord(out, "pichgoal", goal.height);
    if (scaleX != 100)
        appendWord(out, "picscalex", scaleX);
    if (scaleY != 100)
        appendWord(out, "picscaley", scaleY);
    if (format == Format::DeviceBitmap) {
        appendWord(out, "wbmbitspixel", bitsPerPixel);
        appendWord(out, "wbmplanes", planes);
        appendWord(out, "wbmwidthbytes", widthBytes);
    }
    // Two digits a byte, a line end for 64 bytes, and room for the first line end and the closing.
    out.reserve(out.size() + data.size() * 2 + data.size() / (kHexLine / 2) + 4);
    for (std::size_t i = 0; i < data.size(); ++i) {
        // The line end before the first digits also ends the last control word; otherwise
        // "\pich20" followed by "89" would read as 2089.
        if (i % (kHexLine / 2) == 0)
            out += '\n';
        // Unsigned, so that a byte from 80 up does not index kHex with a negative number.
        const std::uint8_t byte = std::uint8_t(data[i]);
        out += kHex[byte >> 4];
        out += kHex[byte & 0xF];
    }
    out += "\n}";
    return out;
}

} // namespace qel::rt
