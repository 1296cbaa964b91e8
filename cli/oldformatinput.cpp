// Reading old word-processor files through the converter modules, as the editor does.
#include "oldformatinput.h"

#include "clierror.h"
#include "inputfile.h"

#include "platform/convertermodule.h"
#include "platform/oldformats.h"
#include "platform/textconversion.h"

namespace qelconv {
namespace {

// Turns an old word-processor file into RTF in memory. The first bytes choose a format, the format
// names a converter module, and the module confirms the file before a conversion is run and
// drained piece by piece. An empty result means the input is not such a file, while a failure
// after that point throws.
constexpr std::size_t kPiece = 64 * 1024;

} // namespace

std::optional<std::string> oldFormatRtf(CInputFile &input)
{
    if (input.isStandardInput())
        return std::nullopt;
    // peek() leaves the bytes for read(), so a caller that gets nothing back can still read the
    // input from its start.
    const quorvane::OldFormat *format = quorvane::oldFormatOf(input.peek(8));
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
        // No value means failure, 0 means the end.
        const std::optional<std::size_t> n = conversion.read(piece.data(), piece.size());
        if (!n)
            throw CCliError(input.name() + ": the " + format->name
                            + " converter could not read this file");
        if (*n == 0)
            break;
        // `piece` keeps its full size, so only the first *n bytes belong to this read.
        rtf.append(piece.data(), *n);
    }
    // The RTF is returned only once finish() has succeeded too.
    if (!conversion.finish())
        throw CCliError(input.name() + ": the " + format->name
                        + " converter could not read this file");
    return rtf;
}

} // namespace qelconv
