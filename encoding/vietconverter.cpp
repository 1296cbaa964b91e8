// The block converter: the four routes between encoding kinds, the VNI-WINDOWS and VIQR
// readers, the VIQR writer's escape rule, and the block-wise input and output.
#include "encoding/vietconverter.h"

#include "encoding/lettertables.h"
#include "encoding/messagesink.h"
#include "encoding/resultcode.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstring>
#include <new>
#include <string_view>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace qel {

namespace {

using ByteMap = std::array<std::uint8_t, 256>;

constexpr std::uint8_t kBlank = 0x20;
constexpr int kEnd = -1;
constexpr int kQelWindows = 0; // column of QEL-WINDOWS in the one-byte tables

bool sameIgnoringCase(std::string_view a, std::string_view b)
{
    return a.size() == b.size()
        && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c; };
               return lower(x) == lower(y);
           });
}

// Requires a catalogued one-byte encoding: the position is dereferenced unchecked and indexes the
// seven one-byte columns. run() calls it only for encodings of kind OneByte.
int oneByteColumn(VietEncoding enc) { return *cataloguePosition(enc); }

// Byte b of encoding `from` becomes letter i's byte in `to`; a byte that is no letter of
// `from` stays as it is.
ByteMap oneByteMap(int from, int to)
{
    const LetterTables &t = letterTables();
    ByteMap map{};
    for (int b = 0; b < 256; ++b) {
        const int i = t.oneByteReverse[from][b];
        map[b] = i == kNoLetter ? std::uint8_t(b) : t.oneByte[to][i];
    }
    return map;
}

int toneSlot(int c)
{
    switch (c) {
    case '\'': return 1;
    case '`': return 2;
    case '?': return 3;
    case '~': return 4;
    case '.': return 5;
    default: return 0;
    }
}

// Zero is excluded first because strchr would match it against the string's terminator.
bool isToneVowel(int c) { return c != 0 && std::strchr("aeiouyAEIOUY", c); }

ssize_t readSome(int fd, std::uint8_t *buffer, std::size_t size)
{
    // A signal may interrupt the read before data arrives; that is retried. The count may be
    // smaller than `size`, so refill() goes on until a read returns 0.
    ssize_t n;
    do {
        n = ::read(fd, buffer, size);
    } while (n < 0 && errno == EINTR);
    return n;
}

bool writeAll(int fd, const std::uint8_t *data, std::size_t size)
{
    // write() may accept part of the data, so the rest is offered again; a return of 0 counts as
    // failure rather than looping on.
    while (size > 0) {
        const ssize_t n = ::write(fd, data, size);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        data += n;
        size -= std::size_t(n);
    }
    return true;
}

// CONV_OK when text can be converted from `from` to `to`, else the code that refuses it.
int routeCode(VietEncoding from, VietEncoding to)
{
    if (from == to)
        return CONV_SAME_ENCODING;
    if (!isVietEncoding(from) || !isVietEncoding(to))
        return CONV_BAD_ENCODING;
    return CONV_OK;
}

} // namespace

// Holds the buffers and positions of one conversion. refill() brings a block, next() and peek()
// hand out its bytes, a reader turns them into QEL-WINDOWS bytes, and these are mapped or replaced
// by strings on their way to emit(). Between two one-byte encodings directRoute() maps whole runs
// instead. checkOutput() passes full blocks to deliver(), finishOutput() the rest. Buffers must be
// allocated and reset() called before run().
struct CVietConverter::State {
    // Where input comes from once the block in the buffer is used up, and where full output
    // blocks go: a file, nowhere (one block in memory: its end is the end of the input and
    // full output blocks are dropped), or a caller's memory (whole input and output).
    enum class Mode { File, Block, Memory };

    std::unique_ptr<std::uint8_t[]> input;
    std::unique_ptr<std::uint8_t[]> output;
    std::size_t inputCount = 0;
    std::size_t inputPos = 0;
    std::size_t outputPos = 0;
    bool inputEnded = false;
    bool blockPresent = false;
    int result = CONV_OK;

    Mode mode = Mode::Block;
    int inputFd = -1;
    int outputFd = -1;
    const std::uint8_t *memory = nullptr;
    std::size_t memoryLeft = 0;
    std::string *collected = nullptr;
    std::function<void(std::size_t)> writeObserver;

    const LetterTables &tables = letterTables();

    // Starts a conversion; only block mode keeps the block read by an earlier call.
    void reset(Mode m)
    {
        mode = m;
        inputPos = 0;
        outputPos = 0;
        inputEnded = false;
        result = CONV_OK;
        if (m != Mode::Block) {
            inputCount = 0;
            blockPresent = false;
        }
    }

    // Brings the next block into the input buffer; false at the end of the input.
    bool refill()
    {
        if (inputEnded || mode == Mode::Block) {
            inputEnded = true;
            return false;
        }
        // This overwrites the buffer, so refill() may run only when the block is used up; its
        // callers test that first.
        inputPos = 0;
        inputCount = 0;
        if (mode == Mode::File) {
            // A failed read leaves the count at 0 and so ends the input; what was converted before
            // it is still written.
            const ssize_t n = readSome(inputFd, input.get(), kBlockSize);
            if (n < 0)
                result = CONV_READ_ERROR;
            if (n > 0)
                inputCount = std::size_t(n);
        } else {
            inputCount = std::min(memoryLeft, kBlockSize);
            std::memcpy(input.get(), memory, inputCount);
            memory += inputCount;
            memoryLeft -= inputCount;
        }
        inputEnded = inputCount == 0;
        return !inputEnded;
    }

    int next()
    {
        if (inputPos == inputCount && !refill())
            return kEnd;
        return input[inputPos++];
    }

    int peek()
    {
        // Crossing into the next block here lets a reader see a mark that a block boundary
        // separates from its base letter. After a peek that is not kEnd, `++inputPos` consumes the
        // byte.
        if (inputPos == inputCount && !refill())
            return kEnd;
        return input[inputPos];
    }

    void deliver(const std::uint8_t *data, std::size_t size)
    {
        if (mode == Mode::File) {
            // A write error is recorded and the conversion goes on, so the observer still hears of
            // that block.
            if (!writeAll(outputFd, data, size))
                result = CONV_WRITE_ERROR;
            if (writeObserver)
                writeObserver(size);
        } else if (mode == Mode::Memory) {
            collected->append(reinterpret_cast<const char *>(data), size);
        }
    }

    // Once the output holds a full block, that block leaves and the rest moves to the front.
    void checkOutput()
    {
        if (outputPos < kBlockSize)
            return;
        // An emit() starts below kBlockSize and adds at most three bytes: from kBlockSize - 1 it
        // reaches kBlockSize + 2, and two bytes move to the front. kOutputSpare must cover this
        // overhang.
        deliver(output.get(), kBlockSize);
        outputPos -= kBlockSize;
        std::memmove(output.get(), output.get() + kBlockSize, outputPos);
    }

    void finishOutput()
    {
        // In block mode the output stays put, for OutputBuffer() and OutputLength() to show it to
        // the caller.
        if (mode != Mode::Block && outputPos > 0) {
            deliver(output.get(), outputPos);
            if (mode == Mode::File)
                outputPos = 0;
        }
    }

    void emit(std::uint8_t b)
    {
        output[outputPos++] = b;
        checkOutput();
    }

    void emit(std::string_view s)
    {
        // One to three bytes: a loop beats a library call here.
        for (const char c : s)
            output[outputPos++] = std::uint8_t(c);
        checkOutput();
    }

    std::uint8_t qelByte(int index) const { return tables.oneByte[kQelWindows][index]; }

    int readVniWindows()
    {
        const int c = next();
        if (c == kEnd)
            return kEnd;
        // The pair is tried first, so that a mark is joined to its base before the base is taken
        // alone. If the next byte completes no pair, it stays unread for the following call.
        if (const int slot = tables.vniBaseSlot[c]; slot >= 0) {
            const int n = peek();
            if (n != kEnd) {
                if (const int i = tables.vniPair[slot][n]; i != kNoLetter) {
                    ++inputPos;
                    return qelByte(i);
                }
            }
        }
        if (const int i = tables.vniSingle[c]; i != kNoLetter)
            return qelByte(i);
        return c;
    }

    // Greedy: base, at most one modifier and at most one tone, each only where it fits.
    int readViqr()
    {
        enum class Reading { Plain, DLetter, VowelLetter };
        const int c = next();
        if (c == kEnd)
            return kEnd;
        int base = c;
        int modifier = 0;
        int tone = 0;
        Reading state = Reading::Plain;
        int n = peek();

        // The backslash is dropped and the next byte returned untouched, so `a\?` reads as a plain
        // a and a question mark. A backslash at the end of the input gives kEnd.
        if (c == '\\')
            return next();
        // Pairs such as `-d`, `d-` and `dd` are accepted, `dD` is not. `n` keeps the consumed
        // byte, but `c` is no vowel here and toneSlot() gives 0 for d, D and `-`.
        if (c == '-' && (n == 'd' || n == 'D')) {
            ++inputPos;
            base = n;
            state = Reading::DLetter;
        } else if ((c == 'd' || c == 'D') && (n == c || n == '-')) {
            ++inputPos;
            state = Reading::DLetter;
        }

        if ((n == '(' || n == '<') && (c == 'a' || c == 'A')) {
            modifier = 2;
        } else if ((n == '+' || n == '*') && (c == 'o' || c == 'u' || c == 'O' || c == 'U')) {
            modifier = 3;
        } else if (n == '^' && c != 0 && std::strchr("aeoAEO", c)) {
            modifier = 1;
        }
        if (modifier) {
            ++inputPos;
            state = Reading::VowelLetter;
            // Looks past the modifier, since the tone comes after it: `o^'` is one letter, `o'^`
            // is a letter and a caret.
            n = peek();
        }

        if (const int t = toneSlot(n); t != 0) {
            // A plain consonant takes no tone, so the dot in `b.` stays a dot; the letter made
            // from d takes none either.
            if ((state == Reading::Plain && isToneVowel(c)) || state == Reading::VowelLetter) {
                ++inputPos;
                tone = t;
                state = Reading::VowelLetter;
            }
        }

        if (state == Reading::Plain)
            return c;
        // `o^'` has the key (111 * 4 + 1) * 6 + 1 = 2671. The entry is used as an index unchecked,
        // so viqrLetter must hold a letter for every combination accepted above.
        return qelByte(tables.viqrLetter[viqrKey(std::uint8_t(base), modifier, tone)]);
    }

    // Target stage for a QEL-WINDOWS byte into VNI-WINDOWS or VIQR.
    struct StringTarget {
        std::array<std::string_view, kLetterCount> strings;
        bool viqr;
    };

    void writeString(const StringTarget &target, std::uint8_t b, std::uint8_t previous)
    {
        if (const int j = tables.oneByteReverse[kQelWindows][b]; j != kNoLetter) {
            emit(target.strings[j]);
            return;
        }
        // After a toneless vowel a `.` or `?` would be read back as its tone, so a question mark
        // after a is written `\?`; after b nothing is added. `previous` is a QEL-WINDOWS byte, the
        // form by which `toneless` is indexed.
        if (target.viqr && (b == '.' || b == '?') && tables.toneless[previous])
            emit(std::uint8_t('\\'));
        emit(b);
    }

    void directRoute(const ByteMap &map)
    {
        while (inputPos < inputCount || refill()) {
            // One byte gives one byte, so a run is limited by the unread input and the room left.
            // checkOutput() keeps outputPos below kBlockSize, so the loop advances each time.
            const std::size_t n = std::min(inputCount - inputPos, kBlockSize - outputPos);
            const std::uint8_t *from = input.get() + inputPos;
            std::uint8_t *to = output.get() + outputPos;
            for (std::size_t k = 0; k < n; ++k)
                to[k] = map[from[k]];
            inputPos += n;
            outputPos += n;
            checkOutput();
        }
    }

    template <typename Reader>
    void toBytes(Reader read, const ByteMap &map)
    {
        for (int b = read(); b != kEnd; b = read())
            emit(map[b]);
    }

    template <typename Reader>
    void toStrings(Reader read, const StringTarget &target)
    {
        std::uint8_t previous = kBlank;
        for (int b = read(); b != kEnd; b = read()) {
            writeString(target, std::uint8_t(b), previous);
            previous = std::uint8_t(b);
        }
    }

    void run(VietEncoding from, VietEncoding to)
    {
        const EncodingKind source = kindOf(from);
        const EncodingKind target = kindOf(to);
        if (source == EncodingKind::OneByte && target == EncodingKind::OneByte) {
            directRoute(oneByteMap(oneByteColumn(from), oneByteColumn(to)));
        } else if (target == EncodingKind::OneByte) {
            // Both readers below deliver QEL-WINDOWS, so the map starts from that column; with
            // QEL-WINDOWS itself as the target it changes nothing.
            const ByteMap map = oneByteMap(kQelWindows, oneByteColumn(to));
            if (source == EncodingKind::VniWindows)
                toBytes([this] { return readVniWindows(); }, map);
            else
                toBytes([this] { return readViqr(); }, map);
        } else {
            StringTarget strings{{}, target == EncodingKind::Viqr};
            for (int j = 0; j < kLetterCount; ++j)
                strings.strings[j] = letterString(to, j);
            if (source == EncodingKind::OneByte) {
                const ByteMap map = oneByteMap(oneByteColumn(from), kQelWindows);
                toStrings([this, &map] {
                    const int c = next();
                    return c == kEnd ? kEnd : map[c];
                }, strings);
            } else if (source == EncodingKind::VniWindows) {
                toStrings([this] { return readVniWindows(); }, strings);
            } else {
                toStrings([this] { return readViqr(); }, strings);
            }
        }
        finishOutput();
    }

    void closeFiles()
    {
        if (inputFd >= 0)
            ::close(inputFd);
        // Delayed write errors can surface at close, so they count, but an earlier code is not
        // replaced.
        if (outputFd >= 0 && ::close(outputFd) != 0 && result == CONV_OK)
            result = CONV_WRITE_ERROR;
        // -1 marks a descriptor as closed, so calling this again, as the destructor does, closes
        // nothing twice.
        inputFd = -1;
        outputFd = -1;
    }
};

CVietConverter::CVietConverter() : d(std::make_unique<State>()) {}

CVietConverter::~CVietConverter() { d->closeFiles(); }

bool CVietConverter::AllocateBuffers()
{
    d->input.reset(new (std::nothrow) std::uint8_t[kBlockSize]);
    d->output.reset(new (std::nothrow) std::uint8_t[kBlockSize + kOutputSpare]);
    d->inputCount = 0;
    d->outputPos = 0;
    d->blockPresent = false;
    d->mode = State::Mode::Block;
    if (!buffersAllocated()) {
        FreeBuffers();
        showMessage("Memory allocation error");
        return false;
    }
    return true;
}

void CVietConverter::FreeBuffers()
{
    d->input.reset();
    d->output.reset();
    d->inputCount = 0;
    d->outputPos = 0;
    d->blockPresent = false;
}

bool CVietConverter::buffersAllocated() const { return d->input && d->output; }

int CVietConverter::ConvertStream(const std::string &inputPath, VietEncoding source,
                                  const std::string &outputPath, VietEncoding target)
{
    if (!buffersAllocated())
        return CONV_NO_MEMORY;
    // Leading blanks are stripped from the output path alone; a path of nothing but blanks becomes
    // empty and is refused below.
    const std::string_view output = [&] {
        std::string_view path(outputPath);
        path.remove_prefix(std::min(path.find_first_not_of(' '), path.size()));
        return path;
    }();
    if (inputPath.empty() || output.empty())
        return CONV_EMPTY_PATH;
    if (const int code = routeCode(source, target); code != CONV_OK)
        return code;
    // Refuses before anything is opened; names that differ only in case are refused too, even
    // where the file system tells them apart.
    if (sameIgnoringCase(inputPath, output))
        return CONV_SAME_FILE;

    d->inputFd = ::open(inputPath.c_str(), O_RDONLY | O_CLOEXEC);
    if (d->inputFd < 0)
        return CONV_OPEN_INPUT;
    // Opened without truncation first: a second name of the input (a link, "./a") must be
    // refused before a single byte of it is lost.
    const std::string outputName(output);
    d->outputFd = ::open(outputName.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0666);
    struct stat in {}, out {};
    int code = CONV_OK;
    // The order matters: identity is compared before ftruncate() discards content. Pipes and
    // devices are not regular files and are left untruncated.
    if (d->outputFd < 0 || ::fstat(d->inputFd, &in) != 0 || ::fstat(d->outputFd, &out) != 0)
        code = CONV_CREATE_OUTPUT;
    else if (in.st_dev == out.st_dev && in.st_ino == out.st_ino)
        code = CONV_SAME_FILE;
    else if (S_ISREG(out.st_mode) && ::ftruncate(d->outputFd, 0) != 0)
        code = CONV_CREATE_OUTPUT;
    if (code != CONV_OK) {
        d->closeFiles();
        return code;
    }

    d->reset(State::Mode::File);
    d->run(source, target);
    // Must precede the return of the result, because closing can still turn CONV_OK into
    // CONV_WRITE_ERROR.
    d->closeFiles();
    return d->result;
}

int CVietConverter::ConvertBlock(const char *source, std::size_t length, VietEncoding from,
                                 VietEncoding to, int mode)
{
    if (!buffersAllocated())
        return CONV_NO_MEMORY;
    if (const int code = routeCode(from, to); code != CONV_OK)
        return code;

    d->reset(State::Mode::Block);
    // `source` is a path in this mode and is not read in the others; BLOCK_FROM_BUFFER expects the
    // caller to have filled InputBuffer().
    if (mode == BLOCK_FROM_FILE) {
        if (!source || !*source)
            return CONV_EMPTY_PATH;
        const int fd = ::open(source, O_RDONLY | O_CLOEXEC);
        if (fd < 0)
            return CONV_OPEN_INPUT;
        const ssize_t n = readSome(fd, d->input.get(), kBlockSize);
        ::close(fd);
        d->inputCount = n > 0 ? std::size_t(n) : 0;
        if (n < 0)
            d->result = CONV_READ_ERROR;
        d->blockPresent = true;
    } else if (mode == BLOCK_AGAIN) {
        // No block is loaded, so an empty input is converted and the result is CONV_OK.
        if (!d->blockPresent)
            d->inputCount = 0;
    } else {
        d->inputCount = std::min(length, kBlockSize);
        d->blockPresent = true;
    }
    d->run(from, to);
    return d->result;
}

int CVietConverter::ConvertMemory(const char *data, std::size_t length, VietEncoding from,
                                  VietEncoding to, std::string &output)
{
    output.clear();
    if (!buffersAllocated())
        return CONV_NO_MEMORY;
    if (const int code = routeCode(from, to); code != CONV_OK)
        return code;

    d->reset(State::Mode::Memory);
    d->memory = reinterpret_cast<const std::uint8_t *>(data);
    d->memoryLeft = length;
    d->collected = &output;
    d->run(from, to);
    // These point to the caller's objects, which need not outlive the call.
    d->collected = nullptr;
    d->memory = nullptr;
    return d->result;
}

void CVietConverter::setWriteObserver(std::function<void(std::size_t)> observer)
{
    d->writeObserver = std::move(observer);
}

std::uint8_t *CVietConverter::InputBuffer() { return d->input.get(); }

const std::uint8_t *CVietConverter::OutputBuffer() const { return d->output.get(); }

// After a block conversion this counts the bytes since the last full block: full blocks of a
// reading that grew beyond kBlockSize have been dropped.
std::size_t CVietConverter::OutputLength() const { return d->outputPos; }

std::size_t CVietConverter::InputLength() const { return d->inputCount; }

} // namespace qel
