// qelregsvr [/s] [/u] FILE: registers (or unregisters) a plug-in server; exit status 0 or 1.
#include "platform/messagebox.h"
#include "tools/qelregsvr/serverregistration.h"

#include <QApplication>

#include <cstdio>

namespace {

// A message box needs a display; without one the report goes to standard error as with /s.
bool canShowWindows()
{
    return !qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") || !qEnvironmentVariableIsEmpty("DISPLAY")
        || !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY");
}

} // namespace

int main(int argc, char **argv)
{
    QStringList arguments;
    for (int i = 1; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    const std::optional<quorvane::RegistrationRequest> request =
        quorvane::parseRegistrationArguments(arguments);
    if (!request) {
        std::fprintf(stderr, "%s\n", qPrintable(quorvane::registrationUsage()));
        return 1;
    }
    const quorvane::RegistrationResult result = quorvane::runServerRegistration(*request);
    if (request->silent || !canShowWindows()) {
        std::fprintf(stderr, "qelregsvr: %s\n", qPrintable(result.message));
    } else {
        QApplication app(argc, argv);
        QApplication::setApplicationDisplayName(QStringLiteral("qelregsvr"));
        quorvane::showMessage(nullptr, result.message, quorvane::MessageButtons::Ok,
                              result.succeeded ? quorvane::MessageIcon::Information
                                               : quorvane::MessageIcon::Error);
    }
    return result.succeeded ? 0 : 1;
}
