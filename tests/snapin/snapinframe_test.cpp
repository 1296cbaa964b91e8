// The snap-in host in the main frame, with the test server's snap-ins registered by qelregsvr:
// discovery, commands, menus, bar, prompts, states, the change broadcast, the context and release.
#include "app/frame/commandmap.h"
#include "platform/classesstore.h"
#include "platform/com/categorymanager.h"
#include "platform/com/classkeys.h"
#include "platform/com/componentobjects.h"
#include "tests/snapin/hostframe.h"
#include "tests/support/registrationtool.h"
#include "tests/support/rundialogs.h"

#include <QMenuBar>
#include <QStatusBar>
#include <QToolBar>

#include <dlfcn.h>

namespace quorvane {
namespace {

// Runs the main frame against a test plug-in library and checks both sides: the menus, bar and
// view of the frame, and the call log and live object count the library exports. The fixture
// registers the library and clears the log, createFrame loads the snap-ins, and the test then acts
// and reads the log. Commands go from 60000 in order of acceptance: nomenu, full, nopicture,
// changer. Log entries are parted by spaces and name the snap-in and the call, as in
// "full:OnDocChange".
const QString kTestServer = QStringLiteral(QUORVANE_TEST_SNAPINS);

// What the test server tells of itself.
class TestServer {
public:
    // Opening a library that is already loaded gives the same instance, so this handle sees the
    // log that the frame's snap-ins write. It is kept open, so the log and counts carry over from
    // one test to the next.
    TestServer() : m_handle(dlopen(QUORVANE_TEST_SNAPINS, RTLD_NOW)) {}
    QString log() const { return QString::fromLatin1(call<const char *>("TestSnapInLog")); }
    void clearLog() const { call<void>("TestSnapInClearLog"); }
    int liveObjects() const { return call<int>("TestSnapInLiveObjects"); }
    // How often `entry` ("full:OnDocChange") is in the log.
    qsizetype count(const QString &entry) const { return log().split(u' ').count(entry); }

private:
    template <typename Result>
    Result call(const char *name) const
    {
        // The cast is unchecked, so Result must match what the library exports. A missing name
        // fails the test and gives an empty Result() instead of a call through null; that form
        // also compiles for void.
        auto function = reinterpret_cast<Result (*)() noexcept>(dlsym(m_handle, name));
        EXPECT_NE(function, nullptr) << name;
        return function ? function() : Result();
    }
    void *m_handle;
};

class SnapInHost : public test::HostFrame {
protected:
    // The log outlives a test in the same process, so it is cleared here, before a frame can add
    // to it.
    void SetUp() override
    {
        test::registerServer(kTestServer);
        m_server.clearLog();
    }

    TestServer m_server;
};

TEST_F(SnapInHost, AcceptedSnapInsTakeCommandsInOrderWithoutGaps)
{
    createFrame();
    // refuser is asked and released; needsother requires a category the frame lacks and is
    // never made; nomenu keeps its command without an item.
    EXPECT_TRUE(m_server.log().startsWith(QStringLiteral("refuser:Initialize refuser:Release nomenu:Initialize")))
        << m_server.log().toStdString();
    EXPECT_FALSE(m_server.log().contains(QStringLiteral("needsother")));
    EXPECT_EQ(m_frame->snapInCount(), 4);
    // Four are accepted but three have items: nomenu holds 60000. The refuser was asked before it
    // and used up no number, or full would stand at 60002.
    EXPECT_EQ(commandsOf(m_frame->toolsMenu()->actions()), (QList<int>{60001, 60002, 60003}));
    EXPECT_EQ(textsOf(m_frame->toolsMenu()->actions()), (QStringList{"&Full Tool", "No Picture", "Changer"}));
    // A snap-in without a picture has an item but no button.
    EXPECT_EQ(commandsOf(m_frame->snapInBar()->actions()), (QList<int>{60001, 60003}));
}

TEST_F(SnapInHost, ToolsMenuAndBarItemJoinTheMenuBar)
{
    createFrame();
    QStringList titles;
    for (const QAction *popup : m_frame->menuBar()->actions())
        titles << popup->text();
    // Eleven titles, with Tools between Format and Encoding; the popup at index 2, used below, is
    // View.
    EXPECT_EQ(titles, (QStringList{"&File", "&Edit", "&View", "&Insert", "F&ormat", "&Tools", "En&coding",
                                   "&Settings", "&Web", "E-&Mail", "&Help"}));
    const QAction *first = m_frame->menuBar()->actions().at(2)->menu()->actions().value(0);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->text(), QStringLiteral("Snap-&In Bar"));
    // The bar's own item sits just below the first snap-in command, 60000.
    EXPECT_EQ(first->data().toInt(), 59999);
    EXPECT_TRUE(first->isChecked());
}

TEST_F(SnapInHost, PromptIsBeforeTheFirstNewlineAndTooltipAfterIt)
{
    createFrame();
    EXPECT_EQ(toolsItem(60001)->statusTip(), QStringLiteral("Runs the full tool"));
    EXPECT_EQ(toolsItem(60001)->toolTip(), QStringLiteral("Full Tool"));
    EXPECT_TRUE(toolsItem(60002)->statusTip().isEmpty()) << "no prompt string";
}

TEST_F(SnapInHost, ButtonPicturesFollowTheScreenResolution)
{
    createFrame();
    // The size depends on the screen the test runs on, so it is asked for and not assumed; the
    // other size must never be requested.
    const int size = CSnapInFrame::usesLargeButtons(m_frame.get()) ? 24 : 16;
    const int other = size == 24 ? 16 : 24;
    EXPECT_EQ(m_server.count(QStringLiteral("full:GetBitmapId(%1)").arg(size)), 2);
    EXPECT_EQ(m_server.count(QStringLiteral("full:GetBitmapId(%1)").arg(other)), 0);
    EXPECT_EQ(m_frame->snapInBar()->iconSize(), QSize(size, size));
    EXPECT_FALSE(toolsItem(60001)->icon().isNull());
    const QWidget *button = m_frame->snapInBar()->widgetForAction(toolsItem(60001));
    ASSERT_NE(button, nullptr);
    // The button is larger than its picture by 7 across and 6 down: 31 by 30 for 24, 23 by 22 for
    // 16.
    EXPECT_EQ(button->size(), QSize(size + 7, size + 6));
}

TEST_F(SnapInHost, StatesComeFromIsEnabledOnEachUpdate)
{
    createFrame();
    m_frame->commands().updateAll();
    EXPECT_FALSE(toolsItem(60001)->isEnabled()) << "the document is empty";
    EXPECT_EQ(m_server.count(QStringLiteral("nomenu:IsEnabled")), 0) << "no item to update";
    type(QStringLiteral("a"));
    // Opening the menu refreshes the states; the signal alone is enough, so no popup has to be
    // shown.
    emit m_frame->toolsMenu()->aboutToShow();
    EXPECT_TRUE(toolsItem(60001)->isEnabled());

    toolsItem(60001)->trigger();
    EXPECT_EQ(m_server.count(QStringLiteral("full:Invoke(refs=3)")), 1)
        << "the context's references count on the frame: " << m_server.log().toStdString();
    // The references taken for the run are given back after it, leaving one. One left over here
    // would mean a context that was not released.
    EXPECT_EQ(m_frame->externalRefCount(), 1u);
    EXPECT_EQ(m_frame->frameStatusBar()->currentMessage(), QStringLiteral("Full tool ran: café"));
}

TEST_F(SnapInHost, EveryChangeOfTheCharactersReachesEverySnapInOnce)
{
    createFrame();
    // The changer answers the change by adding "!", which is itself a change of the text. Were
    // that broadcast again, the counts below would exceed one.
    type(QStringLiteral("x"));
    // The changer's own change starts no second broadcast.
    EXPECT_EQ(m_view->text(), QByteArray("x!"));
    for (const char *name : {"nomenu", "full", "nopicture", "changer"})
        EXPECT_EQ(m_server.count(QStringLiteral("%1:OnDocChange").arg(QLatin1String(name))), 1) << name;

    m_server.clearLog();
    m_view->selectAll();
    qel::rt::CHARFORMAT bold;
    // The mask limits the change to bold; the other fields are not applied.
    bold.dwMask = qel::rt::CFM_BOLD;
    bold.dwEffects = qel::rt::CFE_BOLD;
    m_view->setSelectionCharFormat(bold);
    EXPECT_EQ(m_server.count(QStringLiteral("changer:OnDocChange")), 0) << "a change of format only";
}

TEST_F(SnapInHost, SnapInBarItemShowsAndHidesTheBar)
{
    createFrame();
    // The frame is activated first so that the bar starts out shown. The checks use isHidden,
    // which tells whether the bar itself was hidden, whatever the state of its parent.
    m_frame->ActivateFrame(Qt::WindowNoState);
    QAction *item = m_frame->snapInBarItem();
    EXPECT_FALSE(m_frame->snapInBar()->isHidden());
    item->trigger();
    EXPECT_TRUE(m_frame->snapInBar()->isHidden());
    EXPECT_FALSE(item->isChecked());
    item->trigger();
    EXPECT_FALSE(m_frame->snapInBar()->isHidden());
    EXPECT_TRUE(item->isChecked());
}

TEST_F(SnapInHost, NoEditingWindowDuringPrintPreview)
{
    createFrame();
    type(QStringLiteral("a"));
    // Starts as true, so the test fails if the preview never opens and the handler never runs.
    bool enabledInPreview = true;
    test::RunDialogs preview([&](QDialog &) {
        m_frame->commands().updateAll();
        enabledInPreview = toolsItem(60001)->isEnabled();
        return 0;
    });
    m_view->OnFilePrintPreview();
    EXPECT_FALSE(enabledInPreview) << "a message to a null window answers 0";
    // The state set during the preview stays until the next update, so one is needed before the
    // tool counts as enabled again.
    m_frame->commands().updateAll();
    EXPECT_TRUE(toolsItem(60001)->isEnabled());
}

TEST_F(SnapInHost, TheFrameReleasesEverySnapInItHolds)
{
    // The library counts over the whole process, so the test measures differences. The refuser is
    // already released by the time the frame is made and does not add to the 4.
    const int before = m_server.liveObjects();
    createFrame();
    EXPECT_EQ(m_server.liveObjects(), before + 4);
    m_frame.reset();
    EXPECT_EQ(m_server.liveObjects(), before);
    EXPECT_EQ(m_server.count(QStringLiteral("changer:Release")), 1);
}

TEST_F(SnapInHost, CommandsEndAtTheLastOfTheRange)
{
    // 102 more classes after the four the server registers accepts: 101 commands in all.
    ClassesStore store;
    void *object = nullptr;
    // The reference handed over here is the test's own and is given back once the loop is done.
    // The cast below is valid because the object was requested under that interface's id.
    ASSERT_EQ(com::CoCreateInstance(com::CLSID_StdComponentCategoriesMgr, nullptr, com::CLSCTX_INPROC_SERVER,
                                    com::IID_ICatRegister, &object),
              com::S_OK);
    auto *categories = static_cast<com::ICatRegister *>(object);
    for (std::uint32_t n = 0; n < 102; ++n) {
        const com::CLSID clsid{0x7E57F000 + n, 0, 0, {}};
        // Two entries make a class usable: the category, by which the frame finds it as a snap-in,
        // and the server path, from which it is made.
        categories->RegisterClassImplCategories(clsid, 1, &snapin::CATID_SnapIn);
        store.setValue(com::classKey(clsid) + QStringLiteral("\\InprocServer32"), QString(), kTestServer);
    }
    categories->Release();
    // The registrations must be stored before createFrame, which reads them.
    ASSERT_TRUE(store.sync());

    const int before = m_server.liveObjects();
    createFrame();
    // 60000 to 60100 is 101 numbers. The server's own four leave 97, so of the added classes
    // plain96 is the last to get one; plain97 is not even initialized.
    EXPECT_EQ(m_frame->snapInCount(), 101);
    EXPECT_EQ(m_frame->toolsMenu()->actions().constLast()->data().toInt(), 60100);
    EXPECT_EQ(m_server.liveObjects(), before + 101);
    EXPECT_TRUE(m_server.log().contains(QStringLiteral("plain96:Initialize")));
    EXPECT_FALSE(m_server.log().contains(QStringLiteral("plain97:"))) << "no command left for it";
}

TEST_F(SnapInHost, ABarLayoutFromARunWithToolsShowsNoEmptyBar)
{
    createFrame();
    m_frame->ActivateFrame(Qt::WindowNoState);
    BarLayout layout;
    // The layout is taken while the bar holds tools and is shown. It is a local value, so it
    // outlives the frame destroyed next.
    m_frame->RecordBarLayout(layout);
    m_frame.reset();

    ClassesStore store;
    // Removing the whole key leaves no class registered, so the next frame finds no snap-ins.
    store.removeKey(QStringLiteral("CLSID"));
    ASSERT_TRUE(store.sync());
    createFrame();
    m_frame->ActivateFrame(Qt::WindowNoState);
    // The recorded layout has the bar shown, yet a bar without buttons must stay hidden when it is
    // applied.
    m_frame->ApplyBarLayout(layout);
    EXPECT_TRUE(m_frame->snapInBar()->isHidden());
}

} // namespace
} // namespace quorvane
