// The qelconv command line: which command, its options and its files.
#pragma once

#include "encodingname.h"

#include <optional>
#include <string>
#include <vector>

namespace qelconv {

enum class Command { Help, List, Detect, Convert, Fetch };

struct CommandLine {
    Command command = Command::Help;
    std::vector<std::string> files; // "-" is standard input

    // detect
    std::optional<int> threshold;
    bool text = false;
    bool json = false;

    // convert
    Charset from;
    Charset to;
    std::string output;    // -o
    std::string outputDir; // --output-dir
    bool replace = false;

    // fetch (its URL is files[0]; `to` defaults to UTF-8)
    bool links = false;
};

// The command line, or the reason it is wrong (worded for "qelconv: ...").
struct ParsedCommandLine {
    std::optional<CommandLine> commandLine;
    std::string error;
};

// Parses the arguments after the program name. Options take their value as the next
// argument or after "=" (long forms); "--" ends the options; "-h"/"--help" anywhere asks for
// the usage text.
ParsedCommandLine parseCommandLine(const std::vector<std::string> &arguments);

// The text "qelconv --help" prints.
const char *usageText();

} // namespace qelconv
