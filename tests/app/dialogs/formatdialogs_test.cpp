// Tests of the Paragraph, Tabs, Page Setup and Date and Time dialogs and their length fields.
#include "app/dialogs/datetimedialog.h"
#include "app/dialogs/pagesetupdialog.h"
#include "app/dialogs/paragraphdialog.h"
#include "app/dialogs/tabsdialog.h"
#include "tests/support/recordingmessageboxes.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

#include <gtest/gtest.h>

namespace quorvane {
namespace {

using namespace qel::rt;
using test::RecordingMessageBoxes;

// Paragraph formats and margins count in twips, 1440 to the inch.
constexpr int kInch = 1440;
constexpr int kInches = 0; // unit index
// The answer to text that cannot be read as a length, as opposed to kIndentRange for a readable
// length beyond the limits.
const QString kNotValid = QStringLiteral("This is not a valid measurement.");
// Shared by the indents and the page margins. Tab positions have a range of their own that starts
// at 0".
const QString kIndentRange = QStringLiteral("The measurement must be between -22\" and 22\".");

// Finds a line edit by its object name. The callers use the result without a null check, so the
// name must be that of an existing field.
QLineEdit *field(QDialog &dialog, const char *name)
{
    return dialog.findChild<QLineEdit *>(QLatin1String(name));
}

// Fills every value whatever the mask says. Rows use this to put a value under a clear mask bit
// and check that the dialog ignores it.
PARAFORMAT paragraph(std::uint32_t mask, std::uint16_t alignment, int start, int right,
                     int offset)
{
    PARAFORMAT pf;
    pf.dwMask = mask;
    pf.wAlignment = alignment;
    pf.dxStartIndent = start;
    pf.dxRightIndent = right;
    pf.dxOffset = offset;
    return pf;
}

// ---- Paragraph: what the dialog shows for a format ----

struct ParagraphOpening {
    const char *name;
    PARAFORMAT format;
    int wrapMode;
    // -1 means that nothing is selected, which is how a selection with mixed alignments appears.
    int alignmentIndex;
    // The three expected field texts; an empty string stands for a field left blank because the
    // format does not define its value.
    const char *first;
    const char *left;
    const char *right;
    bool alignmentEnabled;
};

class ParagraphOpens : public testing::TestWithParam<ParagraphOpening> {};

// Opens the dialog on a format and reads back its widgets. The fields show derived values: the
// first-line indent is -dxOffset and the left indent is dxStartIndent + dxOffset.
TEST_P(ParagraphOpens, ShowsAlignmentAndIndents)
{
    const ParagraphOpening &row = GetParam();
    ParagraphDialog dialog(row.format, row.wrapMode, LoadUnitTable(), kInches);
    auto *alignment = dialog.findChild<QComboBox *>(QStringLiteral("alignment"));
    ASSERT_NE(alignment, nullptr);
    // The order of the entries matters, as the rows name alignments by index: 0 is PFA_LEFT, 1 is
    // PFA_RIGHT and 2 is PFA_CENTER.
    EXPECT_EQ(alignment->count(), 3);
    EXPECT_EQ(alignment->itemText(0), "Left");
    EXPECT_EQ(alignment->itemText(1), "Right");
    EXPECT_EQ(alignment->itemText(2), "Center");
    EXPECT_EQ(alignment->currentIndex(), row.alignmentIndex);
    EXPECT_EQ(alignment->isEnabled(), row.alignmentEnabled);
    EXPECT_EQ(field(dialog, "firstIndent")->text(), QString::fromUtf8(row.first));
    EXPECT_EQ(field(dialog, "leftIndent")->text(), QString::fromUtf8(row.left));
    EXPECT_EQ(field(dialog, "rightIndent")->text(), QString::fromUtf8(row.right));
}

// The three bits together make all indent fields defined. The left indent needs both the start and
// the offset bit.
constexpr std::uint32_t kIndents = PFM_STARTINDENT | PFM_RIGHTINDENT | PFM_OFFSET;

// In "hangingIndent" start 1440 and offset 360 give a first line of -0.25" and a left indent of
// 1800 twips, 1.25". With just one of the two bits the left field stays blank, while a first line
// can still be shown from the offset alone. "mixedAlignment" carries PFA_CENTER under a clear bit,
// so nothing is selected; its zero indents have their bits set and show as 0" instead of blank.
INSTANTIATE_TEST_SUITE_P(
    Paragraph, ParagraphOpens,
    testing::Values(
        ParagraphOpening{"left", paragraph(PFM_ALIGNMENT, PFA_LEFT, 0, 0, 0), 1, 0, "", "", "",
                         true},
        ParagraphOpening{"right", paragraph(PFM_ALIGNMENT, PFA_RIGHT, 0, 0, 0), 1, 1, "", "", "",
                         true},
        ParagraphOpening{"centred", paragraph(PFM_ALIGNMENT, PFA_CENTER, 0, 0, 0), 1, 2, "", "",
                         "", true},
        ParagraphOpening{"mixedAlignment", paragraph(kIndents, PFA_CENTER, 0, 0, 0), 2, -1,
                         "0\"", "0\"", "0\"", true},
        ParagraphOpening{"hangingIndent",
                         paragraph(kIndents | PFM_ALIGNMENT, PFA_LEFT, kInch, kInch / 2, kInch / 4),
                         1, 0, "-0.25\"", "1.25\"", "0.5\"", true},
        ParagraphOpening{"offsetWithoutStart",
                         paragraph(PFM_OFFSET | PFM_ALIGNMENT, PFA_LEFT, kInch, 0, -kInch), 1, 0,
                         "1\"", "", "", true},
        ParagraphOpening{"startWithoutOffset",
                         paragraph(PFM_STARTINDENT | PFM_ALIGNMENT, PFA_LEFT, kInch, 0, 0), 1, 0,
                         "", "", "", true},
        ParagraphOpening{"noWrap", paragraph(PFM_ALIGNMENT, PFA_RIGHT, 0, 0, 0), 0, 1, "", "",
                         "", false}),
    [](const auto &info) { return std::string(info.param.name); });

// Wrap mode 0 must grey the label along with the box that the "noWrap" row covers.
TEST(ParagraphDialog, DisablesAlignmentLabelWithoutWrap)
{
    ParagraphDialog dialog(paragraph(PFM_ALIGNMENT, PFA_LEFT, 0, 0, 0), 0, LoadUnitTable(),
                           kInches);
    // The matches are counted so that the test cannot pass merely because no label has this text.
    int labels = 0;
    for (QLabel *label : dialog.findChildren<QLabel *>()) {
        if (label->text() == "&Alignment:") {
            EXPECT_FALSE(label->isEnabled());
            ++labels;
        }
    }
    EXPECT_EQ(labels, 1);
}

// ---- Paragraph: what OK yields ----

struct ParagraphEdit {
    const char *name;
    PARAFORMAT format;
    int alignmentIndex; // chosen in the box; -2 leaves it
    const char *first;  // nullptr leaves the field
    const char *left;
    const char *right;
    // The exact mask expected after OK. The values below are compared just where their bit is set
    // here; elsewhere the row's 0 is a filler.
    std::uint32_t mask;
    std::uint16_t alignment;
    int start;
    int rightIndent;
    int offset;
};

class ParagraphOk : public testing::TestWithParam<ParagraphEdit> {};

// Edits the fields a row names, accepts the dialog and compares the format it yields. The other
// fields keep the text the dialog gave them, so the row also tests that shown lengths convert
// back.
TEST_P(ParagraphOk, YieldsMaskedFormat)
{
    const ParagraphEdit &row = GetParam();
    RecordingMessageBoxes boxes;
    ParagraphDialog dialog(row.format, 1, LoadUnitTable(), kInches);
    // -1 is a real choice that clears the selection, so "leave it alone" needs the separate value
    // -2.
    if (row.alignmentIndex != -2)
        dialog.findChild<QComboBox *>(QStringLiteral("alignment"))
            ->setCurrentIndex(row.alignmentIndex);
    if (row.first)
        field(dialog, "firstIndent")->setText(QString::fromUtf8(row.first));
    if (row.left)
        field(dialog, "leftIndent")->setText(QString::fromUtf8(row.left));
    if (row.right)
        field(dialog, "rightIndent")->setText(QString::fromUtf8(row.right));
    // Called directly in place of a click on OK; the dialog needs no event loop for this.
    dialog.accept();
    ASSERT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_TRUE(boxes.shown.isEmpty());
    const PARAFORMAT &pf = dialog.paraFormat();
    // The whole mask is compared, so a bit set by mistake fails the row as surely as a missing
    // one.
    EXPECT_EQ(pf.dwMask, row.mask);
    if (row.mask & PFM_ALIGNMENT) {
        EXPECT_EQ(pf.wAlignment, row.alignment);
    }
    if (row.mask & PFM_STARTINDENT) {
        EXPECT_EQ(pf.dxStartIndent, row.start);
    }
    if (row.mask & PFM_RIGHTINDENT) {
        EXPECT_EQ(pf.dxRightIndent, row.rightIndent);
    }
    if (row.mask & PFM_OFFSET) {
        EXPECT_EQ(pf.dxOffset, row.offset);
    }
}

// OK reverses the display: offset = -first and start = left + first. "typedIndents" enters 0.5 and
// 1in, giving offset -720 and start 1440 + 720 = 2160. A blank first line leaves both undefined,
// so "clearedFirstLineKeepsOffsetAndStart" yields the right indent alone. In the last row 0.123 is
// first rounded to 0.12, and 0.12 x 1440 = 172.8 becomes 173; unrounded it would be 177.
INSTANTIATE_TEST_SUITE_P(
    Paragraph, ParagraphOk,
    testing::Values(
        ParagraphEdit{"unchangedKeepsEverything",
                      paragraph(kIndents | PFM_ALIGNMENT, PFA_RIGHT, kInch, 720, -360), -2,
                      nullptr, nullptr, nullptr, kIndents | PFM_ALIGNMENT, PFA_RIGHT, kInch, 720,
                      -360},
        ParagraphEdit{"mixedAlignmentStaysUnset", paragraph(kIndents, PFA_LEFT, 0, 0, 0), -2,
                      nullptr, nullptr, nullptr, kIndents, 0, 0, 0, 0},
        ParagraphEdit{"chooseCentred", paragraph(PFM_ALIGNMENT, PFA_LEFT, 0, 0, 0), 2, nullptr,
                      nullptr, nullptr, PFM_ALIGNMENT, PFA_CENTER, 0, 0, 0},
        ParagraphEdit{"chooseRight", paragraph(PFM_ALIGNMENT, PFA_LEFT, 0, 0, 0), 1, nullptr,
                      nullptr, nullptr, PFM_ALIGNMENT, PFA_RIGHT, 0, 0, 0},
        ParagraphEdit{"clearedFirstLineKeepsOffsetAndStart",
                      paragraph(kIndents, PFA_LEFT, kInch, 0, 360), -2, "", nullptr, nullptr,
                      PFM_RIGHTINDENT, 0, 0, 0, 0},
        ParagraphEdit{"typedIndents", paragraph(0, PFA_LEFT, 0, 0, 0), -1, "0.5", "1in", "2.54 cm",
                      kIndents, 0, kInch + 720, 1440, -720},
        ParagraphEdit{"firstLineWithoutLeft", paragraph(0, PFA_LEFT, 0, 0, 0), -1, "-0.25",
                      nullptr, nullptr, PFM_OFFSET, 0, 0, 0, 360},
        ParagraphEdit{"valueRoundedToShownDecimals", paragraph(0, PFA_LEFT, 0, 0, 0), -1, nullptr,
                      nullptr, "0.123", PFM_RIGHTINDENT, 0, 0, 173, 0}),
    [](const auto &info) { return std::string(info.param.name); });

// A text for the left indent that OK must refuse, with the message box expected in answer.
struct RefusedLength {
    const char *name;
    const char *text;
    QString message;
    MessageIcon icon;
};

class ParagraphRefuses : public testing::TestWithParam<RefusedLength> {};

// Starts from a format with all indents defined, so the text put into the left field is the one
// thing OK can object to.
TEST_P(ParagraphRefuses, KeepsDialogOpenWithMessage)
{
    const RefusedLength &row = GetParam();
    RecordingMessageBoxes boxes;
    ParagraphDialog dialog(paragraph(kIndents, PFA_LEFT, 0, 0, 0), 1, LoadUnitTable(), kInches);
    // Acceptance would change the result to Accepted; finding Rejected afterwards shows that
    // accept() stopped at the bad field.
    dialog.setResult(QDialog::Rejected);
    field(dialog, "leftIndent")->setText(QString::fromUtf8(row.text));
    dialog.accept();
    EXPECT_EQ(dialog.result(), QDialog::Rejected);
    // Exactly one message: the refusal must not be reported twice.
    ASSERT_EQ(boxes.shown.size(), 1);
    EXPECT_EQ(boxes.shown[0].text, row.message);
    EXPECT_EQ(boxes.shown[0].icon, row.icon);
}

// Unreadable text brings an information box, a length out of range a warning. A blank before the
// unit is fine, as "2.54 cm" shows above, but one after it is not. 22.01 is the nearest
// two-decimal value beyond the upper limit.
INSTANTIATE_TEST_SUITE_P(
    Paragraph, ParagraphRefuses,
    testing::Values(RefusedLength{"notANumber", "abc", kNotValid, MessageIcon::Information},
                    RefusedLength{"unknownUnit", "2 furlongs", kNotValid, MessageIcon::Information},
                    RefusedLength{"blankAfterUnit", "1 in ", kNotValid, MessageIcon::Information},
                    RefusedLength{"tooFarRight", "22.01", kIndentRange, MessageIcon::Warning},
                    RefusedLength{"tooFarLeft", "-23in", kIndentRange, MessageIcon::Warning}),
    [](const auto &info) { return std::string(info.param.name); });

// Both ends of the range are allowed: 22 x 1440 = 31680. A first line of -22 comes back as offset
// +31680, since the offset has the opposite sign.
TEST(ParagraphDialog, AcceptsTheLimitsThemselves)
{
    RecordingMessageBoxes boxes;
    ParagraphDialog dialog(paragraph(0, PFA_LEFT, 0, 0, 0), 1, LoadUnitTable(), kInches);
    field(dialog, "rightIndent")->setText("22");
    field(dialog, "firstIndent")->setText("-22");
    dialog.accept();
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(dialog.paraFormat().dxRightIndent, 31680);
    EXPECT_EQ(dialog.paraFormat().dxOffset, 31680);
}

// ---- Tabs ----

struct TabsFixture : testing::Test {
    // A fixture member, so it exists before the test body creates its dialog and outlives it.
    RecordingMessageBoxes boxes;

    // Sets the alignment bit besides the tab bit, so that a test can check that the dialog's
    // result drops what is not about tabs.
    static PARAFORMAT withTabs(std::initializer_list<int> tabs)
    {
        PARAFORMAT pf;
        pf.dwMask = PFM_TABSTOPS | PFM_ALIGNMENT;
        for (int tab : tabs)
            pf.addTab(tab);
        return pf;
    }
    static QComboBox *combo(TabsDialog &dialog)
    {
        return dialog.findChild<QComboBox *>(QStringLiteral("tabPositions"));
    }
    // Matches the text with its ampersand, as QPushButton::text() keeps the mnemonic mark. Returns
    // null when no button matches.
    static QPushButton *button(TabsDialog &dialog, const char *text)
    {
        for (QPushButton *b : dialog.findChildren<QPushButton *>()) {
            if (b->text() == QLatin1String(text))
                return b;
        }
        return nullptr;
    }
    static QStringList entries(TabsDialog &dialog)
    {
        QStringList list;
        for (int i = 0; i < combo(dialog)->count(); ++i)
            list << combo(dialog)->itemText(i);
        return list;
    }
    // Imitates the keyboard. QLineEdit::setText does not emit textEdited, so the signal is sent by
    // hand; a handler connected to it would otherwise not run.
    static void type(TabsDialog &dialog, const QString &text)
    {
        combo(dialog)->lineEdit()->setText(text);
        emit combo(dialog)->lineEdit()->textEdited(text);
    }
};

// The edit starts empty although the list is filled. Set and Clear have no text to work on yet and
// are disabled, whereas Clear All depends on the list.
TEST_F(TabsFixture, ListsTheFormatsTabsAsLengths)
{
    TabsDialog dialog(withTabs({720, 1440, 2880}), LoadUnitTable(), kInches);
    EXPECT_EQ(entries(dialog), QStringList({"0.5\"", "1\"", "2\""}));
    EXPECT_TRUE(combo(dialog)->lineEdit()->text().isEmpty());
    EXPECT_FALSE(button(dialog, "&Set")->isEnabled());
    EXPECT_FALSE(button(dialog, "Cl&ear")->isEnabled());
    EXPECT_TRUE(button(dialog, "Clear A&ll")->isEnabled());
}

// The tab is present in the array, but without PFM_TABSTOPS it counts as undefined and must not be
// listed.
TEST_F(TabsFixture, IgnoresTabsWithoutTheirMaskBit)
{
    PARAFORMAT pf = withTabs({720});
    pf.dwMask = PFM_ALIGNMENT;
    TabsDialog dialog(pf, LoadUnitTable(), kInches);
    EXPECT_TRUE(entries(dialog).isEmpty());
    EXPECT_FALSE(button(dialog, "Clear A&ll")->isEnabled());
}

// While a text is pending, Enter should set the tab and not close the dialog, so the default moves
// from OK to Set.
TEST_F(TabsFixture, TypingEnablesSetAsDefault)
{
    TabsDialog dialog(withTabs({}), LoadUnitTable(), kInches);
    auto *ok = dialog.findChild<QDialogButtonBox *>()->button(QDialogButtonBox::Ok);
    EXPECT_TRUE(ok->isDefault());
    type(dialog, "1");
    EXPECT_TRUE(button(dialog, "&Set")->isEnabled());
    EXPECT_TRUE(button(dialog, "Cl&ear")->isEnabled());
    EXPECT_TRUE(button(dialog, "&Set")->isDefault());
    EXPECT_FALSE(ok->isDefault());
}

// "1" and "1in" are both 1440 twips; the second one adds nothing and brings no message. The
// entries come out sorted whatever the order of typing.
TEST_F(TabsFixture, SetKeepsAscendingOrderAndNoDuplicates)
{
    TabsDialog dialog(withTabs({}), LoadUnitTable(), kInches);
    for (const char *text : {"2", "1", "1in", "0.5"}) {
        type(dialog, QString::fromLatin1(text));
        button(dialog, "&Set")->click();
    }
    EXPECT_EQ(dialog.positions(), QList<int>({720, 1440, 2880}));
    EXPECT_EQ(entries(dialog), QStringList({"0.5\"", "1\"", "2\""}));
    EXPECT_TRUE(boxes.shown.isEmpty());
    // The text stays selected after Set, so the next typing replaces it.
    EXPECT_EQ(combo(dialog)->lineEdit()->selectedText(), combo(dialog)->lineEdit()->text());
}

// The 32 tabs lie at 144 to 4608 twips. The typed 5" is 7200, hence no duplicate, and has to be
// refused for lack of room.
TEST_F(TabsFixture, ThirtyThirdTabIsRefused)
{
    PARAFORMAT pf;
    pf.dwMask = PFM_TABSTOPS;
    for (int i = 1; i <= 32; ++i)
        pf.addTab(i * 144);
    TabsDialog dialog(pf, LoadUnitTable(), kInches);
    type(dialog, "5");
    button(dialog, "&Set")->click();
    ASSERT_EQ(boxes.shown.size(), 1);
    EXPECT_EQ(boxes.shown[0].text, "There are too many tab stops set in this paragraph.");
    EXPECT_EQ(boxes.shown[0].icon, MessageIcon::None);
    EXPECT_EQ(dialog.positions().size(), 32);
    EXPECT_FALSE(dialog.positions().contains(7200));
    // The refused position is also cleared from the edit, unlike a length that cannot be read.
    EXPECT_TRUE(combo(dialog)->lineEdit()->text().isEmpty());
}

// -1 is a readable length, and a valid indent, but tab positions start at 0".
TEST_F(TabsFixture, SetRefusesLengthsOutsideThePage)
{
    TabsDialog dialog(withTabs({}), LoadUnitTable(), kInches);
    type(dialog, "-1");
    button(dialog, "&Set")->click();
    ASSERT_EQ(boxes.shown.size(), 1);
    EXPECT_EQ(boxes.shown[0].text, "The measurement must be between 0\" and 22\".");
    EXPECT_TRUE(dialog.positions().isEmpty());
}

// Clear works on an entry picked from the list as well as on a typed length, which is matched by
// position and not by spelling: "2" removes the entry shown as 2".
TEST_F(TabsFixture, ClearRemovesSelectedEntryOrTypedPosition)
{
    TabsDialog dialog(withTabs({720, 1440, 2880}), LoadUnitTable(), kInches);
    combo(dialog)->setCurrentIndex(1);
    // setCurrentIndex does not emit activated, which QComboBox reserves for a user's choice, so
    // the test sends it.
    emit combo(dialog)->activated(1);
    EXPECT_TRUE(button(dialog, "&Set")->isDefault());
    button(dialog, "Cl&ear")->click();
    EXPECT_EQ(dialog.positions(), QList<int>({720, 2880}));

    type(dialog, "2");
    button(dialog, "Cl&ear")->click();
    EXPECT_EQ(dialog.positions(), QList<int>({720}));

    // 3" is 4320 twips and not in the list. Clearing it changes nothing and raises no message.
    type(dialog, "3");
    button(dialog, "Cl&ear")->click();
    EXPECT_EQ(dialog.positions(), QList<int>({720}));
    EXPECT_TRUE(boxes.shown.isEmpty());
}

TEST_F(TabsFixture, ClearAllEmptiesListAndDisablesItself)
{
    TabsDialog dialog(withTabs({720, 1440}), LoadUnitTable(), kInches);
    button(dialog, "Clear A&ll")->click();
    EXPECT_TRUE(dialog.positions().isEmpty());
    EXPECT_TRUE(entries(dialog).isEmpty());
    EXPECT_FALSE(button(dialog, "Clear A&ll")->isEnabled());
}

TEST_F(TabsFixture, OkSetsPendingTextAndYieldsTabsOnly)
{
    TabsDialog dialog(withTabs({1440}), LoadUnitTable(), kInches);
    type(dialog, "0.5");
    dialog.accept();
    ASSERT_EQ(dialog.result(), QDialog::Accepted);
    const PARAFORMAT &pf = dialog.paraFormat();
    // The alignment bit of the opening format is gone: the result describes tabs and leaves other
    // paragraph properties alone.
    EXPECT_EQ(pf.dwMask, PFM_TABSTOPS);
    ASSERT_EQ(pf.cTabCount, 2);
    EXPECT_EQ(pf.rgxTabs[0], 720);
    EXPECT_EQ(pf.rgxTabs[1], 1440);
}

// Because OK sets the pending text first, a text it cannot read keeps the dialog open.
TEST_F(TabsFixture, OkWithInvalidPendingTextStays)
{
    TabsDialog dialog(withTabs({1440}), LoadUnitTable(), kInches);
    dialog.setResult(QDialog::Rejected);
    type(dialog, "one inch");
    dialog.accept();
    EXPECT_EQ(dialog.result(), QDialog::Rejected);
    ASSERT_EQ(boxes.shown.size(), 1);
    EXPECT_EQ(boxes.shown[0].text, kNotValid);
}

// ---- Page Setup ----

TEST(PageSetupDialog, ShowsAndYieldsMargins)
{
    RecordingMessageBoxes boxes;
    // RectL runs left, top, right, bottom: 1800 is the 1.25" on the left and 1440 the 1" at the
    // top.
    PageSetupDialog dialog({1800, 1440, 1800, 1440}, LoadUnitTable(), kInches);
    EXPECT_EQ(field(dialog, "top")->text(), "1\"");
    EXPECT_EQ(field(dialog, "left")->text(), "1.25\"");
    field(dialog, "bottom")->setText("2");
    field(dialog, "right")->setText("-0.5");
    dialog.accept();
    ASSERT_EQ(dialog.result(), QDialog::Accepted);
    // The fields left untouched return their opening values. A negative margin is allowed: -0.5
    // gives -720.
    EXPECT_EQ(dialog.margins(), (RectL{1800, 1440, -720, 2880}));
    EXPECT_TRUE(boxes.shown.isEmpty());
}

// Three fields are wrong at once, and the messages reveal the order of the checks: one box per OK,
// for the first wrong field.
TEST(PageSetupDialog, ChecksFieldsTopRightLeftBottomAndRefusesBlank)
{
    RecordingMessageBoxes boxes;
    const RectL margins{1800, 1440, 1800, 1440};
    PageSetupDialog dialog(margins, LoadUnitTable(), kInches);
    dialog.setResult(QDialog::Rejected);
    field(dialog, "bottom")->setText("x");
    field(dialog, "left")->setText("y");
    field(dialog, "right")->clear();
    dialog.accept();
    ASSERT_EQ(boxes.shown.size(), 1);
    // The blank right margin is reported first, and as out of range, not as an unreadable length.
    EXPECT_EQ(boxes.shown[0].text, kIndentRange);
    field(dialog, "right")->setText("1");
    dialog.accept();
    ASSERT_EQ(boxes.shown.size(), 2);
    EXPECT_EQ(boxes.shown[1].text, kNotValid);
    // With the right margin mended the check gets as far as the left one and selects its text for
    // retyping. The bottom field is still wrong but is not reached.
    EXPECT_TRUE(field(dialog, "left")->hasSelectedText());
    EXPECT_EQ(dialog.result(), QDialog::Rejected);
    // A refused OK stores nothing, not even the right margin that was valid by then.
    EXPECT_EQ(dialog.margins(), margins);
}

// ---- Date and Time ----

TEST(DateTimeDialog, ListsEachLocaleFormatOnceInOrder)
{
    // Day 15 cannot be taken for a month, and the one-digit hour and minute show where a format
    // pads with zeros. The fixed locale keeps the result independent of the desktop.
    const QDateTime when(QDate(2026, 12, 15), QTime(9, 5, 7));
    const QLocale locale(QLocale::English, QLocale::UnitedStates);
    QStringList entries = DateTimeDialog::formattedEntries(when, locale);
    ASSERT_FALSE(entries.isEmpty());
    EXPECT_EQ(entries.first(), "12/15/26");
    EXPECT_TRUE(entries.contains("Tuesday, December 15, 2026"));
    EXPECT_TRUE(entries.contains("9:05 AM"));
    // Date formats come before time formats.
    EXPECT_LT(entries.indexOf("Tuesday, December 15, 2026"), entries.indexOf("9:05 AM"));
    // removeDuplicates returns the number of strings it removed, so 0 means that the list had no
    // repeats. It may alter the list and therefore comes last.
    EXPECT_EQ(entries.removeDuplicates(), 0);
}

TEST(DateTimeDialog, OkAndDoubleClickYieldSelectedText)
{
    const QDateTime when(QDate(2026, 12, 15), QTime(9, 5, 7));
    DateTimeDialog dialog(when, QLocale(QLocale::English, QLocale::UnitedStates));
    auto *list = dialog.findChild<QListWidget *>(QStringLiteral("formats"));
    ASSERT_NE(list, nullptr);
    // The first format is selected from the start, so OK without a choice still yields a text.
    EXPECT_EQ(list->currentRow(), 0);
    dialog.accept();
    EXPECT_EQ(dialog.text(), "12/15/26");

    list->setCurrentRow(1);
    // Sent by hand in place of a real double click; the text must now be that of the second row.
    emit list->itemDoubleClicked(list->item(1));
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(dialog.text(), list->item(1)->text());
}

} // namespace
} // namespace quorvane
