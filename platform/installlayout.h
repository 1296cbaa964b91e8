// Where the program's own parts are: the folder of the running program and the folders the
// install places beside it (lib/quorvane/ for modules, share/quorvane/ for data). The build tree
// has the same layout, so these answers hold there too.
#pragma once

#include <filesystem>

namespace quorvane {

// The folder of the running executable; empty when the system cannot tell.
std::filesystem::path programFolder();
// Where the program's shared libraries and loadable modules are (plug-in servers, converters).
std::filesystem::path moduleFolder();
// Where the program's data files are.
std::filesystem::path dataFolder();

} // namespace quorvane
