// The server's lock count.
#include "grenwick/servermodule.h"

#include <atomic>

namespace quorvane::grenwick {
namespace {
std::atomic<std::int32_t> g_locks{0};
}

void lockServer()
{
    ++g_locks;
}

void unlockServer()
{
    --g_locks;
}

std::int32_t serverLocks()
{
    return g_locks;
}

} // namespace quorvane::grenwick
