// Format records through Qt's text formats and back, and the control's embedded objects.
#include "richedittesting.h"

#include "platform/richeditcontrol.h"
#include "platform/richeditformats.h"

#include <gtest/gtest.h>

namespace quorvane {
namespace {

using namespace qel::rt;
using testing::bytes;

// Checks that format records come back equal after a trip through Qt's text formats, that a merge
// changes only what the mask names, and that a picture in RTF survives the control. The record and
// merge tests call RichEditFormats directly and need no control. The picture test goes through
// streamIn() and streamOut().
struct CharRow {
    const char *name;
    CHARFORMAT format;
};

// The effects are overwritten as a whole, so the colour is automatic only when the caller passes
// CFE_AUTOCOLOR. The mask stays as makeCharFormat() set it.
CHARFORMAT charRecord(const char *face, std::int32_t height, std::uint32_t effects, std::uint32_t colour,
                      std::int32_t offset, std::uint8_t charSet, std::uint8_t pitchAndFamily)
{
    CHARFORMAT format = makeCharFormat(face, height);
    format.dwEffects = effects;
    format.crTextColor = colour;
    format.yOffset = offset;
    format.bCharSet = charSet;
    format.bPitchAndFamily = pitchAndFamily;
    return format;
}

class RichEditCharRecord : public ::testing::TestWithParam<CharRow> {};

TEST_P(RichEditCharRecord, SurvivesQtFormat)
{
    const CHARFORMAT &format = GetParam().format;
    const QTextCharFormat qt = RichEditFormats::toQt(format);
    // The face name is read from the Qt format first and handed in, so it has to survive the trip
    // as well.
    EXPECT_EQ(RichEditFormats::fromQt(qt, RichEditFormats::faceName(qt)), format);
}

// 205 twips are 10.25 points, a height that rounding to whole or half points would lose. Offsets
// are tried above (60) and below (-40) the line.
INSTANTIATE_TEST_SUITE_P(
    Records, RichEditCharRecord,
    ::testing::Values(
        CharRow{"plain_auto_colour", charRecord("Arial", 200, CFE_AUTOCOLOR, 0, 0, 0, 0)},
        CharRow{"every_effect", charRecord("QEL Helv", 240,
                                           CFE_BOLD | CFE_ITALIC | CFE_UNDERLINE | CFE_STRIKEOUT | CFE_PROTECTED,
                                           0x00123456, 0, 0, 0)},
        CharRow{"superscript_charset_pitch", charRecord("UHo\xE0i 1.1", 190, CFE_AUTOCOLOR, 0, 60, 163, FF_ROMAN | 2)},
        CharRow{"subscript_black", charRecord(".VnTime", 170, 0, 0, -40, 0, FF_SWISS)},
        CharRow{"odd_twips", charRecord("Courier New", 205, CFE_AUTOCOLOR, 0, 0, 0, FF_MODERN | 1)}),
    [](const auto &info) { return std::string(info.param.name); });

TEST(RichEditParaRecord, SurvivesQtFormat)
{
    PARAFORMAT format = makeParaFormat();
    format.dxStartIndent = 1440;
    // 725 and -367 are not multiples of 20, so they are no whole number of points.
    format.dxRightIndent = 725;
    format.dxOffset = -367;
    format.wAlignment = PFA_CENTER;
    // Fills the tab table to its limit.
    for (int i = 1; i <= MAX_TAB_STOPS; ++i)
        format.addTab(i * 333);
    EXPECT_EQ(RichEditFormats::fromQt(RichEditFormats::toQt(format)), format);
}

TEST(RichEditMerge, MaskedMembersOnly)
{
    const CHARFORMAT base = charRecord("Arial", 200, CFE_BOLD | CFE_AUTOCOLOR, 0, 0, 0, 0);
    CHARFORMAT change = charRecord("VNTime", 400, CFE_ITALIC, 0x0000FF, 20, 1, FF_ROMAN);
    // Height, offset and character set also differ in the change but are not in the mask, so the
    // base's values must win.
    change.dwMask = CFM_ITALIC | CFM_COLOR | CFM_FACE;
    const CHARFORMAT merged = RichEditFormats::merged(base, change);
    EXPECT_EQ(merged.faceName(), "VNTime");
    // Pitch and family travel with the face bit.
    EXPECT_EQ(merged.bPitchAndFamily, FF_ROMAN);
    // Bold stays because its bit is not in the mask; the automatic colour goes because an explicit
    // one came in.
    EXPECT_EQ(merged.dwEffects, CFE_BOLD | CFE_ITALIC);
    EXPECT_EQ(merged.crTextColor, 0x0000FFu);
    EXPECT_EQ(merged.yHeight, 200);
    EXPECT_EQ(merged.yOffset, 0);
    EXPECT_EQ(merged.bCharSet, 0);

    PARAFORMAT indent;
    indent.dwMask = PFM_STARTINDENT | PFM_OFFSETINDENT;
    indent.dxStartIndent = 360;
    PARAFORMAT para = makeParaFormat();
    para.dxStartIndent = 720;
    // With PFM_OFFSETINDENT the indent is added to the old one: 720 + 360 = 1080.
    EXPECT_EQ(RichEditFormats::merged(para, indent).dxStartIndent, 1080);
}

TEST(RichEditObjects, PictureIsOneCharacterAndStreamsBack)
{
    const std::string rtf = "{\\rtf1\\ansi{\\fonttbl{\\f0 Arial;}}\\f0 a{\\pict\\wmetafile8\\picw10\\pich10 0102ff}b\\par}";
    RichEditControl control;
    control.streamIn(RichEditControl::StreamFormat::Rtf, rtf, false);
    // The picture takes one position and reads as a blank.
    EXPECT_EQ(control.text(), bytes("a b"));
    EXPECT_EQ(control.textLength(), 3);
    // It also ends a word, so the break after "a" is at 1.
    EXPECT_EQ(control.findWordBreak(WordBreak::RightBreak, 0), 1);
    const QByteArray out = control.streamOut(RichEditControl::StreamFormat::Rtf, false);
    EXPECT_TRUE(out.contains("{\\pict\\wmetafile8\\picw10\\pich10 0102ff}")) << out.toStdString();

    RichEditControl again;
    again.streamIn(RichEditControl::StreamFormat::Rtf, out.toStdString(), false);
    // The second output is compared with the first and not with the handwritten RTF, whose layout
    // the writer need not follow.
    EXPECT_EQ(again.streamOut(RichEditControl::StreamFormat::Rtf, false), out);
}

} // namespace
} // namespace quorvane
