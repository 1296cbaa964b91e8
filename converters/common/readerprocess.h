// Running a reader program in a child process with a time limit and collecting its output, so
// that a library crashing or hanging on a damaged file cannot take the program with it.
#pragma once

#include <chrono>
#include <cstddef>
#include <filesystem>
#include <string>
#include <vector>

namespace qel::conv {

struct ReaderResult {
    enum class Status { Finished, Failed, Crashed, TimedOut, TooLarge, NotStarted };
    Status status = Status::NotStarted;
    std::string output; // what the child wrote to its standard output
    bool ok() const { return status == Status::Finished; }
};

// Runs `program` with `arguments`, no standard input, standard error discarded and an empty
// environment. The child is killed when it runs longer than `limit` or writes more than
// `maxOutput` bytes. Finished means it exited with status 0.
ReaderResult runReader(const std::filesystem::path &program,
                       const std::vector<std::string> &arguments,
                       std::chrono::milliseconds limit, std::size_t maxOutput);

// The folder of the loaded module (or program) that holds `address`; empty when unknown.
std::filesystem::path folderOf(const void *address);

} // namespace qel::conv
