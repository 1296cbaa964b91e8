// The four markup passes, byte for byte as the reader has always run them.
#include "web/core/markuppasses.h"

#include <algorithm>
#include <cstring>
#include <new>
#include <string_view>

namespace qel::web {
namespace {

char upper(char c)
{
    return c >= 'a' && c <= 'z' ? char(c - 'a' + 'A') : c;
}

// A tag or attribute name read from `p`: at most kNameLimit bytes, up to (not including) a NUL,
// a blank, ">" or (for attributes) "=", upper-cased.
struct Name {
    char bytes[kNameLimit];
    int length = 0;

    Name(const char *p, bool withEquals)
    {
        const auto stop = [withEquals](char c) { return c == ' ' || c == '>' || (withEquals && c == '='); };
        while (length < kNameLimit && p[length] && !stop(p[length])) {
            bytes[length] = upper(p[length]);
            ++length;
        }
    }
    std::string_view view() const { return {bytes, std::size_t(length)}; }
};

// The bytes from `p` up to (not including) a NUL or one of `stops`, at most `limit` of them.
std::string valueAt(const char *p, const char *stops, int limit)
{
    int length = 0;
    while (length < limit && p[length] && !std::strchr(stops, p[length]))
        ++length;
    return std::string(p, std::size_t(length));
}

// Whether the `count` bytes at `p`, upper-cased, are `expected` (a NUL ends the comparison, as
// no pattern holds one).
bool upperEquals(const char *p, const char *expected, int count)
{
    for (int i = 0; i < count; ++i) {
        if (upper(p[i]) != expected[i])
            return false;
    }
    return true;
}

} // namespace

void BlankScriptBlocks(char *text, int length)
{
    bool inScript = false;
    int i = 0;
    while (i < length && text[i]) {
        if (i + 9 <= length && text[i] == '<') {
            if (upperEquals(text + i, "<SCRIPT", 7)) {
                inScript = true;
                std::memset(text + i, ' ', 7);
                i += 7;
                continue;
            }
            if (upperEquals(text + i, "</SCRIPT", 8)) {
                inScript = false;
                // The closing tag's ninth byte is normally its ">"; a NUL there ends the text.
                std::memset(text + i, ' ', text[i + 8] ? 9 : 8);
                i += 9;
                continue;
            }
        }
        if (inScript)
            text[i] = ' ';
        ++i;
    }
}

void CaptureTitle(const char *text, int length, WebPageState &state)
{
    std::string title;
    bool inTitle = false;
    for (int i = 0; i < length && text[i];) {
        if (text[i] == '<' && i + 7 <= length) {
            if (upperEquals(text + i, "<TITLE>", 7)) {
                inTitle = true;
                i += 7;
                continue;
            }
            if (upperEquals(text + i, "</TITLE", 7))
                break;
        }
        if (inTitle && text[i] != '\r' && text[i] != '\n') {
            title += text[i];
            if (int(title.size()) == kTitleLimit)
                break;
        }
        ++i;
    }
    state.PageTitle = std::move(title);
}

void StripTags(char *text, WebPageState &state)
{
    bool inTag = false;
    bool inAnchor = false;
    bool inFrame = false;
    bool pendingHref = false;
    int linkCount = 0;
    std::string anchorText;

    char *write = text;
    for (const char *q = text; *q; ++q) {
        const char c = *q;
        if (inTag) {
            if (c == '>') {
                inTag = false;
            } else if (c == 'H' || c == 'h') {
                const Name name(q, true);
                if (inAnchor && name.view() == "HREF") {
                    const char *value = q + name.length;
                    while (*value == ' ' || *value == '=' || *value == '"')
                        ++value;
                    std::string href = valueAt(value, "\" <>", kHrefLimit);
                    if (href.empty() || href[0] != '#') {
                        state.LinkUrls.push_back(std::move(href));
                        ++linkCount;
                        pendingHref = true;
                    }
                }
            } else if ((c == 'S' || c == 's') && inFrame) {
                if (Name(q, true).view() == "SRC") {
                    if (const char *quote = std::strchr(q, '"'))
                        state.FrameSources.push_back(valueAt(quote + 1, "\"", kFrameSourceLimit));
                }
            }
            continue;
        }
        if (c == '<') {
            inTag = true;
            const Name name(q, false);
            const char next = q[name.length];
            const std::string_view tag = name.view();
            if (tag == "<A" && next == ' ') {
                inAnchor = true;
            } else if (tag == "</A" && next == '>') {
                if (pendingHref) {
                    inAnchor = false;
                    if (int(state.LinkTexts.size()) < linkCount - 1)
                        state.LinkTexts.emplace_back();
                    state.LinkTexts.push_back(anchorText);
                    pendingHref = false;
                }
                anchorText.clear();
            } else if (tag.starts_with("<FRAME")) {
                inFrame = true;
            } else if (tag.starts_with("</FRAME")) {
                inFrame = false;
            }
            continue;
        }
        if (inAnchor && pendingHref && int(anchorText.size()) < kAnchorTextLimit && c != '\n' && c != '\r')
            anchorText += c;
        *write++ = c;
    }
    *write = '\0';
}

bool CheckAllSpaces(const char *text, int length, std::string &result)
{
    result.clear();
    const std::size_t textLength = std::strlen(text);
    try {
        result.resize(std::max(std::size_t(length), textLength) * 2 + 1);
    } catch (const std::bad_alloc &) {
        return false;
    }
    char *out = result.data();
    bool lastWasSpace = false;
    for (const char *p = text; *p; ++p) {
        const char c = *p;
        if (c == ' ' || c == '\r' || c == '\n') {
            if (!lastWasSpace) {
                *out++ = c;
                if (c == '\r')
                    *out++ = '\n';
                lastWasSpace = true;
            }
        } else {
            *out++ = c;
            lastWasSpace = false;
        }
    }
    result.resize(std::size_t(out - result.data()));
    return true;
}

} // namespace qel::web
