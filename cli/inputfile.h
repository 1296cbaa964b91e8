// One input of qelconv: a file opened for reading, or standard input.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <sys/types.h>

namespace qelconv {

// Opens the input at construction ("-" is standard input) and reads it piece by piece.
// Errors throw CCliError naming the file and the system's reason.
class CInputFile {
public:
    explicit CInputFile(const std::string &path);
    ~CInputFile();
    CInputFile(const CInputFile &) = delete;
    CInputFile &operator=(const CInputFile &) = delete;

    // Reads up to `size` bytes into `buffer`; 0 at the end of the input. Short only at the end.
    std::size_t read(char *buffer, std::size_t size);
    // The first `size` bytes of the input (fewer at its end), which read() still returns.
    // Only before the first read().
    std::string_view peek(std::size_t size);
    // Reads the rest of the input.
    std::string readAll();

    bool isStandardInput() const { return m_fd == 0; }
    const std::string &path() const { return m_path; }
    // "standard input" or the path, for messages.
    const std::string &name() const { return m_name; }
    // The size of a regular file; nothing for pipes and terminals.
    std::optional<std::size_t> size() const { return m_size; }
    // True when `fd` refers to this very file (same device and inode).
    bool sameFileAs(int fd) const;
    bool sameFileAs(const std::string &path) const;

private:
    std::string m_path;
    std::string m_name;
    int m_fd = 0;
    dev_t m_device = 0;
    ino_t m_inode = 0;
    std::optional<std::size_t> m_size;
    std::string m_peeked; // bytes peek() read that read() has not yet returned
};

} // namespace qelconv
