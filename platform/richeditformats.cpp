// Character and paragraph format records of the rich-edit control, as Qt text formats and back.
#include "richeditformats.h"

#include "richtext/faceencoding.h"

#include <QBrush>
#include <QColor>
#include <QFont>
#include <QList>

#include <algorithm>
#include <cmath>

namespace quorvane {

using namespace qel::rt;

namespace {

// Translates character and paragraph records into Qt text formats and back, and combines records
// under their masks. Going to Qt, values that Qt's own attributes can't hold exactly are also
// stored as user properties with the ids below; coming back, those properties are read in
// preference to Qt's rounded or simplified attributes. The merge functions lay a partial change
// over a full record, while the intersect functions are meant to be run over one range after
// another, narrowing the mask to what they share. No state is kept between calls.
enum Property {
    // The ids run from UserProperty + 1 to + 9, below kObjectProperty at + 16, which sits in the
    // same character formats. A new id must not reach that one.
    CharSet = QTextFormat::UserProperty + 1,
    PitchAndFamily,
    Protected,
    OffsetTwips,
    StartIndent,
    RightIndent,
    FirstLineOffset,
    TabStops,
    Numbering,
};

// Effect bits that mirror a mask bit one to one.
constexpr std::uint32_t kEffectMembers = CFM_BOLD | CFM_ITALIC | CFM_UNDERLINE | CFM_STRIKEOUT | CFM_PROTECTED;

bool sameColour(const CHARFORMAT &a, const CHARFORMAT &b)
{
    const bool autoA = a.dwEffects & CFE_AUTOCOLOR;
    const bool autoB = b.dwEffects & CFE_AUTOCOLOR;
    // Two automatic colours are equal whatever crTextColor holds, because the stored colour has no
    // effect then and is not kept by the trip through Qt.
    return autoA == autoB && (autoA || a.crTextColor == b.crTextColor);
}

bool sameFace(const CHARFORMAT &a, const CHARFORMAT &b)
{
    // CFM_FACE covers the pitch and family byte as well as the name, so both must agree for the
    // bit to stay.
    return a.faceName() == b.faceName() && a.bPitchAndFamily == b.bPitchAndFamily;
}

// Clears `bit` from `mask` unless the two records agree on that member.
void keepIfSame(std::uint32_t &mask, std::uint32_t bit, bool same)
{
    if (!same)
        mask &= ~bit;
}

bool sameTabs(const PARAFORMAT &a, const PARAFORMAT &b)
{
    const int count = std::clamp<int>(a.cTabCount, 0, MAX_TAB_STOPS);
    // The counts are compared first, so the stops are read only when both records have the same
    // number. Clamping keeps the read inside the arrays even when a count is out of range.
    return a.cTabCount == b.cTabCount && std::equal(a.rgxTabs, a.rgxTabs + count, b.rgxTabs);
}

} // namespace

int RichEditFormats::twips(qreal pixels)
{
    // At 96 dots per inch a pixel is 15 twips, so 24 pixels give 360. Rounding to nearest, rather
    // than cutting off, brings back a twip value whose pixel length was a fraction, such as 100
    // twips at 6.67 pixels.
    return int(std::lround(pixels * 1440.0 / kDotsPerInch));
}

std::uint32_t RichEditFormats::colorRef(const QColor &color)
{
    // Red goes in the lowest byte: red 255, green 128, blue 0 gives 0x000080FF. Alpha is dropped.
    return std::uint32_t(color.red()) | std::uint32_t(color.green()) << 8
        | std::uint32_t(color.blue()) << 16;
}

QColor RichEditFormats::color(std::uint32_t colorRef)
{
    return QColor(int(colorRef & 0xFF), int((colorRef >> 8) & 0xFF), int((colorRef >> 16) & 0xFF));
}

QString RichEditFormats::faceName(const CHARFORMAT &format)
{
    return QString::fromStdU32String(FaceEncoding::windows1252().decode(format.faceName()));
}

QString RichEditFormats::faceName(const QTextCharFormat &format)
{
    const QStringList families = format.fontFamilies().toStringList();
    return families.isEmpty() ? QString() : families.front();
}

QTextCharFormat RichEditFormats::toQt(const CHARFORMAT &format)
{
    QTextCharFormat qt;
    qt.setFontFamilies({faceName(format)});
    // Heights are twentieths of a point, so 240 becomes 12 points. A height of zero or less sets
    // no size, since Qt accepts only sizes above zero; fromQt then reads the height back as 0.
    if (format.yHeight > 0)
        qt.setFontPointSize(format.yHeight / 20.0);
    qt.setFontWeight(format.dwEffects & CFE_BOLD ? QFont::Bold : QFont::Normal);
    qt.setFontItalic(format.dwEffects & CFE_ITALIC);
    qt.setFontUnderline(format.dwEffects & CFE_UNDERLINE);
    qt.setFontStrikeOut(format.dwEffects & CFE_STRIKEOUT);
    // An automatic colour is expressed by leaving the foreground unset. fromQt relies on that
    // absence to restore CFE_AUTOCOLOR, so no default brush may be set here.
    if (!(format.dwEffects & CFE_AUTOCOLOR))
        qt.setForeground(color(format.crTextColor));
    // Qt gets only the direction of the offset; the distance itself is kept in OffsetTwips.
    qt.setVerticalAlignment(format.yOffset > 0   ? QTextCharFormat::AlignSuperScript
                            : format.yOffset < 0 ? QTextCharFormat::AlignSubScript
                                                 : QTextCharFormat::AlignNormal);
    qt.setProperty(CharSet, int(format.bCharSet));
    qt.setProperty(PitchAndFamily, int(format.bPitchAndFamily));
    qt.setProperty(Protected, bool(format.dwEffects & CFE_PROTECTED));
    qt.setProperty(OffsetTwips, int(format.yOffset));
    return qt;
}

CHARFORMAT RichEditFormats::fromQt(const QTextCharFormat &qt, const QString &face)
{
    CHARFORMAT format;
    format.dwMask = kCharMaskAll;
    format.setFaceName(FaceEncoding::windows1252().encode(face.toStdU32String()));
    format.yHeight = int(std::lround(qt.fontPointSize() * 20.0));
    // Any weight from DemiBold up counts as bold, so formats with weights that toQt never sets
    // still map to the single effect bit.
    if (qt.fontWeight() >= QFont::DemiBold)
        format.dwEffects |= CFE_BOLD;
    if (qt.fontItalic())
        format.dwEffects |= CFE_ITALIC;
    if (qt.fontUnderline())
        format.dwEffects |= CFE_UNDERLINE;
    if (qt.fontStrikeOut())
        format.dwEffects |= CFE_STRIKEOUT;
    if (qt.boolProperty(Protected))
        format.dwEffects |= CFE_PROTECTED;
    if (qt.hasProperty(QTextFormat::ForegroundBrush)) {
        format.crTextColor = colorRef(qt.foreground().color());
    } else {
        format.dwEffects |= CFE_AUTOCOLOR;
    }
    // These three come from the user properties alone; a format that never passed through toQt
    // yields 0 for each.
    format.yOffset = qt.intProperty(OffsetTwips);
    format.bCharSet = std::uint8_t(qt.intProperty(CharSet));
    format.bPitchAndFamily = std::uint8_t(qt.intProperty(PitchAndFamily));
    return format;
}

CHARFORMAT RichEditFormats::merged(const CHARFORMAT &base, const CHARFORMAT &change)
{
    CHARFORMAT result = base;
    const std::uint32_t mask = change.dwMask;
    const std::uint32_t effects = mask & kEffectMembers;
    // Effect bits share their values with the mask bits, so the mask selects them directly. A
    // change with CFM_BOLD set and CFE_BOLD clear turns bold off, and effects outside the mask
    // stay as in the base. The result keeps the base's mask.
    result.dwEffects = (result.dwEffects & ~effects) | (change.dwEffects & effects);
    if (mask & CFM_COLOR) {
        // The automatic flag and the colour value move together, as CFM_COLOR governs both;
        // copying one alone would leave a colour that is hidden or wrongly shown.
        result.dwEffects = (result.dwEffects & ~CFE_AUTOCOLOR) | (change.dwEffects & CFE_AUTOCOLOR);
        result.crTextColor = change.crTextColor;
    }
    if (mask & CFM_SIZE)
        result.yHeight = change.yHeight;
    if (mask & CFM_OFFSET)
        result.yOffset = change.yOffset;
    if (mask & CFM_CHARSET)
        result.bCharSet = change.bCharSet;
    if (mask & CFM_FACE) {
        result.setFaceName(change.faceName());
        result.bPitchAndFamily = change.bPitchAndFamily;
    }
    return result;
}

void RichEditFormats::intersect(CHARFORMAT &common, const CHARFORMAT &other)
{
    // The exclusive-or marks the effects that differ. If one record is bold and italic and the
    // other only bold, italic remains and its mask bit is cleared. Bits are only ever cleared, so
    // a member lost at one range stays lost for later ones.
    common.dwMask &= ~((common.dwEffects ^ other.dwEffects) & kEffectMembers);
    keepIfSame(common.dwMask, CFM_COLOR, sameColour(common, other));
    keepIfSame(common.dwMask, CFM_SIZE, common.yHeight == other.yHeight);
    keepIfSame(common.dwMask, CFM_OFFSET, common.yOffset == other.yOffset);
    keepIfSame(common.dwMask, CFM_CHARSET, common.bCharSet == other.bCharSet);
    keepIfSame(common.dwMask, CFM_FACE, sameFace(common, other));
}

QTextBlockFormat RichEditFormats::toQt(const PARAFORMAT &format)
{
    QTextBlockFormat qt;
    // The first line starts at the start indent, the others at start indent plus offset.
    qt.setLeftMargin(pixels(format.dxStartIndent + format.dxOffset));
    // A bullet stands at the start indent; the first line's text leaves it room.
    const int firstLine = format.wNumbering == PFN_BULLET ? std::max<int>(format.dxOffset, kBulletIndent) : 0;
    // Qt measures the text indent from the left margin. With start 720 and offset 360, a plain
    // paragraph gets a margin of 1080 twips and an indent of -360, so its first line begins at
    // 720. With a bullet, start 720 and offset 0, the indent is +360 and the text begins at 1080.
    qt.setTextIndent(pixels(firstLine - format.dxOffset));
    qt.setRightMargin(pixels(format.dxRightIndent));
    qt.setAlignment(format.wAlignment == PFA_RIGHT    ? Qt::AlignRight
                    : format.wAlignment == PFA_CENTER ? Qt::AlignHCenter
                                                      : Qt::AlignLeft);
    QList<QTextOption::Tab> tabs;
    QList<int> tabTwips;
    for (int i = 0; i < std::clamp<int>(format.cTabCount, 0, MAX_TAB_STOPS); ++i) {
        tabs.append(QTextOption::Tab(pixels(format.rgxTabs[i]), QTextOption::LeftTab));
        tabTwips.append(format.rgxTabs[i]);
    }
    qt.setTabPositions(tabs);
    // The exact twips are kept beside the pixel lengths. The start indent of a bulleted paragraph
    // could not be worked out from margin and indent alone, since the room for the bullet is mixed
    // in.
    qt.setProperty(StartIndent, format.dxStartIndent);
    qt.setProperty(RightIndent, format.dxRightIndent);
    qt.setProperty(FirstLineOffset, format.dxOffset);
    qt.setProperty(TabStops, QVariant::fromValue(tabTwips));
    qt.setProperty(Numbering, int(format.wNumbering));
    return qt;
}

PARAFORMAT RichEditFormats::fromQt(const QTextBlockFormat &qt)
{
    PARAFORMAT format = makeParaFormat();
    // Formats that did not come from a record (typed paragraphs of an empty document) are
    // read from Qt's lengths.
    format.dxStartIndent = qt.hasProperty(StartIndent) ? qt.intProperty(StartIndent)
                                                       : twips(qt.leftMargin() + qt.textIndent());
    format.dxOffset = qt.hasProperty(FirstLineOffset) ? qt.intProperty(FirstLineOffset)
                                                      : twips(-qt.textIndent());
    format.dxRightIndent = qt.hasProperty(RightIndent) ? qt.intProperty(RightIndent)
                                                       : twips(qt.rightMargin());
    // Justified text, which has no case here, reads as PFA_LEFT.
    const Qt::Alignment alignment = qt.alignment() & Qt::AlignHorizontal_Mask;
    format.wAlignment = alignment & Qt::AlignRight     ? PFA_RIGHT
                        : alignment & Qt::AlignHCenter ? PFA_CENTER
                                                       : PFA_LEFT;
    // A stored list wins even when it is empty, which means the record had no tabs.
    if (qt.hasProperty(TabStops)) {
        for (int tab : qt.property(TabStops).value<QList<int>>())
            format.addTab(tab);
    } else {
        for (const QTextOption::Tab &tab : qt.tabPositions())
            format.addTab(twips(tab.position));
    }
    format.wNumbering = std::uint16_t(qt.intProperty(Numbering));
    return format;
}

PARAFORMAT RichEditFormats::merged(const PARAFORMAT &base, const PARAFORMAT &change)
{
    PARAFORMAT result = base;
    const std::uint32_t mask = change.dwMask;
    // PFM_OFFSETINDENT moves the indent relative to the base and takes precedence over
    // PFM_STARTINDENT: 720 with a change of -360 gives 360.
    if (mask & PFM_OFFSETINDENT)
        result.dxStartIndent += change.dxStartIndent;
    else if (mask & PFM_STARTINDENT)
        result.dxStartIndent = change.dxStartIndent;
    if (mask & PFM_RIGHTINDENT)
        result.dxRightIndent = change.dxRightIndent;
    if (mask & PFM_OFFSET)
        result.dxOffset = change.dxOffset;
    if (mask & PFM_ALIGNMENT)
        result.wAlignment = change.wAlignment;
    if (mask & PFM_NUMBERING)
        result.wNumbering = change.wNumbering;
    if (mask & PFM_TABSTOPS) {
        // The count is limited before the copy, which uses it as its length. Older stops past the
        // new count stay in the array but are ignored by the readers here.
        result.cTabCount = std::clamp<std::int16_t>(change.cTabCount, 0, MAX_TAB_STOPS);
        std::copy(change.rgxTabs, change.rgxTabs + result.cTabCount, result.rgxTabs);
    }
    return result;
}

void RichEditFormats::intersect(PARAFORMAT &common, const PARAFORMAT &other)
{
    keepIfSame(common.dwMask, PFM_STARTINDENT, common.dxStartIndent == other.dxStartIndent);
    keepIfSame(common.dwMask, PFM_RIGHTINDENT, common.dxRightIndent == other.dxRightIndent);
    keepIfSame(common.dwMask, PFM_OFFSET, common.dxOffset == other.dxOffset);
    keepIfSame(common.dwMask, PFM_ALIGNMENT, common.wAlignment == other.wAlignment);
    keepIfSame(common.dwMask, PFM_NUMBERING, common.wNumbering == other.wNumbering);
    keepIfSame(common.dwMask, PFM_TABSTOPS, sameTabs(common, other));
}

} // namespace quorvane
