// Taking addresses apart, refusing unsafe ones, and resolving a redirect's target.
#include "web/core/urlparts.h"

#include <gtest/gtest.h>

namespace qel::web {
namespace {

// Tests address handling on plain strings, with no server involved. ParseUrl gives a result that
// is empty for a refused address and otherwise holds scheme, host, port and object.
// ResolveReference takes such a parsed address as its base and returns the new address as text.
TEST(ParseUrl, TakesAddressesApart)
{
    struct Case {
        const char *url;
        const char *scheme;
        const char *host;
        int port;
        const char *object;
    };
    // The scheme is lowered but the host keeps its case. A missing port follows from the scheme
    // (80, 443 or 21), a missing path becomes "/", and a user name with password is dropped.
    const Case cases[] = {
        {"http://www.site.vn/dir/page.htm", "http", "www.site.vn", 80, "/dir/page.htm"},
        {"HTTP://Site.VN", "http", "Site.VN", 80, "/"},
        {"http://127.0.0.1:8080/a?b=c", "http", "127.0.0.1", 8080, "/a?b=c"},
        {"https://secure.vn/", "https", "secure.vn", 443, "/"},
        {"http://h.vn?x", "http", "h.vn", 80, "/?x"},
        {"http://user:pw@h.vn/p", "http", "h.vn", 80, "/p"},
        {"http://[::1]:81/v6", "http", "[::1]", 81, "/v6"},
        {"ftp://files.vn/x", "ftp", "files.vn", 21, "/x"},
    };
    for (const Case &c : cases) {
        const auto parts = ParseUrl(c.url);
        // Fatal, because the lines below dereference the result.
        ASSERT_TRUE(parts) << c.url;
        EXPECT_EQ(parts->scheme, c.scheme) << c.url;
        EXPECT_EQ(parts->host, c.host) << c.url;
        EXPECT_EQ(parts->port, c.port) << c.url;
        EXPECT_EQ(parts->object, c.object) << c.url;
    }
    EXPECT_EQ(ParseUrl("http://127.0.0.1:8080/a")->origin(), "http://127.0.0.1:8080");
    // The default port is left out when the address is put together again: 443 goes for https,
    // while 8080 above stays.
    EXPECT_EQ(ParseUrl("https://h.vn:443/a")->text(), "https://h.vn/a");
}

TEST(ParseUrl, RefusesWhatIsNoAddress)
{
    // Ports must lie in 1 to 65535 with no trailing letters. Blanks, control characters and high
    // bytes are refused; a CR LF would otherwise break a request line in two.
    for (const char *url : {"", "www.site.vn", "mailto:a@b.vn", "http:/x", "http://", "http:///p",
                            "http://h.vn:0/", "http://h.vn:65536/", "http://h.vn:8x/", "http://bad host/",
                            "http://h.vn/a b", "http://h.vn/a\r\nX-Injected: 1", "http://h.vn/\tx",
                            "http://h.vn/\x7F", "http://h\xE1.vn/", "gopher://h.vn/", "http://[::1/"})
        EXPECT_FALSE(ParseUrl(url)) << url;
    EXPECT_FALSE(ParseUrl("ftp://files.vn/")->isHttp());
}

TEST(ResolveReference, ResolvesAgainstTheRequest)
{
    const UrlParts base = *ParseUrl("http://127.0.0.1:8080/dir/page.htm?q=1");
    EXPECT_EQ(ResolveReference(base, "http://other.vn/x"), "http://other.vn/x");
    EXPECT_EQ(ResolveReference(base, "//other.vn/x"), "http://other.vn/x");
    EXPECT_EQ(ResolveReference(base, "/top.htm"), "http://127.0.0.1:8080/top.htm");
    EXPECT_EQ(ResolveReference(base, "next.htm"), "http://127.0.0.1:8080/dir/next.htm");
    // The base's page name and its own query both go: "/dir/page.htm?q=1" becomes "/dir/?page=2".
    EXPECT_EQ(ResolveReference(base, "?page=2"), "http://127.0.0.1:8080/dir/?page=2");
}

} // namespace
} // namespace qel::web
