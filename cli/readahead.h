// Reading an input ahead, on a thread of its own, while the last piece is being converted.
#pragma once

#include <condition_variable>
#include <cstddef>
#include <exception>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>
#include <utility>

namespace qelconv {

class CInputFile;

// Reads `input` in pieces of `pieceSize` bytes into two buffers: while the caller converts one
// piece, the next one is read, so that the system's copying of the file overlaps the work. Only
// a regular file is read ahead, by the reading thread alone from construction to destruction;
// any other input (a pipe, a terminal) could block a read for good, which would hold up the end
// of a conversion that failed, and is read when asked.
class CReadAhead {
public:
    CReadAhead(CInputFile &input, std::size_t pieceSize);
    ~CReadAhead();
    CReadAhead(const CReadAhead &) = delete;
    CReadAhead &operator=(const CReadAhead &) = delete;

    // The next piece, valid until the next call; empty at the end of the input. A read error
    // of the input (CCliError) is thrown here.
    std::string_view next();

private:
    void read();

    CInputFile &m_input;
    std::string m_buffers[2];
    std::size_t m_sizes[2] = {0, 0};
    std::mutex m_mutex;
    std::condition_variable m_changed;
    int m_ready = 0;          // pieces read and not yet handed out
    bool m_handedOut = false; // the caller has a piece it has not given back
    int m_take = 0;           // the buffer handed out next
    bool m_finished = false;  // the reader stopped: end of input or an error
    bool m_stop = false;      // the caller wants no more
    std::exception_ptr m_error;
    std::thread m_reader; // none when reading when asked
};

} // namespace qelconv
