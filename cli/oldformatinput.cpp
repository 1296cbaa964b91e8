// Reading old word-processor files through the converter modules, as the editor does.
#include "oldformatinput.h"

#include "clierror.h"
#include "inputfile.h"

#include "platform/convertermodule.h"
#include "platform/textconversion.h"

#include <array>
#include <cstring>

namespace qelconv {
namespace {

struct OldFormat {
    const char *signature;
    std::size_t length;
    const char *module;
    const char *name;
};

// The signatures the editor's type detection checks, with their converters.
constexpr std::array<OldFormat, 3> kOldFormats = {{
    {"\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1", 8, "MSWD6_32.WPC", "Word 6"},
    {"\x31\xBE", 2, "WRITE32.WPC", "Write"},
    {"\x32\xBE", 2, "WRITE32.WPC", "Write"},
}};

constexpr std::size_t kPiece = 64 * 1024;

} // namespace

std::optional<std::string> oldFormatRtf(CInputFile &input)
{
    if (input.isStandardInput())
        return std::nullopt;
    const std::string_view head = input.peek(8);
    const OldFormat *format = nullptr;
    for (const OldFormat &candidate : kOldFormats) {
        if (head.size() >= candidate.length
            && std::memcmp(head.data(), candidate.signature, candidate.length) == 0)
            format = &candidate;
    }
    if (!format)
        return std::nullopt;

    std::string error;
    const std::shared_ptr<quorvane::ConverterModule> module
        = quorvane::ConverterModule::open(format->module, error);
    if (!module)
        throw CCliError(input.name() + ": " + format->name + " files cannot be read here ("
                        + error + ")");
    // A compound file the Word 6 module does not know is some other kind of file.
    if (!module->IsFormatCorrect(input.path()))
        return std::nullopt;

    quorvane::TextConversion conversion(module);
    if (!conversion.start(input.path(), quorvane::TextConversion::Direction::Import))
        throw CCliError(input.name() + ": the " + format->name + " converter cannot read files");
    std::string rtf;
    std::string piece(kPiece, '\0');
    for (;;) {
        const std::optional<std::size_t> n = conversion.read(piece.data(), piece.size());
        if (!n)
            throw CCliError(input.name() + ": the " + format->name
                            + " converter could not read this file");
        if (*n == 0)
            break;
        rtf.append(piece.data(), *n);
    }
    if (!conversion.finish())
        throw CCliError(input.name() + ": the " + format->name
                        + " converter could not read this file");
    return rtf;
}

} // namespace qelconv
