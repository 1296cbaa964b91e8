// "qelconv convert": files or standard input from one encoding to another.
#include "commands.h"

#include "clierror.h"
#include "conversionpipeline.h"
#include "inputdetection.h"
#include "inputfile.h"
#include "oldformatinput.h"
#include "progressbar.h"
#include "progresswatcher.h"
#include "readahead.h"
#include "resultmessage.h"
#include "rtfinput.h"
#include "safeoutput.h"

#include "encoding/encodingmanager.h"
#include "encoding/resultcode.h"

#include <cstdio>
#include <optional>
#include <strings.h>
#include <unistd.h>

namespace qelconv {
namespace {

constexpr std::size_t kReadSize = 256 * 1024;
// How much of an input is looked at to tell RTF: "{\rtf" after at most this many blanks.
constexpr std::size_t kRtfProbe = 512;

Charset charsetOf(const DetectedEncoding &found)
{
    switch (found.unicode.form) {
    case qel::UnicodeForm::Utf8:
        return {Charset::Kind::Utf8};
    case qel::UnicodeForm::Utf16LE:
        return {Charset::Kind::Utf16LE};
    case qel::UnicodeForm::Utf16BE:
        return {Charset::Kind::Utf16BE};
    case qel::UnicodeForm::None:
        break;
    }
    return {Charset::Kind::Viet, found.legacy};
}

std::string baseNameOf(const std::string &path)
{
    std::string name = path;
    while (name.size() > 1 && name.back() == '/')
        name.pop_back();
    const auto slash = name.rfind('/');
    return slash == std::string::npos ? name : name.substr(slash + 1);
}

// File to file between two of the engine's encodings: the engine's own stream conversion,
// writing into the output's temporary file.
void convertWithEngine(CInputFile &input, const Charset &from, const Charset &to,
                       CSafeOutput &output, CProgressBar &bar)
{
    qel::CEncodingManager manager;
    int code = qel::CONV_OK;
    {
        std::optional<CProgressWatcher> watcher;
        if (bar.enabled())
            watcher.emplace(bar, output.temporaryPath(), input.size().value_or(0));
        code = manager.ConvertFile(input.path(), from.id, output.temporaryPath(), to.id);
    }
    if (code != qel::CONV_OK)
        throw CCliError(input.name() + ": " + resultMessage(code));
}

// Any other case, in constant memory, through the pipeline of stages.
void convertStreaming(CInputFile &input, std::string head, const Charset &from,
                      const Charset &to, bool replace, CSafeOutput &output, CProgressBar &bar)
{
    CConversionPipeline pipeline(from, to, replace, input.name());
    CReadAhead pieces(input, kReadSize);
    std::string converted;
    std::size_t done = head.size();
    pipeline.push(head, converted);
    head = std::string();
    for (;;) {
        output.write(converted);
        converted.clear();
        bar.update(done);
        const std::string_view piece = pieces.next();
        if (piece.empty())
            break;
        done += piece.size();
        pipeline.push(piece, converted);
    }
    pipeline.finish(converted);
    output.write(converted);
    if (const std::size_t count = pipeline.replacements()) {
        reportError(input.name() + ": " + std::to_string(count) + " character"
                    + (count == 1 ? "" : "s") + " written as \"?\"");
    }
}

void convertOne(const CommandLine &line, const std::string &path)
{
    CInputFile input(path);

    std::string target;
    if (!line.output.empty())
        target = line.output;
    else if (!line.outputDir.empty())
        target = line.outputDir + "/" + baseNameOf(path);
    if (!target.empty() ? input.sameFileAs(target) : input.sameFileAs(STDOUT_FILENO))
        throw CCliError(input.name() + ": input and output are the same file");

    if (const std::optional<std::string> rtf = oldFormatRtf(input)) {
        // The document's text, or its RTF when the output is named as RTF.
        const bool asRtf = target.size() > 4
            && strcasecmp(target.c_str() + target.size() - 4, ".rtf") == 0;
        CSafeOutput output = target.empty() ? CSafeOutput() : CSafeOutput(target);
        convertRtfDocument(line, input.name(), *rtf, !asRtf, output);
        output.commit();
        return;
    }
    if (isRtfInput(input.peek(kRtfProbe))) {
        CSafeOutput output = target.empty() ? CSafeOutput() : CSafeOutput(target);
        convertRtf(line, input, output);
        output.commit();
        return;
    }

    Charset from = line.from;
    std::string head;
    if (from.kind == Charset::Kind::Auto) {
        qel::CEncodingManager manager;
        from = charsetOf(detectInput(manager, input, head));
        // As the editor opens files, text that is not recognised is not converted: read as
        // VIQR it would change ("file." would become "filẹ"). It is copied as it is, as is
        // text already in the target encoding.
        if (from.kind == Charset::Kind::Viet && from.id == qel::ENC_NONVIET) {
            reportError(input.name() + ": not recognised as Vietnamese; copied unchanged");
            from = line.to;
        }
    }

    CSafeOutput output = target.empty() ? CSafeOutput() : CSafeOutput(target);
    const std::size_t size = input.size().value_or(0);
    CProgressBar bar(stderr, CProgressBar::wanted(size), baseNameOf(input.name()), size);
    const bool engineFiles = !input.isStandardInput() && output.isFile() && head.empty()
        && from.kind == Charset::Kind::Viet && line.to.kind == Charset::Kind::Viet
        && from != line.to;
    if (engineFiles)
        convertWithEngine(input, from, line.to, output, bar);
    else
        convertStreaming(input, std::move(head), from, line.to, line.replace, output, bar);
    bar.finish();
    output.commit();
}

} // namespace

int runConvert(const CommandLine &line)
{
    const std::vector<std::string> files =
        line.files.empty() ? std::vector<std::string>{"-"} : line.files;
    int status = 0;
    for (const std::string &path : files) {
        try {
            convertOne(line, path);
        } catch (const CCliError &error) {
            reportError(error.what());
            status = error.exitCode();
        }
    }
    return status;
}

} // namespace qelconv
