// Drives a progress bar from the growing size of a file that another routine writes.
#pragma once

#include <condition_variable>
#include <mutex>
#include <string>
#include <thread>

namespace qelconv {

class CProgressBar;

// While it lives, a thread looks at the size of `path` ten times a second and shows it on
// `bar` (held below 100% until the watcher stops). Used around the engine's file conversion,
// which reports no progress of its own; the bar is touched only by this thread meanwhile.
class CProgressWatcher {
public:
    CProgressWatcher(CProgressBar &bar, std::string path, std::size_t expected);
    ~CProgressWatcher();
    CProgressWatcher(const CProgressWatcher &) = delete;
    CProgressWatcher &operator=(const CProgressWatcher &) = delete;

private:
    void watch();

    CProgressBar &m_bar;
    std::string m_path;
    std::size_t m_expected;
    std::mutex m_mutex;
    std::condition_variable m_stop;
    bool m_stopping = false;
    std::thread m_thread;
};

} // namespace qelconv
