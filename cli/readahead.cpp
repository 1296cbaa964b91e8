// Reading an input ahead, on a thread of its own, while the last piece is being converted.
#include "readahead.h"

#include "inputfile.h"

namespace qelconv {

// Passes an input on in pieces through two buffers that a reading thread fills and next() empties,
// both in the order 0, 1, 0. Counters under one mutex decide who may touch which buffer, and one
// condition variable signals each change. Without a known size no thread starts, and next() reads
// directly.
CReadAhead::CReadAhead(CInputFile &input, std::size_t pieceSize) : m_input(input)
{
    for (std::string &buffer : m_buffers)
        buffer.resize(pieceSize);
    if (input.size())
        m_reader = std::thread([this] { read(); });
}

CReadAhead::~CReadAhead()
{
    {
        const std::lock_guard lock(m_mutex);
        m_stop = true;
    }
    m_changed.notify_all();
    if (m_reader.joinable())
        m_reader.join();
}

void CReadAhead::read()
{
    for (int fill = 0;; fill ^= 1) {
        {
            std::unique_lock lock(m_mutex);
            // A buffer is free only if it is neither waiting nor with the caller. With one of each
            // the sum is 2 and the reader sleeps until next() gives a piece back.
            m_changed.wait(lock, [this] { return m_stop || m_ready + int(m_handedOut) < 2; });
            if (m_stop)
                return;
        }
        std::size_t got = 0;
        std::exception_ptr error;
        try {
            // Read without the lock, so next() can hand out the other buffer meanwhile.
            got = m_input.read(m_buffers[fill].data(), m_buffers[fill].size());
        } catch (...) {
            error = std::current_exception();
        }
        {
            const std::lock_guard lock(m_mutex);
            if (error || got == 0) {
                m_error = error;
                m_finished = true;
            } else {
                m_sizes[fill] = got;
                ++m_ready;
            }
        }
        m_changed.notify_all();
        if (error || got == 0)
            return;
    }
}

std::string_view CReadAhead::next()
{
    if (!m_reader.joinable())
        return {m_buffers[0].data(), m_input.read(m_buffers[0].data(), m_buffers[0].size())};
    std::unique_lock lock(m_mutex);
    if (m_handedOut) {
        // Asking for the next piece gives back the last one, whose view may now be overwritten.
        m_handedOut = false;
        m_changed.notify_all();
    }
    m_changed.wait(lock, [this] { return m_ready > 0 || m_finished; });
    if (m_ready == 0) {
        // Pieces read before the error are handed out first. The error is thrown once; later calls
        // return an empty view.
        if (m_error)
            std::rethrow_exception(std::exchange(m_error, nullptr));
        return {};
    }
    const int taken = m_take;
    m_take ^= 1;
    --m_ready;
    m_handedOut = true;
    return {m_buffers[taken].data(), m_sizes[taken]};
}

} // namespace qelconv
