// The loaded server: its module handle (where its resources are) and its lock count.
#pragma once

#include "snapin/comtypes.h"

#include <cstdint>

namespace quorvane::grenwick {

// The server's own module, answered by GetResourceInstance and used to find the server's file.
com::HINSTANCE serverInstance();

// Every live object and class-factory reference beyond the cached one, and every LockServer,
// holds one lock; the server may be unloaded while none is held. Any thread.
void lockServer();
void unlockServer();
std::int32_t serverLocks();

} // namespace quorvane::grenwick
