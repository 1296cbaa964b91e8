// The Web menu on a real rich-edit control and real encoding commands, reading pages from
// python's http.server and the scripted server on the loopback interface.
#include "recordinghost.h"
#include "serverprocess.h"

#include "tests/support/recordingmessageboxes.h"
#include "tests/support/recordingmessageline.h"
#include "tests/support/rundialogs.h"

#include "encoding/encodingmanager.h"
#include "platform/richeditcontrol.h"
#include "viet/encodingcommands.h"
#include "viet/encodingstate.h"
#include "viet/messageline.h"
#include "viet/vietsettings.h"
#include "web/core/links.h"
#include "web/credentialsdialog.h"
#include "web/readwebpagedialog.h"
#include "web/transferguard.h"
#include "web/webcommands.h"
#include "web/webdialogtext.h"
#include "web/weblinksdialog.h"

#include <QCoreApplication>
#include <QDialog>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QTimer>

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include <sys/stat.h>

namespace quorvane {
namespace {

using namespace qel;
using web::test::LoopbackServers;
using web::test::sampleLines;
using web::test::TemporaryFolder;
using Strings = std::vector<std::string>;

// A page of the sample text in `encoding`, and the text the reader leaves of it.
std::string samplePage(const char *encoding)
{
    const auto lines = sampleLines(encoding);
    const std::string word = lines[0].substr(0, lines[0].find(' '));
    return "<html><head><title>" + lines[0] + "</title></head>\n<body>\n" + lines[2] + "\n<a href=\"next.htm\">"
         + word + "</a>\n</body></html>\n";
}
std::string sampleText(const char *encoding)
{
    // The title stays in the text because just its tags are removed. The two line breaks around
    // <body> become one, and so do those around </body></html>.
    const auto lines = sampleLines(encoding);
    return lines[0] + "\n" + lines[2] + "\n" + lines[0].substr(0, lines[0].find(' ')) + "\n";
}

// The servers are shared by the suite, while the editor, the encoding state, the folder and the
// commands are new for each test. Tests therefore need not undo what they did to the document, but
// requests logged by the scripted server add up over the suite.
class WebCommandsTest : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        servers = std::make_unique<LoopbackServers>(std::vector<std::pair<std::string, std::string>>{
            {"vni.htm", samplePage("vniwin")},
            {"qel.htm", samplePage("qelwin")},
            {"english.htm", "<title>Plain</title>Nothing Vietnamese here.\n<a href=\"x.htm\">Go</a>\n"},
            {"utf8.htm", "<meta charset=\"utf-8\">" + samplePage("utf8")}});
    }
    // Resetting the pointer here stops both servers and removes their folders when the suite ends,
    // not at program exit.
    static void TearDownTestSuite() { servers.reset(); }
    // A fatal failure in SetUp skips the test body, so no test runs against an address with port
    // 0.
    void SetUp() override { ASSERT_TRUE(servers->running()); }

    static std::string page(const std::string &path) { return servers->page(path); }
    static std::string header(const std::string &url) { return "URL: " + url + "\n-------------\n"; }

    void setText(const std::string &bytes)
    {
        // The range 0 to -1 selects the whole text, so the new bytes replace everything.
        editor.setSelection(0, -1);
        editor.replaceSelection(bytes, false);
    }
    std::string text() const { return editor.text().toStdString(); }
    std::string wholeFace()
    {
        editor.setSelection(0, -1);
        const rt::CHARFORMAT format = editor.selectionCharFormat();
        editor.setSelection(0, 0);
        // The face counts just when the mask marks it as valid; otherwise the empty string makes
        // the comparison with an expected face fail.
        return format.dwMask & rt::CFM_FACE ? std::string(format.faceName()) : std::string();
    }
    PageDocument document()
    {
        PageDocument result;
        // Stands for the question whether to save. The counter shows how often it was put, and
        // mayReplace is the answer, read at call time, so a test can change it after the commands
        // were made.
        result.saveModified = [this] {
            ++saveQuestions;
            return mayReplace;
        };
        result.replaceWithText = [this](const QByteArray &bytes) {
            setText(bytes.toStdString());
            // Filling the control may mark it as changed, so the flag is cleared after the text is
            // in.
            editor.setModified(false);
        };
        result.setUnmodified = [this] { editor.setModified(false); };
        return result;
    }
    std::unique_ptr<WebCommands> makeCommands()
    {
        return std::make_unique<WebCommands>(editor, encoding, state, manager, document(),
                                             temporary.path() + "/Quorvane Favorites");
    }

    static inline std::unique_ptr<LoopbackServers> servers;
    TemporaryFolder temporary;
    test::RecordingMessageBoxes boxes;
    test::RecordingMessageLine messageLine;
    CEncodingManager manager;
    VietSettings settings{manager};
    EncodingState state;
    RichEditControl editor;
    EncodingCommands encoding{editor, state, settings, messageLine};
    int saveQuestions = 0;
    bool mayReplace = true;
    // Has to stay the last member: makeCommands uses the editor, encoding, state, manager and
    // folder, which must be built before it and outlive it. In the same way settings needs
    // manager, and encoding needs editor, state, settings and messageLine.
    std::unique_ptr<WebCommands> web = makeCommands();
};

TEST_F(WebCommandsTest, ShowsAVietnamesePageInQelWindows)
{
    struct Case {
        const char *path;
        const char *encoding;
    };
    for (const Case &c : {Case{"/vni.htm", "vniwin"}, Case{"/qel.htm", "qelwin"}, Case{"/utf8.htm", "utf8"}}) {
        // Set back in each round, because the page before left ENC_QELWIN and the check below
        // would then prove nothing.
        state.CurrentEncoding = ENC_NONVIET;
        ASSERT_TRUE(web->OpenWebPage(page(c.path))) << c.path;
        // The three pages hold the same text in different encodings, so one expected result serves
        // them all.
        EXPECT_EQ(text(), header(page(c.path)) + sampleText("qelwin")) << c.path;
        EXPECT_EQ(state.CurrentEncoding, ENC_QELWIN) << c.path;
        EXPECT_EQ(wholeFace(), "QEL Helv") << c.path;
        EXPECT_FALSE(editor.isModified()) << c.path;
        const std::string title = sampleLines("qelwin")[0];
        // The link texts are converted along with the document, so the link reads as the first
        // word of the QEL-WINDOWS title.
        EXPECT_EQ(web->state().LinkTexts, Strings{title.substr(0, title.find(' '))}) << c.path;
        // The page says just "next.htm"; the stored address is already resolved against the page's
        // own.
        EXPECT_EQ(web->state().LinkUrls, Strings{page("/next.htm")}) << c.path;
    }
    // One question for each of the three pages opened.
    EXPECT_EQ(saveQuestions, 3);
    EXPECT_TRUE(boxes.texts().isEmpty()) << boxes.texts().join('|').toStdString();
}

TEST_F(WebCommandsTest, TryNextGuessStartsFromThePage)
{
    ASSERT_TRUE(web->OpenWebPage(page("/vni.htm")));
    // SavedText holds the text as read, header included, in its VNI bytes, while the editor
    // already shows the converted form.
    EXPECT_EQ(state.SavedText.toStdString(), header(page("/vni.htm")) + sampleText("vniwin"));
}

TEST_F(WebCommandsTest, LeavesTextThatIsNotVietnameseAsItIs)
{
    // Put in beforehand so that the last check can tell a cleared text from one that was never
    // set.
    state.SavedText = "an earlier document";
    ASSERT_TRUE(web->OpenWebPage(page("/english.htm")));
    // Title and body stand side by side in the markup, so with the tags gone they run together as
    // "PlainNothing".
    EXPECT_EQ(text(), header(page("/english.htm")) + "PlainNothing Vietnamese here.\nGo\n");
    EXPECT_EQ(state.CurrentEncoding, ENC_NONVIET);
    EXPECT_TRUE(state.SavedText.isEmpty());
}

TEST_F(WebCommandsTest, AFailedReadChangesNothing)
{
    setText("my text\n");
    state.CurrentEncoding = ENC_VISCII;
    // The links of the earlier page must survive, so the commands may not clear them before the
    // new page has been read.
    web->state().LinkTexts = {"Old"};
    web->state().LinkUrls = {"http://old.vn/"};
    EXPECT_FALSE(web->OpenWebPage(page("/missing.htm")));
    EXPECT_EQ(boxes.texts(), QStringList{QStringLiteral("Web site not found.")});
    EXPECT_EQ(text(), "my text\n");
    EXPECT_EQ(state.CurrentEncoding, ENC_VISCII);
    EXPECT_EQ(web->state().LinkTexts, Strings{"Old"});
    // No page has been read yet in this test, so the address is still the one a new state starts
    // with.
    EXPECT_EQ(web->state().CurrentUrl, web::kHomePageUrl);
}

TEST_F(WebCommandsTest, KeepingTheDocumentReadsNothing)
{
    setText("unsaved\n");
    mayReplace = false;
    EXPECT_FALSE(web->OpenWebPage(servers->script("/target.htm")));
    EXPECT_EQ(text(), "unsaved\n");
    // An empty log shows that no request was sent at all. The log is shared by the suite, so this
    // relies on no earlier test here having used the scripted server.
    EXPECT_EQ(web::test::readFile(servers->log()), "");
}

TEST_F(WebCommandsTest, AsksForCredentialsThroughTheDialogInterface)
{
    QStringList titles;
    // The handler acts as the user while the dialog is open. It finds the fields by object name,
    // so renaming them in the dialog breaks this test, and returns the code the dialog ends with.
    const test::RunDialogs dialogs([&titles](QDialog &dialog) {
        titles << dialog.windowTitle();
        dialog.findChild<QLineEdit *>(QStringLiteral("userName"))->setText(QStringLiteral("reader"));
        auto *password = dialog.findChild<QLineEdit *>(QStringLiteral("password"));
        EXPECT_EQ(password->echoMode(), QLineEdit::Password);
        password->setText(QStringLiteral("s3cret"));
        return int(QDialog::Accepted);
    });
    ASSERT_TRUE(web->OpenWebPage(servers->script("/denied")));
    // A single title means the dialog came up once: the first answer was enough.
    EXPECT_EQ(titles, QStringList{QStringLiteral("Enter Network Password")});
    EXPECT_EQ(boxes.texts(), QStringList{QStringLiteral("HTTP_STATUS_DENIED")});
    EXPECT_EQ(text(), header(servers->script("/denied")) + "InsideWelcome in");
}

TEST_F(WebCommandsTest, ReadWebPageOffersTheHistoryAndReadsTheChoice)
{
    std::vector<QStringList> listed;
    const test::RunDialogs dialogs([&](QDialog &dialog) {
        auto *history = dialog.findChild<QListWidget *>(QStringLiteral("surfingHistory"));
        auto *site = dialog.findChild<QLineEdit *>(QStringLiteral("webSite"));
        QStringList titles;
        for (int i = 0; i < history->count(); ++i)
            titles << history->item(i)->text();
        listed.push_back(titles);
        // The address field opens with the current address, before a row is chosen.
        EXPECT_EQ(site->text().toStdString(), web->state().CurrentUrl);
        history->setCurrentRow(int(titles.indexOf(QStringLiteral("Vietnamese"))));
        // Choosing a row copies the address of that title into the field.
        EXPECT_EQ(site->text().toStdString(), page("/vni.htm"));
        // On the second visit the field is overwritten after the choice, and the page read
        // afterwards shows that the field counts, not the selected row.
        if (listed.size() == 2)
            site->setText(QString::fromStdString(page("/english.htm")));
        dialog.accept();
        return dialog.result();
    });
    web->state().SiteHistory["Vietnamese"] = page("/vni.htm");
    web->OnReadWebPage();
    EXPECT_EQ(text().substr(0, header(page("/vni.htm")).size()), header(page("/vni.htm")));
    web->OnReadWebPage();
    EXPECT_EQ(web->state().CurrentUrl, page("/english.htm"));
    EXPECT_EQ(listed[0], (QStringList{QStringLiteral("Vietnamese")}));

    // With no history at all the welcome entry stands for the current page.
    web->state().SiteHistory.clear();
    // Taken before the dialog runs, since the welcome entry has to carry this address.
    const std::string current = web->state().CurrentUrl;
    const test::RunDialogs cancel([](QDialog &dialog) {
        auto *history = dialog.findChild<QListWidget *>(QStringLiteral("surfingHistory"));
        EXPECT_EQ(history->count(), 1);
        EXPECT_EQ(history->item(0)->text(), QStringLiteral("Welcome to Qelmark"));
        return int(QDialog::Rejected);
    });
    web->OnReadWebPage();
    // The entry made for the empty list stays in the history although the dialog was cancelled.
    EXPECT_EQ(web->state().SiteHistory, (std::map<std::string, std::string>{{"Welcome to Qelmark", current}}));
}

TEST_F(WebCommandsTest, ReadWebPageSortsTitles)
{
    web::WebPageState pageState;
    pageState.SiteHistory = {{"b", "http://b/"}, {"C", "http://c/"}, {"a", "http://a/"}};
    ReadWebPageDialog dialog(pageState);
    auto *history = dialog.findChild<QListWidget *>(QStringLiteral("surfingHistory"));
    QStringList titles;
    for (int i = 0; i < history->count(); ++i)
        titles << history->item(i)->text();
    // The order goes by character code, so capital C (67) comes before a (97).
    EXPECT_EQ(titles, (QStringList{"C", "a", "b"}));
}

TEST_F(WebCommandsTest, LinksListsOfferedTextsInTheirFaceAndFollowsTheChoice)
{
    ASSERT_TRUE(web->OpenWebPage(page("/vni.htm")));
    web::WebPageState &pageState = web->state();
    // Puts the placeholder at index 0 of both lists and adds a text without an address at the end.
    // That makes three texts and two addresses.
    pageState.LinkTexts.insert(pageState.LinkTexts.begin(), std::string(web::kLinkPlaceholder));
    pageState.LinkUrls.insert(pageState.LinkUrls.begin(), std::string(web::kLinkPlaceholder));
    pageState.LinkTexts.push_back("No address");

    WebLinksDialog dialog(pageState);
    EXPECT_EQ(dialog.font().family(), QStringLiteral("Sans Serif KESTRA"));
    auto *links = dialog.findChild<QListWidget *>(QStringLiteral("links"));
    auto *address = dialog.findChild<QLineEdit *>(QStringLiteral("webAddress"));
    // The placeholder is not offered, so two rows are left and row 0 shows LinkTexts[1]. A
    // selection must be mapped back to the stored index, not used as the index itself.
    ASSERT_EQ(links->count(), 2);
    EXPECT_EQ(links->item(0)->text(), dialogText(pageState.LinkTexts[1], QStringLiteral("Sans Serif KESTRA")));
    links->setCurrentRow(0);
    EXPECT_EQ(address->text().toStdString(), page("/next.htm"));
    links->setCurrentRow(1);
    // The last text has no matching entry in LinkUrls, which gives an empty field and not the
    // address of the row before.
    EXPECT_EQ(address->text(), QString());

    // A relative name typed into the field is read beside the current page.
    const test::RunDialogs typed([](QDialog &linksDialog) {
        linksDialog.findChild<QLineEdit *>(QStringLiteral("webAddress"))->setText(QStringLiteral("english.htm"));
        linksDialog.accept();
        return linksDialog.result();
    });
    // Sets the base for the typed name: "english.htm" beside the root address gives
    // "/english.htm".
    pageState.CurrentUrl = page("/");
    web->OnWebLinks();
    EXPECT_EQ(web->state().CurrentUrl, page("/english.htm"));
    EXPECT_TRUE(boxes.texts().isEmpty()) << boxes.texts().join('|').toStdString();
}

TEST_F(WebCommandsTest, LinksWithNothingChosenReadsNothing)
{
    const test::RunDialogs empty([](QDialog &dialog) {
        EXPECT_EQ(dialog.findChild<QListWidget *>(QStringLiteral("links"))->count(), 0);
        return int(QDialog::Accepted);
    });
    web->OnWebLinks();
    // The dialog was accepted with an empty address, and the commands stop before they even ask
    // about the document.
    EXPECT_EQ(saveQuestions, 0);
}

TEST_F(WebCommandsTest, FavoritesSurviveARestart)
{
    ASSERT_TRUE(web->OpenWebPage(page("/english.htm")));
    web->OnAddFavorite();
    // Goes straight into the history after OnAddFavorite, so it can reach the disk just when the
    // commands are destroyed in the next line.
    web->state().SiteHistory["Other: one?"] = "http://other.vn/";
    web.reset();
    // The file is named after the page title, and its last line has no line break.
    EXPECT_EQ(web::test::readFile(temporary.path() + "/Quorvane Favorites/Plain.url"),
              "[InternetShortcut]\r\nURL=" + page("/english.htm"));
    web = makeCommands();
    // The title is restored from the file name, so the colon and the question mark come back as
    // underscores.
    EXPECT_EQ(web->state().SiteHistory,
              (std::map<std::string, std::string>{{"Plain", page("/english.htm")}, {"Other_ one_", "http://other.vn/"}}));
}

TEST_F(WebCommandsTest, BrowseWebHandsTheAddressToXdgOpen)
{
    // A stand-in xdg-open first on PATH writes its argument count and arguments into a pipe;
    // reading the pipe waits for it.
    TemporaryFolder bin;
    const std::string record = bin.path() + "/arguments";
    // Opening a named pipe for reading blocks until a writer opens it, and reading ends when the
    // writer closes. The check below therefore needs no delay or polling.
    ASSERT_EQ(::mkfifo(record.c_str(), 0600), 0);
    const std::string stub = bin.write("xdg-open", "#!/bin/sh\nprintf '%s\\n' \"$#\" \"$@\" > '" + record + "'\n");
    // The folder helper writes a plain file; without the execute permission the search along PATH
    // would pass over it.
    QFile::setPermissions(QString::fromStdString(stub), QFileDevice::ReadOwner | QFileDevice::ExeOwner);
    const QByteArray oldPath = qgetenv("PATH");
    qputenv("PATH", QByteArray::fromStdString(bin.path()) + ":" + oldPath);
    web->state().CurrentUrl = "http://h.vn/a page;$(touch x)";
    web->OnBrowseWeb();
    // Put back at once, so that later tests and the programs they start see the usual PATH.
    qputenv("PATH", oldPath);
    // The count of 1 shows that the address arrived as one argument despite its blank, and the
    // unchanged $(touch x) that no shell expanded it.
    EXPECT_EQ(web::test::readFile(record), "1\nhttp://h.vn/a page;$(touch x)\n");
    EXPECT_TRUE(boxes.texts().isEmpty());
}

TEST_F(WebCommandsTest, ClosingAWindowDuringATransferAbandonsItAndClosesAfterwards)
{
    QWidget window;
    window.show();
    bool closedDuringRead = false;
    // The timer fires once events are processed, which first happens while OpenWebPage waits for
    // the server. The window is thus closed in the middle of the transfer.
    QTimer::singleShot(0, &window, [&] {
        window.close();
        // Becomes true when the window is still visible after close(), that is, when the closing
        // was put off.
        closedDuringRead = window.isVisible();
    });
    // The read is given up and returns false, but without a message, since the user ended it.
    EXPECT_FALSE(web->OpenWebPage(servers->script("/stall")));
    EXPECT_TRUE(closedDuringRead);
    EXPECT_TRUE(boxes.texts().isEmpty());
    // The postponed close is still pending when the read returns; it takes effect when events are
    // processed again.
    EXPECT_TRUE(window.isVisible());
    QCoreApplication::processEvents();
    EXPECT_FALSE(window.isVisible());
}

} // namespace
} // namespace quorvane
