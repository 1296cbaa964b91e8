// Reading a page in the started program: the Web menu, the document's question, the untitled
// text document the page becomes, and favourites kept between runs.
#include "serverprocess.h"

#include "tests/app/document/startedprogram.h"

#include "app/frame/commandmap.h"
#include "resources/resourceids.h"
#include "web/webcommands.h"

#include <QAction>

#include <gtest/gtest.h>

namespace quorvane {
namespace {

using qel::web::test::LoopbackServers;

class WebInProgram : public test::StartedProgram {
protected:
    static void SetUpTestSuite()
    {
        servers = std::make_unique<LoopbackServers>(
            std::vector<std::pair<std::string, std::string>>{{"page.htm", "<title>Page</title>The page.\n"}});
    }
    static void TearDownTestSuite() { servers.reset(); }
    std::string url() const { return servers->page("/page.htm"); }
    WebCommands &web() const { return *view()->webCommands(); }

    static inline std::unique_ptr<LoopbackServers> servers;
};

TEST_F(WebInProgram, TheFourCommandsAreThere)
{
    CommandMap &commands = frame()->commands();
    commands.updateAll();
    for (const int id : {ID_WEB_READ, ID_WEB_LINKS, ID_WEB_BROWSE, ID_WEB_ADD_FAVORITE}) {
        EXPECT_TRUE(commands.isHandled(id)) << id;
        EXPECT_TRUE(commands.action(id)->isEnabled()) << id;
    }
}

TEST_F(WebInProgram, APageBecomesAnUntitledTextDocumentAfterTheQuestion)
{
    ASSERT_TRUE(servers->running());
    const QString path = openAndEdit();
    boxes.answers = {MessageAnswer::No};
    ASSERT_TRUE(web().OpenWebPage(url()));
    EXPECT_EQ(boxes.texts(), QStringList{QStringLiteral("Save changes to %1?").arg(path)});
    EXPECT_EQ(text().toStdString(), "URL: " + url() + "\n-------------\nPageThe page.\n");
    EXPECT_TRUE(doc()->pathName().isEmpty());
    EXPECT_EQ(doc()->title(), QStringLiteral("Untitled"));
    EXPECT_EQ(doc()->m_docType, DT_TEXT);
    EXPECT_FALSE(doc()->isModified());
    EXPECT_EQ(test::readFile(path), "saved\n");
}

TEST_F(WebInProgram, CancellingTheQuestionKeepsTheDocument)
{
    ASSERT_TRUE(servers->running());
    openAndEdit();
    boxes.answers = {MessageAnswer::Cancel};
    EXPECT_FALSE(web().OpenWebPage(url()));
    EXPECT_EQ(text(), "edited\n");
    EXPECT_TRUE(doc()->isModified());
    EXPECT_EQ(web().state().CurrentUrl, qel::web::kHomePageUrl);
}

TEST_F(WebInProgram, TheWelcomeEntryIsSavedAtExit)
{
    dialogs.clear();
    frame()->commands().execute(ID_WEB_READ);
    EXPECT_EQ(dialogs, QStringList{QStringLiteral("quorvane::ReadWebPageDialog")});
    delete frame(); // the view goes with its frame, as when the program ends
    EXPECT_EQ(test::readFile(folders.data() + "/Quorvane Favorites/Welcome to Qelmark.url"),
              QByteArray("[InternetShortcut]\r\nURL=") + qel::web::kHomePageUrl);
}

} // namespace
} // namespace quorvane
