// Result codes of the encoding engine's conversions.
#pragma once

namespace qel {

inline constexpr int CONV_OK = 0;
inline constexpr int CONV_READ_ERROR = -1;     // reading the input failed; treated as its end
inline constexpr int CONV_WRITE_ERROR = -2;    // writing the output failed; conversion went on
inline constexpr int CONV_EMPTY_PATH = -3;     // input or output path is empty
inline constexpr int CONV_SAME_ENCODING = -4;  // source and target encodings are equal
inline constexpr int CONV_SAME_FILE = -5;      // input and output are the same file
inline constexpr int CONV_OPEN_INPUT = -6;     // the input cannot be opened
inline constexpr int CONV_CREATE_OUTPUT = -7;  // the output cannot be created
inline constexpr int CONV_NO_MEMORY = -8;      // the converter's buffers cannot be allocated
inline constexpr int CONV_BAD_ENCODING = -9;   // an encoding is not one of the nine

} // namespace qel
