// The substitute keyboard driver: one window with the driver's title, reachable over the bus.
#include "viet/buswindowadaptor.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QLabel>

// Shows one small window in place of the keyboard driver and lets other programs find, show and
// close it over the session bus. The title is set before the window is exported, so a search by
// title never meets an unnamed one. Without a bus the window still opens, after a warning. Closing
// it ends the program.
int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral(QELKEYS_PROGRAM));

    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Stand-in for the Vietnamese keyboard driver."));
    parser.addHelpOption();
    const QCommandLineOption titleOption(QStringLiteral("title"),
                                         QStringLiteral("Window title (default \"QelKeys 3.0\")."),
                                         QStringLiteral("text"), QStringLiteral("QelKeys 3.0"));
    parser.addOption(titleOption);
    parser.process(app);

    QLabel window(QStringLiteral("Vietnamese keyboard driver (%1)\nTyping produces QEL-WINDOWS text.")
                      .arg(QStringLiteral(QELKEYS_PROGRAM)));
    window.setWindowTitle(parser.value(titleOption));
    window.setMargin(24);

    // Declared after the window, so it is destroyed before it.
    quorvane::BusWindowAdaptor adaptor(&window);
    if (!adaptor.exportOnSessionBus())
        qWarning("%s: no session bus; the window cannot be found by other programs", QELKEYS_PROGRAM);
    window.show();
    return app.exec();
}
