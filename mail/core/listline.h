// One line of the answer to LIST: a message number and its size.
#pragma once

#include <cstdint>
#include <string_view>

namespace qel::mail {

// The size a LIST line gives: its second blank-separated token as a decimal number. Only the
// first 100 characters count. 0 when the line has no second token, the token is not a number,
// is negative or does not fit in 63 bits: the size is then unknown, and the line still stands
// for one message.
std::int64_t listLineSize(std::string_view line);

} // namespace qel::mail
