// A stand-in program instance for the single-instance tests, run as a separate process.
//   singleinstance_peer serve PATH   answers "shows PATH", prints "ready", "activated" per hand-over
//   singleinstance_peer hang PATH    takes its bus name, prints "ready", then never answers
//   singleinstance_peer query PATH   exits 0 when another instance shows PATH, else 1
// serve and hang end when their standard input closes.
#include "platform/singleinstance.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QSocketNotifier>

#include <cstdio>
#include <unistd.h>

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() != 3)
        return 2;
    const QString mode = args[1];
    const QString shown = QFileInfo(args[2]).canonicalFilePath();

    if (mode == QLatin1String("query"))
        return quorvane::SingleInstance::findInstanceShowing(args[2]) ? 0 : 1;

    quorvane::SingleInstance instance([&](const QString &path) { return path == shown; });
    if (!instance.listen())
        return 3;
    std::printf("ready\n");
    std::fflush(stdout);
    if (mode == QLatin1String("hang")) {
        char line[16];
        while (std::fgets(line, sizeof line, stdin)) {
        }
        return 0;
    }
    QObject::connect(&instance, &quorvane::SingleInstance::activationRequested, [] {
        std::printf("activated\n");
        std::fflush(stdout);
    });
    QSocketNotifier input(STDIN_FILENO, QSocketNotifier::Read);
    QObject::connect(&input, &QSocketNotifier::activated, [&] {
        char buffer[64];
        if (::read(STDIN_FILENO, buffer, sizeof buffer) <= 0)
            app.quit();
    });
    return app.exec();
}
