// The four markup passes, byte for byte, quirks included.
#include "web/core/markuppasses.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace qel::web {
namespace {

using Strings = std::vector<std::string>;

// Feeds literal markup to the four passes and compares the exact bytes that come back.
// BlankScriptBlocks and StripTags rewrite the buffer they are given, while CaptureTitle and
// CheckAllSpaces put their result elsewhere, so small wrappers copy the input and return the
// outcome by value. The tests then walk tables of cases and stream the case name into a failure.
// What StripTags gathers on the way, link addresses, link texts and frame sources, is read from
// the WebPageState.
std::string blanked(std::string text)
{
    BlankScriptBlocks(text.data(), int(text.size()));
    return text;
}

std::string title(const std::string &text)
{
    WebPageState state;
    // The old title makes the empty results meaningful: for "<p>nothing</p>" the expected "" shows
    // that the pass cleared the field.
    state.PageTitle = "old";
    CaptureTitle(text.c_str(), int(text.size()), state);
    return state.PageTitle;
}

struct Stripped {
    std::string text;
    WebPageState state;
};

Stripped stripped(const std::string &markup)
{
    Stripped result;
    // StripTags gets no length, so it depends on the NUL that ends the string's data. It works on
    // a copy because the markup is const.
    std::string buffer = markup;
    StripTags(buffer.data(), result.state);
    // The buffer keeps its old size after the pass, so the text is taken up to the first NUL and
    // not by size().
    result.text = buffer.c_str();
    return result;
}

std::string spaced(const std::string &text)
{
    std::string result;
    // False would mean that the result could not be allocated. The check is not fatal, so the
    // comparison in the calling test still runs.
    EXPECT_TRUE(CheckAllSpaces(text.c_str(), int(text.size()), result));
    return result;
}

struct Case {
    const char *name;
    std::string input;
    std::string expected;
};

TEST(BlankScriptBlocks, BlanksScriptsKeepingTheLength)
{
    // The blanks cover the tags as well as the script: "<script type=x>" is 15 bytes, "s()" 3 and
    // "</SCRIPT>" 9, which gives the 27 spaces.
    const Case cases[] = {
        {"attributes", "a<script type=x>s()</SCRIPT>b", "a" + std::string(27, ' ') + "b"},
        {"upper and lower", "<ScRiPt>x</sCrIpT>tail....", std::string(18, ' ') + "tail...."},
        {"unclosed runs to the end", "ok <script>never closed", "ok " + std::string(20, ' ')},
        {"opening tag within the last 8 bytes", "ab<script>", "ab<script>"},
        {"closing tag ending at the end", "<script>x</script>", std::string(18, ' ')},
        {"no script", "<b>plain</b> text", "<b>plain</b> text"},
    };
    for (const Case &c : cases) {
        const std::string result = blanked(c.input);
        EXPECT_EQ(result, c.expected) << c.name;
        EXPECT_EQ(result.size(), c.input.size()) << c.name;
    }
}

TEST(BlankScriptBlocks, StopsAtTheFirstNul)
{
    // The length is passed because a plain literal would end at the embedded NUL: 8 + 1 + 1 + 2 +
    // 9 + 3 = 24 bytes.
    std::string text("<script>a\0bc</script>def", 24);
    BlankScriptBlocks(text.data(), int(text.size()));
    // The 8 bytes of the tag and the "a" become 9 blanks; from the NUL on, even the closing tag
    // stays.
    EXPECT_EQ(text, std::string("         \0bc</script>def", 24));
}

TEST(CaptureTitle, TakesTheTitleRaw)
{
    // The bytes come back in the page's own encoding, so \xF9 is not converted here. Just the bare
    // tag opens a title; one with an attribute gives an empty result.
    const Case cases[] = {
        {"lower case", "<html><title>Trang ch\xF9</title>", "Trang ch\xF9"},
        {"line breaks dropped", "<TITLE>one\r\ntwo</TITLE>", "onetwo"},
        {"tags inside are copied", "<title><b>x</b></title>", "<b>x</b>"},
        {"attribute not recognised", "<title lang=vi>x</title>", ""},
        {"no title", "<p>nothing</p>", ""},
        {"unclosed runs on", "<title>abc", "abc"},
        {"closing tag first ends the walk", "</title><title>x", ""},
    };
    for (const Case &c : cases)
        EXPECT_EQ(title(c.input), c.expected) << c.name;
    // A title of 150 characters is cut to 99.
    EXPECT_EQ(title("<title>" + std::string(150, 'x') + "</title>"), std::string(99, 'x'));
}

TEST(StripTags, RemovesMarkupAndGathersLinksAndFrames)
{
    // Entries of urls and texts belong together by index: texts[0] is the text of the link to
    // urls[0].
    struct LinkCase {
        const char *name;
        std::string markup;
        std::string text;
        Strings urls;
        Strings texts;
        Strings frames;
    };
    // Some rows fix surprising results. A "#top" address is not recorded but leaves the anchor
    // waiting, so the href of the <b> tag fills it and "X" becomes its text. In "hhref=x" the
    // second h starts a match inside a quoted title, which records x with an empty text before y.
    // An unquoted frame source is passed over until the next quoted value, here the class "c".
    const LinkCase cases[] = {
        {"no markup", "just text & more", "just text & more", {}, {}, {}},
        {"quoted href", "<a href=\"page.htm\">Go</a> on", "Go on", {"page.htm"}, {"Go"}, {}},
        {"unquoted lower-case href", "<a class=x href=next.htm>Next</a>", "Next", {"next.htm"}, {"Next"}, {}},
        {"anchor without attributes", "<a>plain</a>", "plain", {}, {}, {}},
        {"fragment href leaves the anchor open",
         "<a href=\"#top\">Top</a><b href=\"x.htm\">X</b></a>", "TopX", {"x.htm"}, {"X"}, {}},
        {"empty href", "<a href=\"\">E</a>", "E", {""}, {"E"}, {}},
        {"anchor text without line breaks", "<a href=\"a\">one\r\ntwo</a>", "one\r\ntwo", {"a"}, {"onetwo"}, {}},
        {"any h starts a check", "<a title=\"hhref=x\" href=y>T</a>", "T", {"x", "y"}, {"", "T"}, {}},
        {"frame source", "<frameset><frame src=\"top.htm\"><frame src=\"main.htm\"></frameset>", "", {}, {},
         {"top.htm", "main.htm"}},
        {"frame outside a frameset", "<FRAME SRC=\"solo.htm\">", "", {}, {}, {"solo.htm"}},
        {"unquoted source takes the next quote", "<frame src=a.htm><p class=\"c\">x", "x", {}, {}, {"c"}},
        {"src outside frame markup", "<img src=\"p.gif\">", "", {}, {}, {}},
        {"comment ends at its first >", "<!-- a > b -->c", " b -->c", {}, {}, {}},
        {"style content stays", "<style>p{}</style>t", "p{}t", {}, {}, {}},
        {"entities stay", "<p>&amp;&nbsp;</p>", "&amp;&nbsp;", {}, {}, {}},
    };
    for (const LinkCase &c : cases) {
        const Stripped result = stripped(c.markup);
        EXPECT_EQ(result.text, c.text) << c.name;
        EXPECT_EQ(result.state.LinkUrls, c.urls) << c.name;
        EXPECT_EQ(result.state.LinkTexts, c.texts) << c.name;
        EXPECT_EQ(result.state.FrameSources, c.frames) << c.name;
    }
}

TEST(StripTags, CutsNamesValuesAndTextsAtTheirLimits)
{
    // Both strings are longer than the limits, so the recorded address and link text are cut,
    // while the page text keeps its 400 characters.
    const std::string href(400, 'u');
    const std::string text(400, 't');
    const Stripped result = stripped("<a href=\"" + href + "\">" + text + "</a>");
    EXPECT_EQ(result.state.LinkUrls, Strings{std::string(kHrefLimit, 'u')});
    EXPECT_EQ(result.state.LinkTexts, Strings{std::string(kAnchorTextLimit, 't')});
    EXPECT_EQ(result.text, text);

    const Stripped frame = stripped("<frame src=\"" + std::string(150, 's') + "\">");
    EXPECT_EQ(frame.state.FrameSources, Strings{std::string(kFrameSourceLimit, 's')});
}

TEST(CheckAllSpaces, ReducesEveryRunToItsFirstCharacter)
{
    // A run of blanks and line breaks shrinks to whatever came first, so "end \nstart" loses its
    // line break to the blank. A lone CR comes out as CR LF, so 3 bytes become 4 and the result
    // can be longer than the input. Tabs do not count as part of a run.
    const Case cases[] = {
        {"blank and two CR LF pairs", "one \r\n\r\n two", "one two"},
        {"lone CR grows", "a\rb", "a\r\nb"},
        {"empty line between paragraphs", "para\n\n\nnext", "para\nnext"},
        {"break after a blank", "end \nstart", "end start"},
        {"tabs are kept", "a\t\tb", "a\t\tb"},
        {"leading run", "   x", " x"},
    };
    for (const Case &c : cases)
        EXPECT_EQ(spaced(c.input), c.expected) << c.name;
}

} // namespace
} // namespace qel::web
