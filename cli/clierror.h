// The exception that carries a user-facing failure of a qelconv command to its exit code.
#pragma once

#include <stdexcept>
#include <string>

namespace qelconv {

inline constexpr int kExitFailure = 1; // a file could not be read, converted or written
inline constexpr int kExitUsage = 2;   // the command line is wrong

// One failure, already worded for standard error (without the "qelconv: " prefix).
class CCliError : public std::runtime_error {
public:
    explicit CCliError(const std::string &message, int exitCode = kExitFailure)
        : std::runtime_error(message), m_exitCode(exitCode) {}
    int exitCode() const { return m_exitCode; }

private:
    int m_exitCode;
};

} // namespace qelconv
