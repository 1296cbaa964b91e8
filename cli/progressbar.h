// The progress bar that long conversions draw on a terminal's standard error.
#pragma once

#include <cstddef>
#include <cstdio>
#include <string>

namespace qelconv {

// Draws "name [#####.....]  42%" on one line, redrawn in place when the percentage changes,
// and clears the line when done. Draws nothing unless enabled.
class CProgressBar {
public:
    // Inputs at least this large get a bar when standard error is a terminal.
    static constexpr std::size_t kMinimumSize = 4u << 20;

    CProgressBar(std::FILE *stream, bool enabled, std::string name, std::size_t total);
    ~CProgressBar();
    CProgressBar(const CProgressBar &) = delete;
    CProgressBar &operator=(const CProgressBar &) = delete;

    // Whether standard error is a terminal and `total` is worth a bar.
    static bool wanted(std::size_t total);

    bool enabled() const { return m_enabled; }
    void update(std::size_t done);
    void finish();

    // The line drawn for `done` of `total` (without the carriage return).
    static std::string line(const std::string &name, std::size_t done, std::size_t total);

private:
    std::FILE *m_stream;
    bool m_enabled;
    std::string m_name;
    std::size_t m_total;
    int m_shown = -1;
};

} // namespace qelconv
