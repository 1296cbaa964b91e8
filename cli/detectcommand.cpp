// "qelconv detect": the encoding of each file, plainly or with every candidate's scores; Unicode
// is recognised first.
#include "commands.h"

#include "clierror.h"
#include "detectionjson.h"
#include "inputdetection.h"
#include "inputfile.h"
#include "oldformatinput.h"

#include "encoding/encodingmanager.h"
#include "richtext/rtfreader.h"

#include <cstdio>
#include <vector>

namespace qelconv {
namespace {

std::string detectOne(const CommandLine &line, const std::string &path)
{
    CInputFile input(path);
    // A fresh engine state per file: records of an earlier file never show through.
    qel::CEncodingManager manager;
    if (line.threshold)
        manager.setAutoDetectThreshold(*line.threshold);
    std::string head;
    DetectedEncoding found;
    // An old word-processor file is detected on its text, not on its binary form.
    if (const std::optional<std::string> rtf = oldFormatRtf(input))
        found.legacy = detectText(manager, qel::rt::RtfReader::read(*rtf).document.plainText());
    else
        found = line.text ? detectInputText(manager, input) : detectInput(manager, input, head);
    if (found.unicode.isUnicode()) {
        const std::string_view name = qel::unicodeFormName(found.unicode.form);
        return line.json ? unicodeDetectionJson(path, name) : path + ": " + std::string(name);
    }
    const qel::VietEncoding result = found.legacy;
    if (!line.json)
        return path + ": " + std::string(qel::catalogueName(result));

    const bool moreGuesses = manager.MoreGuesses();
    std::vector<qel::VietEncoding> guesses;
    for (qel::VietEncoding guess = manager.NextGuess(); guess != -1; guess = manager.NextGuess())
        guesses.push_back(guess);
    return detectionJson(path, result, moreGuesses, manager, guesses);
}

} // namespace

int runDetect(const CommandLine &line)
{
    int status = 0;
    for (const std::string &path : line.files) {
        try {
            const std::string text = detectOne(line, path) + '\n';
            std::fwrite(text.data(), 1, text.size(), stdout);
        } catch (const CCliError &error) {
            // Results of earlier files leave the buffer before the message is written, which keeps
            // the two in order.
            std::fflush(stdout);
            reportError(error.what());
            status = error.exitCode();
        }
    }
    // The result of fwrite is not checked in the loop; ferror remembers such a failure until here.
    if (std::fflush(stdout) != 0 || std::ferror(stdout)) {
        reportError("cannot write to standard output");
        return kExitFailure;
    }
    return status;
}

} // namespace qelconv
