// A Maildir as the local mail store.
#pragma once

#include "mail/core/mailstore.h"

#include <filesystem>

namespace qel::mail {

// Messages are the files of "new" and "cur"; a message's identifier is the unique part of its
// file name (before ":2,"), which delivery and flag changes keep. Deleting sets the "T"
// (trashed) flag by renaming the file into "cur", as Maildir readers expect; the file stays
// until the user's mail program expunges it.
class MaildirStore final : public MailStore {
public:
    explicit MaildirStore(std::filesystem::path folder);

    std::vector<StoredMessage> list() override;
    std::optional<std::string> read(const std::string &id) override;
    bool remove(const std::string &id) override;

private:
    // The file of message `id`, or an empty path.
    std::filesystem::path locate(const std::string &id) const;

    std::filesystem::path m_folder;
};

} // namespace qel::mail
