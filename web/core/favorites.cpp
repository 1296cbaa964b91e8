// The favourites folder, its shortcut files and their names.
#include "web/core/favorites.h"

#include "richtext/faceencoding.h"
#include "encoding/utf8sequence.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <set>

#include <sys/stat.h>
#include <unistd.h>

namespace qel::web {
namespace {

// The match is case-sensitive. FavoriteFileName adds these four bytes, while numbered and
// TitleOfFileName cut the same number from the end.
constexpr std::string_view kExtension = ".url";
constexpr std::string_view kForbidden = "/\\:*?\"<>|";

// Writes `bytes` to a new file in `folder` and renames it to `name`: the old file stays whole
// until the new one is on disk. An empty string on success, else the system's reason.
std::string writeAtomically(const std::string &folder, const std::string &name, const std::string &bytes)
{
    // The temporary file lies in the target folder because rename cannot cross file systems. Its
    // name does not end in ".url", so Load passes over one left by an interrupted run.
    std::string temporary = folder + "/.favorite-XXXXXX";
    const int fd = ::mkstemp(temporary.data());
    if (fd < 0)
        return std::strerror(errno);
    std::size_t written = 0;
    while (written < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.data() + written, bytes.size() - written);
        // A signal that arrives before any byte was written is no failure, so the same write is
        // tried again. A short write just moves the loop on by n.
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            break;
        written += std::size_t(n);
    }
    // A write that returns 0 also ends the loop and need not set errno, so EIO stands in when
    // errno is 0.
    int error = written == bytes.size() ? 0 : (errno ? errno : EIO);
    // The data must reach the disk before the rename, or a crash could leave the final name on an
    // empty or partial file.
    if (!error && ::fsync(fd) != 0)
        error = errno;
    // The descriptor is closed even after a failure, and the first error is the one reported.
    if (::close(fd) != 0 && !error)
        error = errno;
    if (!error && ::rename(temporary.c_str(), (folder + "/" + name).c_str()) != 0)
        error = errno;
    // The reason was kept in a local variable because unlink may change errno.
    if (error) {
        ::unlink(temporary.c_str());
        return std::strerror(error);
    }
    return {};
}

// `name` with " (n)" before its extension.
std::string numbered(const std::string &name, int n)
{
    // The name must end in kExtension: "a.url" with 2 becomes "a (2).url".
    return name.substr(0, name.size() - kExtension.size()) + " (" + std::to_string(n) + ")"
         + std::string(kExtension);
}

} // namespace

std::string FavoritesFolder()
{
    const char *data = std::getenv("XDG_DATA_HOME");
    std::string base;
    // A relative or empty XDG_DATA_HOME is ignored and the HOME path is used.
    if (data && *data == '/') {
        base = data;
    } else {
        const char *home = std::getenv("HOME");
        base = std::string(home ? home : "") + "/.local/share";
    }
    return base + "/Quorvane Favorites";
}

std::optional<std::string> ShortcutAddress(std::string_view head)
{
    std::string text;
    // The limit counts the characters kept, so the CR of a CR LF pair costs nothing. In a file
    // made by ShortcutText, the 23 characters up to "URL=" leave 177 for the address.
    for (std::size_t i = 0; i < head.size() && text.size() < kShortcutReadLimit; ++i) {
        if (head[i] == '\r' && i + 1 < head.size() && head[i + 1] == '\n')
            continue;
        text += head[i];
    }
    if (!text.empty() && (text.back() == '\r' || text.back() == '\n'))
        text.pop_back();
    const std::size_t equals = text.find('=');
    if (equals == std::string::npos)
        return std::nullopt;
    return text.substr(equals + 1);
}

std::string ShortcutText(std::string_view address)
{
    return "[InternetShortcut]\r\nURL=" + std::string(address);
}

std::string FavoriteFileName(std::string_view title)
{
    if (title.empty())
        return "Untitled" + std::string(kExtension);
    const qel::rt::FaceEncoding &ansi = qel::rt::FaceEncoding::windows1252();
    std::string name;
    // The cut counts the title's bytes before decoding. A Windows-1252 character takes up to three
    // bytes in UTF-8, so 60 bytes can grow to 180 before the extension.
    for (const char c : title.substr(0, kTitleFileNameLimit)) {
        const auto byte = static_cast<unsigned char>(c);
        const bool forbidden = byte < 0x20 || byte == 0x7F || kForbidden.find(c) != std::string_view::npos;
        qel::appendUtf8Sequence(forbidden ? U'_' : ansi.decode(byte), name);
    }
    return name + std::string(kExtension);
}

std::string TitleOfFileName(std::string_view fileName)
{
    // The last four bytes go without a check that they are ".url"; Load has made that check. The
    // min keeps the subtraction from wrapping on a shorter name.
    std::string_view name = fileName.substr(0, fileName.size() - std::min(fileName.size(), kExtension.size()));
    const qel::rt::FaceEncoding &ansi = qel::rt::FaceEncoding::windows1252();
    std::string title;
    const auto *p = reinterpret_cast<const unsigned char *>(name.data());
    std::size_t n = name.size();
    while (n > 0) {
        char32_t cp = *p;
        int length = 1;
        if (*p >= 0x80) {
            length = qel::decodeUtf8Sequence(p, n, cp);
            if (length <= 0)
                return std::string(name); // not UTF-8: the name's bytes are the title
        }
        // A character without a Windows-1252 byte becomes "?". Replacements made by
        // FavoriteFileName are not undone: "a/b" is saved as "a_b.url" and comes back as "a_b".
        const auto byte = ansi.encode(cp);
        title += byte ? char(*byte) : '?';
        p += length;
        n -= std::size_t(length);
    }
    return title;
}

FavoritesStore::FavoritesStore(std::string folder) : m_folder(std::move(folder)) {}

void FavoritesStore::Load(std::map<std::string, std::string> &history)
{
    std::error_code error;
    // With the error code given, a missing folder yields an empty range instead of an exception,
    // and the history stays as it was.
    for (const auto &entry : std::filesystem::directory_iterator(m_folder, error)) {
        const std::string fileName = entry.path().filename().string();
        if (fileName.size() < kExtension.size() || !fileName.ends_with(kExtension) || !entry.is_regular_file(error))
            continue;
        std::ifstream file(entry.path(), std::ios::binary);
        // Twice the characters read, so that every line end may be CR LF.
        std::string head(kShortcutReadLimit * 2, '\0');
        file.read(head.data(), std::streamsize(head.size()));
        // A file shorter than the buffer is normal, and gcount tells how much arrived. One that
        // cannot be opened gives an empty head, which has no "=" and is skipped below.
        head.resize(std::size_t(file.gcount()));
        const std::optional<std::string> address = ShortcutAddress(head);
        if (!address)
            continue;
        const std::string title = TitleOfFileName(fileName);
        history[title] = *address;
        // Save compares with this record to find what changed and to reuse the file name.
        m_loaded[title] = Loaded{fileName, *address};
    }
}

std::vector<std::string> FavoritesStore::Save(const std::map<std::string, std::string> &history)
{
    std::vector<std::string> failures;
    std::error_code error;
    const std::filesystem::path folder(m_folder);
    // Missing parents get the default mode. The error is not looked at here, since mkdir then
    // fails too and reports its reason.
    std::filesystem::create_directories(folder.parent_path(), error);
    if (::mkdir(m_folder.c_str(), 0700) != 0 && errno != EEXIST) {
        failures.push_back("Cannot create the favourites folder " + m_folder + ": " + std::strerror(errno));
        return failures;
    }

    // The names of favourites that stay as they were are taken first.
    std::set<std::string> taken;
    // Without this first pass, a new title sorted earlier could take the file name of a loaded
    // one.
    for (const auto &[title, address] : history) {
        const auto loaded = m_loaded.find(title);
        if (loaded != m_loaded.end())
            taken.insert(loaded->second.fileName);
    }
    // Files of titles no longer in the history are not removed here.
    for (const auto &[title, address] : history) {
        const auto loaded = m_loaded.find(title);
        std::string name;
        if (loaded != m_loaded.end()) {
            if (loaded->second.address == address)
                continue;
            name = loaded->second.fileName;
        } else {
            // New titles "a/b" and "a:b" both map to "a_b.url"; the second one in map order is
            // saved as "a_b (2).url".
            const std::string base = FavoriteFileName(title);
            name = base;
            for (int n = 2; taken.count(name); ++n)
                name = numbered(base, n);
            taken.insert(name);
        }
        // Only a successful write updates m_loaded, so a failed entry still counts as new or
        // changed and the next Save tries it again.
        const std::string reason = writeAtomically(m_folder, name, ShortcutText(address));
        if (reason.empty())
            m_loaded[title] = Loaded{name, address};
        else
            failures.push_back("Cannot save the favourite \"" + name + "\": " + reason);
    }
    return failures;
}

} // namespace qel::web
