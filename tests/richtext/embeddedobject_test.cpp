// What an object run shows: a picture, the picture of an object's result, or a placeholder.
#include "richtext/embeddedobject.h"

#include <gtest/gtest.h>

namespace qel::rt {
namespace {

using Format = RtfPicture::Format;

// One RTF group and what must be read from it. The placeholder size and class name are compared in
// every row, also in those that expect a picture.
struct ObjectCase {
    const char *name;
    const char *group;
    std::optional<Format> picture; // the format of the picture shown; nothing: a placeholder
    std::string pictureData;
    Extent placeholder;
    const char *className;
};

class ObjectView : public testing::TestWithParam<ObjectCase> {};

TEST_P(ObjectView, ShowsThePictureOfItsResultOrAPlaceholder)
{
    const ObjectCase &row = GetParam();
    // read gives an object for any input: a \field group or an empty string yields no picture, an
    // empty class name and the default size.
    const EmbeddedObject object = EmbeddedObject::read(row.group);
    // This must stop the test on a mismatch, since the checks below dereference both optionals on
    // the strength of it.
    ASSERT_EQ(object.picture.has_value(), row.picture.has_value());
    if (object.picture) {
        EXPECT_EQ(object.picture->format, *row.picture);
        EXPECT_EQ(object.picture->data, row.pictureData);
    }
    // Where a picture is found the expected size follows the picture and not \objw and \objh: in
    // resultMetafileOnly, 99 by 99 gives way to the metafile's goal of 1440 by 720.
    EXPECT_EQ(object.placeholderSize(), row.placeholder);
    EXPECT_EQ(object.className, row.className);
}

// Sizes are in twips, and 720 by 720 stands in when none is given. In objectScaled, 1000 at 50
// percent gives 500 and 1000 at 200 percent gives 2000. In objectDataInBinary the nine bytes after
// \bin9 are exactly "{\result}", so they must be stepped over as data; the real result follows
// them. In unclosedObject the picture's group never ends, so it is not shown and the object's own
// 200 by 100 is used.
INSTANTIATE_TEST_SUITE_P(
    Groups, ObjectView,
    testing::Values(
        ObjectCase{"picture", "{\\pict\\pngblip\\picwgoal300\\pichgoal150 ab}", Format::Png, "\xab", {300, 150}, ""},
        ObjectCase{"objectWithoutResult",
                   "{\\object\\objemb\\objw1440\\objh720{\\*\\objclass Excel.Sheet.8}{\\*\\objdata 0105}}",
                   std::nullopt, "", {1440, 720}, "Excel.Sheet.8"},
        ObjectCase{"objectScaled", "{\\object\\objw1000\\objh1000\\objscalex50\\objscaley200{\\*\\objdata 01}}",
                   std::nullopt, "", {500, 2000}, ""},
        ObjectCase{"objectWithoutSize", "{\\object\\objemb{\\*\\objdata 01}}", std::nullopt, "", {720, 720}, ""},
        // Word writes a result twice: a drawing for itself and a metafile for older readers.
        ObjectCase{"resultPrefersBitmapToMetafile",
                   "{\\object\\objw600\\objh450{\\*\\objclass Paint.Picture}{\\*\\objdata 01}"
                   "{\\result{\\*\\shppict{\\pict\\pngblip\\picwgoal600\\pichgoal450 cd}}"
                   "{\\nonshppict{\\pict\\wmetafile8\\picw1058\\pich794 ef}}}}",
                   Format::Png, "\xcd", {600, 450}, "Paint.Picture"},
        ObjectCase{"metafileFirstBitmapLater",
                   "{\\object{\\result{\\pict\\wmetafile8 01}{\\pict\\jpegblip 02}}}", Format::Jpeg, "\x02",
                   {720, 720}, ""},
        ObjectCase{"resultMetafileOnly",
                   "{\\object\\objw99\\objh99{\\result {\\pict\\wmetafile8\\picwgoal1440\\pichgoal720 01}}}",
                   Format::Wmf, "\x01", {1440, 720}, ""},
        // Picture data inside the object's own data is never looked at.
        ObjectCase{"pictureInObjectDataIgnored",
                   "{\\object\\objw100\\objh100{\\*\\objdata{\\pict\\pngblip 89}}}", std::nullopt, "",
                   {100, 100}, ""},
        ObjectCase{"objectDataInBinary",
                   "{\\object\\objw100\\objh100{\\*\\objdata\\bin9 {\\result}}{\\result{\\pict\\pngblip 01}}}",
                   Format::Png, "\x01", {720, 720}, ""},
        ObjectCase{"unclosedObject", "{\\object\\objw200\\objh100{\\result{\\pict\\pngblip 01", std::nullopt, "",
                   {200, 100}, ""},
        ObjectCase{"notAnObject", "{\\field{\\pict 01}}", std::nullopt, "", {720, 720}, ""},
        ObjectCase{"empty", "", std::nullopt, "", {720, 720}, ""}),
    [](const auto &info) { return std::string(info.param.name); });

} // namespace
} // namespace qel::rt
