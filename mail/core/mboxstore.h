// An mbox file as the local mail store.
#pragma once

#include "mail/core/mailstore.h"

#include <string>

namespace qel::mail {

// The messages of one mbox file, identified by their contents. Deleting rewrites the file only
// while holding the mbox lock (the "NAME.lock" file and an fcntl lock on the file itself), into
// a temporary file beside it that is renamed over it, so a failure leaves the mbox untouched.
class MboxStore final : public MailStore {
public:
    explicit MboxStore(std::string path);

    std::vector<StoredMessage> list() override;
    std::optional<std::string> read(const std::string &id) override;
    bool remove(const std::string &id) override;

private:
    std::optional<std::string> readFile() const;

    std::string m_path;
};

} // namespace qel::mail
