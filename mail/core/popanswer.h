// Reading a POP server's answers: status lines, dot-terminated data and counted data.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace qel::mail {

// A POP3 status line: "+OK text" or "-ERR text".
struct Pop3Status {
    bool ok = false;
    std::string text; // what follows the indicator and its blank
};

// Nothing when the line is neither "+OK" nor "-ERR" (followed by a blank or the line's end).
std::optional<Pop3Status> parsePop3Status(std::string_view line);

// A POP2 answer that carries a number: "#count" after HELO and FOLD, "=size" after READ.
// Nothing when `line` does not start with `indicator` followed by a decimal number.
std::optional<std::int64_t> parsePop2Number(std::string_view line, char indicator);

// Undoes the dot-stuffing of a POP3 multi-line answer as it arrives, in pieces of any size:
// a line "." ends the data, a leading "." of any other line is dropped. Line endings (CR LF
// or a bare LF) pass through unchanged.
class DotDecoder {
public:
    // Appends the data of `input` to `output` and returns how many bytes of `input` it took:
    // all of them, or those up to and including the terminating line.
    std::size_t decode(std::string_view input, std::string &output);
    bool finished() const { return m_state == State::Finished; }

private:
    enum class State { LineStart, Dot, DotCr, Middle, Cr, Finished };
    State m_state = State::LineStart;
};

// The bytes received and not yet read, taken as lines or as data. A line longer than the limit
// is an error of the server, not something to keep gathering.
class AnswerBuffer {
public:
    static constexpr std::size_t kMaxLine = 4096;

    enum class LineResult { Incomplete, Line, TooLong };

    void append(std::string_view bytes) { m_bytes.append(bytes); }
    bool empty() const { return m_bytes.empty(); }
    void clear() { m_bytes.clear(); }

    // Takes one line (LF or CR LF ended) without its ending.
    LineResult takeLine(std::string &line);
    // Runs what is buffered through `decoder`, appending the data to `output`.
    void takeData(DotDecoder &decoder, std::string &output);
    // Takes at most `count` bytes, appending them to `output`; returns how many.
    std::size_t takeBytes(std::size_t count, std::string &output);

private:
    std::string m_bytes;
};

} // namespace qel::mail
