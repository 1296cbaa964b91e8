// A picture of an RTF document: what its \pict group says of it, its data, and the group written
// for a picture of ours.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace qel::rt {

// Pictures with more pixels than this are never decoded; they show as a placeholder.
inline constexpr std::int64_t kMaxPicturePixels = 64'000'000;

// Twips per pixel of a picture that gives its size in pixels only (96 pixels to the inch).
inline constexpr std::int32_t kTwipsPerPicturePixel = 15;

// Limits of the size a picture or an object is shown at: at most 22 inches a side, scaled by at
// most this percentage.
inline constexpr std::int32_t kMaxShownTwips = 22 * 1440;
inline constexpr std::int32_t kMaxShownScale = 100'000;

// A width and a height.
struct Extent {
    std::int32_t width = 0;
    std::int32_t height = 0;
    bool operator==(const Extent &other) const = default;
};

struct RtfPicture {
    enum class Format { Unknown, Png, Jpeg, Dib, DeviceBitmap, Emf, Wmf, MacPict, Os2Metafile };

    Format format = Format::Unknown;
    // \picw and \pich: pixels of a bitmap, hundredths of a millimetre of a metafile.
    Extent size;
    Extent goal; // \picwgoal and \pichgoal, twips; 0 when not given
    std::int32_t scaleX = 100; // \picscalex and \picscaley, percent
    std::int32_t scaleY = 100;
    // \piccropl, \piccropt, \piccropr and \piccropb, twips of the goal size cut off each side.
    std::int32_t cropLeft = 0;
    std::int32_t cropTop = 0;
    std::int32_t cropRight = 0;
    std::int32_t cropBottom = 0;
    // Of a device-dependent bitmap: \wbmbitspixel, \wbmplanes and \wbmwidthbytes.
    std::int32_t bitsPerPixel = 1;
    std::int32_t planes = 1;
    std::int32_t widthBytes = 0;
    // The picture's bytes, from its hexadecimal digits and its \bin data; an odd last digit is
    // dropped. Nested groups (\*\blipuid, \*\picprop) are not data.
    std::string data;

    // Reads a "{\pict ...}" group (the rest of the input after its closing brace is ignored; a
    // group without one ends with the input). Nothing when `group` is not a \pict group.
    static std::optional<RtfPicture> read(std::string_view group);

    // Windows and OS/2 metafiles and QuickDraw pictures: drawings, not pixels.
    bool isMetafile() const;

    // The size the picture is shown at, twips: the goal size (else its own size: `pixels`, the
    // size of its decoded image, when known), less the cropping, times the scaling; each side
    // between 1 twip and 22 inches; half an inch a side when nothing gives a size.
    Extent shownSize(std::optional<Extent> pixels = std::nullopt) const;

    // The crop as fractions of the picture's width and height cut off each side (0 to 1, their
    // sums below 1), for drawing the part that shows.
    struct CropFractions {
        double left = 0, top = 0, right = 0, bottom = 0;
    };
    CropFractions cropFractions() const;

    // A BMP file of a device-independent or device-dependent bitmap, which image readers take;
    // nothing for other formats, for a header that the data does not hold, and for a bitmap with
    // more than kMaxPicturePixels. Device-dependent bitmaps are read for 1 (black and white),
    // 16, 24 and 32 bits per pixel in one plane.
    std::optional<std::string> bitmapFile() const;

    // The group that reads back as this picture, its data in lines of hexadecimal digits; no
    // cropping is written.
    std::string group() const;
};

} // namespace qel::rt
