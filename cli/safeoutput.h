// One output of qelconv: a file that is replaced only when complete, or standard output.
#pragma once

#include <string>
#include <string_view>

namespace qelconv {

// Writes an output file safely: everything goes to a new temporary file beside the target
// (same folder, so the final rename is atomic); commit() flushes it to disk, gives it the
// target's permissions and renames it over the target. Until then the target is untouched,
// and a failure, an exception or an interrupt (SIGINT, SIGTERM, SIGHUP) removes the temporary
// file. A target that is a symbolic link is written where the link points; one that is a
// device or a pipe (/dev/null, a FIFO) cannot be replaced and is written to directly.
// For standard output the bytes are written as they come; there is nothing to roll back.
// Errors throw CCliError naming the file and the system's reason.
class CSafeOutput {
public:
    // Standard output.
    CSafeOutput();
    // A file.
    explicit CSafeOutput(const std::string &target);
    ~CSafeOutput();
    CSafeOutput(const CSafeOutput &) = delete;
    CSafeOutput &operator=(const CSafeOutput &) = delete;

    void write(std::string_view data);
    // Makes the output final: the file replaces the target (standard output: nothing to do).
    void commit();

    // True when the output goes to a temporary file that replaces the target on commit.
    bool isFile() const { return !m_temporary.empty(); }
    // The temporary file, for writers that open it by name (the engine's file conversion).
    const std::string &temporaryPath() const { return m_temporary; }

private:
    void remove();

    std::string m_name;      // as the user gave it, for messages
    std::string m_target;    // the file that is replaced
    std::string m_temporary; // empty for standard output
    int m_fd = 1;
    bool m_device = false; // m_fd is a device or pipe of our own opening
};

// Removes the temporary file of a live CSafeOutput when one of SIGINT, SIGTERM or SIGHUP
// arrives, then ends the process by that signal. Call once at start.
void installInterruptCleanup();

} // namespace qelconv
