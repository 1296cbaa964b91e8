// The quorvane program: the editor's application object on a Qt application.
#include "app/editorapp.h"
#include "app/editorsession.h"
#include "app/startupprobe.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication qtApp(argc, argv);
    quorvane::EditorSession session;
    quorvane::CEditorApp app(session.windows());
    if (!app.InitInstance(QApplication::arguments().mid(1)))
        return app.ExitInstance();
    // Started as an object server: there is no server on this system that a client could
    // reach, so the process ends once the start-up steps are done instead of waiting forever.
    if (!app.mainWindow())
        return app.ExitInstance();
    if (quorvane::StartupProbe::requested())
        new quorvane::StartupProbe(app.mainWindow());
    QApplication::exec();
    return app.ExitInstance();
}
