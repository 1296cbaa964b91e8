// Modal dialogs through an exchangeable runner.
#include "platform/dialogrunner.h"

#include <QDialog>

namespace quorvane {
namespace {
DialogRunner g_runner;
}

int execDialog(QDialog &dialog)
{
    return g_runner ? g_runner(dialog) : dialog.exec();
}

DialogRunner setDialogRunner(DialogRunner runner)
{
    DialogRunner previous = std::move(g_runner);
    g_runner = std::move(runner);
    return previous;
}

} // namespace quorvane
