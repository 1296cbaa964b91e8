// The keyboard driver commands: start, recognise, show and close the separate driver program.
#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <functional>

namespace quorvane {

class VietSettings;

// Starts the driver named by the settings, notices its window by the recognised titles, shows
// and closes it, and at exit closes only a driver this run started. One instance, owned by the
// program, on the GUI thread.
class KeyboardDriver {
public:
    // `setSelectionFace` gives the editor's selection a face name (EncodingCommands::
    // setSelectionFace); it is called with "QEL Helv" after a start so that typing goes on in
    // the driver's encoding.
    KeyboardDriver(VietSettings &settings, std::function<void(const QByteArray &face)> setSelectionFace);

    // The window titles of the driver, in the order they are looked for.
    static const QStringList &recognisedTitles();

    // Menu update of "Enable Vietnamese Keyboard": looks for the first recognised title and
    // returns KeyboardOn (the item's check; "Keyboard Settings" is enabled while it is true).
    bool updateKeyboardOn();

    // "Enable Vietnamese Keyboard": starts the driver when it is not on, otherwise posts a
    // close request to its window.
    void onEnableKeyboard();
    // "Keyboard Settings": starts the driver when it is not on, otherwise shows its window.
    void onKeyboardSettings();
    // At exit: closes the driver's window, waiting for it, when this run started the driver.
    void closeAtExit();

    // The program to start: "./<name>" when the current folder holds it, else the setting's
    // folder and the name. Removes a trailing "/" from the folder setting first.
    QString prepareCommandLine();
    // "qelkeys32" or "qelkeys", by the setting.
    QString programName() const;

    bool KeyboardOn = false;
    bool KeyboardStartedHere = false;
    QString KeyboardTitle;

private:
    void startDriver();

    VietSettings &m_settings;
    std::function<void(const QByteArray &face)> m_setSelectionFace;
};

} // namespace quorvane
