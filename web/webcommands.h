// The Web menu: reading a page into the document, its links, the favourites, the browser.
#pragma once

#include "web/core/favorites.h"
#include "web/core/webpagestate.h"
#include "web/pagedocument.h"

#include <string>

namespace qel {
class CEncodingManager;
}

namespace quorvane {

class EncodingCommands;
class RichEditControl;
struct EncodingState;

// The view's web reader (GUI thread): OpenWebPage and the four commands of the Web menu over
// the one WebPageState. The history is loaded from the favourites folder when this is made and
// saved back when it goes, so it lives exactly as long as the view that owns it.
class WebCommands {
public:
    WebCommands(RichEditControl &editor, EncodingCommands &encoding, EncodingState &encodingState,
                qel::CEncodingManager &manager, PageDocument document,
                std::string favoritesFolder = qel::web::FavoritesFolder());
    ~WebCommands();
    WebCommands(const WebCommands &) = delete;
    WebCommands &operator=(const WebCommands &) = delete;

    // Asks to save a modified document, reads `url` with its frames and, when every page was
    // read, shows the page as an untitled text document in QEL-WINDOWS (detected and converted,
    // or converted from UTF-8 already). False, with the text as it was, after any failure.
    bool OpenWebPage(const std::string &url);

    // "Read &Web Page...": the Read Web Page dialog, then the page chosen.
    void OnReadWebPage();
    // "Links from current Web page": the Links dialog, then the link chosen.
    void OnWebLinks();
    // "Browse Web": the current page in the desktop's browser.
    void OnBrowseWeb();
    // "Add Web address to &Favorites": the current page under its title.
    void OnAddFavorite();

    qel::web::WebPageState &state() { return m_state; }

    // The history entry offered when there is none.
    static constexpr const char *kWelcomeTitle = "Welcome to Qelmark";
    // Detection of a page looks at this much of its text.
    static constexpr int kDetectLength = 4096;

private:
    RichEditControl &m_editor;
    EncodingCommands &m_encoding;
    EncodingState &m_encodingState;
    qel::CEncodingManager &m_manager;
    PageDocument m_document;
    qel::web::WebPageState m_state;
    qel::web::FavoritesStore m_favorites;
};

} // namespace quorvane
