// ReadWebPage and the reading of a page with its frames.
#include "web/core/webreader.h"

#include "web/core/links.h"
#include "web/core/markuppasses.h"
#include "web/core/urlparts.h"
#include "web/core/utf8page.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <set>
#include <string_view>
#include <vector>

namespace qel::web {
namespace {

// Carries a failed read out to ReadWebPage once its message (if any) has been shown.
struct CTearException {
    // 1: a bad address or refused credentials; 2: any other failure the read found itself.
    int ErrorCode;
};

std::string format(const char *pattern, long number)
{
    char text[128];
    std::snprintf(text, sizeof text, pattern, number);
    return text;
}

// Cuts the body into blocks of kReadChunk bytes, however the network delivered it, and keeps
// the blocks that end below the capacity; the first NUL ends the text.
class BodyBlocks {
public:
    BodyBlocks(char *buffer, int capacity) : m_buffer(buffer), m_capacity(capacity) {}

    void reset()
    {
        m_pending.clear();
        m_length = 0;
        m_done = false;
    }
    // False once no more of the body is wanted.
    bool take(std::string_view piece)
    {
        if (m_done)
            return false;
        m_pending.append(piece);
        std::size_t start = 0;
        while (!m_done && m_pending.size() - start >= std::size_t(kReadChunk)) {
            store(std::string_view(m_pending).substr(start, kReadChunk));
            start += kReadChunk;
        }
        m_pending.erase(0, start);
        return !m_done;
    }
    // The length of the text kept, once the body has ended.
    int finish()
    {
        if (!m_done && !m_pending.empty())
            store(m_pending);
        m_pending.clear();
        m_done = true;
        return m_length;
    }

private:
    void store(std::string_view block)
    {
        if (m_length + int(block.size()) >= m_capacity) {
            m_done = true;
            return;
        }
        const std::size_t nul = block.find('\0');
        std::memcpy(m_buffer + m_length, block.data(), std::min(nul, block.size()));
        m_length += int(std::min(nul, block.size()));
        m_done = nul != std::string_view::npos;
    }

    char *m_buffer;
    int m_capacity;
    std::string m_pending;
    int m_length = 0;
    bool m_done = false;
};

// The value of the first header line "Location:" (any letter case), without blanks around it.
std::optional<std::string_view> locationOf(std::string_view headers)
{
    for (std::size_t start = 0; start < headers.size();) {
        std::size_t end = headers.find('\n', start);
        if (end == std::string_view::npos)
            end = headers.size();
        std::string_view line = headers.substr(start, end - start);
        if (line.ends_with('\r'))
            line.remove_suffix(1);
        if (startsWithNoCase(line, "location:")) {
            line.remove_prefix(9);
            while (!line.empty() && (line.front() == ' ' || line.front() == '\t'))
                line.remove_prefix(1);
            while (!line.empty() && (line.back() == ' ' || line.back() == '\t'))
                line.remove_suffix(1);
            if (!line.empty())
                return line;
        }
        start = end + 1;
    }
    return std::nullopt;
}

} // namespace

class WebReader::Request {
public:
    Request(WebReader &reader, char *buffer, int capacity)
        : m_reader(reader), m_blocks(buffer, capacity)
    {
    }

    // Parses `url` into the state's server fields; nothing when it does not parse.
    std::optional<UrlParts> parse(const std::string &url)
    {
        std::optional<UrlParts> parts = ParseUrl(url);
        WebPageState &state = m_reader.m_state;
        if (parts) {
            state.ServerScheme = parts->scheme;
            state.ServerName = parts->host;
            state.ServerPort = parts->port;
            state.ObjectPath = parts->object;
        }
        return parts;
    }

    HttpResponse send(const UrlParts &url, const Credentials *credentials = nullptr,
                      std::string_view challenge = {})
    {
        m_blocks.reset();
        HttpResponse response = HttpGet(
            url, m_reader.m_options, [this](std::string_view piece) { return m_blocks.take(piece); },
            [this] { return m_reader.m_host.keepWaiting(); }, credentials, challenge);
        if (response.abandoned)
            throw CTearException{2};
        if (response.error != 0) {
            fail(format("Error: (%ld) ", response.error) + response.errorText + "\n", 2);
        }
        return response;
    }

    int finish() { return m_blocks.finish(); }

    [[noreturn]] void fail(const std::string &message, int code)
    {
        m_reader.m_host.showMessage(message);
        throw CTearException{code};
    }

private:
    WebReader &m_reader;
    BodyBlocks m_blocks;
};

WebReader::WebReader(WebPageState &state, WebHost &host, FetchOptions options)
    : m_state(state), m_host(host), m_options(std::move(options))
{
}

int WebReader::ReadWebPage(const std::string &url, char *buffer, int capacity)
{
    m_finalUrl.clear();
    m_utf8 = false;
    capacity = std::max(capacity, 0);
    Request request(*this, buffer, capacity);
    try {
        const std::optional<UrlParts> parts = request.parse(url);
        if (!parts || !parts->isHttp())
            request.fail("Error: can only use URLs beginning with http://", 1);

        HttpResponse response = request.send(*parts);
        if (response.status == 401) {
            m_host.showMessage("HTTP_STATUS_DENIED");
            std::optional<Credentials> credentials = m_host.askCredentials(url);
            if (!credentials)
                request.fail("Access denied: Invalid password\n", 1);
            response = request.send(*parts, &*credentials, response.headers);
        }

        std::string finalUrl = url;
        if (response.status == 301 || response.status == 302 || response.status == 303) {
            const std::optional<std::string_view> location = locationOf(response.headers);
            if (!location)
                request.fail("Error: Site redirects with no new location", 2);
            finalUrl = ResolveReference(*parts, *location);
            const std::optional<UrlParts> target = request.parse(finalUrl);
            if (!target)
                request.fail("Error: the redirected URL could not be parsed.", 2);
            if (!target->isHttp())
                request.fail("Error: the redirected URL does not reference a HTTP resource.", 2);
            response = request.send(*target);
            if (response.status != 200)
                request.fail(format("Error: Got status code %ld", response.status), 2);
        }
        if (response.status != 200) {
            if (response.status == 404)
                request.fail("Web site not found.", 2);
            if (response.status == 500)
                request.fail("Web server error at " + url, 2);
            request.fail(format("Web Error: Error Code is %ld", response.status), 2);
        }

        const int length = request.finish();
        buffer[length] = '\0';
        const bool utf8 = IsUtf8Page(response.contentType, std::string_view(buffer, std::size_t(length)));
        const std::size_t firstLinkText = m_state.LinkTexts.size();
        BlankScriptBlocks(buffer, length);
        CaptureTitle(buffer, length, m_state);
        StripTags(buffer, m_state);
        std::string text;
        if (!CheckAllSpaces(buffer, length, text))
            request.fail("Mem allocation error in CheckAllSpaces", 2);
        if (utf8) {
            text = Utf8PageText(text);
            for (std::size_t i = firstLinkText; i < m_state.LinkTexts.size(); ++i)
                m_state.LinkTexts[i] = Utf8PageText(m_state.LinkTexts[i]);
        }
        if (text.size() > std::size_t(capacity))
            text.resize(std::size_t(capacity));
        std::memcpy(buffer, text.c_str(), text.size() + 1);
        m_finalUrl = std::move(finalUrl);
        m_utf8 = utf8;
        return int(std::strlen(buffer));
    } catch (const CTearException &) {
        return -1;
    }
}

std::optional<WebPage> WebReader::ReadPage(const std::string &url)
{
    const std::vector<std::string> savedUrls = m_state.LinkUrls;
    const std::vector<std::string> savedTexts = m_state.LinkTexts;
    const std::string savedTitle = m_state.PageTitle;
    const auto failed = [&] {
        m_state.LinkUrls = savedUrls;
        m_state.LinkTexts = savedTexts;
        m_state.PageTitle = savedTitle;
        return std::nullopt;
    };
    m_state.FrameSources.clear();
    m_state.LinkUrls.clear();
    m_state.LinkTexts.clear();

    std::vector<char> document(std::size_t(kDocumentBufferSize) + 1, '\0');
    const std::string header = ("URL: " + url + "\n-------------\n").substr(0, kDocumentBufferSize);
    std::memcpy(document.data(), header.data(), header.size());
    int used = int(header.size());
    const int length = ReadWebPage(url, document.data() + used, kDocumentBufferSize - used);
    if (length < 0)
        return failed();
    used += length;
    const bool utf8 = m_utf8;
    const std::string title = m_state.PageTitle;
    const std::string base = m_finalUrl;
    NormalizeLinks(m_state, base, 0);

    // Frame sources found on frame pages join the list as it is read; a source already read is
    // not read again, so that frames naming each other come to an end.
    std::set<std::string> read;
    int framesRead = 0;
    for (std::size_t i = 0; i < m_state.FrameSources.size() && framesRead < kFrameLimit; ++i) {
        const std::string source = m_state.FrameSources[i];
        if (!read.insert(source).second)
            continue;
        const std::string frameUrl = base + (base.ends_with('/') ? "" : "/") + source;
        std::vector<char> frame(std::size_t(kFramePageSize) + 1, '\0');
        const std::size_t firstLink = m_state.LinkTexts.size();
        const int frameLength = ReadWebPage(frameUrl, frame.data(), kFramePageSize);
        if (frameLength < 0)
            return failed();
        ++framesRead;
        const int copied = std::min(frameLength, kDocumentBufferSize - used);
        std::memcpy(document.data() + used, frame.data(), std::size_t(copied));
        used += copied;
        NormalizeLinks(m_state, m_finalUrl, firstLink);
    }

    m_state.CurrentUrl = url;
    m_state.PageTitle = title;
    return WebPage{std::string(document.data(), std::size_t(used)), utf8};
}

} // namespace qel::web
