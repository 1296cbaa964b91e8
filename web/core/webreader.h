// Reading pages: one page over HTTP into text, and a page with its frames into the document.
#pragma once

#include "web/core/httpfetch.h"
#include "web/core/webpagestate.h"

#include <optional>
#include <string>

namespace qel::web {

// Fixed sizes of the reader.
inline constexpr int kReadChunk = 4096;
inline constexpr int kDocumentBufferSize = 64000;
inline constexpr int kFramePageSize = 16000;
// At most this many frame pages are read for one page.
inline constexpr int kFrameLimit = 16;

// What the reader needs of the program around it: the program shows messages in a message box
// and asks for credentials in a dialog; the command-line tool writes to standard error and has
// no one to ask.
class WebHost {
public:
    virtual ~WebHost() = default;
    virtual void showMessage(const std::string &text) = 0;
    // Asks for a user name and password for `url`; nothing when the user dismissed the dialog.
    virtual std::optional<Credentials> askCredentials(const std::string &url) = 0;
    // Called about twenty times a second while a transfer waits; false abandons the read
    // without a message.
    virtual bool keepWaiting() { return true; }
};

// The document text of a page read with its frames.
struct WebPage {
    // "URL: ..." and a line of hyphens, then the page's text and the texts of its frames.
    std::string text;
    // The page was UTF-8 and its text (with its links' texts) is already QEL-WINDOWS.
    bool utf8 = false;
};

// Reads pages into a WebPageState. Each read blocks its caller (the GUI thread in the program,
// which keeps painting through the host's keepWaiting()). Not re-entrant.
class WebReader {
public:
    WebReader(WebPageState &state, WebHost &host, FetchOptions options = {});

    // Fetches `url` (one redirect and one credentials retry at most), runs the markup passes
    // and leaves at most `capacity` bytes of text, NUL-terminated, in `buffer` (which holds
    // capacity + 1 bytes). Returns the text's length, or -1 after a failure, which the host
    // has been told about.
    int ReadWebPage(const std::string &url, char *buffer, int capacity);

    // Reads `url` and its frames into the document text and normalises the links. On success
    // CurrentUrl and PageTitle name this page; on failure the links and the title are as they
    // were.
    std::optional<WebPage> ReadPage(const std::string &url);

    // The address the last successful ReadWebPage ended at (a redirect's target, if any).
    const std::string &finalUrl() const { return m_finalUrl; }
    // Whether that page was UTF-8 (its text and link texts are then QEL-WINDOWS).
    bool wasUtf8() const { return m_utf8; }

private:
    class Request;

    WebPageState &m_state;
    WebHost &m_host;
    FetchOptions m_options;
    std::string m_finalUrl;
    bool m_utf8 = false;
};

} // namespace qel::web
