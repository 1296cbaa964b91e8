// "qelconv list": the encodings the tool reads and writes.
#include "commands.h"

#include "clierror.h"
#include "encodingname.h"

#include <cstdio>

namespace qelconv {

// Prints one row per catalogue entry, then the fixed Unicode rows, and turns an output error into
// the exit code.
int runList()
{
    for (const auto &entry : qel::kCatalogue) {
        const std::string_view shortForm = shortName(entry.id);
        // A string_view need not end in a NUL, so its length is passed as the precision.
        std::printf("%3d  %-8.*s  %.*s\n", entry.id, int(shortForm.size()), shortForm.data(),
                    int(entry.name.size()), entry.name.data());
    }
    std::printf("%3s  %-8s  %s\n", "-", "utf-8", "UTF-8 (conversions only)");
    std::printf("%3s  %-8s  %s\n", "-", "utf-16le", "UTF-16LE (read only)");
    std::printf("%3s  %-8s  %s\n", "-", "utf-16be", "UTF-16BE (read only)");
    return std::fflush(stdout) == 0 && !std::ferror(stdout) ? 0 : kExitFailure;
}

} // namespace qelconv
