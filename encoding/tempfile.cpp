// Fresh "qelsv" temporary files, created exclusively so that no existing file is reused.
#include "encoding/tempfile.h"

#include <atomic>
#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <random>

#include <fcntl.h>
#include <unistd.h>

namespace qel {

std::string temporaryFolder()
{
    std::error_code ec;
    // With the error code, a failing lookup counts as "no folder" instead of throwing.
    if (const char *tmp = std::getenv("TMP"); tmp && *tmp && std::filesystem::is_directory(tmp, ec))
        return tmp;
    const auto system = std::filesystem::temp_directory_path(ec);
    return ec ? std::string("/tmp") : system.string();
}

std::optional<std::string> createTemporaryFile()
{
    // Shared by all calls and started at random, so separate processes rarely try the same names.
    static std::atomic<unsigned> next{std::random_device{}() % 1000000u};
    const std::filesystem::path folder = temporaryFolder();
    constexpr int kAttempts = 1000;
    for (int attempt = 0; attempt < kAttempts; ++attempt) {
        const std::string path = (folder / ("qelsv" + std::to_string(next++ % 1000000u))).string();
        // O_EXCL checks and creates in one step, so two processes cannot both create the same
        // name.
        const int fd = ::open(path.c_str(), O_CREAT | O_EXCL | O_WRONLY | O_CLOEXEC, 0600);
        if (fd >= 0) {
            ::close(fd);
            return path;
        }
        // Only a name clash is worth another number; other errors end the search.
        if (errno != EEXIST)
            return std::nullopt;
    }
    return std::nullopt;
}

} // namespace qel
