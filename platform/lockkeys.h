// The state of the keyboard's Caps Lock and Num Lock, as the keyboard itself holds it.
#pragma once

#include <optional>

namespace quorvane {

struct LockKeys {
    bool capsLock = false;
    bool numLock = false;
};

// The lock keys as the X server's keyboard indicators show them; nothing where there is no X
// display (another platform, or none) or it names neither indicator. GUI thread only.
std::optional<LockKeys> readLockKeys();

} // namespace quorvane
