// Runs the real qelconv program as a subprocess and collects what it did.
#pragma once

#include <string>
#include <vector>

namespace qelconv::test {

struct ProcessResult {
    int exitCode = -1;
    std::string out;
    std::string err;
};

struct RunOptions {
    std::string input;        // standard input
    std::string outputPath;   // standard output goes here instead of being captured
    bool unprivileged = false; // run as "nobody" when the tests run as root
};

ProcessResult runQelconv(const std::vector<std::string> &arguments, const RunOptions &options = {});

} // namespace qelconv::test
