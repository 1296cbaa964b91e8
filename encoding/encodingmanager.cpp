// The engine's face to the program: names, detection over the nine candidates, next guesses,
// and file and text conversion with the converter's buffers held only during each call.
#include "encoding/encodingmanager.h"

#include "encoding/candidatescan.h"
#include "encoding/messagesink.h"
#include "encoding/resultcode.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <optional>
#include <string>
#include <unistd.h>

namespace qel {

namespace {

// Index in kCatalogue of the candidate that is VIQR already. It is scanned straight from the input
// buffer, without a conversion.
constexpr int kViqrPosition = 8;

// Frees the converter's buffers on every way out of an entry point.
class BufferScope {
public:
    explicit BufferScope(CVietConverter &converter)
        : m_converter(converter), m_allocated(converter.AllocateBuffers())
    {
    }
    // Runs after a failed allocation too, so FreeBuffers has to cope with buffers that were not
    // all allocated.
    ~BufferScope() { m_converter.FreeBuffers(); }
    // A copy would free the same converter's buffers a second time.
    BufferScope(const BufferScope &) = delete;
    BufferScope &operator=(const BufferScope &) = delete;
    bool allocated() const { return m_allocated; }

private:
    CVietConverter &m_converter;
    bool m_allocated;
};

// Applied to the source of a conversion and not to its target: text with no known Vietnamese
// encoding is read as VIQR.
VietEncoding readAsViqr(VietEncoding source) { return source == ENC_NONVIET ? ENC_VIQR : source; }

} // namespace

CEncodingManager::CEncodingManager() = default;

bool CEncodingManager::GetName(VietEncoding id, char name[kNameBufferSize]) const
{
    return qel::GetName(id, name);
}

VietEncoding CEncodingManager::DetectFile(const char *path)
{
    if (!path)
        return ENC_NONVIET;
    return detect(path, 0);
}

VietEncoding CEncodingManager::DetectText(const char *text, std::size_t length)
{
    // Length 0 has to stop here, because detect() would take it to mean that `text` is a path.
    if (length == 0 || !text)
        return ENC_NONVIET;
    // One byte of the block stays free for the zero that detect() puts after the text.
    return detect(text, std::min(length, kBlockSize - 1));
}

UnicodeDetection CEncodingManager::DetectUnicodeFile(const char *path)
{
    if (!path)
        return {};
    const int fd = ::open(path, O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return {};
    // One byte more than the block tells whether the block is the whole file.
    std::string block(kBlockSize + 1, '\0');
    std::size_t got = 0;
    // read() may return less than asked for, so the loop goes on until the block is full or
    // nothing more comes. An interrupted call is repeated.
    while (got < block.size()) {
        const ssize_t n = ::read(fd, block.data() + got, block.size() - got);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            break;
        got += std::size_t(n);
    }
    ::close(fd);
    // The extra byte decides: kBlockSize + 1 bytes read means the file goes on, and the resize
    // then drops that byte again.
    const bool whole = got <= kBlockSize;
    block.resize(std::min(got, kBlockSize));
    return recognised(detectUnicode(block, whole));
}

UnicodeDetection CEncodingManager::DetectUnicodeText(const char *text, std::size_t length, bool whole)
{
    if (!text)
        return {};
    return recognised(detectUnicode(std::string_view(text, length), whole));
}

UnicodeDetection CEncodingManager::recognised(UnicodeDetection found)
{
    if (found.isUnicode()) {
        m_moreGuesses = false;
        m_tried.fill(false);
    }
    return found;
}

// `source` is a path when `length` is 0, else a text of `length` bytes.
VietEncoding CEncodingManager::detect(const char *source, std::size_t length)
{
    const bool fromFile = length == 0;
    m_tried.fill(false);
    BufferScope buffers(m_converter);
    if (!buffers.allocated())
        return ENC_NONVIET;
    if (!fromFile) {
        std::memcpy(m_converter.InputBuffer(), source, length);
        m_converter.InputBuffer()[length] = 0;
    }

    // The order matters for a file: candidate 0 loads the block, the later ones convert the same
    // block again, and the VIQR candidate relies on the input buffer being filled by then.
    for (int i = 0; i < kCandidateCount; ++i) {
        std::optional<DetectionRecord> scan;
        if (i == kViqrPosition) {
            scan = scanCandidate(m_converter.InputBuffer(),
                                 fromFile ? m_converter.InputLength() : length, true);
        } else {
            const int mode = !fromFile ? BLOCK_FROM_BUFFER : i == 0 ? BLOCK_FROM_FILE : BLOCK_AGAIN;
            const int code = m_converter.ConvertBlock(source, length, kCatalogue[i].id, ENC_VIQR, mode);
            if (code != CONV_OK) {
                showMessage(fromFile ? "Can't read file " + std::string(source) + "; error code "
                                           + std::to_string(code)
                                     : "file_convert_in_mem error code " + std::to_string(code));
                return ENC_NONVIET;
            }
            scan = scanCandidate(m_converter.OutputBuffer(), m_converter.OutputLength(), false);
        }
        if (!scan)
            return ENC_NONVIET;
        // scanCandidate leaves Score at 0, so the earlier score is carried over until all
        // candidates are scanned and the loop below sets them together.
        const double score = m_records[i].Score;
        m_records[i] = *scan;
        m_records[i].Score = score;
    }

    // Marked words count for a reading and the other three against it: 90 marked with 5 case mix,
    // 0 multiple tones and 3 bad rhymes scores 82.
    for (DetectionRecord &r : m_records)
        r.Score = r.Marked - r.CaseMix - r.MultiTone - r.BadRhyme;

    double best = m_records[0].Score;
    m_bestIndex = 0;
    for (int i = 0; i < kCandidateCount; ++i) {
        const DetectionRecord &r = m_records[i];
        // The comparison is strict, so of two equal scores the earlier catalogue entry is kept.
        if (r.Score > best) {
            best = r.Score;
            m_bestIndex = i;
            m_moreGuesses = false;
        } else if (r.Score == best) {
            m_moreGuesses = true;
        } else if (worthOffering(r)) {
            m_moreGuesses = true;
        }
    }
    // Marked as tried even if the threshold below turns it down, so NextGuess does not offer it
    // again.
    m_tried[m_bestIndex] = true;
    if (best < double(m_autoDetectThreshold))
        return ENC_NONVIET;
    return kCatalogue[m_bestIndex].id;
}

bool CEncodingManager::worthOffering(const DetectionRecord &record)
{
    // Both limits must hold: 70 marked with 15 in penalties scores 55 and passes, while 60 marked
    // without penalties fails on the second.
    return record.Score >= 50 && record.Marked >= 65;
}

VietEncoding CEncodingManager::NextGuess()
{
    m_moreGuesses = false;
    VietEncoding result = -1;
    // Works on the records and tried marks of the last detection, in catalogue order and not by
    // score. The first candidate left is returned and marked; a further one just sets
    // m_moreGuesses. With none left the result is -1.
    for (int i = 0; i < kCandidateCount; ++i) {
        if (m_tried[i] || !worthOffering(m_records[i]))
            continue;
        if (result == -1) {
            result = kCatalogue[i].id;
            m_tried[i] = true;
        } else {
            m_moreGuesses = true;
        }
    }
    return result;
}

int CEncodingManager::ConvertFile(const std::string &inputPath, VietEncoding source,
                                  const std::string &outputPath, VietEncoding target)
{
    BufferScope buffers(m_converter);
    if (!buffers.allocated())
        return CONV_NO_MEMORY;
    return m_converter.ConvertStream(inputPath, readAsViqr(source), outputPath, target);
}

int CEncodingManager::ConvertText(const char *text, VietEncoding source, std::string &output,
                                  VietEncoding target)
{
    // Cleared before `text` is read, so `text` must not point into `output`.
    output.clear();
    BufferScope buffers(m_converter);
    if (!buffers.allocated())
        return CONV_NO_MEMORY;
    // The length comes from strlen, so the text ends at its first zero byte; a null pointer counts
    // as empty.
    const int code = m_converter.ConvertMemory(text, text ? std::strlen(text) : 0,
                                               readAsViqr(source), target, output);
    // Whatever was converted before an error is thrown away, so the caller gets the full result or
    // an empty string.
    if (code != CONV_OK)
        output.clear();
    return code;
}

} // namespace qel
