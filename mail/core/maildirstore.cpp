// Maildir: listing by delivery time, reading files, the trashed flag by rename.
#include "mail/core/maildirstore.h"

#include <algorithm>
#include <fstream>
#include <iterator>
#include <tuple>

namespace qel::mail {

namespace fs = std::filesystem;

namespace {

constexpr std::string_view kInfo = ":2,";
constexpr std::size_t kMaxHeaderBlock = 64 * 1024;

std::string uniquePart(const std::string &name)
{
    const std::size_t info = name.find(kInfo);
    return info == std::string::npos ? name : name.substr(0, info);
}

std::string flagsOf(const std::string &name)
{
    const std::size_t info = name.find(kInfo);
    return info == std::string::npos ? std::string() : name.substr(info + kInfo.size());
}

// The header block of the file at `path`: its lines up to the first empty one, at most
// kMaxHeaderBlock bytes.
std::string readHeaderBlock(const fs::path &path)
{
    std::ifstream file(path, std::ios::binary);
    std::string block;
    std::string line;
    while (block.size() < kMaxHeaderBlock && std::getline(file, line)) {
        if (line.empty() || line == "\r")
            break;
        block += line;
        block += '\n';
    }
    return block;
}

} // namespace

MaildirStore::MaildirStore(fs::path folder) : m_folder(std::move(folder)) {}

std::vector<StoredMessage> MaildirStore::list()
{
    struct Found {
        fs::file_time_type time;
        std::string name;
        fs::path path;
        std::uint64_t size;
    };
    std::vector<Found> found;
    for (const char *sub : {"new", "cur"}) {
        std::error_code error;
        for (fs::directory_iterator it(m_folder / sub, error), end; !error && it != end; it.increment(error)) {
            const std::string name = it->path().filename().string();
            std::error_code fileError;
            if (name.starts_with('.') || !it->is_regular_file(fileError)
                || flagsOf(name).find('T') != std::string::npos)
                continue;
            const auto time = it->last_write_time(fileError);
            const auto size = it->file_size(fileError);
            if (!fileError)
                found.push_back({time, name, it->path(), size});
        }
    }
    std::sort(found.begin(), found.end(), [](const Found &a, const Found &b) {
        return std::tie(a.time, a.name) < std::tie(b.time, b.name);
    });
    std::vector<StoredMessage> messages;
    messages.reserve(found.size());
    for (const Found &message : found)
        messages.push_back({uniquePart(message.name), readHeaderBlock(message.path), message.size});
    return messages;
}

fs::path MaildirStore::locate(const std::string &id) const
{
    if (id.empty() || id.find('/') != std::string::npos)
        return {};
    for (const char *sub : {"new", "cur"}) {
        std::error_code error;
        for (fs::directory_iterator it(m_folder / sub, error), end; !error && it != end; it.increment(error)) {
            if (uniquePart(it->path().filename().string()) == id)
                return it->path();
        }
    }
    return {};
}

std::optional<std::string> MaildirStore::read(const std::string &id)
{
    const fs::path path = locate(id);
    if (path.empty())
        return std::nullopt;
    std::ifstream file(path, std::ios::binary);
    if (!file)
        return std::nullopt;
    std::string bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    if (file.bad())
        return std::nullopt;
    return bytes;
}

bool MaildirStore::remove(const std::string &id)
{
    const fs::path path = locate(id);
    if (path.empty())
        return false;
    const std::string name = path.filename().string();
    std::string flags = flagsOf(name);
    if (flags.find('T') != std::string::npos)
        return true;
    flags += 'T';
    std::sort(flags.begin(), flags.end());
    std::error_code error;
    fs::rename(path, m_folder / "cur" / (uniquePart(name) + std::string(kInfo) + flags), error);
    return !error;
}

} // namespace qel::mail
