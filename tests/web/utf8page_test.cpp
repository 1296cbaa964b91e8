// Recognising UTF-8 pages, decoding their entities and making their text QEL-WINDOWS.
#include "web/core/utf8page.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

namespace qel::web {
namespace {

// Checks UTF-8 detection, entity decoding and conversion against one sample text stored in several
// encodings. The raw bytes of each file serve as input or as the expected result, so no conversion
// is done in the test itself.
std::string sample(const char *encoding)
{
    std::ifstream file(std::string(QUORVANE_SAMPLES "/vietnamese.") + encoding + ".txt", std::ios::binary);
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

TEST(IsUtf8Page, RecognisesDeclarationsAndWellFormedText)
{
    struct Case {
        const char *name;
        std::string contentType;
        std::string body;
        bool utf8;
    };
    // A declaration decides even when the body is plain ASCII. In the late declaration case 1100
    // blanks push it out of reach, and pure ASCII is no evidence of UTF-8. A sequence cut off by
    // the end of the body, \xE1\xBA without its third byte, does not count as malformed.
    const Case cases[] = {
        {"header", "text/html; charset=UTF-8", "plain", true},
        {"header utf8", "text/html;charset=\"utf8\"", "plain", true},
        {"meta charset", "text/html", "<meta charset=\"utf-8\">plain", true},
        {"meta http-equiv", "", "<META http-equiv=Content-Type content='text/html; charset = utf-8'>", true},
        {"declaration after 1024 bytes", "", std::string(1100, ' ') + "<meta charset=utf-8>", false},
        {"other charset", "text/html; charset=windows-1258", "plain", false},
        {"plain ASCII", "", "no high bytes at all", false},
        {"well-formed multi-byte", "", "Ti\xE1\xBA\xBFng Vi\xE1\xBB\x87t", true},
        {"cut at the end", "", "Ti\xE1\xBA\xBFng \xE1\xBA", true},
        {"malformed", "", "Ti\xE1\xBA\xBFng \xFF", false},
        {"VNI-WINDOWS", "", sample("vniwin"), false},
        {"VISCII", "", sample("viscii"), false},
        {"TCVN-1", "", sample("tcvn"), false},
        {"QEL-WINDOWS", "", sample("qelwin"), false},
        {"the same text in UTF-8", "", sample("utf8"), true},
    };
    for (const Case &c : cases)
        EXPECT_EQ(IsUtf8Page(c.contentType, c.body), c.utf8) << c.name;
}

TEST(DecodeEntities, DecodesReferencesAndTheCommonNames)
{
    EXPECT_EQ(DecodeEntities("&amp;&lt;&gt;&quot;&apos;"), "&<>\"'");
    // The literal is split because "\xA0b" would be read as a single hex escape.
    EXPECT_EQ(DecodeEntities("a&nbsp;b"), "a\xC2\xA0" "b");
    // 7871 is 0x1EBF, which is E1 BA BF in UTF-8.
    EXPECT_EQ(DecodeEntities("&#7871;&#x1EC7;&#X1ec7;"), "\xE1\xBA\xBF\xE1\xBB\x87\xE1\xBB\x87");
    // What cannot be decoded stays as written: a surrogate, zero, 1114112 (one past the last code
    // point, 0x10FFFF) and a name without its semicolon.
    EXPECT_EQ(DecodeEntities("&bogus; & &#; &#xD800; &#0; &#1114112; &amp"), "&bogus; & &#; &#xD800; &#0; &#1114112; &amp");
}

TEST(Utf8PageText, GivesQelWindows)
{
    EXPECT_EQ(Utf8PageText(sample("utf8")), sample("qelwin"));
    EXPECT_EQ(Utf8PageText("&#7871;"), Utf8PageText("\xE1\xBA\xBF"));
    // One unmappable character of three bytes gives one question mark, not three.
    EXPECT_EQ(Utf8PageText("a \xE4\xB8\xAD b"), "a ? b");
}

} // namespace
} // namespace qel::web
