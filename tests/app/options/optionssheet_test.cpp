// The Options dialog: its pages, first page per kind, check-box rules and confirming.
#include "app/document/doctype.h"
#include "app/editorapp.h"
#include "app/frame/mainframe.h"
#include "app/options/optionskindpage.h"
#include "app/options/optionssheet.h"
#include "app/options/optionsunitpage.h"
#include "platform/dialogrunner.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QRadioButton>
#include <QTabWidget>
#include <QToolBar>

#include <gtest/gtest.h>

namespace quorvane {
namespace {

// Exercises the Options dialog from its layout helpers up to a real frame. Layouts are turned into
// check boxes and back, first by the helpers alone and then through the sheet, whose controls are
// found by number and clicked in code. COptionsSheet::run hands the sheet to the function
// installed with setDialogRunner, and that function's result decides whether the edits reach the
// application object. An installed runner outlives the call, so tests that set one also replace it
// at the end.
constexpr int kToolbar = 59392, kStatus = 59393, kFormat = 59396, kRuler = 59397;

// The other fields are fixed, so layouts built here can be compared as a whole and differ only in
// bars, order and visibility.
BarLayout layoutOf(std::initializer_list<std::pair<int, bool>> bars)
{
    BarLayout layout;
    for (const auto &[id, visible] : bars)
        layout.entries.append({id, visible, false, DockSide::Top, QPoint()});
    return layout;
}

// Boxes in page order: Toolbar, Format bar, Ruler, Status bar.
struct ChecksRow {
    const char *name;
    BarLayout layout;
    BarChecks checks;
};

class ChecksFromLayout : public testing::TestWithParam<ChecksRow> {};

TEST_P(ChecksFromLayout, ChecksVisibleBars)
{
    EXPECT_EQ(checksFromLayout(GetParam().layout), GetParam().checks);
}

// An empty layout checks every box, but a single entry ends that: with only toolbar and ruler
// listed, the format and status bars count as hidden. Where a bar is listed twice, one visible
// entry is enough.
const ChecksRow kChecksRows[] = {
    {"empty_checks_all", BarLayout{}, {true, true, true, true}},
    {"only_listed_visible", layoutOf({{kToolbar, true}, {kRuler, false}}), {true, false, false, false}},
    {"all_hidden", layoutOf({{kToolbar, false}, {kFormat, false}, {kRuler, false}, {kStatus, false}}),
     {false, false, false, false}},
    {"other_bars_ignored", layoutOf({{59999, true}, {kStatus, true}}), {false, false, false, true}},
    {"any_visible_entry_checks", layoutOf({{kFormat, true}, {kFormat, false}}), {false, true, false, false}},
};

INSTANTIATE_TEST_SUITE_P(Rows, ChecksFromLayout, testing::ValuesIn(kChecksRows),
                         [](const auto &info) { return std::string(info.param.name); });

TEST(LayoutFromChecks, SetsListedBarsOnlyAndAddsNone)
{
    BarLayout layout = layoutOf({{kToolbar, true}, {59999, true}, {kRuler, true}});
    // Format and status bar are checked here but have no entry, so nothing is added for them;
    // 59999 has no box and keeps its visibility.
    applyChecksToLayout({false, true, false, true}, layout);
    EXPECT_EQ(layout, layoutOf({{kToolbar, false}, {59999, true}, {kRuler, false}}));

    BarLayout empty;
    // An empty layout has no entries to set and must stay empty, which keeps its meaning of every
    // bar checked.
    applyChecksToLayout({false, false, false, false}, empty);
    EXPECT_TRUE(empty.isEmpty());
}

QAbstractButton *control(QWidget *page, int id)
{
    // Controls carry their number as object name. Numbers repeat between pages (1025 is a unit on
    // one and a wrap mode on others), so the search has to start at the page, not at the sheet.
    return page->findChild<QAbstractButton *>(QString::number(id));
}

TEST(OptionsSheet, FreshInstallationChecksEveryBarWithDefaultWraps)
{
    CEditorApp app;
    app.m_unitIndex = 1;
    app.m_autoWordSelect = true;
    COptionsSheet sheet(app, 1);
    QStringList captions;
    for (int i = 0; i < sheet.tabs()->count(); ++i)
        captions.append(sheet.tabs()->tabText(i));
    EXPECT_EQ(captions,
              (QStringList{"Options", "Text", "Rich Text", "Word 6", "Write", "Embedded"}));
    EXPECT_EQ(sheet.windowTitle(), QStringLiteral("Options"));
    EXPECT_EQ(sheet.unitPage()->unitIndex(), 1);
    EXPECT_TRUE(control(sheet.unitPage(), 1025)->isChecked());
    EXPECT_EQ(control(sheet.unitPage(), 1025)->text(), QStringLiteral("&Centimeters"));
    EXPECT_TRUE(control(sheet.unitPage(), 1029)->isChecked());

    // Wrap radio of each kind page: 1027 "&No wrap", 1026 "&Wrap to window", 1025 "Wr&ap to ruler".
    const int wrapControl[] = {1027, 1026, 1025, 1025, 1025};
    for (int page = 1; page <= COptionsSheet::kKindPages; ++page) {
        SCOPED_TRACE(page);
        QWidget *kindPage = sheet.kindPage(page);
        // Pages count from 1 and the array from 0, so page 2, Rich Text, expects 1026.
        EXPECT_TRUE(control(kindPage, wrapControl[page - 1])->isChecked());
        for (int box : {1028, 1029, 1030, 1031})
            EXPECT_TRUE(control(kindPage, box)->isChecked()) << box;
        // Tests isHidden, not isVisible: the sheet itself is not shown in this test, and isVisible
        // would be false for every control.
        EXPECT_EQ(control(kindPage, 1031)->isHidden(), page == 5);
    }
    EXPECT_EQ(control(sheet.kindPage(1), 1030)->text(), QStringLiteral("&Ruler"));
}

TEST(OptionsSheet, FirstPageFollowsTheKind)
{
    const std::pair<int, int> rows[] = {{DT_TEXT, 1}, {DT_DOSTEXT, 1}, {DT_RTF, 2}, {DT_WORD6, 3},
                                        {DT_WRITE, 4}, {DT_EMBEDDED, 5}, {DT_ALL, 3}};
    for (const auto &[type, page] : rows)
        EXPECT_EQ(COptionsSheet::firstPageFor(type), page) << type;

    CEditorApp app;
    // No valid index, so the test also fails if the runner is never called.
    int shownPage = -1;
    const DialogRunner previous = setDialogRunner([&](QDialog &dialog) {
        shownPage = static_cast<COptionsSheet &>(dialog).tabs()->currentIndex();
        return int(QDialog::Rejected);
    });
    COptionsSheet::run(app, DT_WRITE, nullptr);
    setDialogRunner(previous);
    EXPECT_EQ(shownPage, 4);
}

TEST(OptionsSheet, EmbeddedPageJoinsBothLayoutsAndWritesBoth)
{
    CEditorApp app;
    app.m_embeddedOptions.m_barLayout = layoutOf({{kToolbar, false}, {kRuler, true}, {kFormat, false}});
    app.m_embeddedOptions.m_barLayoutAux = layoutOf({{kToolbar, true}, {kFormat, false}});
    COptionsSheet sheet(app, 5);
    // A box is checked if either layout shows its bar: the toolbar is hidden in the first but
    // visible in the second. The format bar is hidden in both, and the status bar is in neither.
    EXPECT_EQ(sheet.kindPage(5)->checks(), (BarChecks{true, false, true, false}));

    control(sheet.kindPage(5), 1029)->click(); // show the format bar
    control(sheet.kindPage(5), 1028)->click(); // hide the toolbar
    sheet.applyToApp(app);
    EXPECT_EQ(app.m_embeddedOptions.m_barLayout,
              layoutOf({{kToolbar, false}, {kRuler, true}, {kFormat, true}}));
    // Both layouts take the same checks, but the ruler is not added to the second, which did not
    // list it.
    EXPECT_EQ(app.m_embeddedOptions.m_barLayoutAux, layoutOf({{kToolbar, false}, {kFormat, true}}));
}

class OptionsSheetRun : public testing::Test {
protected:
    void SetUp() override
    {
        m_app.m_textOptions.m_barLayout =
            layoutOf({{kToolbar, true}, {kFormat, true}, {kStatus, true}, {kRuler, true}});
        m_app.m_rtfOptions.m_barLayout = m_app.m_textOptions.m_barLayout;
        m_app.m_unitIndex = 0;
        m_app.m_autoWordSelect = true;
    }
    // Runs after a failed assertion too, so no test's runner is left for the next.
    void TearDown() override { setDialogRunner({}); }

    CEditorApp m_app;
};

TEST_F(OptionsSheetRun, ConfirmingWritesEveryPage)
{
    setDialogRunner([](QDialog &dialog) {
        auto &sheet = static_cast<COptionsSheet &>(dialog);
        control(sheet.unitPage(), 1027)->click(); // picas
        control(sheet.unitPage(), 1029)->click(); // automatic word selection off
        control(sheet.kindPage(1), 1030)->click(); // Text: ruler off
        control(sheet.kindPage(1), 1025)->click(); // Text: wrap to ruler
        control(sheet.kindPage(3), 1027)->click(); // Word 6: no wrap
        return int(QDialog::Accepted);
    });
    EXPECT_TRUE(COptionsSheet::run(m_app, DT_TEXT, nullptr));
    EXPECT_EQ(m_app.m_unitIndex, 3);
    EXPECT_FALSE(m_app.m_autoWordSelect);
    EXPECT_EQ(m_app.m_textOptions.m_wordWrap, WrapToRuler);
    EXPECT_EQ(m_app.m_word6Options.m_wordWrap, WrapNone);
    EXPECT_EQ(m_app.m_rtfOptions.m_wordWrap, WrapToWindow);
    EXPECT_FALSE(m_app.m_textOptions.m_barLayout.find(kRuler)->visible);
    // Rich Text began with the same layout as Text, so this would catch a page that writes into
    // another kind's options.
    EXPECT_TRUE(m_app.m_rtfOptions.m_barLayout.find(kRuler)->visible);
    EXPECT_TRUE(m_app.m_word6Options.m_barLayout.isEmpty());
}

TEST_F(OptionsSheetRun, CancellingChangesNothing)
{
    const BarLayout textLayout = m_app.m_textOptions.m_barLayout;
    setDialogRunner([](QDialog &dialog) {
        auto &sheet = static_cast<COptionsSheet &>(dialog);
        control(sheet.unitPage(), 1026)->click();
        control(sheet.kindPage(1), 1028)->click();
        control(sheet.kindPage(1), 1026)->click();
        return int(QDialog::Rejected);
    });
    EXPECT_FALSE(COptionsSheet::run(m_app, DT_TEXT, nullptr));
    EXPECT_EQ(m_app.m_unitIndex, 0);
    EXPECT_TRUE(m_app.m_autoWordSelect);
    EXPECT_EQ(m_app.m_textOptions.m_wordWrap, WrapNone);
    EXPECT_EQ(m_app.m_textOptions.m_barLayout, textLayout);
}

// The document records the frame's layout before the dialog and applies it after.
TEST(OptionsSheetWithFrame, UncheckedRulerHidesAtOnceForTextOnly)
{
    CEditorApp app;
    CMainFrame frame(app);
    ASSERT_TRUE(frame.Create());
    frame.ActivateFrame(Qt::WindowNoState);
    frame.OnBarState(CMainFrame::StoreBarState, DT_RTF);
    // Both layouts are recorded before the dialog: unchecking a box changes only bars already
    // listed, so with an empty Text layout the ruler could not be hidden.
    frame.OnBarState(CMainFrame::StoreBarState, DT_TEXT);

    setDialogRunner([](QDialog &dialog) {
        control(static_cast<COptionsSheet &>(dialog).kindPage(1), 1030)->click();
        return int(QDialog::Accepted);
    });
    ASSERT_TRUE(COptionsSheet::run(app, DT_TEXT, nullptr));
    setDialogRunner({});
    frame.OnBarState(CMainFrame::ApplyBarState, DT_TEXT);
    EXPECT_TRUE(frame.rulerBar()->isHidden());

    // Records Text again with the ruler hidden, then applies Rich Text, whose own layout still
    // shows it.
    frame.OnBarState(CMainFrame::StoreBarState, DT_TEXT);
    frame.OnBarState(CMainFrame::ApplyBarState, DT_RTF);
    EXPECT_FALSE(frame.rulerBar()->isHidden());
}

} // namespace
} // namespace quorvane
