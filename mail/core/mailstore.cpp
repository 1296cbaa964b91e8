// Finding the user's mail store: the Maildir in the home folder, else the mbox of MAIL.
#include "mail/core/mailstore.h"

#include "mail/core/maildirstore.h"
#include "mail/core/mboxstore.h"

#include <filesystem>

namespace qel::mail {

std::unique_ptr<MailStore> MailStore::find(const char *home, const char *mail)
{
    namespace fs = std::filesystem;
    std::error_code error;
    if (home && *home) {
        const fs::path maildir = fs::path(home) / "Maildir";
        if (fs::is_directory(maildir / "cur", error) || fs::is_directory(maildir / "new", error))
            return std::make_unique<MaildirStore>(maildir);
    }
    if (mail && *mail && fs::is_regular_file(mail, error))
        return std::make_unique<MboxStore>(mail);
    return nullptr;
}

} // namespace qel::mail
