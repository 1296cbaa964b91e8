// Drives a progress bar from the growing size of a file that another routine writes.
#include "progresswatcher.h"

#include "progressbar.h"

#include <algorithm>
#include <chrono>
#include <sys/stat.h>

namespace qelconv {

CProgressWatcher::CProgressWatcher(CProgressBar &bar, std::string path, std::size_t expected)
    : m_bar(bar), m_path(std::move(path)), m_expected(expected), m_thread([this] { watch(); })
{
}

CProgressWatcher::~CProgressWatcher()
{
    {
        const std::lock_guard lock(m_mutex);
        m_stopping = true;
    }
    m_stop.notify_one();
    m_thread.join();
}

void CProgressWatcher::watch()
{
    std::unique_lock lock(m_mutex);
    while (!m_stop.wait_for(lock, std::chrono::milliseconds(100), [this] { return m_stopping; })) {
        struct stat info {};
        if (::stat(m_path.c_str(), &info) == 0 && m_expected > 0)
            m_bar.update(std::min(std::size_t(info.st_size), m_expected - 1));
    }
}

} // namespace qelconv
