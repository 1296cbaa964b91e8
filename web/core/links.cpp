// Link normalisation and resolution, and the conversion of the link texts.
#include "web/core/links.h"

#include "encoding/encodingmanager.h"
#include "web/core/urlparts.h"

#include <algorithm>
#include <cctype>

namespace qel::web {
namespace {

// Links to these sites are never offered.
constexpr std::string_view kExcludedDomains[] = {"example.com", "example.net"};

// An ASCII letter or digit, or a byte that is a letter or mark in one of the Vietnamese
// encodings: any byte above 7F, and the control bytes that some of them use for capitals.
bool isLetter(char c)
{
    // The cast matters: passing a negative char to isalnum or isspace is undefined. Byte 02 counts
    // as a letter, while tab and line feed do not.
    const auto byte = static_cast<unsigned char>(c);
    return std::isalnum(byte) || byte >= 0x80 || (byte < 0x20 && !std::isspace(byte));
}

bool isSpace(char c)
{
    return std::isspace(static_cast<unsigned char>(c)) != 0;
}

// Text of nothing but spaces gives an empty string, which NormalizeLinks uses as its test for a
// blank text.
std::string trimmedLeft(const std::string &text)
{
    const auto first = std::find_if_not(text.begin(), text.end(), isSpace);
    return std::string(first, text.end());
}

void trimRight(std::string &text)
{
    while (!text.empty() && isSpace(text.back()))
        text.pop_back();
}

bool contains(std::string_view text, std::string_view part)
{
    return text.find(part) != std::string_view::npos;
}

// `address` cut before a "#" that follows its first character.
std::string withoutFragment(const std::string &address)
{
    // The search starts at 1, so "a.htm#top" becomes "a.htm" while "#top" stays whole.
    const std::size_t hash = address.find('#', 1);
    return hash == std::string::npos ? address : address.substr(0, hash);
}

// Index i must exist in LinkUrls; LinkTexts may be shorter. Both sides get the placeholder, so
// that text and address stay a pair.
void markUnusable(WebPageState &state, std::size_t i)
{
    state.LinkUrls[i] = kLinkPlaceholder;
    if (i < state.LinkTexts.size())
        state.LinkTexts[i] = kLinkPlaceholder;
}

// `u` (relative, lower case) joined to `base`.
std::string joined(const std::string &base, const std::string &u)
{
    if (base.ends_with('/'))
        return base + u;
    if (base.ends_with(".htm") || base.ends_with(".html") || base.ends_with(".HTM") || base.ends_with(".HTML")) {
        // The page's folder: up to the last "/" before the file name's ".htm", looked for in
        // the object only, so that a host name holding ".htm" is kept whole.
        const std::size_t authority = base.find("://");
        const std::size_t objectStart = authority == std::string::npos ? 0 : base.find('/', authority + 3);
        std::size_t extension = base.find(".htm", objectStart);
        if (extension == std::string::npos)
            extension = base.find(".HTM", objectStart);
        const std::size_t slash = base.rfind('/', extension);
        if (slash != std::string::npos)
            return base.substr(0, slash + 1) + u;
    }
    return base + "/" + u;
}

// The last segment of an address's object has no extension or an HTML one.
bool namesHtml(const UrlParts &parts)
{
    const std::string_view object = parts.object;
    // Without a "/", rfind gives npos, and npos + 1 wraps to 0, so the whole object is the
    // segment.
    const std::string_view segment = object.substr(object.rfind('/') + 1);
    const std::size_t dot = segment.rfind('.');
    // This also accepts an object ending in "/", whose last segment is empty.
    if (dot == std::string_view::npos)
        return true;
    const std::string_view extension = segment.substr(dot + 1);
    return extension == "HTM" || extension == "HTML" || extension == "htm" || extension == "html";
}

} // namespace

bool isAbsoluteHttp(std::string_view address)
{
    return address.starts_with("http:") || address.starts_with("https:");
}

void ResolveLink(WebPageState &state, std::string base, std::size_t i)
{
    std::string u = state.LinkUrls[i];
    // The tests below run on this lower-case copy, so "MAILTO:" and "HTTP:" are recognised. The
    // placeholder is compared with it too and so must hold no capital letters.
    std::transform(u.begin(), u.end(), u.begin(), [](char c) { return char(std::tolower(static_cast<unsigned char>(c))); });
    if (u == kLinkPlaceholder)
        return;
    // An "@" after the first character marks a mail address even without "mailto:". The test
    // covers the whole address, path included.
    const std::size_t at = u.find('@');
    if (contains(u, "mailto:") || (at != std::string::npos && at > 0)
        || std::any_of(std::begin(kExcludedDomains), std::end(kExcludedDomains),
                       [&u](std::string_view domain) { return contains(u, domain); })
        || u.starts_with('#') || u == "." || u == ".." || contains(u, "javascript:") || contains(u, "ftp:")) {
        markUnusable(state, i);
        return;
    }
    if (isAbsoluteHttp(u)) {
        // The entry is rewritten only when there is a fragment to cut; otherwise it keeps its
        // spelling.
        if (contains(u, "#"))
            state.LinkUrls[i] = withoutFragment(u);
        return;
    }
    // Such a link is taken from the server's root, so base plays no part. Like an absolute link it
    // returns here, without the extension test at the end.
    if (u.starts_with('/')) {
        const UrlParts server{state.ServerScheme, state.ServerName, state.ServerPort, {}};
        state.LinkUrls[i] = server.origin() + withoutFragment(u);
        return;
    }

    // Trailing spaces would defeat the tests in joined for a final "/" or ".htm".
    trimRight(base);
    // A link starting with "../" enters neither branch and reaches ParseUrl below as it came.
    if (!u.starts_with("./") && !u.starts_with("../")) {
        state.LinkUrls[i] = withoutFragment(joined(base, u));
    } else if (u.starts_with("./")) {
        if (const auto parts = ParseUrl(base); parts && contains(parts->object, "/"))
            state.LinkUrls[i] = parts->origin() + parts->object.substr(0, parts->object.rfind('/')) + u.substr(1);
    }
    // Only joined links get here. One that does not parse, or whose last segment has another
    // extension such as ".php", is made unusable.
    const auto parts = ParseUrl(state.LinkUrls[i]);
    if (!parts || !namesHtml(*parts))
        markUnusable(state, i);
}

void NormalizeLinks(WebPageState &state, std::string base, std::size_t first)
{
    // Entries before first are left alone, so links already resolved are not resolved again
    // against another base.
    for (std::size_t i = first; i < state.LinkTexts.size(); ++i) {
        std::string text = trimmedLeft(state.LinkTexts[i]);
        if (!text.empty() && isLetter(text.front())) {
            // At most one byte is cut: "Next." becomes "Next". A single letter is both front and
            // back, so the text cannot become empty here.
            if (!isLetter(text.back()))
                text.pop_back();
            state.LinkTexts[i] = std::move(text);
        } else if (i < state.LinkUrls.size()) {
            const std::string &url = state.LinkUrls[i];
            // With a text such as "[1]", a bare address like "news" serves as the text itself; one
            // holding "htm" or "/" makes the link unusable.
            if (!contains(url, "htm") && !contains(url, "/")) {
                state.LinkTexts[i] = url;
            } else {
                state.LinkTexts[i] = kLinkPlaceholder;
                state.LinkUrls[i] = kLinkPlaceholder;
            }
        }
        if (i < state.LinkUrls.size())
            ResolveLink(state, base, i);
        // A text may have no address yet. The padding makes LinkUrls[i] valid for markUnusable and
        // the comparison below.
        while (state.LinkUrls.size() < i + 1)
            state.LinkUrls.emplace_back(kLinkPlaceholder);
        if (trimmedLeft(state.LinkTexts[i]).empty())
            markUnusable(state, i);
        // ResolveLink may have rejected the address or the padding may have just added it; either
        // way the text must follow.
        if (state.LinkUrls[i] == kLinkPlaceholder)
            state.LinkTexts[i] = kLinkPlaceholder;
    }
}

void ConvertLinkTexts(WebPageState &state, CEncodingManager &manager, VietEncoding from)
{
    std::string converted;
    for (std::string &text : state.LinkTexts) {
        if (text == kLinkPlaceholder || text.empty())
            continue;
        // ConvertText returns 0 on success; on another result the text keeps its old bytes.
        // Placeholders were skipped above, so they still compare equal afterwards.
        if (manager.ConvertText(text.c_str(), from, converted, ENC_QELWIN) == 0)
            text = converted.substr(0, kConvertedLinkTextLimit);
    }
}

std::string JoinToCurrent(const std::string &current, const std::string &chosen)
{
    if (isAbsoluteHttp(chosen))
        return chosen;
    return current.ends_with('/') ? current + chosen : current + "/" + chosen;
}

} // namespace qel::web
