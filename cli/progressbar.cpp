// The progress bar that long conversions draw on a terminal's standard error.
#include "progressbar.h"

#include <unistd.h>

#include <utility>

namespace qelconv {
namespace {

// Draws a one-line bar that is overwritten in place. update turns the bytes done into a percentage
// and redraws only when that changes, with line building the text; finish wipes the bar, and the
// destructor calls it in case an error cut the work short.
constexpr int kWidth = 30;

int percentOf(std::size_t done, std::size_t total)
{
    // Covers an empty or unknown total, which would divide by zero, and an input that grew beyond
    // its first size.
    if (total == 0 || done >= total)
        return 100;
    return int(double(done) * 100.0 / double(total));
}

} // namespace

CProgressBar::CProgressBar(std::FILE *stream, bool enabled, std::string name, std::size_t total)
    : m_stream(stream), m_enabled(enabled), m_name(std::move(name)), m_total(total)
{
}

CProgressBar::~CProgressBar()
{
    finish();
}

bool CProgressBar::wanted(std::size_t total)
{
    return total >= kMinimumSize && ::isatty(STDERR_FILENO);
}

std::string CProgressBar::line(const std::string &name, std::size_t done, std::size_t total)
{
    const int percent = percentOf(done, total);
    // Rounds down, so 50 gives 15 marks and 99 gives 29; the bar is full only at 100.
    const int filled = percent * kWidth / 100;
    std::string text = name + " [";
    text.append(std::size_t(filled), '#');
    text.append(std::size_t(kWidth - filled), '.');
    char tail[8];
    std::snprintf(tail, sizeof tail, "] %3d%%", percent);
    return text + tail;
}

void CProgressBar::update(std::size_t done)
{
    if (!m_enabled)
        return;
    const int percent = percentOf(done, m_total);
    if (percent == m_shown)
        return;
    m_shown = percent;
    std::fprintf(m_stream, "\r%s", line(m_name, done, m_total).c_str());
    std::fflush(m_stream);
}

void CProgressBar::finish()
{
    // A negative m_shown means nothing is on screen, which makes a second call harmless.
    if (!m_enabled || m_shown < 0)
        return;
    // Clear the line so that later messages start on a clean one.
    std::fprintf(m_stream, "\r\033[K");
    std::fflush(m_stream);
    m_shown = -1;
}

} // namespace qelconv
