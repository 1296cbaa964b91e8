// Fuzz target: picture and object groups read from arbitrary bytes, the BMP files of their
// bitmaps, their shown size, and the group written for a picture read back as the same picture.
#include "fuzz/fuzzcheck.h"
#include "richtext/embeddedobject.h"
#include "richtext/rtfpicture.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string_view>

namespace {

using quorvane::fuzz::check;

void checkPicture(const qel::rt::RtfPicture &picture, std::size_t inputSize)
{
    // Data comes from the input: at most one byte for each byte of it.
    check(picture.data.size() <= inputSize);
    const qel::rt::Extent shown = picture.shownSize();
    check(shown.width >= 1 && shown.width <= qel::rt::kMaxShownTwips && shown.height >= 1
          && shown.height <= qel::rt::kMaxShownTwips);
    const qel::rt::RtfPicture::CropFractions crop = picture.cropFractions();
    check(crop.left >= 0 && crop.right >= 0 && crop.left + crop.right <= 1);
    check(crop.top >= 0 && crop.bottom >= 0 && crop.top + crop.bottom <= 1);
    if (const std::optional<std::string> file = picture.bitmapFile())
        check(file->size() <= 62 + 2 * picture.data.size() + 4 * std::size_t(std::max(picture.size.height, 0)));
    const std::optional<qel::rt::RtfPicture> back = qel::rt::RtfPicture::read(picture.group());
    check(back && back->format == picture.format && back->data == picture.data && back->size == picture.size
          && back->goal == picture.goal && back->scaleX == picture.scaleX && back->scaleY == picture.scaleY);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const std::string_view input(reinterpret_cast<const char *>(data), size);
    if (const std::optional<qel::rt::RtfPicture> picture = qel::rt::RtfPicture::read(input))
        checkPicture(*picture, size);
    const qel::rt::EmbeddedObject object = qel::rt::EmbeddedObject::read(input);
    if (object.picture)
        checkPicture(*object.picture, size);
    const qel::rt::Extent placeholder = object.placeholderSize();
    check(placeholder.width >= 1 && placeholder.height >= 1);
    return 0;
}
