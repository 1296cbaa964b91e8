// The block converter between the Vietnamese encodings, through QEL-WINDOWS.
#pragma once

#include "vietencoding.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

namespace qel {

inline constexpr std::size_t kBlockSize = 8192;
inline constexpr std::size_t kOutputSpare = 80;

inline constexpr int BLOCK_FROM_FILE = 1;
inline constexpr int BLOCK_AGAIN = 2;
inline constexpr int BLOCK_FROM_BUFFER = 4;

// Holds all state of one conversion in progress: an input block, an output block, and the
// files of a stream conversion. One instance, used by one thread at a time.
class CVietConverter {
public:
    CVietConverter();
    ~CVietConverter();
    CVietConverter(const CVietConverter &) = delete;
    CVietConverter &operator=(const CVietConverter &) = delete;

    // Allocates both buffers; on failure shows "Memory allocation error" and returns false.
    bool AllocateBuffers();
    void FreeBuffers();
    bool buffersAllocated() const;

    // File to file, block by block; returns a result code (resultcode.h).
    int ConvertStream(const std::string &inputPath, VietEncoding source,
                      const std::string &outputPath, VietEncoding target);

    // One block in memory; the result stays in OutputBuffer(). `source` is a path for
    // BLOCK_FROM_FILE and ignored otherwise.
    int ConvertBlock(const char *source, std::size_t length, VietEncoding from, VietEncoding to,
                     int mode);

    // `length` bytes at `data`, read block by block as a file would be (a letter split
    // between two blocks is still read), with the WHOLE result in `output`: nothing is
    // dropped. `output` is emptied first.
    int ConvertMemory(const char *data, std::size_t length, VietEncoding from, VietEncoding to,
                      std::string &output);

    // Test hook: called with the size of every write to a stream conversion's output file.
    void setWriteObserver(std::function<void(std::size_t)> observer);

    // The input block, for callers that fill it before BLOCK_FROM_BUFFER (kBlockSize bytes).
    std::uint8_t *InputBuffer();
    const std::uint8_t *OutputBuffer() const;
    std::size_t OutputLength() const;
    // Bytes of the block that BLOCK_AGAIN converts again (read from the file or given).
    std::size_t InputLength() const;

private:
    struct State;
    std::unique_ptr<State> d;
};

} // namespace qel
