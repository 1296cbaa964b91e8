// The web reader's state: the current page, its links and frames, and the surfing history.
#pragma once

#include <map>
#include <string>
#include <vector>

namespace qel::web {

// The address "Read Web Page" offers before any page was read: the maker's home page.
inline constexpr const char *kHomePageUrl = "http://quorvane.example/";

// One record for the whole run, shared by every part of the reader; GUI thread only (the
// command-line tool has its own). Texts are bytes in the encoding of the page they came from.
struct WebPageState {
    // The page most recently read in full.
    std::string CurrentUrl = kHomePageUrl;
    // The title of that page, at most 99 bytes.
    std::string PageTitle;
    // The server of the address most recently parsed by a read (after a redirect: its target):
    // scheme, host and port, and the object (path and query) asked for there.
    std::string ServerScheme;
    std::string ServerName;
    int ServerPort = 0;
    std::string ObjectPath;
    // Addresses and texts of the links, index-parallel once normalised; "?????" marks an entry
    // that is not offered.
    std::vector<std::string> LinkUrls;
    std::vector<std::string> LinkTexts;
    std::vector<std::string> FrameSources;
    // Page title to address: the history and the favourites.
    std::map<std::string, std::string> SiteHistory;
};

} // namespace qel::web
