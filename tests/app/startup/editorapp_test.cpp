// The application object: start-up order, first-run defaults, the store at exit, per-kind options.
#include "app/document/doctype.h"
#include "app/editorapp.h"
#include "platform/messagebox.h"
#include "platform/settingsstore.h"

#include "tests/support/xdgfolders.h"

#include <QDir>
#include <QFile>
#include <QMainWindow>
#include <QSettings>

#include <gtest/gtest.h>

using quorvane::CEditorApp;
using quorvane::RectL;

namespace {

// Steps common to a normal and an embedded start, up to the decision about the splash. The tests
// compare complete lists, so a step added, dropped or moved in the application has to be changed
// here too.
const QStringList kStartSteps = {
    "ParseCommandLine", "FindInstanceShowing", "SetRegistryKey", "ReadSettings",
    "RegisterSnapInServer", "InstallFonts", "CreateDisplayFonts", "DecideSplash"};
// In a normal start the splash is created between kStartSteps and these; in an embedded start the
// two lists follow each other directly.
const QStringList kMiddleSteps = {"LoadUnitTable", "SetCommandLinePrinter", "SetHelpFile",
                                  "LoadRecentFileList"};
const QStringList kExitSteps = {"ClearHelpFile", "WriteSettings", "CloseKeyboardDriver",
                                "WriteRecentFileList"};

// The file behind a SettingsStore made with "QEL\\Quorvane" and "Quorvane", the names used further
// down.
QString storeFile(const XdgFolders &folders)
{
    return folders.config() + QStringLiteral("/QEL/Quorvane/Quorvane.ini");
}

// Puts raw INI text in place, so it has to run before the object that reads the store. It returns
// void because ASSERT_TRUE needs that, and a failed assertion leaves this function alone: the
// calling test goes on. The QFile closes on return, which flushes the text to disk.
void writeStore(const XdgFolders &folders, const QByteArray &ini)
{
    QDir().mkpath(folders.config() + QStringLiteral("/QEL/Quorvane"));
    QFile file(storeFile(folders));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(ini);
}

// Records the steps and the splash's life.
struct Recorder {
    // Holds the names from the step observer and, in parentheses, the entries of the window
    // callbacks. One shared list is what makes their relative order visible.
    QStringList steps;
    // Turns null by itself when the widget is deleted, which is how a test learns that the splash
    // is gone.
    QPointer<QWidget> splash;
    QFont splashFont;
};

// The callbacks keep a reference to `recorder`, so it must outlive the application that receives
// them. The tests declare it before the app for that reason.
quorvane::StartupWindows recordingWindows(Recorder &recorder)
{
    quorvane::StartupWindows windows;
    windows.createSplash = [&recorder](CEditorApp &) {
        recorder.steps << QStringLiteral("(splash created)");
        // The recorder does not delete this widget; the start-up test expects the application to
        // have done so by the time InitInstance returns.
        recorder.splash = new QWidget;
        return recorder.splash.data();
    };
    windows.createFrame = [&recorder](CEditorApp &app, int docType) {
        // m_askTypeOnNew is read at the moment of the call: it is 0 while the first frame is made,
        // and true once start-up has finished.
        recorder.steps << QStringLiteral("(frame for type %1, ask %2)").arg(docType).arg(app.m_askTypeOnNew);
        // The font has to be copied here, while the splash still exists, since it is destroyed
        // right after the frame is made. The test guards against a null pointer for starts that
        // create no splash.
        if (recorder.splash)
            recorder.splashFont = recorder.splash->font();
        return new QMainWindow;
    };
    // Returning true reports the file as opened, so a /p start goes on to print it.
    windows.openDocument = [&recorder](CEditorApp &, const QString &path) {
        recorder.steps << QStringLiteral("(open %1)").arg(path);
        return true;
    };
    windows.printDocument = [&recorder](CEditorApp &, const QString &path) {
        recorder.steps << QStringLiteral("(print %1)").arg(path);
        return true;
    };
    return windows;
}

// A bare frame that does not track its geometry into the application, so that the fields
// show what was read from the store.
quorvane::StartupWindows bareFrame()
{
    // Only the frame callback is set, so the tests that use this pass no file to open or print.
    quorvane::StartupWindows windows;
    windows.createFrame = [](CEditorApp &, int) { return new QMainWindow; };
    return windows;
}

} // namespace

// A full normal start and exit. The splash must appear before the middle steps and go once the
// first frame exists, and the window must end up visible and accepting drops.
TEST(EditorAppStartup, RunsTheStepsInOrderAndShowsTheSplashUntilTheFrameExists)
{
    XdgFolders folders;
    Recorder recorder;
    CEditorApp app(recordingWindows(recorder));
    // Set before InitInstance, or the first steps would go unrecorded.
    app.setStepObserver([&](const QString &step) { recorder.steps << step; });
    ASSERT_TRUE(app.InitInstance({}));
    const QStringList expected =
        kStartSteps + QStringList{"ShowSplash", "(splash created)"} + kMiddleSteps
        + QStringList{"CreateFirstDocument", "(frame for type 2, ask 0)", "DestroySplash",
                      "CheckMainWindow", "ShellCommand", "AcceptDrops", "RegisterShellTypes"};
    EXPECT_EQ(recorder.steps, expected);
    EXPECT_TRUE(recorder.splash.isNull());
    EXPECT_EQ(recorder.splashFont.family(), QStringLiteral("Sans Serif KESTRA 1.0"));
    ASSERT_NE(app.mainWindow(), nullptr);
    EXPECT_TRUE(app.mainWindow()->isVisible());
    EXPECT_TRUE(app.mainWindow()->acceptDrops());
    EXPECT_TRUE(app.m_askTypeOnNew);

    // Emptied so that the exit steps are compared on their own.
    recorder.steps.clear();
    EXPECT_EQ(app.ExitInstance(), 0);
    EXPECT_EQ(recorder.steps, kExitSteps);
}

// The exact comparison also proves that neither a splash nor a frame was asked for, as either
// would have left an entry in parentheses between the step names.
TEST(EditorAppStartup, EmbeddingStillInstallsFontsAndRegistersButMakesNoWindow)
{
    XdgFolders folders;
    Recorder recorder;
    CEditorApp app(recordingWindows(recorder));
    app.setStepObserver([&](const QString &step) { recorder.steps << step; });
    ASSERT_TRUE(app.InitInstance({QStringLiteral("/Embedding")}));
    EXPECT_EQ(recorder.steps, (kStartSteps + kMiddleSteps + QStringList{"RunAsServer"}));
    EXPECT_EQ(app.mainWindow(), nullptr);
}

struct CommandCase {
    const char *name;
    QStringList args;
    // What InitInstance returns: false for /p and /Unregister, whose work is done when it returns,
    // and true for the others.
    bool result;
    QStringList calls; // what the document side was asked, in order
};

class EditorAppShellCommand : public testing::TestWithParam<CommandCase> {};

// No step observer is set, so the list holds nothing but the entries of the window callbacks.
TEST_P(EditorAppShellCommand, CarriesOutTheCommand)
{
    XdgFolders folders;
    Recorder recorder;
    CEditorApp app(recordingWindows(recorder));
    EXPECT_EQ(app.InitInstance(GetParam().args), GetParam().result);
    // Drops "(splash created)", so that the cases need to state only the frame, open and print
    // calls.
    recorder.steps.removeIf([](const QString &s) { return s.contains(QLatin1String("splash")); });
    EXPECT_EQ(recorder.steps, GetParam().calls);
}

// Every command here makes a frame first, even /Unregister. /t changes its type from 2 to 5, and
// /p opens the file before printing it.
INSTANTIATE_TEST_SUITE_P(
    Commands, EditorAppShellCommand,
    testing::Values(
        CommandCase{"new", {}, true, {"(frame for type 2, ask 0)"}},
        CommandCase{"text", {"/t"}, true, {"(frame for type 5, ask 0)"}},
        CommandCase{"open", {"/x/a.rtf"}, true, {"(frame for type 2, ask 0)", "(open /x/a.rtf)"}},
        CommandCase{"print_ends", {"/p", "/x/a.rtf"}, false,
                    {"(frame for type 2, ask 0)", "(open /x/a.rtf)", "(print /x/a.rtf)"}},
        CommandCase{"dde", {"/dde"}, true, {"(frame for type 2, ask 0)"}},
        CommandCase{"unregister_ends", {"/Unregister"}, false, {"(frame for type 2, ask 0)"}}),
    [](const testing::TestParamInfo<CommandCase> &info) { return std::string(info.param.name); });

// InitInstance is not called, so the title has to be available from construction on.
TEST(EditorAppStartup, MessageBoxesWithoutACaptionOfTheirOwnShowTheApplicationsTitle)
{
    CEditorApp app;
    EXPECT_EQ(quorvane::captionFor(QString()), QStringLiteral("Quorvane"));
    EXPECT_EQ(quorvane::captionFor(QStringLiteral("Options")), QStringLiteral("Options"));
}

// Starts on a store with no file. bareFrame() matters here: a frame that reported its geometry
// would overwrite the zero m_frameRect that stands for "nothing stored".
TEST(EditorAppSettings, FirstRunGivesEveryDefault)
{
    XdgFolders folders;
    CEditorApp app(bareFrame());
    ASSERT_TRUE(app.InitInstance({}));
    EXPECT_TRUE(app.m_autoWordSelect);
    // The default depends on the locale of the machine running the test, so the expected index is
    // worked out here instead of being fixed.
    EXPECT_EQ(app.m_unitIndex,
              QLocale::system().measurementSystem() == QLocale::ImperialUSSystem ? 0 : 1);
    EXPECT_FALSE(app.m_frameMaximized);
    EXPECT_EQ(app.m_frameRect, (RectL{0, 0, 0, 0}));
    EXPECT_EQ(app.m_pageMargins, (RectL{1800, 1440, 1800, 1440}));
    // The wrap default differs by kind: 0 for text and other files, 1 for RTF and 2 for Word 6,
    // Write and embedded documents.
    EXPECT_EQ(app.m_textOptions.m_wordWrap, 0);
    EXPECT_EQ(app.m_rtfOptions.m_wordWrap, 1);
    EXPECT_EQ(app.m_word6Options.m_wordWrap, 2);
    EXPECT_EQ(app.m_writeOptions.m_wordWrap, 2);
    EXPECT_EQ(app.m_embeddedOptions.m_wordWrap, 2);
    EXPECT_EQ(app.m_otherOptions.m_wordWrap, 0);
    for (const auto *options : {&app.m_textOptions, &app.m_rtfOptions, &app.m_word6Options,
                                &app.m_writeOptions, &app.m_embeddedOptions}) {
        EXPECT_TRUE(options->m_barLayout.isEmpty()); // every bar shown
        EXPECT_TRUE(options->m_barLayoutAux.isEmpty());
    }
    EXPECT_TRUE(app.m_recentFiles.files().isEmpty());
    EXPECT_EQ(app.m_openFilterIndex, 1);
    EXPECT_FALSE(app.m_openAsDosText);
    EXPECT_FALSE(app.m_cmdLinePrinter.has_value());
    // Entry 1 is also the default index outside the US system, so the unit table and
    // defaultUnitIndex must keep the same order.
    EXPECT_EQ(app.m_unitTable[1].m_abbreviation, QStringLiteral("cm"));
    EXPECT_EQ(app.m_fontUHoai.family(), QStringLiteral("U Ho\u00e0i 1.1"));
    EXPECT_EQ(app.m_fontDotVNTime.pixelSize(), 10);
    // Nothing is written before exit.
    EXPECT_FALSE(QFile::exists(storeFile(folders)));
}

// Only the US system gives 0; the UK imperial system is treated like the metric one.
TEST(EditorAppSettings, UnitsDefaultByMeasurementSystem)
{
    EXPECT_EQ(CEditorApp::defaultUnitIndex(QLocale::ImperialUSSystem), 0);
    EXPECT_EQ(CEditorApp::defaultUnitIndex(QLocale::MetricSystem), 1);
    EXPECT_EQ(CEditorApp::defaultUnitIndex(QLocale::ImperialUKSystem), 1);
}

// A round trip in three stages: one application changes its fields and exits, a separate store
// checks the keys on disk, and a second application reads them back. Each value differs from its
// first-run default, so a setting that was lost would show.
TEST(EditorAppSettings, WrittenAtExitAndReadAtTheNextStart)
{
    XdgFolders folders;
    {
        CEditorApp app;
        ASSERT_TRUE(app.InitInstance({}));
        app.m_autoWordSelect = false;
        app.m_unitIndex = 3;
        app.m_frameMaximized = true;
        app.m_frameRect = {20, 30, 420, 330};
        app.m_pageMargins = {720, 360, 1080, 0};
        app.m_writeOptions.m_wordWrap = 1;
        quorvane::BarLayoutEntry formatBar;
        formatBar.barId = 59396;
        formatBar.visible = false;
        app.m_embeddedOptions.m_barLayoutAux.entries.append(formatBar);
        app.m_recentFiles.add(QStringLiteral("/d/one.rtf"));
        app.m_recentFiles.add(QStringLiteral("/d/two.rtf"));
        // This call writes the store, so every change has to be made before it.
        app.ExitInstance();
    }
    // Reads the keys directly, which fixes their names and form: a mismatch shared by the
    // application's reading and writing would pass the round trip alone. Booleans are stored as 0
    // and 1.
    quorvane::SettingsStore store(QStringLiteral("QEL\\Quorvane"), QStringLiteral("Quorvane"));
    EXPECT_EQ(store.readInt("Options", "WordSel"), 0);
    EXPECT_EQ(store.readInt("Options", "Units"), 3);
    EXPECT_EQ(store.readInt("Options", "Maximized"), 1);
    EXPECT_EQ(store.readInt("Write", "Wrap"), 1);
    // The list is stored newest first, and two.rtf was added last.
    EXPECT_EQ(store.readString("Recent File List", "File1"), QStringLiteral("/d/two.rtf"));
    // The options of the other kinds leave no Wrap key, although they do have a wrap field in
    // memory.
    EXPECT_FALSE(store.settings().contains(QStringLiteral("Other/Wrap")));

    // Uses the bare frame so that m_frameRect still shows the stored rectangle after the window
    // exists.
    CEditorApp app(bareFrame());
    ASSERT_TRUE(app.InitInstance({}));
    EXPECT_FALSE(app.m_autoWordSelect);
    EXPECT_EQ(app.m_unitIndex, 3);
    EXPECT_TRUE(app.m_frameMaximized);
    EXPECT_EQ(app.m_frameRect, (RectL{20, 30, 420, 330}));
    EXPECT_EQ(app.m_pageMargins, (RectL{720, 360, 1080, 0}));
    EXPECT_EQ(app.m_writeOptions.m_wordWrap, 1);
    EXPECT_EQ(app.m_embeddedOptions.m_barLayoutAux.entries.size(), 1);
    EXPECT_EQ(app.m_recentFiles.files(),
              (QStringList{QStringLiteral("/d/two.rtf"), QStringLiteral("/d/one.rtf")}));
}

struct StoredValues {
    const char *name;
    // The complete text of the store file, in the INI syntax of QSettings: @ByteArray(...) is read
    // as bytes, and %20 in a group name is a space.
    QByteArray ini;
};

class EditorAppWrongType : public testing::TestWithParam<StoredValues> {};

// Checks the same defaults whichever key is bad, so an unusable value must neither be taken over
// nor stop the start or upset the other settings.
TEST_P(EditorAppWrongType, ReadsAsTheDefault)
{
    XdgFolders folders;
    writeStore(folders, GetParam().ini);
    CEditorApp app(bareFrame());
    ASSERT_TRUE(app.InitInstance({}));
    EXPECT_TRUE(app.m_autoWordSelect);
    EXPECT_EQ(app.m_unitIndex, CEditorApp::defaultUnitIndex(QLocale::system().measurementSystem()));
    EXPECT_FALSE(app.m_frameMaximized);
    EXPECT_EQ(app.m_frameRect, (RectL{0, 0, 0, 0}));
    EXPECT_EQ(app.m_pageMargins, (RectL{1800, 1440, 1800, 1440}));
    EXPECT_EQ(app.m_textOptions.m_wordWrap, 0);
    EXPECT_EQ(app.m_rtfOptions.m_wordWrap, 1);
    EXPECT_TRUE(app.m_recentFiles.files().isEmpty());
}

// The limits on both sides: a rectangle must be exactly 16 bytes, so 15 and 17 are refused. Units
// 4 and -1 are refused while 3 is accepted in the round trip above, and a wrap of 3 or -1 falls
// back to the default of its kind.
INSTANTIATE_TEST_SUITE_P(
    Store, EditorAppWrongType,
    testing::Values(
        StoredValues{"bytes_for_integers",
                     "[Options]\nWordSel=@ByteArray(\\0\\0\\0\\0)\nMaximized=@ByteArray(1)\n"
                     "Units=@ByteArray(2)\n"},
        StoredValues{"text_for_integers",
                     "[Options]\nWordSel=no\nMaximized=yes\nUnits=cm\n[RTF]\nWrap=none\n"},
        StoredValues{"integers_for_rectangles",
                     "[Options]\nFrameRect=100\nPageMargin=0\n"},
        StoredValues{"short_rectangles",
                     "[Options]\nFrameRect=@ByteArray(\\0\\0\\0\\0\\0\\0\\0\\0)\n"
                     "PageMargin=@ByteArray(0123456789abcde)\n"},
        StoredValues{"long_rectangle", "[Options]\nPageMargin=@ByteArray(0123456789abcdefg)\n"},
        StoredValues{"units_out_of_range", "[Options]\nUnits=4\n"},
        StoredValues{"units_negative", "[Options]\nUnits=-1\n"},
        StoredValues{"wrap_out_of_range", "[Text]\nWrap=3\n[RTF]\nWrap=-1\n"},
        StoredValues{"recent_file_bytes", "[Recent%20File%20List]\nFile1=@ByteArray(/a.rtf)\n"}),
    [](const testing::TestParamInfo<StoredValues> &info) { return std::string(info.param.name); });

struct RectCase {
    const char *name;
    // The four numbers are left, top, right and bottom edges, not a position and a size.
    RectL stored;
    RectL expected;
};

class FrameRectOnScreen : public testing::TestWithParam<RectCase> {};

// The screen size is passed in, so the result does not depend on the display the test runs on.
TEST_P(FrameRectOnScreen, ClipsOrDiscards)
{
    EXPECT_EQ(CEditorApp::frameRectOnScreen(GetParam().stored, QSize(1024, 768)),
              GetParam().expected);
}

// The rectangle is first cut to the screen, then dropped if less than 10 units remain in either
// direction. With a left edge of 1015, 1024 - 1015 leaves 9 and the result is empty; with 1014, 10
// remain and the cut rectangle is kept. Inverted edges also give the empty rectangle.
INSTANTIATE_TEST_SUITE_P(
    Screen1024x768, FrameRectOnScreen,
    testing::Values(RectCase{"inside", {100, 100, 500, 400}, {100, 100, 500, 400}},
                    RectCase{"whole_screen", {0, 0, 1024, 768}, {0, 0, 1024, 768}},
                    RectCase{"larger_than_screen", {-8, -8, 1032, 776}, {0, 0, 1024, 768}},
                    RectCase{"partly_left", {-50, 10, 300, 200}, {0, 10, 300, 200}},
                    RectCase{"entirely_off", {2000, 2000, 2500, 2500}, {}},
                    RectCase{"entirely_above", {10, -500, 400, -100}, {}},
                    RectCase{"nine_wide", {1015, 0, 1200, 300}, {}},
                    RectCase{"ten_wide", {1014, 0, 1200, 300}, {1014, 0, 1024, 300}},
                    RectCase{"nine_high", {0, -291, 300, 9}, {}},
                    RectCase{"ten_high", {0, -290, 300, 10}, {0, 0, 300, 10}},
                    RectCase{"empty", {}, {}},
                    RectCase{"inverted", {500, 400, 100, 100}, {}}),
    [](const testing::TestParamInfo<RectCase> &info) { return std::string(info.param.name); });

// Covers the whole path from store to field. Unlike the short and long values above, this one has
// the right length, so it is its position that gets it discarded.
TEST(EditorAppSettings, StoredFrameRectOffTheScreenIsDiscarded)
{
    XdgFolders folders;
    // 16 bytes: -5000, -5000, -4000, -4000.
    writeStore(folders, "[Options]\nFrameRect=@ByteArray(x\\xec\\xff\\xffx\\xec\\xff\\xff`\\xf0\\xff\\xff`\\xf0\\xff\\xff)\n");
    CEditorApp app(bareFrame());
    ASSERT_TRUE(app.InitInstance({}));
    EXPECT_EQ(app.m_frameRect, (RectL{0, 0, 0, 0}));
}

struct KindCase {
    const char *name;
    int docType;
    // A pointer to member lets the table name a field before any application exists; the test
    // applies it to its own app object.
    quorvane::CDocKindOptions CEditorApp::*options;
};

class OptionsForType : public testing::TestWithParam<KindCase> {};

// Compares addresses, not values: the methods must return the application's own record, since a
// change made to a copy would not reach the fields that are saved at exit. In BarLayoutForType,
// true selects m_barLayout and false m_barLayoutAux.
TEST_P(OptionsForType, MapsTheTypeToItsRecord)
{
    CEditorApp app;
    auto &expected = app.*(GetParam().options);
    EXPECT_EQ(&app.OptionsForType(GetParam().docType), &expected);
    EXPECT_EQ(&app.BarLayoutForType(GetParam().docType, true), &expected.m_barLayout);
    EXPECT_EQ(&app.BarLayoutForType(GetParam().docType, false), &expected.m_barLayoutAux);
}

using namespace quorvane;
// Some types share a record: the default type uses that of Word 6, and DOS text that of text.
// Types without a record of their own, and a number such as 42 that is no type, fall back to
// m_otherOptions instead of failing.
INSTANTIATE_TEST_SUITE_P(
    Types, OptionsForType,
    testing::Values(KindCase{"word6", DT_WORD6, &CEditorApp::m_word6Options},
                    KindCase{"default", DT_DEFAULT, &CEditorApp::m_word6Options},
                    KindCase{"write", DT_WRITE, &CEditorApp::m_writeOptions},
                    KindCase{"rtf", DT_RTF, &CEditorApp::m_rtfOptions},
                    KindCase{"text", DT_TEXT, &CEditorApp::m_textOptions},
                    KindCase{"dostext", DT_DOSTEXT, &CEditorApp::m_textOptions},
                    KindCase{"embedded", DT_EMBEDDED, &CEditorApp::m_embeddedOptions},
                    KindCase{"word2", DT_WORD2, &CEditorApp::m_otherOptions},
                    KindCase{"all", DT_ALL, &CEditorApp::m_otherOptions},
                    KindCase{"exe", DT_EXE, &CEditorApp::m_otherOptions},
                    KindCase{"none", DT_NONE, &CEditorApp::m_otherOptions},
                    KindCase{"beyond", 42, &CEditorApp::m_otherOptions}),
    [](const testing::TestParamInfo<KindCase> &info) { return std::string(info.param.name); });

namespace {

// Records the printer-change events it receives.
class Watcher : public QObject {
public:
    // Keeps a reference to `log`, so the list must outlive the watcher. Sharing one list between
    // watchers is what shows the order in which they were reached.
    Watcher(QStringList &log, QString name) : m_log(log), m_name(std::move(name)) {}
    // Overrides event() to see each event delivered to the object, notes the printer change and
    // passes everything on to QObject for its normal handling.
    bool event(QEvent *event) override
    {
        if (event->type() == CEditorApp::printerChangedEvent())
            m_log << m_name;
        return QObject::event(event);
    }

private:
    QStringList &m_log;
    QString m_name;
};

} // namespace

// The watchers are added as bar, gone, view but constructed in another order, so the log proves
// that delivery follows the order of adding.
TEST(EditorAppPrinter, ChangeIsSentToTheWatchersInOrder)
{
    CEditorApp app;
    QStringList log;
    Watcher view(log, QStringLiteral("view"));
    Watcher bar(log, QStringLiteral("bar"));
    auto gone = std::make_unique<Watcher>(log, QStringLiteral("gone"));
    app.addPrinterWatcher(&bar);
    app.addPrinterWatcher(gone.get());
    app.addPrinterWatcher(&view);
    // Deleted without removePrinterWatcher: the broadcast has to skip a watcher that no longer
    // exists.
    gone.reset();
    app.BroadcastPrinterChange(false);
    // No event loop runs in this test, so the events must have been delivered before
    // BroadcastPrinterChange returned.
    EXPECT_EQ(log, (QStringList{"bar", "view"}));
    app.removePrinterWatcher(&bar);
    app.BroadcastPrinterChange(false);
    // The log is not cleared in between: the first two entries are from the first broadcast, and
    // the last shows that only the view was still watching.
    EXPECT_EQ(log, (QStringList{"bar", "view", "view"}));
}

// The printer is kept only if device, driver and port are all given. The parser still reports the
// device and driver of the shorter line, so it is the application that drops the incomplete
// printer.
TEST(EditorAppPrinter, PrintToKeepsThePrinterOnlyWhenFullyNamed)
{
    XdgFolders folders;
    quorvane::StartupWindows noPrint;
    // Stands in for opening, as /x/a.rtf need not exist; the results of InitInstance are ignored
    // because only m_cmdLinePrinter matters here.
    noPrint.openDocument = [](CEditorApp &, const QString &) { return true; };
    {
        CEditorApp app(noPrint);
        app.InitInstance({"/pt", "/x/a.rtf", "Laser", "pscript", "lp0"});
        ASSERT_TRUE(app.m_cmdLinePrinter.has_value());
        EXPECT_EQ(app.m_cmdLinePrinter->device, QStringLiteral("Laser"));
        EXPECT_EQ(app.m_cmdLinePrinter->driver, QStringLiteral("pscript"));
        EXPECT_EQ(app.m_cmdLinePrinter->port, QStringLiteral("lp0"));
    }
    // The first application is gone by now, because its block has ended, so the two never exist
    // together.
    CEditorApp app(noPrint);
    app.InitInstance({"/pt", "/x/a.rtf", "Laser", "pscript"});
    EXPECT_FALSE(app.m_cmdLinePrinter.has_value());
}

// The fifth file pushes out /a, the oldest. Adding /c again moves it to the front instead of
// listing it twice, and removeAt counts from zero, so 1 removes /e.
TEST(RecentFileList, KeepsFourMostRecentFirstWithoutDuplicates)
{
    quorvane::RecentFileList list(4);
    for (const char *file : {"/a", "/b", "/c", "/d", "/e"})
        list.add(QLatin1String(file));
    EXPECT_EQ(list.files(), (QStringList{"/e", "/d", "/c", "/b"}));
    list.add(QStringLiteral("/c"));
    EXPECT_EQ(list.files(), (QStringList{"/c", "/e", "/d", "/b"}));
    list.removeAt(1);
    EXPECT_EQ(list.files(), (QStringList{"/c", "/d", "/b"}));
}

// The list owns File1 to File4 and nothing beyond: File5 is neither read nor deleted.
TEST(RecentFileList, StoredAsFileOneToFourAndStaleEntriesRemoved)
{
    XdgFolders folders;
    writeStore(folders, "[Recent%20File%20List]\nFile1=/old1\nFile2=/old2\nFile3=/old3\n"
                        "File4=/old4\nFile5=/not-ours\n");
    quorvane::SettingsStore store(QStringLiteral("QEL\\Quorvane"), QStringLiteral("Quorvane"));
    quorvane::RecentFileList list(4);
    list.read(store);
    EXPECT_EQ(list.files(), (QStringList{"/old1", "/old2", "/old3", "/old4"}));
    // Leaves old1 and old2, and the add then makes it new, old1, old2. With three entries left,
    // write() must delete the old File4 too, or that file would return at the next start.
    list.removeAt(3);
    list.removeAt(2);
    list.add(QStringLiteral("/new"));
    list.write(store);
    // The changes must be on disk before a second store object looks at them.
    ASSERT_TRUE(store.sync());
    quorvane::SettingsStore reread(QStringLiteral("QEL\\Quorvane"), QStringLiteral("Quorvane"));
    EXPECT_EQ(reread.readString("Recent File List", "File1"), QStringLiteral("/new"));
    EXPECT_EQ(reread.readString("Recent File List", "File3"), QStringLiteral("/old2"));
    EXPECT_FALSE(reread.readString("Recent File List", "File4").has_value());
    EXPECT_EQ(reread.readString("Recent File List", "File5"), QStringLiteral("/not-ours"));
}

// Registers with one application, checks the files it left, then removes everything with a second
// one started with the unregister switch.
TEST(EditorAppShellRegistration, RegisteredAtStartAndRemovedByUnregister)
{
    XdgFolders folders;
    const QString desktop = folders.data() + QStringLiteral("/applications/quorvane.desktop");
    const QString mimeapps = folders.config() + QStringLiteral("/mimeapps.list");
    const QString classes = folders.data() + QStringLiteral("/Quorvane/classes.ini");
    {
        CEditorApp app(bareFrame());
        ASSERT_TRUE(app.InitInstance({}));
        // The files are written on another thread, so looking at them before this call would be a
        // race.
        app.ExitInstance(); // waits for the registration thread
    }
    ASSERT_TRUE(QFile::exists(desktop));
    QSettings classStore(classes, QSettings::IniFormat);
    const QString classId = classStore.value(QStringLiteral("Quorvane.Document.1/CLSID/@")).toString();
    // The identifier itself is not fixed by the test; only its braces are checked, and that both
    // document names below lead to the same one.
    EXPECT_TRUE(classId.startsWith(u'{') && classId.endsWith(u'}')) << classId.toStdString();
    EXPECT_EQ(classStore.value(QStringLiteral("Folivan.Document.1/CLSID/@")).toString(), classId);
    EXPECT_EQ(classStore.value(QStringLiteral(".wri/@")).toString(), QStringLiteral("wrifile"));
    EXPECT_EQ(classStore.value(QStringLiteral("rtffile/@")).toString(),
              QStringLiteral("Rich Text Document"));
    QFile list(mimeapps);
    ASSERT_TRUE(list.open(QIODevice::ReadOnly));
    EXPECT_TRUE(list.readAll().contains("application/msword=quorvane.desktop;"));
    // The same QFile is opened again below, which would fail if it were still open.
    list.close();

    CEditorApp app(bareFrame());
    // Removal happens within InitInstance, and its false result shows that the program is not to
    // go on running. ExitInstance is not needed for it.
    EXPECT_FALSE(app.InitInstance({QStringLiteral("/Unregserver")}));
    EXPECT_FALSE(QFile::exists(desktop));
    ASSERT_TRUE(list.open(QIODevice::ReadOnly));
    EXPECT_FALSE(list.readAll().contains("quorvane.desktop"));
    // A new object reads the file as it is now. No keys may remain at all, which also holds if the
    // file itself was deleted.
    QSettings after(classes, QSettings::IniFormat);
    EXPECT_TRUE(after.allKeys().isEmpty()) << after.allKeys().join(u' ').toStdString();
}
