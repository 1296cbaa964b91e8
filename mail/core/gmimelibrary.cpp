// Starting GMime once.
#include "mail/core/gmimelibrary.h"

#include <gmime/gmime.h>

#include <mutex>

namespace qel::mail {

void ensureGMime()
{
    static std::once_flag once;
    std::call_once(once, [] { g_mime_init(); });
}

} // namespace qel::mail
