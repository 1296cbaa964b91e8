// The Word 6 converter module (MSWD6_32.WPC): reads Word 6 and Word 95 documents into RTF
// through qelword6-reader, its reader program beside it. It does not write Word files.
#include "converters/common/modulehandover.h"
#include "converters/common/readerprocess.h"
#include "converters/common/rtfbuilder.h"

#include <fstream>

namespace {

using namespace qel::conv;

constexpr const char *kReaderName = "qelword6-reader";
constexpr std::chrono::milliseconds kProbeLimit{10000};
// Each of the two readings; together below the program's own wait for a module (30 s), so
// that the fallback still gets its turn and the program hears of a failure from the module.
constexpr std::chrono::milliseconds kReadLimit{14000};
constexpr std::size_t kMaxEvents = std::size_t(512) << 20;

std::filesystem::path reader()
{
    return folderOf(reinterpret_cast<const void *>(&reader)) / kReaderName;
}

// A compound file starts with these eight bytes.
bool looksCompound(const std::string &path)
{
    static constexpr char kSignature[8] = {'\xD0', '\xCF', '\x11', '\xE0',
                                           '\xA1', '\xB1', '\x1A', '\xE1'};
    char start[8] = {};
    std::ifstream in(path, std::ios::binary);
    return in.read(start, sizeof start) && std::equal(start, start + 8, kSignature);
}

} // namespace

bool qel::conv::moduleReads(const std::string &path)
{
    return looksCompound(path) && runReader(reader(), {"--probe", path}, kProbeLimit, 0).ok();
}

// The formatted reading, and the text alone when that fails.
std::optional<std::string> qel::conv::moduleRtf(const std::string &path)
{
    for (const std::vector<std::string> &arguments :
         {std::vector<std::string>{path}, std::vector<std::string>{"--text", path}}) {
        const ReaderResult result = runReader(reader(), arguments, kReadLimit, kMaxEvents);
        if (!result.ok())
            continue;
        if (const std::optional<std::vector<DocumentEvent>> events = decodeEvents(result.output))
            return buildRtf(*events);
    }
    return std::nullopt;
}
