// The general settings of the Vietnamese side of the program, kept in memory for one run.
#pragma once

#include "encoding/encodingmanager.h"

#include <QString>

namespace quorvane {

// The values the General Settings dialog edits. One instance for the life of the program, on
// the GUI thread; nothing of it is stored between runs, every run starts from the defaults.
// The detection threshold lives in the encoding manager, which reads it on every detection.
class VietSettings {
public:
    explicit VietSettings(qel::CEncodingManager &manager);

    // Folder of the keyboard driver programs; a trailing "/" is removed when the driver starts.
    QString QelwinFolder;
    // Start "qelkeys32" rather than "qelkeys".
    bool UseNtKeyboard = false;
    bool DetectOnOpen = true;
    bool DetectOnPaste = true;
    // How long the About box stays on screen, 3 to 60.
    int AboutSeconds = 15;
    // Where the driver's error message sends the user.
    QString DriverFtpSite = QStringLiteral("ftp://ftp.qel.example.org/pub/qelwin");
    QString SupportAddress = QStringLiteral("support@qel.example.org");

    // 0 to 30; a detection needs a best score of at least this.
    int AutoDetectThreshold() const { return m_manager.AutoDetectThreshold(); }
    void setAutoDetectThreshold(int threshold) { m_manager.setAutoDetectThreshold(threshold); }

    qel::CEncodingManager &encodingManager() const { return m_manager; }

    static constexpr int kMinAboutSeconds = 3;
    static constexpr int kMaxAboutSeconds = 60;
    static constexpr int kMinThreshold = 0;
    static constexpr int kMaxThreshold = 30;

private:
    qel::CEncodingManager &m_manager;
};

// The folder the keyboard driver is installed in: the program's own folder, where "qelkeys" is
// installed (and built) beside it.
QString defaultQelwinFolder();

} // namespace quorvane
