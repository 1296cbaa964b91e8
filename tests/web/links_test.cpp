// Link normalisation and resolution, the Links command's join, and the conversion of texts.
#include "web/core/links.h"

#include "serverprocess.h"

#include "encoding/encodingmanager.h"

#include <gtest/gtest.h>


namespace qel::web {
namespace {

constexpr const char *kPage = "http://www.site.vn/dir/page.htm";
// The placeholder expected as both address and text of a link that is not offered.
constexpr const char *kP = "?????";

struct LinkCase {
    const char *name;
    const char *url;
    const char *text;
    const char *expectedUrl;
    const char *expectedText;
    // Most rows leave this out and get the common page; those about ports and forms of the base
    // set their own.
    const char *base = kPage;
};

WebPageState stateOn(const std::string &base)
{
    WebPageState state;
    const auto at = base.find("://");
    state.ServerScheme = base.substr(0, at);
    const std::string rest = base.substr(at + 3, base.find('/', at + 3) - at - 3);
    const auto colon = rest.find(':');
    state.ServerName = rest.substr(0, colon);
    // Without a colon the port is 80, whatever the scheme.
    state.ServerPort = colon == std::string::npos ? 80 : std::stoi(rest.substr(colon + 1));
    return state;
}

TEST(NormalizeLinks, OffersReadableFollowableLinks)
{
    const LinkCase cases[] = {
        {"image-only text, address with a folder", "pics/a.htm", "", kP, kP},
        {"image-only text, bare name offered under its address", "news", "", "http://www.site.vn/dir/news", "news"},
        {"three full stops lose one", "next.htm", "Next...", "http://www.site.vn/dir/next.htm", "Next.."},
        {"leading blanks go", "/index.htm", "   Home", "http://www.site.vn/index.htm", "Home"},
        {"parent folder is never offered", "../up.htm", "Up", kP, kP},
        {"server-relative becomes lower case, without fragment", "/Index.HTM#top", "Top",
         "http://www.site.vn/index.htm", "Top"},
        {"absolute in capitals keeps them", "HTTP://Other.VN/Page.htm", "Other", "HTTP://Other.VN/Page.htm", "Other"},
        {"absolute with fragment is lowered and cut", "HTTP://Other.VN/Page.htm#x", "Other",
         "http://other.vn/page.htm", "Other"},
        {"absolute https", "https://secure.vn/a.htm", "S", "https://secure.vn/a.htm", "S"},
        {"picture", "pic.gif", "Picture", kP, kP},
        {"script page", "page.asp", "Script", kP, kP},
        {"query string", "find.htm?q=1", "Find", kP, kP},
        {"folder", "sub/", "Sub", "http://www.site.vn/dir/sub/", "Sub"},
        {"mail", "mailto:a@b.vn", "Mail", kP, kP},
        {"address with @", "user@host.htm", "User", kP, kP},
        {"excluded domain", "http://www.example.com/x.htm", "Vendor", kP, kP},
        {"in-page anchor", "#top", "Top", kP, kP},
        {"dot", ".", "Here", kP, kP},
        {"script", "javascript:go()", "Go", kP, kP},
        {"ftp", "ftp://files.vn/x", "Files", kP, kP},
        {"same folder with ./", "./same.htm", "Same", "http://www.site.vn/dir/same.htm", "Same"},
        {"text not starting with a letter, address with htm", "home.htm", "[Home]", kP, kP},
        {"Vietnamese letters at both ends stay", "tin.htm", "\xD1i\xEA\xE4n tho\xE1\xEFi", "http://www.site.vn/dir/tin.htm",
         "\xD1i\xEA\xE4n tho\xE1\xEFi"},
        {"QEL-WINDOWS capital in a control byte stays", "ch.htm", "CH\x1D", "http://www.site.vn/dir/ch.htm", "CH\x1D"},
        {"port kept for /", "/x.htm", "X", "http://127.0.0.1:8080/x.htm", "X", "http://127.0.0.1:8080/a/"},
        {"port kept for ./", "./y.htm", "Y", "http://127.0.0.1:8080/a/y.htm", "Y", "http://127.0.0.1:8080/a/b.htm"},
        {"base without / or file name", "x.htm", "X", "http://h.vn/dir/x.htm", "X", "http://h.vn/dir"},
        {"base ending in a folder", "x.htm", "X", "http://h.vn/dir/x.htm", "X", "http://h.vn/dir/"},
        {"base with trailing blanks", "x.htm", "X", "http://h.vn/dir/x.htm", "X", "http://h.vn/dir/ \t"},
        {"host holding .htm keeps its name", "x.htm", "X", "http://www.htmlhelp.vn/x.htm", "X",
         "http://www.htmlhelp.vn/guide.html"},
        {"fragment cut from a relative link", "x.htm#part", "X", "http://www.site.vn/dir/x.htm", "X"},
    };
    for (const LinkCase &c : cases) {
        // A new state for each row keeps the lists at one link, so index 0 is the link under test.
        WebPageState state = stateOn(c.base);
        state.LinkUrls = {c.url};
        state.LinkTexts = {c.text};
        NormalizeLinks(state, c.base, 0);
        EXPECT_EQ(state.LinkUrls, std::vector<std::string>{c.expectedUrl}) << c.name;
        EXPECT_EQ(state.LinkTexts, std::vector<std::string>{c.expectedText}) << c.name;
    }
}

TEST(NormalizeLinks, KeepsIndicesAndStartsAtFirst)
{
    WebPageState state = stateOn(kPage);
    state.LinkUrls = {"done.htm", "a.htm"};
    // There is one text more than there are addresses. The shorter list is filled up, and the text
    // without an address becomes a placeholder, so both lists end with three entries.
    state.LinkTexts = {"Done!", "A", "No address"};
    // Starting at 1 leaves entry 0 as it was: "done.htm" stays relative and "Done!" keeps its
    // mark.
    NormalizeLinks(state, kPage, 1);
    EXPECT_EQ(state.LinkUrls, (std::vector<std::string>{"done.htm", "http://www.site.vn/dir/a.htm", kP}));
    EXPECT_EQ(state.LinkTexts, (std::vector<std::string>{"Done!", "A", kP}));
}

TEST(JoinToCurrent, JoinsRelativeNamesOnly)
{
    EXPECT_EQ(JoinToCurrent("http://h.vn/dir/", "x.htm"), "http://h.vn/dir/x.htm");
    // This join does not drop a file name as normalisation does: it adds a slash if one is missing
    // and appends the name.
    EXPECT_EQ(JoinToCurrent("http://h.vn/page.htm", "x.htm"), "http://h.vn/page.htm/x.htm");
    EXPECT_EQ(JoinToCurrent("http://h.vn/", "http://o.vn/"), "http://o.vn/");
    EXPECT_EQ(JoinToCurrent("http://h.vn/", "https://o.vn/"), "https://o.vn/");
    // The check for a complete address respects case, so the scheme in capitals is joined like a
    // relative name.
    EXPECT_EQ(JoinToCurrent("http://h.vn", "HTTP://o.vn/"), "http://h.vn/HTTP://o.vn/");
}

TEST(ConvertLinkTexts, ConvertsTextsAndKeepsPlaceholders)
{
    CEncodingManager manager;
    WebPageState state;
    // The first sample line is the same text in both encodings, so its converted form can be
    // compared directly. The placeholder and the empty text have to come through unchanged.
    state.LinkTexts = {test::sampleLines("vniwin")[0], kP, ""};
    ConvertLinkTexts(state, manager, ENC_VNIWIN);
    EXPECT_EQ(state.LinkTexts, (std::vector<std::string>{test::sampleLines("qelwin")[0], kP, ""}));
}

} // namespace
} // namespace qel::web
