// The program's command line: the file to open and the switches that change how it starts.
#pragma once

#include <QString>
#include <QStringList>

namespace quorvane {

// What the shell asked the program to do, parsed once at start-up.
struct CommandLine {
    enum ShellCommand { FileNew, FileOpen, FilePrint, FilePrintTo, FileDDE, AppUnregister };

    ShellCommand m_shellCommand = FileNew;
    QString m_fileName;
    // Given after the file by /pt; kept even when only some of them are present.
    QString m_printerName;
    QString m_driverName;
    QString m_portName;
    bool m_showSplash = true;
    bool m_runEmbedded = false;   // /Embedding
    bool m_runAutomation = false; // /Automation
    bool m_forceText = false;     // /t

    // Parses the arguments after the program name. An argument is a switch only when, after
    // its leading "/" or "-", it is one of the switch names ("p", "pt", "dde" and "t" compared
    // exactly, the others ignoring case), so absolute paths stay file names. The first
    // non-switch argument is the file; with /pt the next three are printer, driver and port.
    static CommandLine parse(const QStringList &arguments);
};

} // namespace quorvane
