// The fuzz targets' assertion: a broken invariant stops the run where libFuzzer reports it.
#pragma once

#include <cstdlib>

namespace quorvane::fuzz {

inline void check(bool condition)
{
    if (!condition)
        std::abort();
}

} // namespace quorvane::fuzz
