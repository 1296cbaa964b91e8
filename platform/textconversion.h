// One conversion through a converter module: the module runs on a worker thread and RTF crosses
// between it and the caller in one 4096-byte buffer.
#pragma once

#include "platform/convertermodule.h"

#include <chrono>
#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <thread>

namespace quorvane {

// Drives one import (the module reads a foreign file and hands RTF out) or one export (the
// caller hands RTF in and the module writes the file). The caller's thread and the worker take
// turns with the buffer: each side fills or empties it, signals the other and waits. Every wait
// gives up after `stallLimit` without progress; the conversion then counts as failed and the
// module is told to stop. Destroying an unfinished conversion abandons it: both sides are
// woken and the worker joined, or, when the module does not come back, left to end alone with
// the module kept loaded. Owned and called by one thread; the worker is internal.
class TextConversion {
public:
    enum class Direction { Import, Export };
    static constexpr std::chrono::milliseconds kStallLimit{30000};

    explicit TextConversion(std::shared_ptr<ConverterModule> module,
                            std::chrono::milliseconds stallLimit = kStallLimit);
    ~TextConversion();
    TextConversion(const TextConversion &) = delete;
    TextConversion &operator=(const TextConversion &) = delete;

    // Starts the worker on the file at `nativePath`; false when the module cannot convert in
    // that direction.
    bool start(const std::string &nativePath, Direction direction);
    // Import: copies up to `count` RTF bytes; 0 at the end; nothing when the module failed,
    // stalled or stopped early.
    std::optional<std::size_t> read(char *buffer, std::size_t count);
    // Export: hands `count` RTF bytes to the module in blocks of at most 4096, in order; false
    // when the module failed, stalled or has already finished.
    bool write(const char *data, std::size_t count);
    // Ends the conversion (an export learns that the RTF is complete) and waits for the worker;
    // true when the module reported success. A conversion never started succeeds.
    bool finish();

    // The percentage the module last reported.
    int percent() const;

private:
    struct Shared;
    static void run(std::shared_ptr<Shared> shared);
    // Waits for the worker to end, first telling the module to stop when `interrupt` is set.
    void endWorker(bool interrupt);

    std::shared_ptr<Shared> m_shared;
    std::thread m_worker;
    std::size_t m_readOffset = 0;
};

} // namespace quorvane
