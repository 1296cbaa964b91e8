// Starting, recognising, showing and closing the keyboard driver.
#include "viet/keyboarddriver.h"

#include "platform/messagebox.h"
#include "viet/vietsettings.h"
#include "viet/windowbus.h"

#include <QDir>
#include <QFileInfo>
#include <QProcess>

namespace quorvane {

// Launches the driver as a separate process and from then on knows it only by its window title on
// the window bus. updateKeyboardOn records the title it finds, and the close and settings commands
// look for that title, so an update has to come between a start and those commands. KeyboardOn
// chooses between starting and acting on a window, while KeyboardStartedHere limits closeAtExit to
// a driver started by this object.
KeyboardDriver::KeyboardDriver(VietSettings &settings,
                               std::function<void(const QByteArray &face)> setSelectionFace)
    : m_settings(settings), m_setSelectionFace(std::move(setSelectionFace))
{
}

const QStringList &KeyboardDriver::recognisedTitles()
{
    static const QStringList titles{
        QStringLiteral("QelKeys 3.0"),  QStringLiteral("QelKeys 3.0a"), QStringLiteral("QelKeys 3.0b"),
        QStringLiteral("QelKeys 3.0c"), QStringLiteral("QelKeys 3.0d"),
    };
    return titles;
}

bool KeyboardDriver::updateKeyboardOn()
{
    for (const QString &title : recognisedTitles()) {
        if (!findBusWindow(title).isEmpty()) {
            // The first title found wins. When none is found, KeyboardTitle keeps its last value
            // and only KeyboardOn is cleared.
            KeyboardTitle = title;
            KeyboardOn = true;
            return true;
        }
    }
    KeyboardOn = false;
    return false;
}

QString KeyboardDriver::programName() const
{
    return m_settings.UseNtKeyboard ? QStringLiteral("qelkeys32") : QStringLiteral("qelkeys");
}

QString KeyboardDriver::prepareCommandLine()
{
    // Changes the setting itself, one slash at most: "/opt/qel/" becomes "/opt/qel", and "/"
    // becomes empty, which still gives "/qelkeys" below.
    if (m_settings.QelwinFolder.endsWith(QLatin1Char('/')))
        m_settings.QelwinFolder.chop(1);
    const QString name = programName();
    // A bare name would be looked up on PATH; "./" keeps it to the current folder.
    if (QFileInfo(QDir::current(), name).isFile())
        return QStringLiteral("./") + name;
    return m_settings.QelwinFolder + QLatin1Char('/') + name;
}

void KeyboardDriver::startDriver()
{
    const QString program = prepareCommandLine();
    // A detached process goes on running after this program ends. Success means that it was
    // launched, not that its window is up yet.
    if (!QProcess::startDetached(program, {})) {
        showMessage(nullptr,
                    QStringLiteral("Error finding your '%1' keyboard driver in '%2'.\n"
                                   "Please download and install the QELWIN software from %3\n"
                                   "and set the Preference Settings properly,\n"
                                   "or write to %4 for more support.")
                        .arg(programName(), m_settings.QelwinFolder, m_settings.DriverFtpSite,
                             m_settings.SupportAddress));
        return;
    }
    // Set ahead of the window's appearance; the next updateKeyboardOn replaces it with what it
    // finds.
    KeyboardOn = true;
    KeyboardStartedHere = true;
    // Calling an empty std::function would throw, so the callback is optional.
    if (m_setSelectionFace)
        m_setSelectionFace(QByteArrayLiteral("QEL Helv"));
}

void KeyboardDriver::onEnableKeyboard()
{
    if (!KeyboardOn) {
        startDriver();
        return;
    }
    const QString service = findBusWindow(KeyboardTitle);
    // Without a window the flags stay as they are, and the next updateKeyboardOn corrects
    // KeyboardOn.
    if (service.isEmpty())
        return;
    closeBusWindow(service, CloseRequest::Post);
    KeyboardOn = false;
    KeyboardStartedHere = false;
}

void KeyboardDriver::onKeyboardSettings()
{
    if (!KeyboardOn) {
        startDriver();
        return;
    }
    const QString service = findBusWindow(KeyboardTitle);
    if (!service.isEmpty())
        showBusWindowNormal(service);
}

void KeyboardDriver::closeAtExit()
{
    if (!KeyboardStartedHere)
        return;
    // Goes through all the titles instead of using KeyboardTitle, which is still empty if no
    // update has seen the driver's window.
    for (const QString &title : recognisedTitles()) {
        const QString service = findBusWindow(title);
        if (!service.isEmpty()) {
            closeBusWindow(service, CloseRequest::Send);
            break;
        }
    }
    // Makes a second call do nothing.
    KeyboardStartedHere = false;
}

} // namespace quorvane
