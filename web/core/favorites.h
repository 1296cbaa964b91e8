// The favourites: the surfing history kept between runs as shortcut files in one folder.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace qel::web {

// A shortcut file is read up to this many characters (line ends read as one "\n").
inline constexpr std::size_t kShortcutReadLimit = 200;
// A title names its file by at most this many bytes.
inline constexpr std::size_t kTitleFileNameLimit = 60;

// "$XDG_DATA_HOME/Quorvane Favorites" ($HOME/.local/share when XDG_DATA_HOME is not set).
std::string FavoritesFolder();

// The address in the head of a shortcut file: everything after its first "=" in the first 200
// characters (CR LF read as LF), less one final line break; nothing when there is no "=".
std::optional<std::string> ShortcutAddress(std::string_view head);
// A shortcut file for `address`: "[InternetShortcut]", CR LF, "URL=" and the address.
std::string ShortcutText(std::string_view address);

// The file name `title` is saved under: its first 60 bytes with "/", "\", ":", "*", "?", """,
// "<", ">", "|" and control bytes replaced by "_", read as Windows-1252 and written as UTF-8,
// then ".url"; "Untitled.url" for an empty title.
std::string FavoriteFileName(std::string_view title);
// The title a favourite file name stands for (its name without ".url", back through
// Windows-1252 when it is UTF-8).
std::string TitleOfFileName(std::string_view fileName);

// Loads the history from the folder and saves it back. A favourite that was loaded and not
// changed is not written again, so that what another program wrote after its address is kept.
// Not thread-safe; the program uses one from the GUI thread.
class FavoritesStore {
public:
    explicit FavoritesStore(std::string folder);

    const std::string &folder() const { return m_folder; }

    // Adds every "*.url" file of the folder that holds an address to `history` (a title that is
    // there already gets the file's address).
    void Load(std::map<std::string, std::string> &history);
    // Creates the folder (mode 0700) and writes every new or changed entry of `history` to a file
    // of its own, each replaced atomically; titles whose file names collide get " (2)", " (3)"...
    // Returns one message for each file that could not be written; the others are written.
    std::vector<std::string> Save(const std::map<std::string, std::string> &history);

private:
    struct Loaded {
        std::string fileName;
        std::string address;
    };
    std::string m_folder;
    std::map<std::string, Loaded> m_loaded; // by title
};

} // namespace qel::web
