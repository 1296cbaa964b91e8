// The user's local mail store, which stands for the system mail interface.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace qel::mail {

// One message of the store as listed: an identifier that stays valid while other messages
// arrive or go, its header block and its size in bytes.
struct StoredMessage {
    std::string id;
    std::string headers;
    std::uint64_t size = 0;
};

// A mailbox of the local store. Reading and deleting take an identifier from list(); a
// message that has gone since is reported as not found. GUI thread only.
class MailStore {
public:
    virtual ~MailStore() = default;

    // The store of the user: `home`/Maildir when it is a Maildir (it has a "cur" or "new"
    // folder), else the mbox file named by `mail` (the MAIL variable) when it is a file;
    // nullptr when there is neither. Either argument may be null.
    static std::unique_ptr<MailStore> find(const char *home, const char *mail);

    // The messages, oldest first; messages marked as deleted are left out.
    virtual std::vector<StoredMessage> list() = 0;
    // The whole message, or nothing when it is gone or cannot be read.
    virtual std::optional<std::string> read(const std::string &id) = 0;
    // Deletes the message; false when it is gone or the store could not be changed.
    virtual bool remove(const std::string &id) = 0;
};

} // namespace qel::mail
