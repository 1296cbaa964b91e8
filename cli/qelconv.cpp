// The qelconv program: the encoding engine on the command line.
#include "qelconv.h"

#include "clierror.h"
#include "commands.h"
#include "safeoutput.h"

#include "encoding/messagesink.h"

#include <cstdio>
#include <exception>
#include <vector>

namespace qelconv {

// Runs one command from start to exit code. The engine's messages and the program's own errors
// meet in reportError(), which prefixes them and writes to standard error. run() parses the
// arguments, dispatches on the command and turns exceptions into a message and a code.
void reportError(const std::string &message)
{
    std::fprintf(stderr, "qelconv: %s\n", message.c_str());
}

int run(int argc, char **argv)
{
    qel::setMessageSink([](const std::string &message) { reportError(message); });
    // Comes before any command runs, so that output files created later are covered.
    installInterruptCleanup();

    // With argc 0 the range is empty instead of starting past its end.
    const std::vector<std::string> arguments(argv + (argc > 0 ? 1 : 0), argv + argc);
    const ParsedCommandLine parsed = parseCommandLine(arguments);
    if (!parsed.commandLine) {
        reportError(parsed.error);
        return kExitUsage;
    }
    const CommandLine &line = *parsed.commandLine;
    try {
        switch (line.command) {
        case Command::Help:
            std::fputs(usageText(), stdout);
            return std::fflush(stdout) == 0 ? 0 : kExitFailure;
        case Command::List:
            return runList();
        case Command::Detect:
            return runDetect(line);
        case Command::Convert:
            return runConvert(line);
        case Command::Fetch:
            return runFetch(line);
        }
    } catch (const CCliError &error) {
        reportError(error.what());
        return error.exitCode();
    } catch (const std::exception &error) {
        reportError(error.what());
    }
    // Reached after a std::exception that carries no exit code of its own.
    return kExitFailure;
}

} // namespace qelconv
