// Resource limits and output of the reader programs.
#include "converters/common/readerprogram.h"

#include <cerrno>
#include <sys/resource.h>
#include <unistd.h>

#if defined(__SANITIZE_ADDRESS__)
#define QUORVANE_ADDRESS_SANITIZER 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define QUORVANE_ADDRESS_SANITIZER 1
#endif
#endif

#ifdef QUORVANE_ADDRESS_SANITIZER
// The reader programs run libraries of others that do not free everything before exit; what
// they keep at exit is no fault of ours and must not fail the reading.
extern "C" const char *__asan_default_options()
{
    return "detect_leaks=0";
}
#endif

namespace qel::conv {

void limitReaderResources()
{
#ifndef QUORVANE_ADDRESS_SANITIZER
    // AddressSanitizer reserves far more address space than this for its shadow memory.
    const rlimit memory{rlim_t(2) << 30, rlim_t(2) << 30};
    ::setrlimit(RLIMIT_AS, &memory);
#endif
    const rlimit cpu{60, 60};
    ::setrlimit(RLIMIT_CPU, &cpu);
    const rlimit core{0, 0};
    ::setrlimit(RLIMIT_CORE, &core);
}

bool writeToStandardOutput(const std::string &bytes)
{
    std::size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::write(STDOUT_FILENO, bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        done += std::size_t(n);
    }
    return true;
}

} // namespace qel::conv
