// The keyboard driver commands against real substitute driver processes on a private bus.
#include "tests/support/recordingmessageboxes.h"

#include "encoding/encodingmanager.h"
#include "viet/keyboarddriver.h"
#include "viet/vietsettings.h"
#include "viet/windowbus.h"

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QSignalSpy>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace quorvane {
namespace {

// Checks how the folder and build settings become a command line, and how driver processes are
// started, recognised, shown and closed. This fixture needs no bus and covers the command line and
// the missing program. The fixture derived from it starts real processes, which appear as windows
// on the session bus and are found there by title. Because they come and go in their own time,
// those tests issue a command and then wait for the bus to show its effect. The list of faces
// records each callback from the driver object, so an empty list means that nothing was started.
class KeyboardCommandLine : public ::testing::Test {
protected:
    qel::CEncodingManager manager;
    VietSettings settings{manager};
    QList<QByteArray> faces;
    KeyboardDriver driver{settings, [this](const QByteArray &face) { faces << face; }};
};

// The last field is the folder setting after the call, since building the command line also tidies
// the stored folder.
struct CommandLineCase {
    const char *name;
    const char *folder;
    bool useNt;
    const char *commandLine;
    const char *folderAfter;
};

void PrintTo(const CommandLineCase &row, std::ostream *out) { *out << row.name; }

class KeyboardCommandLineRows : public KeyboardCommandLine,
                                public ::testing::WithParamInterface<CommandLineCase> {};

// The rows hold only while the current folder contains neither program, because one found there
// would win over the configured folder.
TEST_P(KeyboardCommandLineRows, JoinsFolderAndProgram)
{
    const CommandLineCase &c = GetParam();
    settings.QelwinFolder = c.folder;
    settings.UseNtKeyboard = c.useNt;
    // This call has to come before the next check, as it is what removes the trailing slash from
    // the setting.
    EXPECT_EQ(driver.prepareCommandLine(), c.commandLine);
    EXPECT_EQ(settings.QelwinFolder, c.folderAfter);
}

// In the first row "/opt/qelwin/" is stored back as "/opt/qelwin" and then joined to
// "/opt/qelwin/qelkeys". The blank in the last row stays as it is, with no quotes put around the
// path.
INSTANTIATE_TEST_SUITE_P(
    Rows, KeyboardCommandLineRows,
    ::testing::Values(CommandLineCase{"trailing_slash", "/opt/qelwin/", false, "/opt/qelwin/qelkeys", "/opt/qelwin"},
                      CommandLineCase{"nt_build", "/opt/qelwin", true, "/opt/qelwin/qelkeys32", "/opt/qelwin"},
                      CommandLineCase{"blank_in_folder", "/opt/qel win/", true, "/opt/qel win/qelkeys32", "/opt/qel win"}),
    [](const auto &info) { return std::string(info.param.name); });

TEST_F(KeyboardCommandLine, ProgramInTheCurrentFolderWinsButNeverThroughPath)
{
    QTemporaryDir here;
    ASSERT_TRUE(here.isValid());
    const QString previous = QDir::currentPath();
    // The current folder belongs to the whole process, so it is put back at the end, before the
    // temporary folder is removed.
    ASSERT_TRUE(QDir::setCurrent(here.path()));
    settings.QelwinFolder = "/opt/qelwin";
    EXPECT_EQ(driver.prepareCommandLine(), "/opt/qelwin/qelkeys");
    // An empty file without execute permission is enough: the lookup goes by the name being there.
    QFile program(here.filePath("qelkeys"));
    ASSERT_TRUE(program.open(QIODevice::WriteOnly));
    program.close();
    // The leading "./" matters, because a name without a slash would be searched for along PATH
    // when started.
    EXPECT_EQ(driver.prepareCommandLine(), "./qelkeys");
    settings.UseNtKeyboard = true;
    // The lookup uses the name of the chosen build. The folder holds qelkeys but not qelkeys32, so
    // the configured folder is used again.
    EXPECT_EQ(driver.prepareCommandLine(), "/opt/qelwin/qelkeys32");
    QDir::setCurrent(previous);
}

TEST_F(KeyboardCommandLine, MissingDriverShowsWhereItWasLookedFor)
{
    test::RecordingMessageBoxes boxes;
    QTemporaryDir empty;
    // The added slash checks that the message shows the folder in its tidied form, without it.
    settings.QelwinFolder = empty.path() + "/";
    settings.UseNtKeyboard = true;
    driver.onKeyboardSettings();
    ASSERT_EQ(boxes.texts().size(), 1);
    const QString message = boxes.texts().first();
    EXPECT_TRUE(message.startsWith(QString("Error finding your 'qelkeys32' keyboard driver in '%1'.\n")
                                       .arg(empty.path())))
        << message.toStdString();
    EXPECT_TRUE(message.contains(settings.DriverFtpSite));
    EXPECT_TRUE(message.contains(settings.SupportAddress));
    EXPECT_FALSE(driver.KeyboardOn);
    EXPECT_FALSE(driver.KeyboardStartedHere);
    EXPECT_TRUE(faces.isEmpty());

    // The failed start left the driver off, so this command tries to start it again and produces a
    // second box.
    driver.onEnableKeyboard();
    EXPECT_EQ(boxes.texts().size(), 2);
    EXPECT_FALSE(driver.KeyboardOn);
}

// Tests that start driver processes; each runs on a session bus of its own.
class KeyboardDriverProcesses : public KeyboardCommandLine {
protected:
    void SetUp() override
    {
        // Without a bus no window could be found, so the test is skipped and not failed.
        if (!QDBusConnection::sessionBus().isConnected())
            GTEST_SKIP() << "no session bus (dbus-run-session missing)";
        // The macro has to be a string literal, as it is also joined to "/qelkeys" below. The
        // folder must hold both builds.
        settings.QelwinFolder = QStringLiteral(QELKEYS_FOLDER);
    }

    void TearDown() override
    {
        // Closes whatever a test left running so that the next one starts with no driver. "QelKeys
        // 4.0" is added by hand because the recognised titles leave it out, yet one row starts it.
        for (const QString &title : KeyboardDriver::recognisedTitles() + QStringList{"QelKeys 4.0"}) {
            for (QString service = findBusWindow(title); !service.isEmpty(); service = findBusWindow(title)) {
                closeBusWindow(service, CloseRequest::Send);
                // Lets the closed window leave the bus before the title is looked up again.
                waitForWindow(title, false);
            }
        }
        // Destroying a QProcess that still runs would kill it, so each gets up to five seconds to
        // end by itself.
        for (auto &process : userDrivers)
            process->waitForFinished(5000);
    }

    // Waits, bus change by bus change, until a window with `title` exists (or no longer does).
    static bool waitForWindow(const QString &title, bool present)
    {
        // The spy is connected before the first look, so a change that arrives between a look and
        // the wait still ends the wait.
        QSignalSpy changes(QDBusConnection::sessionBus().interface(),
                           &QDBusConnectionInterface::serviceOwnerChanged);
        // On a quiet bus this gives up after about 20 seconds. Each change on the bus uses up a
        // round as well, so a busy bus shortens the limit.
        for (int round = 0; round < 20; ++round) {
            // With present true, a window that was found makes isEmpty() false, which differs from
            // true, and the wait is over. With present false, it is over once nothing is found.
            if (findBusWindow(title).isEmpty() != present)
                return true;
            changes.wait(1000);
        }
        return false;
    }

    // A driver the user started outside the program.
    void startUserDriver(const QString &title)
    {
        auto process = std::make_unique<QProcess>();
        process->start(QStringLiteral(QELKEYS_FOLDER "/qelkeys"), {"--title", title});
        ASSERT_TRUE(process->waitForStarted());
        // A running process is not enough: the driver object recognises a driver by its window on
        // the bus.
        ASSERT_TRUE(waitForWindow(title, true)) << title.toStdString();
        userDrivers.push_back(std::move(process));
    }

    // Both builds show the same title, so they are told apart by the executable behind the window.
    // The bus gives the process id and /proc the path, whose last part is returned. The builds
    // must not be symbolic links to one file, as the path names the real one.
    static QString programOf(const QString &service)
    {
        const uint pid = QDBusConnection::sessionBus().interface()->servicePid(service);
        return QFileInfo(QFile::symLinkTarget(QString("/proc/%1/exe").arg(pid))).fileName();
    }

    std::vector<std::unique_ptr<QProcess>> userDrivers;
};

TEST_F(KeyboardDriverProcesses, StartsShowsAndClosesTheDriver)
{
    EXPECT_FALSE(driver.updateKeyboardOn());
    driver.onKeyboardSettings();
    EXPECT_TRUE(driver.KeyboardOn);
    EXPECT_TRUE(driver.KeyboardStartedHere);
    EXPECT_EQ(faces, QList<QByteArray>{"QEL Helv"});
    ASSERT_TRUE(waitForWindow("QelKeys 3.0", true));
    EXPECT_EQ(programOf(findBusWindow("QelKeys 3.0")), "qelkeys");

    EXPECT_TRUE(driver.updateKeyboardOn());
    EXPECT_EQ(driver.KeyboardTitle, "QelKeys 3.0");
    // With a driver running, the same command brings its window up instead of starting another, so
    // the list of faces stays at one entry.
    driver.onKeyboardSettings();
    EXPECT_TRUE(showBusWindowNormal(findBusWindow("QelKeys 3.0")));
    EXPECT_EQ(faces.size(), 1) << "showing the running driver starts nothing";

    // This command is a switch: it starts a driver when off and closes the running one when on.
    driver.onEnableKeyboard();
    EXPECT_FALSE(driver.KeyboardOn);
    EXPECT_FALSE(driver.KeyboardStartedHere);
    ASSERT_TRUE(waitForWindow("QelKeys 3.0", false));
    EXPECT_FALSE(driver.updateKeyboardOn());
}

TEST_F(KeyboardDriverProcesses, NtSettingStartsTheOtherBuild)
{
    settings.UseNtKeyboard = true;
    driver.onEnableKeyboard();
    ASSERT_TRUE(waitForWindow("QelKeys 3.0", true));
    EXPECT_EQ(programOf(findBusWindow("QelKeys 3.0")), "qelkeys32");
}

TEST_F(KeyboardDriverProcesses, ExitClosesADriverStartedHereAndWaits)
{
    driver.onEnableKeyboard();
    ASSERT_TRUE(waitForWindow("QelKeys 3.0", true));
    driver.closeAtExit();
    EXPECT_FALSE(driver.KeyboardStartedHere);
    EXPECT_TRUE(waitForWindow("QelKeys 3.0", false));
}

TEST_F(KeyboardDriverProcesses, UsersOwnDriverIsRecognisedClosableButOutlivesExit)
{
    startUserDriver("QelKeys 3.0b");
    EXPECT_TRUE(driver.updateKeyboardOn());
    EXPECT_EQ(driver.KeyboardTitle, "QelKeys 3.0b");
    // Closing at exit concerns a driver started by this object, so the user's own one keeps its
    // window.
    driver.closeAtExit();
    EXPECT_FALSE(findBusWindow("QelKeys 3.0b").isEmpty());

    // The explicit command does close it, since updateKeyboardOn() above has set the state to on.
    driver.onEnableKeyboard();
    EXPECT_FALSE(driver.KeyboardOn);
    EXPECT_TRUE(userDrivers.front()->waitForFinished(10000));
    EXPECT_TRUE(faces.isEmpty());
}

TEST_F(KeyboardDriverProcesses, ClosedByTheUserMeansOffAtTheNextUpdate)
{
    startUserDriver("QelKeys 3.0");
    EXPECT_TRUE(driver.updateKeyboardOn());
    // Closed without going through the driver object, whose state stays out of date until the next
    // updateKeyboardOn().
    ASSERT_TRUE(closeBusWindow(findBusWindow("QelKeys 3.0"), CloseRequest::Send));
    ASSERT_TRUE(waitForWindow("QelKeys 3.0", false));
    EXPECT_FALSE(driver.updateKeyboardOn());
    driver.onEnableKeyboard(); // off again: starts a driver
    EXPECT_TRUE(driver.KeyboardStartedHere);
    EXPECT_TRUE(waitForWindow("QelKeys 3.0", true));
}

struct TitleCase {
    const char *name;
    QStringList running;
    const char *found; // "" when none is recognised
};

void PrintTo(const TitleCase &row, std::ostream *out) { *out << row.name; }

class KeyboardTitles : public KeyboardDriverProcesses, public ::testing::WithParamInterface<TitleCase> {};

TEST_P(KeyboardTitles, FirstRecognisedTitleWins)
{
    for (const QString &title : GetParam().running)
        startUserDriver(title);
    // An empty expected title stands for "none recognised", and KeyboardTitle is then left
    // unchecked.
    const bool found = *GetParam().found != '\0';
    EXPECT_EQ(driver.updateKeyboardOn(), found);
    EXPECT_EQ(driver.KeyboardOn, found);
    if (found) {
        EXPECT_EQ(driver.KeyboardTitle, GetParam().found);
    }
}

// In "list_order" the driver titled 3.0c is started first, yet 3.0a is reported: the order of the
// recognised titles decides, not the order of starting.
INSTANTIATE_TEST_SUITE_P(
    Rows, KeyboardTitles,
    ::testing::Values(TitleCase{"later_letter", {"QelKeys 3.0d"}, "QelKeys 3.0d"},
                      TitleCase{"list_order", {"QelKeys 3.0c", "QelKeys 3.0a"}, "QelKeys 3.0a"},
                      TitleCase{"unrecognised", {"QelKeys 4.0"}, ""}),
    [](const auto &info) { return std::string(info.param.name); });

} // namespace
} // namespace quorvane
