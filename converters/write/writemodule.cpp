// The Write converter module (WRITE32.WPC): reads Write 3 documents into RTF. libwps, run in
// qelwrite-reader beside the module, gives the structure and formats; the text takes the file's
// own bytes from the module's reading of the file, which is also the fallback when the reader
// fails. It does not write Write files.
#include "converters/common/modulehandover.h"
#include "converters/common/readerprocess.h"
#include "converters/common/rtfbuilder.h"
#include "converters/write/textalignment.h"
#include "converters/write/writefile.h"

#include <fstream>
#include <iterator>

namespace {

using namespace qel::conv;

constexpr const char *kReaderName = "qelwrite-reader";
constexpr std::chrono::milliseconds kReadLimit{20000};
constexpr std::size_t kMaxEvents = std::size_t(512) << 20;
// Write files are at most a few megabytes; anything much larger is not one.
constexpr std::streamsize kMaxFile = std::streamsize(64) << 20;

std::filesystem::path reader()
{
    return folderOf(reinterpret_cast<const void *>(&reader)) / kReaderName;
}

std::optional<std::string> fileBytes(const std::string &path)
{
    std::ifstream in(path, std::ios::binary | std::ios::ate);
    if (!in)
        return std::nullopt;
    const std::streamsize size = in.tellg();
    if (size < 0 || size > kMaxFile)
        return std::nullopt;
    std::string bytes(std::size_t(size), '\0');
    in.seekg(0);
    if (!in.read(bytes.data(), size))
        return std::nullopt;
    return bytes;
}

} // namespace

bool qel::conv::moduleReads(const std::string &path)
{
    const std::optional<std::string> bytes = fileBytes(path);
    return bytes && looksLikeWrite(*bytes);
}

std::optional<std::string> qel::conv::moduleRtf(const std::string &path)
{
    const std::optional<std::string> bytes = fileBytes(path);
    const std::optional<WriteFile> file = bytes ? WriteFile::read(*bytes) : std::nullopt;
    if (!file)
        return std::nullopt;
    const ReaderResult result = runReader(reader(), {path}, kReadLimit, kMaxEvents);
    if (result.ok()) {
        if (const std::optional<std::vector<DocumentEvent>> events = decodeEvents(result.output)) {
            TextAlignment alignment(file->bodyText());
            return buildRtf(alignment.apply(*events));
        }
    }
    return buildRtf(file->events());
}
