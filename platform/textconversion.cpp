// The worker thread of a conversion and the hand-over of the 4096-byte buffer.
#include "platform/textconversion.h"

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <cstring>
#include <mutex>
#include <vector>

namespace quorvane {

namespace {

constexpr int32_t kNoOutputBuffer = -9;
constexpr int32_t kNoInputBuffer = -8;

} // namespace

// What the caller's side and the worker share. `fileReady` means the buffer is the caller's to
// use, `converterReady` that it is the module's; both, like every other field but the atomic
// `percent`, change only under `mutex`.
struct TextConversion::Shared {
    std::shared_ptr<ConverterModule> module;
    std::chrono::milliseconds stallLimit;
    std::string fileName;
    Direction direction = Direction::Import;

    std::mutex mutex;
    std::condition_variable changed;
    bool fileReady = false;
    bool converterReady = false;
    bool done = false;
    bool failed = false;
    bool abandoned = false;
    std::size_t bytesAvail = 0;
    std::atomic<int> percent{0};

    std::vector<unsigned char> buffer = std::vector<unsigned char>(kConverterBufferSize, 0);
    ConverterBlock bufferBlock{buffer.data(), std::uint32_t(buffer.size())};

    // Waits until `flag` is set; false when the conversion was abandoned or stalled.
    bool waitFor(std::unique_lock<std::mutex> &lock, const bool &flag)
    {
        changed.wait_for(lock, stallLimit, [&] { return flag || abandoned; });
        if (flag && !abandoned)
            return true;
        failed = true;
        abandoned = true;
        changed.notify_all();
        return false;
    }

    // The callbacks carry no context: the worker names its conversion for its own thread. A
    // module that calls back from another thread of its own finds no buffer.
    static thread_local Shared *running;

    static int32_t output(int32_t bytes, int32_t percent);
    static int32_t input(int32_t, int32_t);
};

thread_local TextConversion::Shared *TextConversion::Shared::running = nullptr;

int32_t TextConversion::Shared::output(int32_t bytes, int32_t percent)
{
    Shared *self = running;
    if (!self)
        return kNoOutputBuffer;
    self->percent = std::clamp(percent, 0, 100);
    if (bytes == 0)
        return 0;
    std::unique_lock lock(self->mutex);
    if (bytes < 0 || std::size_t(bytes) > self->buffer.size()) {
        self->failed = true;
        return kNoOutputBuffer;
    }
    if (!self->waitFor(lock, self->converterReady))
        return kNoOutputBuffer;
    self->converterReady = false;
    self->bytesAvail = std::size_t(bytes);
    self->fileReady = true;
    self->changed.notify_all();
    // The caller has taken everything once it hands the buffer back.
    return self->waitFor(lock, self->converterReady) ? 0 : kNoOutputBuffer;
}

int32_t TextConversion::Shared::input(int32_t, int32_t)
{
    Shared *self = running;
    if (!self)
        return kNoInputBuffer;
    std::unique_lock lock(self->mutex);
    self->fileReady = true;
    self->changed.notify_all();
    if (!self->waitFor(lock, self->converterReady))
        return kNoInputBuffer;
    self->converterReady = false;
    return int32_t(self->bytesAvail);
}

TextConversion::TextConversion(std::shared_ptr<ConverterModule> module,
                               std::chrono::milliseconds stallLimit)
    : m_shared(std::make_shared<Shared>())
{
    m_shared->module = std::move(module);
    m_shared->stallLimit = stallLimit;
}

TextConversion::~TextConversion()
{
    if (m_worker.joinable())
        endWorker(true);
}

bool TextConversion::start(const std::string &nativePath, Direction direction)
{
    const ConverterModule *module = m_shared->module.get();
    if (m_worker.joinable() || !module
        || !(direction == Direction::Import ? module->canRead() : module->canWrite()))
        return false;
    m_shared->fileName = nativePath;
    m_shared->direction = direction;
    m_worker = std::thread(run, m_shared);
    return true;
}

void TextConversion::run(std::shared_ptr<Shared> shared)
{
    Shared::running = shared.get();
    OwnedConverterBlock name(shared->fileName);
    OwnedConverterBlock className(std::string_view{});
    OwnedConverterBlock subset(std::string_view{});
    const ConverterModule &module = *shared->module;
    int32_t result = 0;
    if (shared->direction == Direction::Import) {
        result = module.foreignToRtf()(name.get(), nullptr, &shared->bufferBlock, className.get(),
                                       subset.get(), Shared::output);
    } else {
        result = module.rtfToForeign()(name.get(), nullptr, &shared->bufferBlock,
                                       className.get(), Shared::input);
    }
    Shared::running = nullptr;

    std::unique_lock lock(shared->mutex);
    // An import ends once the caller has taken the last bytes and asks for more.
    if (shared->direction == Direction::Import && !shared->abandoned
        && shared->waitFor(lock, shared->converterReady))
        shared->converterReady = false;
    if (result != 0)
        shared->failed = true;
    shared->done = true;
    shared->percent = 100;
    shared->fileReady = true;
    shared->changed.notify_all();
}

std::optional<std::size_t> TextConversion::read(char *buffer, std::size_t count)
{
    if (!m_worker.joinable())
        return std::size_t(0);
    Shared &s = *m_shared;
    std::unique_lock lock(s.mutex);
    std::size_t copied = 0;
    while (copied < count) {
        if (s.done)
            break;
        if (s.bytesAvail == 0) {
            s.converterReady = true;
            s.changed.notify_all();
            if (!s.waitFor(lock, s.fileReady))
                return std::nullopt;
            s.fileReady = false;
            m_readOffset = 0;
            if (s.failed)
                return std::nullopt;
            continue;
        }
        const std::size_t n = std::min(count - copied, s.bytesAvail);
        std::memcpy(buffer + copied, s.buffer.data() + m_readOffset, n);
        m_readOffset += n;
        s.bytesAvail -= n;
        copied += n;
    }
    if (s.failed)
        return std::nullopt;
    return copied;
}

bool TextConversion::write(const char *data, std::size_t count)
{
    if (!m_worker.joinable())
        return false;
    Shared &s = *m_shared;
    std::unique_lock lock(s.mutex);
    while (count > 0) {
        if (!s.waitFor(lock, s.fileReady))
            return false;
        s.fileReady = false;
        if (s.failed || s.done)
            return false;
        const std::size_t n = std::min(count, s.buffer.size());
        std::memcpy(s.buffer.data(), data, n);
        s.bytesAvail = n;
        s.converterReady = true;
        s.changed.notify_all();
        data += n;
        count -= n;
    }
    return true;
}

bool TextConversion::finish()
{
    if (!m_worker.joinable())
        return true;
    Shared &s = *m_shared;
    bool interrupt = false;
    {
        std::unique_lock lock(s.mutex);
        if (s.direction == Direction::Export && !s.done && s.waitFor(lock, s.fileReady)) {
            s.fileReady = false;
            if (!s.done) {
                // An empty buffer tells the module that the RTF has ended.
                s.bytesAvail = 0;
                s.converterReady = true;
                s.changed.notify_all();
            }
        } else if (s.direction == Direction::Import && !s.done) {
            // The caller stopped reading before the end.
            s.failed = true;
            interrupt = true;
        }
    }
    endWorker(interrupt);
    return !m_shared->failed;
}

void TextConversion::endWorker(bool interrupt)
{
    Shared &s = *m_shared;
    bool ended = false;
    {
        std::unique_lock lock(s.mutex);
        if (interrupt && !s.done) {
            s.abandoned = true;
            s.changed.notify_all();
        }
        ended = s.changed.wait_for(lock, s.stallLimit, [&] { return s.done; });
        if (!ended) {
            s.failed = true;
            s.abandoned = true;
            s.changed.notify_all();
        }
    }
    if (ended) {
        m_worker.join();
    } else {
        // The module is stuck in its own code: it keeps its library and the shared state.
        s.module->pin();
        m_worker.detach();
    }
}

int TextConversion::percent() const
{
    return m_shared->percent;
}

} // namespace quorvane
