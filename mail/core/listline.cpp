// LIST lines: "number size", split at blanks and line ends.
#include "mail/core/listline.h"

#include <charconv>

namespace qel::mail {

namespace {

constexpr std::size_t kLineLimit = 100;
constexpr std::string_view kSeparators = " \t\r\n";

} // namespace

std::int64_t listLineSize(std::string_view line)
{
    line = line.substr(0, kLineLimit);
    const std::size_t firstStart = line.find_first_not_of(kSeparators);
    if (firstStart == std::string_view::npos)
        return 0;
    const std::size_t firstEnd = line.find_first_of(kSeparators, firstStart);
    if (firstEnd == std::string_view::npos)
        return 0;
    const std::size_t start = line.find_first_not_of(kSeparators, firstEnd);
    if (start == std::string_view::npos)
        return 0;
    const std::size_t end = std::min(line.find_first_of(kSeparators, start), line.size());
    std::int64_t size = 0;
    const auto [stop, error] = std::from_chars(line.data() + start, line.data() + end, size);
    if (error != std::errc() || stop != line.data() + end || size < 0)
        return 0;
    return size;
}

} // namespace qel::mail
