// "qelconv fetch": the real program reading pages from python's http.server and the scripted
// server on the loopback interface.
#include "qelconvprocess.h"

#include "tests/web/serverprocess.h"

#include <gtest/gtest.h>

#include <fstream>

namespace qelconv {
namespace {

using qel::web::test::LoopbackServers;
using qel::web::test::sampleLines;

// With no space in the line, find gives npos and substr returns the whole line, so a one-word line
// is its own first word.
std::string firstWord(const std::string &line)
{
    return line.substr(0, line.find(' '));
}

class QelconvFetch : public ::testing::Test {
protected:
    // gtest runs this once before the first test of the suite, so the tests share one pair of
    // servers and must not depend on changes made by another test.
    static void SetUpTestSuite()
    {
        const auto vni = sampleLines("vniwin");
        // The page carries three kinds of link: one relative to the page, a mail address and one
        // from the site's root. The second page is English with the Windows-1252 bytes E9, 93 and
        // 94, and ends without a line break.
        servers = std::make_unique<LoopbackServers>(std::vector<std::pair<std::string, std::string>>{
            {"vni.htm", "<title>" + vni[0] + "</title>\n" + vni[2] + "\n<a href=\"sub/next.htm\">" + firstWord(vni[0])
                            + "</a> <a href=\"mailto:a@b.vn\">mail</a> <a href=\"/top.htm\">Top</a>"},
            {"english.htm", "<p>Caf\xE9 \x93quoted\x94</p>"}});
    }
    static void TearDownTestSuite() { servers.reset(); }
    // A fatal failure in SetUp makes gtest skip the test body, so a server that did not start is
    // reported here and not as a wrong page.
    void SetUp() override { ASSERT_TRUE(servers->running()); }
    static std::string page(const std::string &path) { return servers->page(path); }
    static std::string header(const std::string &url) { return "URL: " + url + "\n-------------\n"; }

    // Static because the suite-wide setup has no fixture object; TearDownTestSuite resets it so
    // that the servers end with the suite and not at program exit.
    static inline std::unique_ptr<LoopbackServers> servers;
};

TEST_F(QelconvFetch, PrintsAVietnamesePageInAnyEncoding)
{
    struct Case {
        std::vector<std::string> options;
        const char *encoding;
    };
    // Without an option the output is UTF-8; the other two cases cover the short and the long
    // spelling of the target option.
    for (const Case &c : {Case{{}, "utf8"}, Case{{"-t", "viscii"}, "viscii"}, Case{{"--to=qelwin"}, "qelwin"}}) {
        std::vector<std::string> arguments{"fetch"};
        arguments.insert(arguments.end(), c.options.begin(), c.options.end());
        arguments.push_back(page("/vni.htm"));
        const test::ProcessResult result = test::runQelconv(arguments);
        const auto lines = sampleLines(c.encoding);
        EXPECT_EQ(result.exitCode, 0) << c.encoding << result.err;
        EXPECT_EQ(result.out, header(page("/vni.htm")) + lines[0] + "\n" + lines[2] + "\n" + firstWord(lines[0])
                                  + " mail Top\n")
            << c.encoding;
        EXPECT_EQ(result.err, "") << c.encoding;
    }
}

TEST_F(QelconvFetch, ListsTheOfferedLinks)
{
    const test::ProcessResult result = test::runQelconv({"fetch", "--links", page("/vni.htm")});
    EXPECT_EQ(result.exitCode, 0) << result.err;
    const std::string word = firstWord(sampleLines("utf8")[0]);
    // The relative link is resolved against the page's address: sub/next.htm on /vni.htm becomes
    // /sub/next.htm. The mail link keeps its word in the text but gets no entry in the list.
    EXPECT_TRUE(result.out.ends_with(" mail Top\nLinks:\n" + word + "\t" + page("/sub/next.htm") + "\nTop\t" + page("/top.htm")
                                     + "\n"))
        << result.out;

    // A text without a final line break gets one before the list.
    const test::ProcessResult english = test::runQelconv({"fetch", "--links", page("/english.htm")});
    // A page without links still gets the "Links:" heading, with nothing after it.
    EXPECT_EQ(english.out, header(page("/english.htm")) + "Caf\xC3\xA9 \xE2\x80\x9Cquoted\xE2\x80\x9D\nLinks:\n");
}

TEST_F(QelconvFetch, LeavesOtherTextAsItIsForAnEightBitEncoding)
{
    const test::ProcessResult result = test::runQelconv({"fetch", "-t", "vniwin", page("/english.htm")});
    EXPECT_EQ(result.exitCode, 0) << result.err;
    // The bytes E9, 93 and 94 come out unchanged, and without --links no final line break is
    // added.
    EXPECT_EQ(result.out, header(page("/english.htm")) + "Caf\xE9 \x93quoted\x94");
}

TEST_F(QelconvFetch, ReportsTheReadersMessagesAndFails)
{
    struct Case {
        std::string url;
        std::string err;
    };
    const Case cases[] = {
        {page("/missing.htm"), "qelconv: Web site not found.\n"},
        {"ftp://127.0.0.1/", "qelconv: Error: can only use URLs beginning with http://\n"},
        {servers->script("/denied"), "qelconv: HTTP_STATUS_DENIED\nqelconv: Access denied: Invalid password\n"},
    };
    for (const Case &c : cases) {
        const test::ProcessResult result = test::runQelconv({"fetch", c.url});
        EXPECT_EQ(result.exitCode, 1) << c.url;
        // A failed fetch leaves standard output empty, without even the URL header.
        EXPECT_EQ(result.out, "") << c.url;
        EXPECT_EQ(result.err, c.err) << c.url;
    }
}

TEST_F(QelconvFetch, RefusesAWrongCommandLine)
{
    // A wrong command line exits with 2, while a failed fetch exits with 1. The first element
    // spells out its type because the loop's list type cannot be deduced from bare braces.
    for (const std::vector<std::string> &arguments :
         {std::vector<std::string>{"fetch"}, {"fetch", "a", "b"}, {"fetch", "-f", "vniwin", "http://h/"},
          {"fetch", "-t", "nonviet", "http://h/"}, {"fetch", "-t", "klingon", "http://h/"},
          {"convert", "--links", "-f", "vniwin", "-t", "utf-8"}}) {
        const test::ProcessResult result = test::runQelconv(arguments);
        EXPECT_EQ(result.exitCode, 2) << arguments.back();
    }
    EXPECT_NE(test::runQelconv({"--help"}).out.find("qelconv fetch [-t TO] [--links] URL"), std::string::npos);
}

} // namespace
} // namespace qelconv
