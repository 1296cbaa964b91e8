// Detection of the encoding of one qelconv input, file or standard input.
#include "inputdetection.h"

#include "clierror.h"
#include "inputfile.h"

#include "encoding/encodingmanager.h"
#include "encoding/tempfile.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>

namespace qelconv {
namespace {

// Finds the encoding of one input, trying Unicode recognition first and the engine's own detection
// only when that finds nothing. The file route gives the engine a path, which for standard input
// is a short-lived copy of the first block. The text routes give it at most kTextSample bytes from
// memory, and detectText() goes straight to the engine without the Unicode step.
constexpr std::size_t kTextSample = 4095;

// A temporary file that is removed when it goes out of scope.
class CTemporaryCopy {
public:
    explicit CTemporaryCopy(const std::string &bytes)
    {
        const auto path = qel::createTemporaryFile();
        if (!path)
            throw CCliError(std::string("cannot create a temporary file: ") + std::strerror(errno));
        m_path = *path;
        const int fd = ::open(m_path.c_str(), O_WRONLY | O_CLOEXEC);
        const bool written = fd >= 0
            && ::write(fd, bytes.data(), bytes.size()) == ssize_t(bytes.size());
        // errno is saved before close() and unlink(), which may overwrite it.
        const int error = errno;
        if (fd >= 0)
            ::close(fd);
        // A constructor that throws gets no destructor call, so the file has to be removed here.
        if (!written) {
            ::unlink(m_path.c_str());
            throw CCliError(m_path + ": " + std::strerror(error));
        }
    }
    ~CTemporaryCopy() { ::unlink(m_path.c_str()); }
    CTemporaryCopy(const CTemporaryCopy &) = delete;
    CTemporaryCopy &operator=(const CTemporaryCopy &) = delete;

    const std::string &path() const { return m_path; }

private:
    std::string m_path;
};

} // namespace

DetectedEncoding detectInput(qel::CEncodingManager &manager, CInputFile &input, std::string &head)
{
    // A named file is not read through `input`, so its read position stays put and `head` is left
    // as the caller passed it.
    if (!input.isStandardInput()) {
        if (const qel::UnicodeDetection unicode = manager.DetectUnicodeFile(input.path().c_str()); unicode.isUnicode())
            return {unicode};
        return {{}, manager.DetectFile(input.path().c_str())};
    }
    head.resize(qel::kBlockSize);
    // read() is short only at the end of the input: 300 piped bytes leave `head` at 300, and the
    // last argument below is then true.
    head.resize(input.read(head.data(), head.size()));
    if (const qel::UnicodeDetection unicode
        = manager.DetectUnicodeText(head.data(), head.size(), head.size() < qel::kBlockSize);
        unicode.isUnicode())
        return {unicode};
    // The copy lives until the return value is made, so the file still exists while DetectFile()
    // reads it.
    const CTemporaryCopy copy(head);
    return {{}, manager.DetectFile(copy.path().c_str())};
}

DetectedEncoding detectInputText(qel::CEncodingManager &manager, CInputFile &input)
{
    std::string sample(kTextSample, '\0');
    // These bytes are taken from `input` and not handed back; a later read() goes on after them.
    sample.resize(input.read(sample.data(), sample.size()));
    if (const qel::UnicodeDetection unicode
        = manager.DetectUnicodeText(sample.data(), sample.size(), sample.size() < kTextSample);
        unicode.isUnicode())
        return {unicode};
    return {{}, manager.DetectText(sample.data(), sample.size())};
}

qel::VietEncoding detectText(qel::CEncodingManager &manager, std::string_view text)
{
    // substr() clamps: 10 bytes stay 10, 10000 become 4095.
    const std::string sample(text.substr(0, kTextSample));
    return manager.DetectText(sample.data(), sample.size());
}

} // namespace qelconv
