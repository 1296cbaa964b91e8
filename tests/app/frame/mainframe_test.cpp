// The main frame: menus, accelerators, bars, colour menu, command states, layouts, tracking.
#include "app/document/doctype.h"
#include "app/editorapp.h"
#include "app/frame/colormenu.h"
#include "app/frame/mainframe.h"
#include "platform/lockkeys.h"
#include "app/options/dockindoptions.h"

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QDropEvent>
#include <QLabel>
#include <QMenuBar>
#include <QMimeData>
#include <QSettings>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QTextEdit>
#include <QToolBar>
#include <QUrl>

#include <gtest/gtest.h>

#include <memory>

namespace quorvane {
namespace {

// The menu bar as the program must show it: popup, item text and command (0: separator).
struct MenuRow {
    const char *popup;
    int command;
    const char *text;
};

// Row order matters: the menu bar test uses up one row per menu item, so a misplaced row also
// throws off the rows after it. Separator rows still need the right popup, but their text is not
// compared.
const MenuRow kMenuRows[] = {
    {"&File", 57600, "&New...\tCtrl+N"},
    {"&File", 57601, "&Open...\tCtrl+O"},
    {"&File", 57603, "&Save\tCtrl+S"},
    {"&File", 57604, "Save &As..."},
    {"&File", 0, ""},
    {"&File", 57607, "&Print...\tCtrl+P"},
    {"&File", 57609, "Print Pre&view"},
    {"&File", 32771, "Page Set&up..."},
    {"&File", 0, ""},
    {"&File", 57616, "Recent File"},
    {"&File", 0, ""},
    {"&File", 57612, "Sen&d..."},
    {"&File", 0, ""},
    {"&File", 57665, "E&xit"},
    {"&Edit", 57643, "&Undo\tCtrl+Z"},
    {"&Edit", 0, ""},
    {"&Edit", 57635, "Cu&t\tCtrl+X"},
    {"&Edit", 57634, "&Copy\tCtrl+C"},
    {"&Edit", 57637, "&Paste\tCtrl+V"},
    {"&Edit", 57639, "Paste &Special..."},
    {"&Edit", 57632, "Cle&ar\tDel"},
    {"&Edit", 57642, "Select A&ll\tCtrl+A"},
    {"&Edit", 0, ""},
    {"&Edit", 57636, "&Find...\tCtrl+F"},
    {"&Edit", 57640, "Find &Next\tF3"},
    {"&Edit", 57641, "R&eplace...\tCtrl+H"},
    {"&Edit", 0, ""},
    {"&Edit", 57857, "Lin&ks..."},
    {"&Edit", 57860, "Object P&roperties\tAlt+Enter"},
    {"&Edit", 57872, "&Object"},
    {"&View", 59392, "&Toolbar"},
    {"&View", 59396, "&Format Bar"},
    {"&View", 59397, "&Ruler"},
    {"&View", 59393, "&Status Bar"},
    {"&View", 0, ""},
    {"&View", 32776, "&Options..."},
    {"&Insert", 32778, "&Date and Time..."},
    {"&Insert", 57856, "&Object..."},
    {"F&ormat", 57696, "&Font..."},
    {"F&ormat", 32777, "&Bullet Style"},
    {"F&ormat", 32780, "&Paragraph..."},
    {"F&ormat", 32781, "&Tabs..."},
    {"En&coding", 32821, "&AutoDetect Format"},
    {"En&coding", 32839, "Try Next &Guess"},
    {"En&coding", 32820, "Set &current format..."},
    {"En&coding", 0, ""},
    {"En&coding", 32817, "To QELWIN Format"},
    {"En&coding", 32818, "To VISCII (VietStd) Format"},
    {"En&coding", 32832, "To VNI Windows Format"},
    {"En&coding", 32819, "To VNLab (VNU) Windows"},
    {"En&coding", 32822, "To VietNet (VIQR) Format"},
    {"En&coding", 32831, "To TCVN-1 Format"},
    {"En&coding", 0, ""},
    {"En&coding", 32828, "To QEL DOS Format"},
    {"En&coding", 32829, "To VNI DOS Format"},
    {"En&coding", 32830, "To VNU DOS Format"},
    {"&Settings", 32836, "&General Settings"},
    {"&Settings", 32833, "Enable &Vietnamese Keyboard"},
    {"&Settings", 32835, "&Keyboard Settings"},
    {"&Web", 32837, "Read &Web Page..."},
    {"&Web", 32838, "Links from current Web page"},
    {"&Web", 32848, "Browse Web"},
    {"&Web", 32840, "Add Web address to &Favorites"},
    {"E-&Mail", 32846, "Connect to &Window Mail..."},
    {"E-&Mail", 32841, "&Connect to TCP/IP Mail..."},
    {"E-&Mail", 32843, "View &Mailbox "},
    {"E-&Mail", 32844, "&Next Message"},
    {"E-&Mail", 32845, "&Previous Message"},
    {"E-&Mail", 32847, "&Send Message"},
    {"E-&Mail", 3, "&Delete this E-mail"},
    {"E-&Mail", 32842, "D&isconnect"},
    {"&Help", 57666, "&Help Topics"},
    {"&Help", 0, ""},
    {"&Help", 57664, "&About Quorvane"},
};

struct AcceleratorRow {
    const char *keys;
    int command;
};

// Row order has no meaning here, and a command may have several rows: 57637 answers to both Ctrl+V
// and Shift+Ins. The test asks whether the action contains the shortcut, so extra shortcuts on an
// action go unnoticed.
const AcceleratorRow kAcceleratorRows[] = {
    {"Ctrl+A", 57642},       {"Ctrl+V", 57637},      {"Shift+Ins", 57637},
    {"Ctrl+B", 32799},       {"Ctrl+Shift+B", 32799}, {"Ctrl+X", 57635},
    {"Shift+Del", 57635},    {"Ctrl+C", 57634},      {"Ctrl+Ins", 57634},
    {"Ctrl+Z", 57643},       {"Alt+Backspace", 57643}, {"Ctrl+E", 32804},
    {"Esc", 32768},          {"Ctrl+F", 57636},      {"F1", 57670},
    {"Ctrl+H", 57641},       {"Shift+F1", 57669},    {"Ctrl+I", 32800},
    {"Ctrl+Shift+I", 32800}, {"F3", 57640},          {"Ctrl+L", 32803},
    {"F6", 57680},           {"Ctrl+N", 57600},      {"Shift+F6", 57681},
    {"Ctrl+O", 57601},       {"Alt+Return", 57860},  {"Ctrl+R", 32805},
    {"Ctrl+P", 57607},       {"Ctrl+S", 57603},      {"Ctrl+U", 32802},
    {"Ctrl+Shift+U", 32802},
};

// Prompts and tooltips of the program's own commands.
struct PromptRow {
    int command;
    const char *prompt;
    const char *tooltip;
};

const PromptRow kPromptRows[] = {
    {32771, "Changes page layout settings", "Page Setup"},
    {32776, "Sets Options", "Options"},
    {32777, "Inserts a bullet on this line", "Bullets"},
    {32778, "Inserts today's date and/or time", "Date/Time"},
    {32799, "Makes the selection bold (toggle).", "Bold"},
    {32801, "Formats the selection with a color", "Color"},
    {32805, "Right-justifies paragraph", "Align Right"},
    {32813, "Edit text", "Edit Text"},
    {59392, "Shows or hides the toolbar", "Toggle ToolBar"},
    {59397, "Shows or hides the ruler", "Toggle Ruler"},
    {57600, "Creates a new document", "New"},
};

// A frame over a fresh application object, created as start-up creates it.
class MainFrameTest : public testing::Test {
protected:
    // Construction and Create() are separate steps. A failed assertion here keeps the test body
    // from running, so the tests can use the bars and commands without checking for them.
    void SetUp() override
    {
        m_frame = std::make_unique<CMainFrame>(m_app);
        ASSERT_TRUE(m_frame->Create());
    }

    // Callers dereference the result straight away, so pass only commands for which the map has an
    // action.
    QAction *action(int id) { return m_frame->commands().action(id); }

    // The bar's entries as command numbers, 0 for a separator.
    static QList<int> entriesOf(const QToolBar *bar)
    {
        // Relies on each action carrying its command number in data(). An action without one would
        // also read as 0 and look like a separator.
        QList<int> entries;
        for (const QAction *a : bar->actions())
            entries.append(a->isSeparator() ? 0 : a->data().toInt());
        return entries;
    }

    // Declared before m_frame because members are destroyed in reverse order: the frame was built
    // on this object and has to go first.
    CEditorApp m_app;
    std::unique_ptr<CMainFrame> m_frame;
};

TEST_F(MainFrameTest, MenuBarHasEveryItemOfTheProgram)
{
    QStringList titles;
    for (QAction *popupAction : m_frame->menuBar()->actions())
        titles.append(popupAction->text());
    EXPECT_EQ(titles, (QStringList{"&File", "&Edit", "&View", "&Insert", "F&ormat", "En&coding",
                                   "&Settings", "&Web", "E-&Mail", "&Help"}));

    // Counts on across the popups and is not reset for each menu, since kMenuRows is one flat
    // list.
    qsizetype row = 0;
    for (QAction *popupAction : m_frame->menuBar()->actions()) {
        for (QAction *item : popupAction->menu()->actions()) {
            // Has to come before the lookup below: an extra menu item would otherwise index past
            // the end of kMenuRows.
            ASSERT_LT(row, qsizetype(std::size(kMenuRows))) << "extra item " << item->text().toStdString();
            const MenuRow &expected = kMenuRows[row++];
            SCOPED_TRACE(expected.text);
            EXPECT_EQ(popupAction->text(), QString::fromUtf8(expected.popup));
            if (expected.command == 0) {
                EXPECT_TRUE(item->isSeparator());
                continue;
            }
            EXPECT_EQ(item->data().toInt(), expected.command);
            EXPECT_EQ(item->text(), QString::fromUtf8(expected.text));
        }
    }
    // The loop notices surplus items but not missing ones at the end; this catches a menu bar that
    // stops short of the table.
    EXPECT_EQ(row, qsizetype(std::size(kMenuRows)));
}

TEST_F(MainFrameTest, WithoutSnapInsTheSnapInBarStaysHidden)
{
    m_frame->ActivateFrame(Qt::WindowNoState);
    EXPECT_EQ(m_frame->snapInCount(), 0);
    ASSERT_NE(m_frame->snapInBar(), nullptr);
    // isHidden() reports the bar's own hidden state, whereas isVisible() would also be false when
    // just the parent window is not shown.
    EXPECT_TRUE(m_frame->snapInBar()->isHidden());
    EXPECT_FALSE(m_frame->commands().isHandled(59999));
}

TEST_F(MainFrameTest, AcceleratorsSendTheirCommands)
{
    for (const AcceleratorRow &row : kAcceleratorRows) {
        SCOPED_TRACE(row.keys);
        // The text is parsed into a key sequence first, so the comparison is between keys and not
        // between spellings such as "Ins" and "Insert".
        EXPECT_TRUE(action(row.command)->shortcuts().contains(
            QKeySequence::fromString(QString::fromLatin1(row.keys))));
    }
}

TEST_F(MainFrameTest, PromptsAndTooltipsComeFromTheStringTable)
{
    for (const PromptRow &row : kPromptRows) {
        SCOPED_TRACE(row.command);
        EXPECT_EQ(action(row.command)->statusTip(), QString::fromUtf8(row.prompt));
        EXPECT_EQ(action(row.command)->toolTip(), QString::fromUtf8(row.tooltip));
    }
}

TEST_F(MainFrameTest, OnlyHandledCommandsAreEnabled)
{
    // No view is set in this fixture, so commands that need one have nothing to carry them out and
    // must be greyed.
    for (int id : {57600, 57601, 57603, 57637, 32821, 32837, 32841, 57872, 32799})
        EXPECT_FALSE(action(id)->isEnabled()) << id;
    // These work with the frame alone, among them the four bar toggles, the colour button, About
    // and Exit.
    for (int id : {59392, 59393, 59396, 59397, 32801, 57664, 57665, 57666, 57669, 57670, 57671})
        EXPECT_TRUE(action(id)->isEnabled()) << id;
}

TEST_F(MainFrameTest, HandlersFollowTheRouteAndTheirOwners)
{
    CommandMap &commands = m_frame->commands();
    QStringList calls;
    // Held by pointer so that the test can destroy each owner partway through; a handler is
    // expected to disappear together with its owner.
    auto frameOwner = std::make_unique<QObject>();
    auto viewOwner = std::make_unique<QObject>();
    bool enabled = false;
    commands.setHandler(57636, CommandRoute::Frame, frameOwner.get(), [&] { calls << "frame"; });
    // Same command as the frame's handler above. While both owners live, the view's handler is the
    // one that must run.
    commands.setHandler(57636, CommandRoute::View, viewOwner.get(), [&] { calls << "view"; },
                        [&](CommandState &state) { state.enable(enabled); });

    // The view's update handler still answers "disabled", so nothing may run. In particular the
    // command must not fall through to the frame's handler.
    commands.execute(57636);
    EXPECT_TRUE(calls.isEmpty()) << "the view's update handler disables the command";
    enabled = true;
    // A disabled QAction ignores trigger(), so the new state has to reach the action before the
    // next line.
    commands.updateAll();
    action(57636)->trigger();
    viewOwner.reset();
    // With the view's owner gone the frame's handler takes over, which gives the second entry:
    // "view" from the trigger, then "frame" from here.
    commands.execute(57636);
    EXPECT_EQ(calls, (QStringList{"view", "frame"}));

    frameOwner.reset();
    // The action is greyed by the update that runs once events are processed, so it is not checked
    // before this.
    QCoreApplication::processEvents();
    EXPECT_FALSE(action(57636)->isEnabled());
}

TEST_F(MainFrameTest, UpdatesRunWhenAMenuOpensAndWhenIdle)
{
    CommandMap &commands = m_frame->commands();
    bool checked = false;
    // Declared after the flag its handler captures by reference, so it is destroyed first and
    // takes the handler with it.
    QObject owner;
    commands.setHandler(32777, CommandRoute::View, &owner, [] {},
                        [&](CommandState &state) { state.setCheck(checked); });
    // Index 4 is the Format popup, counting File, Edit, View and Insert as 0 to 3. The assertion
    // below confirms it through an item of that menu.
    QMenu *format = m_frame->menuBar()->actions().at(4)->menu();
    ASSERT_TRUE(format->actions().contains(action(32777)));

    checked = true;
    // Opening the menu is simulated by its signal. The check mark must be right as soon as the
    // signal returns, because the menu is about to be painted.
    emit format->aboutToShow();
    EXPECT_TRUE(action(32777)->isChecked());

    checked = false;
    QKeyEvent key(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier, QStringLiteral("a"));
    // A key press to the frame just schedules an update. The mark keeps its old value until
    // processEvents() lets the idle moment come.
    QCoreApplication::sendEvent(m_frame.get(), &key);
    EXPECT_TRUE(action(32777)->isChecked()) << "updates wait for the idle moment";
    QCoreApplication::processEvents();
    EXPECT_FALSE(action(32777)->isChecked());
}

TEST_F(MainFrameTest, ActivateFrameUpdatesTheCommandsAtOnce)
{
    bool enabled = true;
    QObject owner;
    m_frame->commands().setHandler(32777, CommandRoute::View, &owner, [] {},
                                   [&](CommandState &state) { state.enable(enabled); });
    ASSERT_TRUE(action(32777)->isEnabled());
    enabled = false;
    // Hidden directly and not through command 59392, so the toggle's check mark is out of date
    // until ActivateFrame refreshes it.
    m_frame->toolBar()->hide();
    m_frame->ActivateFrame(Qt::WindowNoState);
    EXPECT_FALSE(action(32777)->isEnabled()) << "no wait for the idle moment";
    EXPECT_FALSE(action(59392)->isChecked());
}

TEST_F(MainFrameTest, StandardToolbarShowsFifteenEntriesAndPenShowsTheRest)
{
    // Separators count as entries: eleven buttons and four zeros make the fifteen.
    const QList<int> first15{57600, 57601, 57603, 0, 57608, 57609, 0, 57636, 0,
                                57635, 57634, 57637, 57643, 0, 32778};
    EXPECT_EQ(entriesOf(m_frame->toolBar()), first15);
    EXPECT_EQ(m_frame->toolBar()->windowTitle(), QStringLiteral("Standard"));
    // QMainWindow's saved state identifies tool bars by object name, so the name has to be stable
    // and distinct for each bar.
    EXPECT_EQ(m_frame->toolBar()->objectName(), QStringLiteral("59392"));
    const QSize button = m_frame->toolBar()->widgetForAction(action(57600))->size();
    // Two button sizes are accepted, 23 by 22 and 31 by 30; any other size fails.
    EXPECT_TRUE(button == QSize(23, 22) || button == QSize(31, 30)) << button.width();

    // The first run of 32812 appends the separator, its own button and five more entries, 22 in
    // all. The second run removes those five but keeps the separator and the button, leaving 17
    // and not the original 15.
    m_frame->commands().execute(32812);
    const QList<int> penKeys{0, 32812, 32807, 32808, 32809, 32810, 32813};
    EXPECT_EQ(entriesOf(m_frame->toolBar()), first15 + penKeys);
    m_frame->commands().execute(32812);
    EXPECT_EQ(entriesOf(m_frame->toolBar()), first15 + penKeys.first(2));
    for (int id : {57600, 32812, 32807, 32813})
        EXPECT_FALSE(action(id)->icon().isNull()) << id;
}

TEST_F(MainFrameTest, FormatBarHasFourteenEntries)
{
    // 165 and 166 stand in the list like buttons, so their actions must carry these numbers in
    // data() too.
    EXPECT_EQ(entriesOf(m_frame->formatBar()),
              (QList<int>{165, 0, 166, 0, 32799, 32800, 32802, 32801, 0, 32803, 32804, 32805, 0,
                          32777}));
    EXPECT_EQ(m_frame->formatBar()->windowTitle(), QStringLiteral("Formatting"));
    // Left and right docking are ruled out for this bar, which is why the layout test below moves
    // it to the bottom while the standard toolbar goes left.
    EXPECT_EQ(m_frame->formatBar()->allowedAreas(),
              Qt::TopToolBarArea | Qt::BottomToolBarArea);
}

TEST_F(MainFrameTest, StatusBarShowsTheIdlePromptAndLockIndicators)
{
    QStringList texts;
    // Texts are gathered from all label children, so the test does not depend on where in the
    // status bar a prompt or indicator sits.
    for (const QLabel *label : m_frame->frameStatusBar()->findChildren<QLabel *>())
        texts.append(label->text());
    EXPECT_TRUE(texts.contains(QStringLiteral("For Help, press F1")));

    QKeyEvent caps(QEvent::KeyPress, Qt::Key_CapsLock, Qt::NoModifier);
    // Sent to the frame itself, so its own key handling must pick up the lock key. NUM has to stay
    // off, which shows that the two indicators are separate.
    QCoreApplication::sendEvent(m_frame.get(), &caps);
    texts.clear();
    for (const QLabel *label : m_frame->frameStatusBar()->findChildren<QLabel *>())
        texts.append(label->text());
    EXPECT_TRUE(texts.contains(QStringLiteral("CAP")));
    EXPECT_FALSE(texts.contains(QStringLiteral("NUM")));
    QCoreApplication::sendEvent(m_frame.get(), &caps);
}

TEST_F(MainFrameTest, ALockKeyPressTurnsItsIndicatorOnceWhereverItIsPassedOn)
{
    // Offscreen there is no X display to ask for the keyboard's state.
    ASSERT_EQ(readLockKeys(), std::nullopt);
    auto *view = new QTextEdit;
    m_frame->setView(view);
    // Reads the labels afresh on each call, so every check sees the state after the latest key
    // event.
    const auto shown = [this] {
        QStringList texts;
        for (const QLabel *label : m_frame->frameStatusBar()->findChildren<QLabel *>())
            texts.append(label->text());
        return texts;
    };
    // Two rounds: the first press must turn NUM on and the second off. If the view's press and its
    // passing on to the frame were both counted, one press would toggle twice and NUM would
    // already be missing in round one.
    for (const bool on : {true, false}) {
        // The text edit leaves Num Lock alone, so the press goes on to the frame as well.
        QKeyEvent press(QEvent::KeyPress, Qt::Key_NumLock, Qt::NoModifier);
        QCoreApplication::sendEvent(view, &press);
        // The release is passed along as well and must not toggle the indicator again.
        QKeyEvent release(QEvent::KeyRelease, Qt::Key_NumLock, Qt::NoModifier);
        QCoreApplication::sendEvent(view, &release);
        EXPECT_EQ(shown().contains(QStringLiteral("NUM")), on);
        EXPECT_FALSE(shown().contains(QStringLiteral("CAP")));
    }
}

TEST_F(MainFrameTest, BarTogglesShowHideAndCheck)
{
    m_frame->ActivateFrame(Qt::WindowNoState);
    // The toolbar, status bar, format bar and ruler in turn. Each is toggled off and on again, so
    // every round starts with all four shown.
    for (int id : {59392, 59393, 59396, 59397}) {
        SCOPED_TRACE(id);
        EXPECT_TRUE(action(id)->isChecked());
        action(id)->trigger();
        // The check mark follows the bar through the idle update, so events have to run before it
        // is read.
        QCoreApplication::processEvents();
        EXPECT_FALSE(action(id)->isChecked());
        action(id)->trigger();
        QCoreApplication::processEvents();
        EXPECT_TRUE(action(id)->isChecked());
    }
    // The loop left the ruler shown, so a single run hides it. This checks the bar itself, where
    // the loop looked at the check marks.
    m_frame->commands().execute(59397);
    EXPECT_TRUE(m_frame->rulerBar()->isHidden());
}

// The sixteen named colours, as the standard VGA colours of those names.
struct ColorRow {
    int command;
    const char *text;
    QRgb rgb;
};

// Listed in menu order, because the test uses one index for both this table and the menu's items.
// The values leave out alpha; the test adds 0xFF000000, so Maroon is compared as 0xFF800000.
const ColorRow kColorRows[] = {
    {32782, "Black", 0x000000},  {32783, "Maroon", 0x800000}, {32784, "Green", 0x008000},
    {32785, "Olive", 0x808000},  {32786, "Navy", 0x000080},   {32787, "Purple", 0x800080},
    {32788, "Teal", 0x008080},   {32789, "Gray", 0x808080},   {32790, "Silver", 0xC0C0C0},
    {32791, "Red", 0xFF0000},    {32792, "Lime", 0x00FF00},   {32793, "Yellow", 0xFFFF00},
    {32794, "Blue", 0x0000FF},   {32795, "Fuchsia", 0xFF00FF}, {32796, "Aqua", 0x00FFFF},
    {32797, "White", 0xFFFFFF},
};

TEST_F(MainFrameTest, ColorMenuPaintsSwatchesOfItsColours)
{
    CColorMenu *menu = m_frame->colorMenu();
    const QList<QAction *> items = menu->actions();
    // Sixteen colours plus Automatic. Fatal, because the loop below reads items 0 to 15 without
    // further checks.
    ASSERT_EQ(items.size(), 17);
    EXPECT_EQ(items.last()->text(), QStringLiteral("Automatic"));
    EXPECT_EQ(items.last()->data().toInt(), 32798);
    // Automatic has no fixed colour: it takes the window text colour of the palette it is given.
    EXPECT_EQ(CColorMenu::colorOf(32798, menu->palette()),
              menu->palette().color(QPalette::WindowText));

    // Enabled items paint like the program will show them once the view handles colours.
    QObject view;
    // An empty handler is enough to enable a command, and all seventeen go away with the local
    // view object at the end of the test.
    for (const QAction *item : items)
        m_frame->commands().setHandler(item->data().toInt(), CommandRoute::View, &view, [] {});
    // The menu is never shown here, so style and size are applied by hand. Without this the
    // grabbed image and the item rectangles might not have their final size.
    menu->ensurePolished();
    menu->adjustSize();
    const QImage image = menu->grab().toImage();
    for (qsizetype i = 0; i < 16; ++i) {
        const ColorRow &row = kColorRows[i];
        SCOPED_TRACE(row.text);
        EXPECT_EQ(items[i]->text(), QString::fromLatin1(row.text));
        EXPECT_EQ(items[i]->data().toInt(), row.command);
        EXPECT_EQ(CColorMenu::colorOf(row.command, menu->palette()).rgb(), 0xFF000000 | row.rgb);
        const QRect itemRect = menu->actionGeometry(items[i]);
        // Samples one pixel, 25 to the right of the item's left edge and halfway down, which must
        // fall inside the swatch.
        const QPoint swatchMiddle(itemRect.left() + 25, itemRect.center().y());
        EXPECT_EQ(image.pixel(swatchMiddle), 0xFF000000 | row.rgb);
        // The swatch and margins need 50 pixels beside the text: a label 40 pixels wide needs an
        // item of at least 90.
        EXPECT_GE(itemRect.width(), menu->fontMetrics().horizontalAdvance(items[i]->text()) + 50);
    }
}

TEST_F(MainFrameTest, ColorButtonOpensTheMenuBelowIt)
{
    // The frame is shown first so that the format bar is laid out and its button has a real
    // position on the screen.
    m_frame->ActivateFrame(Qt::WindowNoState);
    // Must return with the menu still open. A modal menu loop would hold the test here, waiting
    // for a choice.
    m_frame->commands().execute(32801);
    CColorMenu *menu = m_frame->colorMenu();
    EXPECT_TRUE(menu->isVisible());
    const QWidget *button = m_frame->formatBar()->widgetForAction(action(32801));
    // The point is the button's lower left corner. It is mapped to screen coordinates because a
    // popup menu is a window of its own and pos() is relative to the screen.
    EXPECT_EQ(menu->pos(), button->mapToGlobal(QPoint(0, button->height())));
    menu->hide();
}

TEST(MainFrameRect, UsableOnlyWithBothCornersInsideTheScreen)
{
    const QSize screen(1024, 768);
    // Rectangles are given as left, top, right, bottom. The right and bottom edges must be less
    // than the screen's width and height, so 1023 passes on a 1024 wide screen and 1024 does not.
    struct Row {
        RectL rect;
        bool usable;
    } rows[] = {
        {{10, 10, 500, 400}, true},
        {{0, 0, 1023, 767}, true},
        {{0, 0, 1024, 767}, false},   // right edge on the screen's edge
        {{0, 0, 1023, 768}, false},   // bottom edge on the screen's edge
        {{-1, 0, 500, 400}, false},
        {{100, 100, 100, 400}, false}, // no width
        {{100, 100, 50, 400}, false},
        {{0, 0, 0, 0}, false},
    };
    for (const Row &row : rows)
        EXPECT_EQ(CMainFrame::frameRectUsable(row.rect, screen), row.usable)
            << row.rect.left << "," << row.rect.top << "," << row.rect.right << "," << row.rect.bottom;
}

TEST(MainFramePlacement, StoredRectanglePlacesTheFrame)
{
    CEditorApp app;
    // Set before the frame is built and created, since Create() reads it for the placement. Edges
    // 40 to 640 and 50 to 530 give a size of 600 by 480.
    app.m_frameRect = {40, 50, 640, 530};
    CMainFrame frame(app);
    ASSERT_TRUE(frame.Create());
    EXPECT_EQ(frame.geometry(), QRect(40, 50, 600, 480));
}

TEST(MainFramePlacement, WithoutAStoredRectangleTheFrameTakesThreeQuartersCentred)
{
    // Three quarters of 1024 is 768, which leaves 256 and so 128 on each side; three quarters of
    // 768 is 576, with 96 above and below.
    EXPECT_EQ(CMainFrame::firstFrameRect(QRect(0, 0, 1024, 768)), QRect(128, 96, 768, 576));
    // The available area may start below the screen's top: the offset 108 is added to 30, giving
    // 138. Three quarters of 870 is 652.5, and the expected height is 653.
    EXPECT_EQ(CMainFrame::firstFrameRect(QRect(0, 30, 1600, 870)), QRect(200, 138, 1200, 653));

    CEditorApp app;
    CMainFrame frame(app);
    ASSERT_TRUE(frame.Create());
    const QRect available = QGuiApplication::primaryScreen()->availableGeometry();
    EXPECT_EQ(frame.geometry(), CMainFrame::firstFrameRect(available));
    // An independent check on the result, since the line above would also hold if firstFrameRect
    // returned a tiny rectangle.
    EXPECT_GT(frame.width(), available.width() / 2);
}

TEST_F(MainFrameTest, TracksNormalRectangleAndMaximized)
{
    m_frame->ActivateFrame(Qt::WindowNoState);
    // Position and size here, edges in the application object: 100 + 500 gives the right edge 600,
    // and 120 + 300 the bottom edge 420.
    m_frame->setGeometry(100, 120, 500, 300);
    QCoreApplication::processEvents();
    EXPECT_EQ(m_app.m_frameRect, (RectL{100, 120, 600, 420}));
    EXPECT_FALSE(m_app.m_frameMaximized);

    // Maximizing may change the flag but not the stored rectangle, otherwise the size to return to
    // would be lost.
    m_frame->setWindowState(Qt::WindowMaximized);
    QCoreApplication::processEvents();
    EXPECT_TRUE(m_app.m_frameMaximized);
    EXPECT_EQ(m_app.m_frameRect, (RectL{100, 120, 600, 420})) << "the normal rectangle stays";

    m_frame->setWindowState(Qt::WindowNoState);
    QCoreApplication::processEvents();
    EXPECT_FALSE(m_app.m_frameMaximized);
    m_frame->move(30, 40);
    QCoreApplication::processEvents();
    // Compared with geometry() and not with 30, 40: move() places the window including its
    // decoration, while geometry() leaves the decoration out.
    EXPECT_EQ(m_app.m_frameRect, RectL::fromQRect(m_frame->geometry()));
    EXPECT_EQ(m_app.m_frameRect.width(), 500);
}

TEST_F(MainFrameTest, DroppedFilesOpenOnlyTheFirst)
{
    m_frame->setAcceptDrops(true); // as start-up does once the frame exists
    QStringList opened;
    QObject::connect(m_frame.get(), &CMainFrame::openDocumentRequested,
                     [&opened](const QString &path) { opened.append(path); });
    QMimeData data;
    // The first path contains a space, so it must come through the URL and back unencoded.
    data.setUrls({QUrl::fromLocalFile(QStringLiteral("/tmp/a b.rtf")),
                  QUrl::fromLocalFile(QStringLiteral("/tmp/second.txt")),
                  QUrl::fromLocalFile(QStringLiteral("/tmp/third.doc"))});
    // Qt offers a drop to a widget that has accepted the drag, so the enter event is sent and
    // checked first. Both events point to the mime data, which has to outlive them.
    QDragEnterEvent enter(QPoint(10, 10), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(m_frame.get(), &enter);
    ASSERT_TRUE(enter.isAccepted());
    QDropEvent drop(QPointF(10, 10), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(m_frame.get(), &drop);
    ASSERT_EQ(opened.size(), 1);
    EXPECT_EQ(opened.first(), QStringLiteral("/tmp/a b.rtf"));
}

TEST_F(MainFrameTest, IconsFollowTheDocumentType)
{
    // Copies of a QIcon share its cache key, so equal keys mean the same icon. The comparisons
    // below therefore need the frame to hand out a kept icon and not build a new one for each
    // call.
    const qint64 doc = m_frame->GetIconForType(DT_RTF).cacheKey();
    const qint64 text = m_frame->GetIconForType(DT_TEXT).cacheKey();
    const qint64 write = m_frame->GetIconForType(DT_WRITE).cacheKey();
    EXPECT_NE(doc, text);
    EXPECT_NE(doc, write);
    EXPECT_NE(text, write);
    EXPECT_EQ(m_frame->GetIconForType(DT_DOSTEXT).cacheKey(), text);
    // Types without an icon of their own fall back to the one for DT_RTF.
    for (int type : {DT_WORD2, DT_WORD6, DT_DEFAULT, DT_EMBEDDED, DT_ALL})
        EXPECT_EQ(m_frame->GetIconForType(type).cacheKey(), doc) << type;
    EXPECT_FALSE(m_frame->GetIconForType(DT_TEXT).pixmap(32).isNull());
}

TEST_F(MainFrameTest, TextKindHidesFormatBarAndRulerUnlessItsLayoutShowsThem)
{
    m_frame->ActivateFrame(Qt::WindowNoState);
    // Records the layout with all bars shown, which is what applying DT_RTF further down has to
    // bring back.
    m_frame->OnBarState(CMainFrame::StoreBarState, DT_RTF);
    m_frame->OnBarState(CMainFrame::ApplyBarState, DT_TEXT);
    EXPECT_TRUE(m_frame->formatBar()->isHidden());
    EXPECT_TRUE(m_frame->rulerBar()->isHidden());
    EXPECT_FALSE(m_frame->toolBar()->isHidden());
    // Applying a kind's layout also switches the window icon to that kind.
    EXPECT_EQ(m_frame->windowIcon().cacheKey(), m_frame->GetIconForType(DT_TEXT).cacheKey());

    // Stored while the format bar and ruler are hidden, so the text layout now records them as
    // hidden, and applying DT_RTF must not be affected by that.
    m_frame->OnBarState(CMainFrame::StoreBarState, DT_TEXT);
    m_frame->OnBarState(CMainFrame::ApplyBarState, DT_RTF);
    EXPECT_FALSE(m_frame->formatBar()->isHidden());
    EXPECT_FALSE(m_frame->rulerBar()->isHidden());

    // A text layout that shows the ruler keeps it.
    m_app.m_textOptions.m_barLayout.find(59397)->visible = true;
    m_frame->OnBarState(CMainFrame::ApplyBarState, DT_TEXT);
    EXPECT_TRUE(m_frame->formatBar()->isHidden());
    EXPECT_FALSE(m_frame->rulerBar()->isHidden());

    // Applying DT_NONE must leave the ruler as the text layout has just put it.
    m_frame->OnBarState(CMainFrame::ApplyBarState, DT_NONE);
    EXPECT_FALSE(m_frame->rulerBar()->isHidden());
}

// A layout recorded in one frame, stored and read back, puts another frame's bars alike.
TEST_F(MainFrameTest, LayoutRoundTripsThroughTheSettingsStore)
{
    m_frame->ActivateFrame(Qt::WindowNoState);
    // Adding a tool bar the window already has moves it, so the bars end up away from the sides
    // they are created on.
    m_frame->addToolBar(Qt::LeftToolBarArea, m_frame->toolBar());
    m_frame->addToolBar(Qt::BottomToolBarArea, m_frame->formatBar());
    m_frame->rulerBar()->hide();
    m_frame->frameStatusBar()->hide();
    QCoreApplication::processEvents();
    m_frame->OnBarState(CMainFrame::StoreBarState, DT_WRITE);

    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("store.ini"));
    {
        // The inner scope ends the settings object, whose destructor writes pending changes to the
        // file before the next one reads it.
        QSettings store(path, QSettings::IniFormat);
        m_app.m_writeOptions.Save(store, QStringLiteral("Write"));
    }
    CEditorApp other;
    {
        QSettings store(path, QSettings::IniFormat);
        other.m_writeOptions.Load(store, QStringLiteral("Write"));
    }
    ASSERT_EQ(other.m_writeOptions.m_barLayout, m_app.m_writeOptions.m_barLayout);

    // Reduces a layout to bar, visibility, floating and side. Finer placement is left out because
    // it need not match between two frames.
    auto sideAndVisibility = [](const BarLayout &layout) {
        QList<std::tuple<int, bool, bool, int>> rows;
        for (const BarLayoutEntry &e : layout.entries)
            rows.append({e.barId, e.visible, e.floating, int(e.side)});
        return rows;
    };
    // Hidden bars keep their entry and their side, so showing them again puts them back in place.
    // The rows are in the order in which the bars are recorded.
    const auto expected = QList<std::tuple<int, bool, bool, int>>{
        {59392, true, false, int(DockSide::Left)},
        {59396, true, false, int(DockSide::Bottom)},
        {59393, false, false, int(DockSide::Bottom)},
        {59397, false, false, int(DockSide::Top)},
    };
    EXPECT_EQ(sideAndVisibility(other.m_writeOptions.m_barLayout), expected);

    // The layout has to work both ways: with the recorded dock rows, and with these cleared so
    // that the sides in the entries must be enough.
    for (bool withDockRows : {true, false}) {
        SCOPED_TRACE(withDockRows ? "with the frame's rows" : "from the entries alone");
        CMainFrame frame(other);
        ASSERT_TRUE(frame.Create());
        frame.ActivateFrame(Qt::WindowNoState);
        // A copy, so clearing the dock rows does not alter the loaded options.
        BarLayout layout = other.m_writeOptions.m_barLayout;
        if (!withDockRows)
            layout.dockRows.clear();
        frame.ApplyBarLayout(layout);
        QCoreApplication::processEvents();
        BarLayout again;
        // Recorded anew from the second frame's bars, so the comparison covers what was really
        // applied and not the layout that was passed in.
        frame.RecordBarLayout(again);
        EXPECT_EQ(sideAndVisibility(again), expected);
    }
}

} // namespace
} // namespace quorvane
