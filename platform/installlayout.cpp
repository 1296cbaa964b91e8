// Where the program's own parts are, found from the running executable.
#include "platform/installlayout.h"

#include <system_error>

namespace quorvane {

namespace {

// Joins a build-time relative path to the executable's folder; an empty folder stays empty, since
// joining would give a path relative to the current directory.
std::filesystem::path besideProgram(const char *relative)
{
    const std::filesystem::path folder = programFolder();
    if (folder.empty())
        return {};
    // Folds ".." textually without touching the disk: "/opt/bin" with "../lib" gives "/opt/lib".
    return (folder / relative).lexically_normal();
}

} // namespace

std::filesystem::path programFolder()
{
    std::error_code error;
    // With the error code, a failed read gives an empty path instead of throwing.
    const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", error);
    return error ? std::filesystem::path() : self.parent_path();
}

std::filesystem::path moduleFolder()
{
    return besideProgram(QUORVANE_BIN_TO_MODULES);
}

std::filesystem::path dataFolder()
{
    return besideProgram(QUORVANE_BIN_TO_DATA);
}

} // namespace quorvane
