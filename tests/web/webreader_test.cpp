// Reading pages from real servers on the loopback interface: python's http.server for plain
// pages, folders and 404, and a scripted server for what a real server will not do.
#include "recordinghost.h"
#include "serverprocess.h"

#include "web/core/links.h"
#include "web/core/utf8page.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace qel::web {
namespace {

using test::RecordingHost;
using test::LoopbackServers;
using test::ServerProcess;
using test::TemporaryFolder;
using Strings = std::vector<std::string>;

constexpr const char *kHttpOnly = "Error: can only use URLs beginning with http://";

std::vector<std::pair<std::string, std::string>> pages()
{
    std::vector<std::pair<std::string, std::string>> pages{
        {"page.htm", "<html><head><title>A page</title><script>var x = '<b>';</script></head>\r\n"
                     "<body><p>First   line</p>\r\n\r\n<p>Second <a href=\"next.htm\">Next</a>"
                     " <a href=\"/top.htm#t\">Top!</a> <a href=\"mailto:me@h.vn\">Mail</a></p></body>"},
        {"site/index.html", "<title>Frames</title><frameset><frame src=\"one.htm\"><frame src=\"one.htm\">"
                            "<frame src=\"two.htm\"></frameset>"},
        {"site/one.htm", "One <a href=\"a.htm\">A</a>"},
        {"site/two.htm", "<title>Two</title>Two<frame src=\"one.htm\"><a href=\"b.htm\">B</a>"},
        {"broken/index.html", "<frame src=\"missing.htm\">"},
    };
    std::string many;
    for (int i = 1; i <= 20; ++i) {
        many += "<frame src=\"f" + std::to_string(i) + ".htm\">";
        pages.emplace_back("many/f" + std::to_string(i) + ".htm", "F" + std::to_string(i) + ";");
    }
    pages.emplace_back("many/index.html", many);
    return pages;
}

class WebReaderTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { servers = std::make_unique<LoopbackServers>(pages()); }
    static void TearDownTestSuite() { servers.reset(); }
    void SetUp() override
    {
        ASSERT_TRUE(servers->running());
        std::remove(log().c_str());
    }

    static std::string log() { return servers->log(); }
    static std::string page(const std::string &path) { return servers->page(path); }
    static std::string script(const std::string &path) { return servers->script(path); }

    // ReadWebPage of `url` into a buffer of `capacity`: the text, or "<failed>".
    std::string read(const std::string &url, int capacity = kDocumentBufferSize)
    {
        std::vector<char> buffer(std::size_t(capacity) + 1, 'X');
        const int length = reader.ReadWebPage(url, buffer.data(), capacity);
        if (length < 0)
            return "<failed>";
        EXPECT_EQ(buffer[std::size_t(length)], '\0');
        return std::string(buffer.data(), std::size_t(length));
    }

    static inline std::unique_ptr<LoopbackServers> servers;
    WebPageState state;
    RecordingHost host;
    WebReader reader{state, host};
};

TEST_F(WebReaderTest, ReadsAPageIntoTheDocumentText)
{
    state.PageTitle = "before";
    const auto result = reader.ReadPage(page("/page.htm"));
    ASSERT_TRUE(result);
    EXPECT_EQ(result->text, "URL: " + page("/page.htm") + "\n-------------\n"
                                "A page First line\r\nSecond Next Top! Mail");
    EXPECT_FALSE(result->utf8);
    EXPECT_EQ(state.CurrentUrl, page("/page.htm"));
    EXPECT_EQ(state.PageTitle, "A page");
    EXPECT_EQ(state.LinkUrls, (Strings{page("/next.htm"), page("/top.htm"), "?????"}));
    EXPECT_EQ(state.LinkTexts, (Strings{"Next", "Top", "?????"}));
    EXPECT_TRUE(host.messages.empty());
}

TEST_F(WebReaderTest, EveryFailureHasItsMessage)
{
    struct Case {
        std::string url;
        Strings messages;
    };
    const Case cases[] = {
        {page("/missing.htm"), {"Web site not found."}},
        {script("/error"), {"Web server error at " + script("/error")}},
        {script("/teapot"), {"Web Error: Error Code is 418"}},
        {script("/chain"), {"Error: Got status code 301"}},
        {script("/moved-nowhere"), {"Error: Site redirects with no new location"}},
        {script("/to-ftp"), {"Error: the redirected URL does not reference a HTTP resource."}},
        {script("/to-garbage"), {"Error: the redirected URL could not be parsed."}},
        {script("/denied"), {"HTTP_STATUS_DENIED", "Access denied: Invalid password\n"}},
    };
    for (const Case &c : cases) {
        host.messages.clear();
        EXPECT_EQ(read(c.url), "<failed>") << c.url;
        EXPECT_EQ(host.messages, c.messages) << c.url;
    }
}

TEST_F(WebReaderTest, RefusesOtherSchemesAndUnsafeAddressesWithoutARequest)
{
    for (const std::string &url : Strings{"ftp://127.0.0.1/x", "mailto:someone@h.vn", "www.site.vn", "",
                                  script("/page.htm x"), script("/p\r\nX-Injected: yes"), script("/\x01")}) {
        host.messages.clear();
        EXPECT_EQ(read(url), "<failed>") << url;
        EXPECT_EQ(host.messages, Strings{kHttpOnly}) << url;
    }
    EXPECT_EQ(test::readFile(log()), "");
}

TEST_F(WebReaderTest, ReportsTheClientsErrorAndStalls)
{
    // A port that was free a moment ago: nothing listens there.
    const std::string closed = "http://127.0.0.1:1/";
    EXPECT_EQ(read(closed), "<failed>");
    ASSERT_EQ(host.messages.size(), 1u);
    EXPECT_TRUE(host.messages[0].starts_with("Error: (7) ")) << host.messages[0];
    EXPECT_TRUE(host.messages[0].ends_with("\n"));

    host.messages.clear();
    WebReader impatient(state, host, FetchOptions{10, 1, {}});
    std::vector<char> buffer(100);
    EXPECT_EQ(impatient.ReadWebPage(script("/stall"), buffer.data(), 99), -1);
    ASSERT_EQ(host.messages.size(), 1u);
    EXPECT_TRUE(host.messages[0].starts_with("Error: (28) ")) << host.messages[0];
}

TEST_F(WebReaderTest, AbandonsQuietlyWhenTheHostStopsWaiting)
{
    host.stopWaiting = [] { return true; };
    EXPECT_EQ(read(script("/stall")), "<failed>");
    EXPECT_TRUE(host.messages.empty());
}

TEST_F(WebReaderTest, SendsTheFixedRequest)
{
    EXPECT_NE(read(script("/target.htm?q=1")), "<failed>");
    const std::string request = test::readFile(log());
    EXPECT_TRUE(request.starts_with("GET /target.htm?q=1 HTTP/1.0\r\n")) << request;
    EXPECT_NE(request.find("\r\nAccept: text/*\r\n"), std::string::npos) << request;
    EXPECT_NE(request.find("\r\nUser-Agent: Ostrelin\r\n"), std::string::npos) << request;
    EXPECT_EQ(request.find("User-Agent"), request.rfind("User-Agent")) << request;
    EXPECT_EQ(request.find("Accept"), request.rfind("Accept")) << request;
    EXPECT_EQ(request.find("Authorization"), std::string::npos) << request;
}

TEST_F(WebReaderTest, FollowsOneRedirectAndResolvesLinksAtItsTarget)
{
    struct Case {
        std::string path;
        std::string arrived;
    };
    for (const Case &c : {Case{"/moved", "/target.htm"}, Case{"/dir/moved-relative", "/dir/target.htm"},
                          Case{"/moved-absolute", "/target.htm"}}) {
        const auto result = reader.ReadPage(script(c.path));
        ASSERT_TRUE(result) << c.path;
        EXPECT_TRUE(result->text.ends_with("Arrived at " + c.arrived + " Next")) << result->text;
        EXPECT_EQ(reader.finalUrl(), script(c.arrived));
        const std::string folder = c.arrived.substr(0, c.arrived.rfind('/') + 1);
        EXPECT_EQ(state.LinkUrls, Strings{script(folder + "next.htm")}) << c.path;
        EXPECT_EQ(state.CurrentUrl, script(c.path));
        EXPECT_EQ(state.PageTitle, "Target");
    }
    EXPECT_TRUE(host.messages.empty());
}

TEST_F(WebReaderTest, RetriesOnceWithTheCredentialsTyped)
{
    host.answers = {{"reader", "s3cret"}};
    EXPECT_EQ(read(script("/denied")), "InsideWelcome in");
    EXPECT_EQ(host.messages, Strings{"HTTP_STATUS_DENIED"});
    EXPECT_EQ(host.asked, Strings{script("/denied")});

    host.messages.clear();
    host.answers = {{"reader", "wrong"}, {"reader", "s3cret"}};
    EXPECT_EQ(read(script("/denied")), "<failed>");
    EXPECT_EQ(host.messages, (Strings{"HTTP_STATUS_DENIED", "Web Error: Error Code is 401"}));
    EXPECT_EQ(host.asked.size(), 2u);
}

TEST_F(WebReaderTest, NeverSendsCredentialsOnAfterARedirect)
{
    host.answers = {{"reader", "s3cret"}};
    EXPECT_EQ(read(script("/denied-then-moved")), "echo");
    const std::string requests = test::readFile(log());
    const std::size_t echo = requests.find("GET /echo ");
    ASSERT_NE(echo, std::string::npos) << requests;
    EXPECT_EQ(requests.find("Authorization", echo), std::string::npos) << requests;
    EXPECT_NE(requests.find("Authorization"), std::string::npos) << requests;
}

TEST_F(WebReaderTest, KeepsTheWholeBlocksThatFitBelowTheCapacity)
{
    const std::string a(4096, 'a'), b(4096, 'b'), c(4096, 'c');
    struct Case {
        int body;
        int capacity;
        std::string kept;
    };
    const Case cases[] = {
        {20000, 10000, a + b},
        {8192, 8192, a},
        {8192, 8193, a + b},
        {5000, 10000, a + std::string(904, 'b')},
        {100000, kDocumentBufferSize, [&] {
             std::string all;
             for (int i = 0; i < 15; ++i)
                 all += std::string(4096, char('a' + i));
             return all;
         }()},
    };
    for (const Case &row : cases)
        EXPECT_EQ(read(script("/big/" + std::to_string(row.body)), row.capacity), row.kept)
            << row.body << " in " << row.capacity;
    EXPECT_TRUE(host.messages.empty());
}

TEST_F(WebReaderTest, StopsAtTheFirstNul)
{
    state.PageTitle = "old";
    EXPECT_EQ(read(script("/nul")), "before");
    EXPECT_EQ(state.PageTitle, "");
}

TEST_F(WebReaderTest, ConvertsUtf8PagesAndTheirLinkTexts)
{
    const auto result = reader.ReadPage(script("/utf8-header"));
    ASSERT_TRUE(result);
    EXPECT_TRUE(result->utf8);
    const std::string text = result->text.substr(result->text.find("-\n") + 2);
    EXPECT_EQ(text, Utf8PageText("TTi\xE1\xBA\xBFng Vi\xE1\xBB\x87t & \xE1\xBA\xBF \xE1\xBB\x87 &bogus; Ti\xE1\xBA\xBFng"));
    EXPECT_EQ(state.LinkTexts, Strings{Utf8PageText("Ti\xE1\xBA\xBFng")});
}

TEST_F(WebReaderTest, ReadsFramesOnceEachBelowTheFinalAddress)
{
    const auto result = reader.ReadPage(page("/site"));
    ASSERT_TRUE(result);
    EXPECT_EQ(result->text, "URL: " + page("/site") + "\n-------------\nFramesOne ATwoTwoB");
    EXPECT_EQ(state.PageTitle, "Frames");
    EXPECT_EQ(state.LinkUrls, (Strings{page("/site/a.htm"), page("/site/b.htm")}));
    EXPECT_EQ(state.LinkTexts, (Strings{"A", "B"}));
    EXPECT_EQ(state.CurrentUrl, page("/site"));
}

TEST_F(WebReaderTest, ReadsAtMostSixteenFrames)
{
    const auto result = reader.ReadPage(page("/many/"));
    ASSERT_TRUE(result);
    std::string expected;
    for (int i = 1; i <= kFrameLimit; ++i)
        expected += "F" + std::to_string(i) + ";";
    EXPECT_TRUE(result->text.ends_with("-\n" + expected)) << result->text;
}

TEST_F(WebReaderTest, AFailedFrameFailsThePageAndKeepsWhatWasThere)
{
    state.CurrentUrl = "http://before.vn/";
    state.PageTitle = "Before";
    state.LinkUrls = {"http://before.vn/x.htm"};
    state.LinkTexts = {"X"};
    EXPECT_FALSE(reader.ReadPage(page("/broken/")));
    EXPECT_EQ(host.messages, Strings{"Web site not found."});
    EXPECT_EQ(state.CurrentUrl, "http://before.vn/");
    EXPECT_EQ(state.PageTitle, "Before");
    EXPECT_EQ(state.LinkUrls, Strings{"http://before.vn/x.htm"});
    EXPECT_EQ(state.LinkTexts, Strings{"X"});
}

class HttpsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        test::clearProxies();
        ASSERT_TRUE(test::makeCertificate(folder.path()));
        server = std::make_unique<ServerProcess>(ServerProcess::scriptedServer(
            folder.path() + "/requests.log", folder.path() + "/cert.pem", folder.path() + "/key.pem"));
        ASSERT_TRUE(server->running());
    }
    TemporaryFolder folder;
    std::unique_ptr<ServerProcess> server;
    WebPageState state;
    RecordingHost host;
};

TEST_F(HttpsTest, ReadsOverTlsAndChecksTheCertificate)
{
    WebReader trusting(state, host, FetchOptions{10, 30, folder.path() + "/cert.pem"});
    const auto result = trusting.ReadPage(server->origin("https") + "/target.htm");
    ASSERT_TRUE(result);
    EXPECT_TRUE(result->text.ends_with("Arrived at /target.htm Next"));
    EXPECT_EQ(state.LinkUrls, Strings{server->origin("https") + "/next.htm"});

    WebReader system(state, host);
    EXPECT_FALSE(system.ReadPage(server->origin("https") + "/target.htm"));
    ASSERT_EQ(host.messages.size(), 1u);
    EXPECT_TRUE(host.messages[0].starts_with("Error: (60) ")) << host.messages[0];
}

} // namespace
} // namespace qel::web
