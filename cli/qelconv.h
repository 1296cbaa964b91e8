// The qelconv program: the encoding engine on the command line.
#pragma once

namespace qelconv {

// Runs qelconv with the process's arguments and returns its exit code: 0 on success, 1 when
// a file could not be read, converted or written, 2 when the command line is wrong.
int run(int argc, char **argv);

} // namespace qelconv
