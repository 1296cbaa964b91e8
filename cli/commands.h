// The qelconv commands; each returns the process's exit code.
#pragma once

#include "commandline.h"

namespace qelconv {

// Identifiers, short names and catalogue names of the encodings, one a line.
int runList();
// One line per file: "FILE: NAME", or a JSON object with every candidate's scores.
int runDetect(const CommandLine &line);
// Converts each file (or standard input) to standard output, -o OUT or --output-dir DIR.
int runConvert(const CommandLine &line);
// Prints a web page's text as "Read Web Page" shows it, converted to TO, and with --links its
// offered links.
int runFetch(const CommandLine &line);

// Prints "qelconv: MESSAGE" on standard error.
void reportError(const std::string &message);

} // namespace qelconv
