// The frame's commands over a real view and document: Options, the recent files, help, and the
// notifications the frame passes on to its bars.
#include "app/document/doctype.h"
#include "app/document/folivandoc.h"
#include "app/editorapp.h"
#include "app/editorsession.h"
#include "app/frame/commandmap.h"
#include "app/frame/helpwindow.h"
#include "app/frame/mainframe.h"
#include "app/options/optionskindpage.h"
#include "app/options/optionssheet.h"
#include "app/options/optionsunitpage.h"
#include "app/view/folivanview.h"
#include "platform/dialogrunner.h"
#include "platform/messagebox.h"
#include "tests/support/recordingmessageboxes.h"
#include "tests/support/testfiles.h"

#include <QAbstractButton>
#include <QAbstractTextDocumentLayout>
#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFontDatabase>
#include <QMenu>
#include <QMenuBar>
#include <QStatusBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTextBrowser>
#include <QToolBar>
#include <QWhatsThis>

#include <gtest/gtest.h>

#include <memory>

namespace quorvane {
namespace {

constexpr int kOptions = 32776;
constexpr int kRecentFile1 = 57616;

QAbstractButton *control(QWidget *page, int id)
{
    return page->findChild<QAbstractButton *>(QString::number(id));
}

using test::RecordingMessageBoxes;

// Counts the notifications of one type that reach an object.
class EventCounter : public QObject {
public:
    EventCounter(QObject *watched, QEvent::Type type) : m_type(type)
    {
        watched->installEventFilter(this);
    }
    int count = 0;

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == m_type)
            ++count;
        return false;
    }

private:
    QEvent::Type m_type;
};

// The frame as the program builds it: one view and one document of `docType`, shown.
class FrameWithDocument : public testing::Test {
protected:
    void build(int docType)
    {
        m_window.reset(m_session.windows().createFrame(m_app, docType));
        ASSERT_NE(frame(), nullptr);
        frame()->ActivateFrame(Qt::WindowNoState);
    }
    void SetUp() override { build(DT_TEXT); }
    void TearDown() override { setDialogRunner({}); }

    CMainFrame *frame() const { return m_session.frame(); }
    CFolivanView *view() const { return m_session.view(); }
    CFolivanDoc *doc() const { return m_session.document(); }
    QAction *action(int id) const { return frame()->commands().action(id); }
    QMenu *fileMenu() const { return frame()->menuBar()->actions().at(0)->menu(); }

    // The File menu's recent-file entries; the menu follows the list without being opened.
    QList<QAction *> recentEntries() const
    {
        QList<QAction *> entries;
        for (QAction *item : fileMenu()->actions()) {
            const int id = item->data().toInt();
            if (id >= kRecentFile1 && id < kRecentFile1 + 4)
                entries.append(item);
        }
        return entries;
    }

    EditorSession m_session;
    CEditorApp m_app;
    std::unique_ptr<QMainWindow> m_window;
};

// ---- Options ----

TEST_F(FrameWithDocument, OptionsSeeTheViewsWrapAndApplyANewOneWithAWaitCursor)
{
    ASSERT_EQ(m_app.m_textOptions.m_wordWrap, WrapNone);
    ASSERT_EQ(view()->wrapMode(), RichEditControl::WrapMode::None) << "the first kind's wrap";
    view()->setWrap(RichEditControl::WrapMode::Window);
    frame()->formatBar()->hide();
    int firstTab = -1;
    BarChecks seenChecks{};
    int seenWrap = -1;
    setDialogRunner([&](QDialog &dialog) {
        auto &sheet = static_cast<COptionsSheet &>(dialog);
        firstTab = sheet.tabs()->currentIndex();
        seenWrap = sheet.kindPage(1)->wordWrap();
        seenChecks = sheet.kindPage(1)->checks();
        control(sheet.kindPage(1), 1025)->click(); // Wr&ap to ruler
        return int(QDialog::Accepted);
    });
    QStringList messages;
    QObject::connect(frame()->frameStatusBar(), &QStatusBar::messageChanged,
                     [&](const QString &text) { messages << text; });
    // The cursor while the text is laid out again, and the message shown meanwhile.
    QList<bool> waitCursor;
    QStringList messageWhileLaidOut;
    QObject::connect(view()->document()->documentLayout(),
                     &QAbstractTextDocumentLayout::documentSizeChanged, [&] {
                         waitCursor << (QApplication::overrideCursor()
                                        && QApplication::overrideCursor()->shape() == Qt::WaitCursor);
                         messageWhileLaidOut << frame()->frameStatusBar()->currentMessage();
                     });

    frame()->commands().execute(kOptions);
    EXPECT_EQ(firstTab, 1) << "a text document opens the Text page";
    EXPECT_EQ(seenWrap, WrapToWindow) << "the view's wrap mode is recorded before the sheet";
    EXPECT_EQ(seenChecks, (BarChecks{true, false, false, true}))
        << "the frame's bars are recorded before the sheet";
    EXPECT_EQ(view()->wrapMode(), RichEditControl::WrapMode::FixedWidth);
    EXPECT_EQ(m_app.m_textOptions.m_wordWrap, WrapToRuler);
    EXPECT_EQ(messages, (QStringList{"Formatting... Please Wait.", "For Help, press F1"}));
    ASSERT_FALSE(waitCursor.isEmpty());
    EXPECT_FALSE(waitCursor.contains(false));
    EXPECT_EQ(messageWhileLaidOut.first(), QStringLiteral("Formatting... Please Wait."));
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

TEST_F(FrameWithDocument, OptionsShowBarsUnitAndWordSelectionAtOnce)
{
    m_app.m_unitIndex = 0;
    m_app.m_autoWordSelect = true;
    frame()->rulerBar()->hide();
    setDialogRunner([](QDialog &dialog) {
        auto &sheet = static_cast<COptionsSheet &>(dialog);
        control(sheet.unitPage(), 1025)->click();  // centimetres
        control(sheet.unitPage(), 1029)->click();  // automatic word selection off
        control(sheet.kindPage(1), 1030)->click(); // Text: ruler on
        control(sheet.kindPage(1), 1028)->click(); // Text: toolbar off
        control(sheet.kindPage(2), 1031)->click(); // Rich Text: status bar off
        return int(QDialog::Accepted);
    });
    QList<bool> wordSelect;
    QObject::connect(frame(), &CMainFrame::autoWordSelectChanged, [&](bool on) { wordSelect << on; });
    frame()->commands().execute(kOptions);

    EXPECT_EQ(m_app.m_unitIndex, 1);
    EXPECT_FALSE(m_app.m_autoWordSelect);
    EXPECT_EQ(wordSelect, QList<bool>{false});
    EXPECT_FALSE(frame()->rulerBar()->isHidden());
    EXPECT_TRUE(frame()->toolBar()->isHidden());
    EXPECT_FALSE(frame()->frameStatusBar()->isHidden()) << "the Rich Text page is not the current kind";
}

TEST_F(FrameWithDocument, ClearedWordSelectionBoxTurnsItOffInTheView)
{
    EXPECT_TRUE(view()->autoWordSelect()) << "the view starts with the application's setting";
    setDialogRunner([](QDialog &dialog) {
        control(static_cast<COptionsSheet &>(dialog).unitPage(), 1029)->click();
        return int(QDialog::Accepted);
    });
    frame()->commands().execute(kOptions);
    EXPECT_FALSE(view()->autoWordSelect());
}

TEST_F(FrameWithDocument, CancelledOptionsChangeNothingInTheWindow)
{
    setDialogRunner([](QDialog &dialog) {
        auto &sheet = static_cast<COptionsSheet &>(dialog);
        control(sheet.kindPage(1), 1028)->click();
        control(sheet.kindPage(1), 1027)->click();
        return int(QDialog::Rejected);
    });
    int notices = 0;
    QObject::connect(frame(), &CMainFrame::autoWordSelectChanged, [&] { ++notices; });
    QObject::connect(frame()->frameStatusBar(), &QStatusBar::messageChanged, [&] { ++notices; });
    frame()->commands().execute(kOptions);
    EXPECT_FALSE(frame()->toolBar()->isHidden());
    EXPECT_EQ(view()->wrapMode(), RichEditControl::WrapMode::None);
    EXPECT_EQ(notices, 0) << "no word-selection change and no wrap message";
}

// ---- Bars and wrap of each kind ----

// Which of toolbar, format bar, ruler and status bar the frame shows, in the Options order.
BarChecks shownBars(const CMainFrame &frame)
{
    return {!frame.toolBar()->isHidden(), !frame.formatBar()->isHidden(),
            !frame.rulerBar()->isHidden(), !frame.frameStatusBar()->isHidden()};
}

constexpr BarChecks kTextBars{true, false, false, true};
constexpr BarChecks kAllBars{true, true, true, true};

class KindSequence : public FrameWithDocument, public testing::WithParamInterface<const char *> {};

// From fresh settings, files of each kind open one after the other (the parameter's letters:
// t a text file, r an RTF file): each shows its kind's bars, and each kind keeps its own.
TEST_P(KindSequence, EachKindShowsAndKeepsItsOwnBars)
{
    QTemporaryDir dir;
    const QString text = test::writeTestFile(dir.path(), "notes.txt", "plain words\n");
    const QString rich = test::writeTestFile(dir.path(), "notes.rtf", "{\\rtf1\\ansi Hello\\par}");
    EXPECT_EQ(shownBars(*frame()), kTextBars) << "the first text document";
    for (const char *kind = GetParam(); *kind; ++kind) {
        const bool isText = *kind == 't';
        ASSERT_TRUE(doc()->OpenFileWithDetection(isText ? text : rich, DT_DEFAULT));
        EXPECT_EQ(shownBars(*frame()), isText ? kTextBars : kAllBars) << GetParam() << " at " << kind;
        EXPECT_EQ(view()->wrapMode(), isText ? RichEditControl::WrapMode::None : RichEditControl::WrapMode::Window);
    }
    doc()->PreCloseFrame();
    EXPECT_EQ(checksFromLayout(m_app.m_rtfOptions.m_barLayout), kAllBars);
    EXPECT_EQ(checksFromLayout(m_app.m_textOptions.m_barLayout), kTextBars);
}

INSTANTIATE_TEST_SUITE_P(Kinds, KindSequence, testing::Values("r", "tr", "rtr", "trtr", "ttrt"),
                         [](const auto &info) { return std::string(info.param); });

TEST_F(FrameWithDocument, TheFirstKindShowsItsStoredBarsAndWrap)
{
    // The last run hid the toolbar of the rich-text kind and wrapped it to the ruler.
    BarLayout stored;
    frame()->RecordBarLayout(stored);
    applyChecksToLayout({false, true, true, true}, stored);
    m_app.m_word6Options.m_barLayout = stored;
    m_app.m_word6Options.m_wordWrap = WrapToRuler;
    m_window.reset();
    build(DT_DEFAULT);

    EXPECT_EQ(shownBars(*frame()), (BarChecks{false, true, true, true}));
    EXPECT_EQ(view()->wrapMode(), RichEditControl::WrapMode::FixedWidth);
    doc()->PreCloseFrame();
    EXPECT_EQ(checksFromLayout(m_app.m_word6Options.m_barLayout), (BarChecks{false, true, true, true}))
        << "closing keeps the layout that was stored";
}

TEST_F(FrameWithDocument, ADroppedFileOpensWithDetection)
{
    QTemporaryDir dir;
    QFile vni(QStringLiteral(QUORVANE_SAMPLES "/vietnamese.vniwin.txt"));
    QFile qelwin(QStringLiteral(QUORVANE_SAMPLES "/vietnamese.qelwin.txt"));
    ASSERT_TRUE(vni.open(QIODevice::ReadOnly) && qelwin.open(QIODevice::ReadOnly));
    const QString path = test::writeTestFile(dir.path(), "dropped.txt", vni.readAll());
    emit frame()->openDocumentRequested(path);
    EXPECT_EQ(doc()->pathName(), path);
    EXPECT_EQ(view()->streamOut(RichEditControl::StreamFormat::Text, false), qelwin.readAll());
    EXPECT_EQ(m_session.encodingState().StatusText, "Your file encoding format is VNI-WINDOWS.");
}

TEST(FrameOptions, DisabledWithoutADocument)
{
    CEditorApp app;
    CMainFrame frame(app);
    ASSERT_TRUE(frame.Create());
    EXPECT_FALSE(frame.commands().action(kOptions)->isEnabled());
}

// ---- Recent files ----

class RecentFiles : public FrameWithDocument {
protected:
    QString write(const QString &name, const QByteArray &bytes)
    {
        return test::writeTestFile(m_dir.path(), name, bytes);
    }
    QTemporaryDir m_dir;
    RecordingMessageBoxes m_boxes;
};

TEST_F(RecentFiles, EmptyListShowsTheDisabledPlaceholder)
{
    const QList<QAction *> entries = recentEntries();
    ASSERT_EQ(entries.size(), 1);
    EXPECT_EQ(entries[0]->text(), QStringLiteral("Recent File"));
    EXPECT_FALSE(entries[0]->isEnabled());
}

TEST_F(RecentFiles, EntriesFollowTheListInPlaceOfThePlaceholder)
{
    const QString one = write(QStringLiteral("one.txt"), "one\n");
    const QString two = write(QStringLiteral("two & more.txt"), "two\n");
    m_app.m_recentFiles.add(one);
    m_app.m_recentFiles.add(two);

    QList<QAction *> entries = recentEntries();
    ASSERT_EQ(entries.size(), 2);
    const QString currentDir = QDir::currentPath();
    EXPECT_EQ(entries[0]->text(), QStringLiteral("&1 ") + RecentFileList::displayName(two, currentDir).replace(u'&', QStringLiteral("&&")));
    EXPECT_EQ(entries[1]->text(), QStringLiteral("&2 ") + RecentFileList::displayName(one, currentDir));
    EXPECT_TRUE(entries[0]->isEnabled());
    EXPECT_TRUE(entries[1]->isEnabled());
    const QList<QAction *> items = fileMenu()->actions();
    const qsizetype at = items.indexOf(entries[0]);
    EXPECT_TRUE(items.at(at - 1)->isSeparator());
    EXPECT_EQ(items.at(at + 1), entries[1]);
    EXPECT_TRUE(items.at(at + 2)->isSeparator());

    m_app.m_recentFiles.removeAt(0);
    entries = recentEntries();
    ASSERT_EQ(entries.size(), 1) << "a shorter list takes its entries out again";
    EXPECT_TRUE(entries[0]->text().startsWith(QStringLiteral("&1 ")));
}

TEST_F(RecentFiles, ChoosingAnEntryOpensItWithDetectionAndMovesItUp)
{
    // A VNI-WINDOWS text, which detection shows as a converted copy.
    QFile sample(QStringLiteral(QUORVANE_SAMPLES "/vietnamese.vniwin.txt"));
    ASSERT_TRUE(sample.open(QIODevice::ReadOnly));
    const QString vni = write(QStringLiteral("vni.txt"), sample.readAll());
    QFile converted(QStringLiteral(QUORVANE_SAMPLES "/vietnamese.qelwin.txt"));
    ASSERT_TRUE(converted.open(QIODevice::ReadOnly));
    const QString other = write(QStringLiteral("other.txt"), "other\n");
    m_app.m_recentFiles.add(vni);
    m_app.m_recentFiles.add(other);

    recentEntries().at(1)->trigger();
    EXPECT_EQ(doc()->pathName(), vni);
    EXPECT_EQ(view()->streamOut(RichEditControl::StreamFormat::Text, false), converted.readAll());
    EXPECT_EQ(m_session.encodingState().StatusText, "Your file encoding format is VNI-WINDOWS.");
    EXPECT_EQ(m_session.encodingState().CurrentEncoding, qel::ENC_QELWIN);
    EXPECT_EQ(m_app.m_recentFiles.files(), (QStringList{vni, other}));
    EXPECT_TRUE(m_boxes.texts().isEmpty());
}

TEST_F(RecentFiles, AFileThatIsGoneIsReportedAndLeavesTheList)
{
    const QString kept = write(QStringLiteral("kept.txt"), "kept\n");
    const QString gone = m_dir.filePath(QStringLiteral("gone.txt"));
    m_app.m_recentFiles.add(kept);
    m_app.m_recentFiles.add(gone);

    recentEntries().at(0)->trigger();
    ASSERT_EQ(m_boxes.texts().size(), 1);
    EXPECT_TRUE(m_boxes.texts()[0].contains(gone)) << m_boxes.texts()[0].toStdString();
    EXPECT_EQ(m_app.m_recentFiles.files(), QStringList{kept});
    EXPECT_NE(doc()->pathName(), gone);
    EXPECT_EQ(recentEntries().size(), 1);
}

TEST_F(RecentFiles, AnEntryThatCannotBeReadIsReportedButStaysListed)
{
    // A folder stands for a file that exists but cannot be read as a document.
    const QString folder = m_dir.filePath(QStringLiteral("folder.txt"));
    ASSERT_TRUE(QDir().mkdir(folder));
    m_app.m_recentFiles.add(folder);
    recentEntries().at(0)->trigger();
    EXPECT_EQ(m_boxes.texts().size(), 1);
    EXPECT_EQ(m_app.m_recentFiles.files(), QStringList{folder});
}

// ---- Help ----

TEST_F(FrameWithDocument, HelpCommandsOpenOneHelpWindowOnItsContents)
{
    for (int id : {57670, 57666, 57671})
        EXPECT_TRUE(action(id)->isEnabled()) << id;

    frame()->commands().execute(57666);
    CHelpWindow *help = frame()->helpWindow();
    ASSERT_NE(help, nullptr);
    EXPECT_TRUE(help->isVisible());
    EXPECT_EQ(help->browser()->source(), CHelpWindow::contentsPage());
    EXPECT_EQ(help->browser()->documentTitle(), QStringLiteral("Quorvane Help Topics"));
    EXPECT_EQ(help->finder()->currentIndex(), 0);

    ASSERT_TRUE(help->showKeyword(QStringLiteral("viqr")));
    for (int id : {57670, 57671}) {
        frame()->commands().execute(id);
        EXPECT_EQ(frame()->helpWindow(), help) << id;
        EXPECT_EQ(help->browser()->source(), CHelpWindow::contentsPage()) << id;
    }
    EXPECT_EQ(frame()->findChildren<CHelpWindow *>().size(), 1);
}

TEST_F(FrameWithDocument, F1OpensHelp)
{
    frame()->activateWindow();
    EXPECT_TRUE(action(57670)->shortcuts().contains(QKeySequence(Qt::Key_F1)));
    action(57670)->trigger();
    ASSERT_NE(frame()->helpWindow(), nullptr);
    EXPECT_TRUE(frame()->helpWindow()->isVisible());
}

TEST_F(FrameWithDocument, ShiftF1EntersWhatsThisModeWhereCommandsExplainThemselves)
{
    ASSERT_TRUE(action(57669)->isEnabled());
    EXPECT_TRUE(action(57669)->shortcuts().contains(QKeySequence(Qt::SHIFT | Qt::Key_F1)));
    action(57669)->trigger();
    EXPECT_TRUE(QWhatsThis::inWhatsThisMode());
    QWhatsThis::leaveWhatsThisMode();

    const std::pair<int, const char *> prompts[] = {
        {57603, "Saves the active document"},
        {57607, "Prints the active document"},
        {57669, "Displays help for clicked on buttons, menus and windows"},
    };
    for (const auto &[id, prompt] : prompts)
        EXPECT_EQ(action(id)->whatsThis(), QString::fromUtf8(prompt)) << id;

    QWidget *saveButton = nullptr;
    for (QToolBar *bar : frame()->findChildren<QToolBar *>()) {
        if (!saveButton)
            saveButton = bar->widgetForAction(action(57603));
    }
    ASSERT_NE(saveButton, nullptr);
    EXPECT_EQ(saveButton->whatsThis(), QStringLiteral("Saves the active document"));
}

// ---- Notifications passed on to the bars ----

TEST_F(FrameWithDocument, ChangedFontListReachesTheFormatBar)
{
    EventCounter formatBar(frame()->formatBar(), CEditorApp::printerChangedEvent());
    const int font = QFontDatabase::addApplicationFont(
        QStringLiteral("/usr/share/fonts/truetype/dejavu/DejaVuSansMono.ttf"));
    if (font < 0)
        GTEST_SKIP() << "no font file to add";
    EXPECT_GE(formatBar.count, 1);
    QFontDatabase::removeApplicationFont(font);

    formatBar.count = 0;
    QEvent installed(CEditorApp::fontChangeEvent());
    QCoreApplication::sendEvent(frame(), &installed);
    EXPECT_EQ(formatBar.count, 1) << "fonts installed at start-up";
}

TEST_F(FrameWithDocument, ChangedSystemColoursReachTheRuler)
{
    EventCounter ruler(frame()->rulerBar(), CEditorApp::printerChangedEvent());
    EventCounter formatBar(frame()->formatBar(), CEditorApp::printerChangedEvent());
    const QPalette original = QApplication::palette();
    QPalette changed = original;
    changed.setColor(QPalette::Window, Qt::darkCyan);
    QApplication::setPalette(changed);
    QCoreApplication::processEvents();
    EXPECT_EQ(ruler.count, 1);
    QApplication::setPalette(original);
    QCoreApplication::processEvents();
    EXPECT_EQ(ruler.count, 2);
    EXPECT_EQ(formatBar.count, 0);
}

} // namespace
} // namespace quorvane
