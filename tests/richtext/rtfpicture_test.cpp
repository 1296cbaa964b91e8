// Pictures of RTF: reading \pict groups with their data, their shown size, BMP files of their
// bitmaps, and the groups written for them.
#include "richtext/rtfpicture.h"

#include <gtest/gtest.h>

namespace qel::rt {
namespace {

using Format = RtfPicture::Format;

// A string literal with the zero bytes inside it.
template <std::size_t N>
std::string bytesOf(const char (&literal)[N])
{
    // N counts the literal's closing zero, hence N - 1. Building the string from a plain pointer
    // would stop at the first zero byte inside the data.
    return std::string(literal, N - 1);
}

// Two lower-case digits for each byte make binary data readable in a failure message; expected
// values must be written in lower case to match.
std::string hex(std::string_view bytes)
{
    static constexpr char digits[] = "0123456789abcdef";
    std::string out;
    for (const char c : bytes) {
        // The cast comes before the shift because a signed char of 0x80 or more would be negative
        // and index outside the digits.
        out += digits[std::uint8_t(c) >> 4];
        out += digits[std::uint8_t(c) & 0xF];
    }
    return out;
}

// A \pict group and the fields expected from it. Here size holds the numbers of \picw and \pich as
// written, goal those of \picwgoal and \pichgoal; an empty Extent means the words are absent and
// the fields stay zero.
struct ReadCase {
    const char *name;
    std::string group;
    Format format;
    Extent size;
    Extent goal;
    std::string dataHex;
};

class PictureRead : public testing::TestWithParam<ReadCase> {};

TEST_P(PictureRead, TakesFormatSizesAndData)
{
    const ReadCase &row = GetParam();
    const std::optional<RtfPicture> picture = RtfPicture::read(row.group);
    // The optional must hold a picture before the checks below dereference it.
    ASSERT_TRUE(picture);
    EXPECT_EQ(picture->format, row.format);
    EXPECT_EQ(picture->size, row.size);
    EXPECT_EQ(picture->goal, row.goal);
    EXPECT_EQ(hex(picture->data), row.dataHex);
}

// In binaryData, \bin4 covers the brace pair, the backslash and the zero byte, so only the last
// brace closes the group. In binaryLongerThanInput, 99 bytes are announced but just "ab" is there,
// and those two are taken. Hex and binary data join in the order they occur. In oddDigitDropped
// seven digits give three bytes. Numbers too large to hold stop at 2 to the power of 30 in either
// direction instead of wrapping.
INSTANTIATE_TEST_SUITE_P(
    Groups, PictureRead,
    testing::Values(
        ReadCase{"pngWithLineBreaks", "{\\pict\\pngblip\\picw8\\pich6\\picwgoal120\\pichgoal90\n8950\r\n4e 47\n}",
                 Format::Png, {8, 6}, {120, 90}, "89504e47"},
        ReadCase{"jpegUpperCaseDigits", "{\\pict\\jpegblip FFD8ffD9}", Format::Jpeg, {}, {}, "ffd8ffd9"},
        // Data given as \bin holds braces and backslashes that are not RTF.
        ReadCase{"binaryData", bytesOf("{\\pict\\dibitmap0\\bin4 {}\\\x00}"), Format::Dib, {}, {},
                 "7b7d5c00"},
        ReadCase{"binaryLongerThanInput", "{\\pict\\wbitmap0\\bin99 ab", Format::DeviceBitmap, {}, {}, "6162"},
        ReadCase{"hexAndBinaryTogether", "{\\pict\\emfblip 0102\\bin1 \xff" "03}", Format::Emf, {}, {}, "0102ff03"},
        ReadCase{"oddDigitDropped", "{\\pict\\wmetafile8 0102030}", Format::Wmf, {}, {}, "010203"},
        // Nested groups describe the picture; their digits are not its data.
        ReadCase{"nestedGroupsAreNotData",
                 "{\\pict{\\*\\picprop{\\sp{\\sn wzName}{\\sv ab}}}\\pngblip{\\*\\blipuid 00ff}cafe}", Format::Png,
                 {}, {}, "cafe"},
        ReadCase{"wordsOfNestedGroupsIgnored", "{\\pict{\\*\\picprop\\picw999}\\macpict\\picw3 01}",
                 Format::MacPict, {3, 0}, {}, "01"},
        ReadCase{"unclosedEndsWithInput", "{\\pict\\pmmetafile0\\pich7 0a0b", Format::Os2Metafile, {0, 7}, {},
                 "0a0b"},
        ReadCase{"textAfterGroupIgnored", "{\\pict 01}02", Format::Unknown, {}, {}, "01"},
        ReadCase{"escapedHexIsNotData", "{\\pict\\'41 01}", Format::Unknown, {}, {}, "01"},
        ReadCase{"parameterSaturates", "{\\pict\\picwgoal99999999999999\\pichgoal-99999999999999}",
                 Format::Unknown, {}, {1 << 30, -(1 << 30)}, ""}),
    [](const auto &info) { return std::string(info.param.name); });

// The input must start with a brace directly followed by the whole word \pict. A space between
// them, a longer word such as \pictx, or an enclosing \object group is refused with an empty
// optional, not searched for a picture further in.
TEST(PictureRead, OnlyTakesPictureGroups)
{
    for (const char *input : {"", "{", "\\pict 01", "{\\object{\\pict 01}}", "{\\pictx 01}", "{ \\pict 01}"})
        EXPECT_FALSE(RtfPicture::read(input)) << input;
}

// pixels is the size of the decoded image as a caller would pass it to shownSize; empty means it
// is not known. shown is the expected result in twips.
struct SizeCase {
    const char *name;
    std::string group;
    std::optional<Extent> pixels;
    Extent shown;
};

class PictureSize : public testing::TestWithParam<SizeCase> {};

TEST_P(PictureSize, IsGoalLessCropTimesScale)
{
    const SizeCase &row = GetParam();
    // Every group in these rows starts with \pict, which the unchecked dereference relies on.
    EXPECT_EQ(RtfPicture::read(row.group)->shownSize(row.pixels), row.shown);
}

// The crop comes off the goal first and the scale follows: in croppedThenScaled, 1000 less 500 is
// 500, and half of that is 250. Without a goal a pixel counts as 15 twips (1440 / 96), so 8 by 6
// pixels give 120 by 90, and known pixels win over \picw. In metafileOwnSize, 2540 is one inch,
// hence 1440. The upper limit is 22 times 1440, or 31680, and a side that scaling would shrink to
// nothing stays at 1.
INSTANTIATE_TEST_SUITE_P(
    Pictures, PictureSize,
    testing::Values(
        SizeCase{"goal", "{\\pict\\pngblip\\picw8\\pich6\\picwgoal1200\\pichgoal900}", Extent{8, 6}, {1200, 900}},
        SizeCase{"scaled", "{\\pict\\picwgoal480\\pichgoal240\\picscalex200\\picscaley50}", {}, {960, 120}},
        SizeCase{"cropped", "{\\pict\\picwgoal1000\\pichgoal1000\\piccropl100\\piccropr300\\piccropt500}", {},
                 {600, 500}},
        SizeCase{"croppedThenScaled", "{\\pict\\picwgoal1000\\pichgoal100\\piccropl500\\picscalex50}", {},
                 {250, 100}},
        // Negative crops and crops that leave nothing are ignored.
        SizeCase{"negativeCrop", "{\\pict\\picwgoal1000\\pichgoal100\\piccropl-200}", {}, {1000, 100}},
        SizeCase{"cropLeavesNothing", "{\\pict\\picwgoal1000\\pichgoal100\\piccropl600\\piccropr400}", {},
                 {1000, 100}},
        SizeCase{"pixelsWithoutGoal", "{\\pict\\pngblip\\picw1\\pich1}", Extent{8, 6}, {120, 90}},
        SizeCase{"picwWithoutPixels", "{\\pict\\dibitmap0\\picw8\\pich6}", {}, {120, 90}},
        // A metafile's own size is in hundredths of millimetres.
        SizeCase{"metafileOwnSize", "{\\pict\\wmetafile8\\picw2540\\pich1270}", Extent{1, 1}, {1440, 720}},
        SizeCase{"nothingGiven", "{\\pict\\emfblip}", {}, {720, 720}},
        SizeCase{"zeroScaleIsOnePercent", "{\\pict\\picwgoal1000\\pichgoal1000\\picscalex0}", {}, {10, 1000}},
        SizeCase{"clampedToTwentyTwoInches", "{\\pict\\picwgoal99999999\\pichgoal1\\picscaley1}", {},
                 {31680, 1}}),
    [](const auto &info) { return std::string(info.param.name); });

// Each crop is divided by the uncropped goal of its own direction: 250 of 1000 from the left and
// 100 of 400 from the bottom both give a quarter, while sides without a crop word give 0.
TEST(PictureSize, CropFractionsFollowTheGoal)
{
    const RtfPicture picture = *RtfPicture::read("{\\pict\\picwgoal1000\\pichgoal400\\piccropl250\\piccropb100}");
    const RtfPicture::CropFractions crop = picture.cropFractions();
    EXPECT_DOUBLE_EQ(crop.left, 0.25);
    EXPECT_DOUBLE_EQ(crop.right, 0.0);
    EXPECT_DOUBLE_EQ(crop.top, 0.0);
    EXPECT_DOUBLE_EQ(crop.bottom, 0.25);
}

// Writes the low width bytes of value, lowest first, as BMP fields are stored: le(62, 4) is 3e 00
// 00 00. width must not exceed 4, since a shift by 32 bits is undefined. The shift binds tighter
// than the mask, so each step picks a single byte.
std::string le(std::uint32_t value, int width)
{
    std::string out;
    for (int i = 0; i < width; ++i)
        out += char(value >> (8 * i) & 0xFF);
    return out;
}

// A BITMAPINFOHEADER of 40 bytes.
std::string infoHeader(std::int32_t width, std::int32_t height, int bits, std::uint32_t compression = 0,
                       std::uint32_t colours = 0)
{
    // A negative height becomes its two's complement here, which is how a bitmap says that its
    // rows run from the top down. The planes are fixed at 1, and the image size and resolution
    // stay 0.
    return le(40, 4) + le(std::uint32_t(width), 4) + le(std::uint32_t(height), 4) + le(1, 2) + le(bits, 2)
        + le(compression, 4) + le(0, 4) + le(0, 4) + le(0, 4) + le(colours, 4) + le(0, 4);
}

// Only the format and data are set, so bitmapFile has to learn the width, height and depth from
// the header inside the data.
RtfPicture dib(std::string data)
{
    RtfPicture picture;
    picture.format = Format::Dib;
    picture.data = std::move(data);
    return picture;
}

// A packed bitmap and where its pixels must start, counted from the beginning of the finished file
// and therefore including the 14 bytes of the file header.
struct DibCase {
    const char *name;
    std::string data;
    std::optional<std::uint32_t> bitsOffset; // nothing: no file
};

class DibFile : public testing::TestWithParam<DibCase> {};

TEST_P(DibFile, PutsTheFileHeaderBeforeTheBitmap)
{
    const DibCase &row = GetParam();
    const std::optional<std::string> file = dib(row.data).bitmapFile();
    ASSERT_EQ(file.has_value(), row.bitsOffset.has_value());
    // The rows that expect no file end here; the presence check above has already settled them.
    if (!file)
        return;
    EXPECT_EQ(file->substr(0, 2), "BM");
    // The size field counts the whole file: the 14-byte file header plus the data.
    EXPECT_EQ(file->substr(2, 4), le(std::uint32_t(14 + row.data.size()), 4));
    // The offset at byte 10 is what a viewer uses to find the pixels, so it has to step over the
    // header and any masks or palette.
    EXPECT_EQ(file->substr(10, 4), le(*row.bitsOffset, 4));
    // After the file header the bitmap must follow byte for byte, with its own header untouched.
    EXPECT_EQ(file->substr(14), row.data);
}

// Offsets begin at 14 + 40 = 54. Eight bits without a colour count mean 256 entries of 4 bytes, so
// 1024 more; a count of 2 adds just 8. Bit fields add three masks of 4 bytes. The 12-byte core
// header has 3-byte entries, so one bit a pixel gives 14 + 12 + 6. The rows without a file include
// a palette larger than the data, a colour count whose byte size does not fit 32 bits, a header
// longer than the data and a zero width.
INSTANTIATE_TEST_SUITE_P(
    Bitmaps, DibFile,
    testing::Values(DibCase{"rgb24", infoHeader(1, 1, 24) + "\x01\x02\x03", 54},
                    DibCase{"rowsFromTheTop", infoHeader(2, -1, 24) + "\x01\x02\x03\x04\x05\x06", 54},
                    DibCase{"palette8FullCount", infoHeader(1, 1, 8) + std::string(1024, 'p') + "\x00", 54 + 1024},
                    DibCase{"palette8UsedColours", infoHeader(1, 1, 8, 0, 2) + "rgb_RGB_" + "\x01", 54 + 8},
                    DibCase{"bitFieldsMasks", infoHeader(1, 1, 16, 3) + std::string(12, 'm') + "ab", 54 + 12},
                    DibCase{"coreHeader", le(12, 4) + le(1, 2) + le(1, 2) + le(1, 2) + le(1, 2) + "rgbRGB\x80", 26 + 6},
                    DibCase{"coloursBeyondData", infoHeader(1, 1, 8) + "short", std::nullopt},
                    DibCase{"hugeColourCount", infoHeader(1, 1, 32, 0, 0xFFFFFFFF) + "abcd", std::nullopt},
                    DibCase{"headerBeyondData", le(108, 4) + std::string(40, 'x'), std::nullopt},
                    DibCase{"unknownHeaderSize", le(20, 4) + std::string(40, 'x'), std::nullopt},
                    DibCase{"tooShort", "abc", std::nullopt},
                    DibCase{"zeroWidth", infoHeader(0, 1, 24) + "abc", std::nullopt},
                    DibCase{"aboveTheCap", infoHeader(10000, -10000, 24) + "abc", std::nullopt}),
    [](const auto &info) { return std::string(info.param.name); });

// A device bitmap's data is bare rows without a header, so its dimensions, depth and row width
// must travel in the picture's fields. A widthBytes of 0 leaves the row width to be derived.
RtfPicture deviceBitmap(std::int32_t width, std::int32_t height, int bits, std::int32_t widthBytes,
                        std::string data, int planes = 1)
{
    RtfPicture picture;
    picture.format = Format::DeviceBitmap;
    picture.size = {width, height};
    picture.bitsPerPixel = bits;
    picture.planes = planes;
    picture.widthBytes = widthBytes;
    picture.data = std::move(data);
    return picture;
}

TEST(DeviceBitmapFile, RepacksRowsBottomUpWithABlackAndWhitePalette)
{
    // 3 pixels a row, rows of 2 bytes: "10100000 00000000" and "01000000 00000000".
    const std::optional<std::string> file = deviceBitmap(3, 2, 1, 2, bytesOf("\xa0\x00\x40\x00")).bitmapFile();
    ASSERT_TRUE(file);
    // The file is 14 + 40 + 8 + 8 = 70 bytes: both headers, two palette entries and two rows. The
    // pixels start at 62, and 3780 pixels a metre is 96 to the inch. BMP rows fill multiples of 4
    // bytes and run from the bottom, so the second source row, 40 00, comes first and each row
    // gains two zero bytes. Black comes before white because a 0 bit selects the first entry.
    const std::string expected = "BM" + le(14 + 40 + 8 + 8, 4) + le(0, 4) + le(62, 4) + le(40, 4) + le(3, 4)
        + le(2, 4) + le(1, 2) + le(1, 2) + le(0, 4) + le(8, 4) + le(3780, 4) + le(3780, 4)
        + le(2, 4) + le(0, 4) + bytesOf("\x00\x00\x00\x00\xff\xff\xff\x00")
        + bytesOf("\x40\x00\x00\x00\xa0\x00\x00\x00");
    EXPECT_EQ(hex(*file), hex(expected));
}

TEST(DeviceBitmapFile, DerivesWordAlignedRowsAndChecksTheData)
{
    // 24 bits, one pixel: rows of 4 bytes (3 rounded up to a word) when none is given.
    const std::optional<std::string> file = deviceBitmap(1, 2, 24, 0, "abcXdefX").bitmapFile();
    ASSERT_TRUE(file);
    // Each X is the source row's filler and must come out as a zero, not be copied. With 24 bits
    // there is no palette, so the pixels start at 14 + 40 = 54.
    EXPECT_EQ(file->substr(54), bytesOf("def\0abc\0"));

    // Two rows of 4 bytes need 8 bytes and only 7 are given. On the next line, 4 pixels of 3 bytes
    // need 12 bytes a row where 2 are stated.
    EXPECT_FALSE(deviceBitmap(1, 2, 24, 0, "abcXdef").bitmapFile()) << "data shorter than its rows";
    EXPECT_FALSE(deviceBitmap(4, 1, 24, 2, "abcdefghijkl").bitmapFile()) << "rows narrower than the pixels";
    EXPECT_FALSE(deviceBitmap(1, 1, 8, 1, "a").bitmapFile()) << "8 bits need the device's palette";
    EXPECT_FALSE(deviceBitmap(1, 1, 1, 2, "ab", 4).bitmapFile()) << "planes";
    EXPECT_FALSE(deviceBitmap(0, 1, 1, 2, "ab").bitmapFile()) << "no width";
    EXPECT_FALSE(deviceBitmap(8001, 8000, 1, 1001, "").bitmapFile()) << "above the cap";
    EXPECT_FALSE(dib("").bitmapFile()) << "empty bitmap";
    RtfPicture png;
    png.format = Format::Png;
    png.data = "\x89PNG";
    EXPECT_FALSE(png.bitmapFile()) << "not a bitmap";
}

// Writes a picture of each format as a group and reads it back, which ties group and read
// together: a format word or field that one of them handles differently from the other shows up
// here.
TEST(PictureGroup, ReadsBackAsThePicture)
{
    for (const Format format : {Format::Unknown, Format::Png, Format::Jpeg, Format::Dib, Format::DeviceBitmap,
                                Format::Emf, Format::Wmf, Format::MacPict, Format::Os2Metafile}) {
        // The data ends in braces, a backslash and a zero byte, which would break the group if
        // written as plain text. A row of 300 pixels at 3 bytes is 900, yet the data has only 204
        // bytes: neither writing nor reading checks it against the dimensions.
        RtfPicture picture = deviceBitmap(300, 200, 24, 900, std::string(200, '\xab') + "{}\\" + std::string(1, '\0'));
        picture.format = format;
        picture.goal = {4500, 3000};
        picture.scaleX = 50;
        picture.scaleY = 25;
        const std::string group = picture.group();
        const std::optional<RtfPicture> back = RtfPicture::read(group);
        ASSERT_TRUE(back) << group;
        EXPECT_EQ(back->format, format) << group;
        EXPECT_EQ(back->size, picture.size);
        EXPECT_EQ(back->goal, picture.goal);
        EXPECT_EQ(back->scaleX, 50);
        EXPECT_EQ(back->scaleY, 25);
        EXPECT_EQ(back->data, picture.data);
        // Depth and row width are demanded back only for a device bitmap, whose data has no header
        // that could hold them.
        if (format == Format::DeviceBitmap) {
            EXPECT_EQ(back->bitsPerPixel, 24);
            EXPECT_EQ(back->widthBytes, 900);
        }
        // Lines stay short, so that the group reads well in any editor.
        std::size_t longest = 0;
        // Walks the group line by line. After the last newline find returns npos, which min turns
        // into the group's length, so the final line is measured too and the next start lies past
        // the end.
        for (std::size_t start = 0, end; start < group.size(); start = end + 1) {
            end = std::min(group.find('\n', start), group.size());
            longest = std::max(longest, end - start);
        }
        // In hex the 204 bytes alone are 408 digits, so the limit holds only if the data is broken
        // over several lines.
        EXPECT_LE(longest, 128u);
    }
}

} // namespace
} // namespace qel::rt
