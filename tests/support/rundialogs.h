// Installs a dialog double for the lifetime of a scope and puts the previous one back after.
#pragma once

#include "platform/dialogrunner.h"

#include <utility>

namespace quorvane::test {

class RunDialogs {
public:
    explicit RunDialogs(DialogRunner runner) { m_previous = setDialogRunner(std::move(runner)); }
    ~RunDialogs() { setDialogRunner(m_previous); }
    RunDialogs(const RunDialogs &) = delete;
    RunDialogs &operator=(const RunDialogs &) = delete;

private:
    DialogRunner m_previous;
};

} // namespace quorvane::test
