// The program's freedesktop application entry and its MIME associations.
#pragma once

#include <QString>
#include <QStringList>

namespace quorvane {

// What the desktop needs to offer the program for its document types.
struct DesktopEntry {
    QString desktopId; // "quorvane.desktop"
    QString name;      // the application title
    QString comment;
    QString program;   // full path of the executable
    QString icon;      // the icon's name in the theme; none when empty
    QStringList mimeTypes;
};

// Writes $XDG_DATA_HOME/applications/<desktopId> (open, print and print-to) and associates the
// MIME types in `mimeAppsFile`, never replacing a default the user already has.
bool installDesktopEntry(const DesktopEntry &entry, const QString &applicationsDir,
                         const QString &mimeAppsFile);
// Removes the entry file and every association naming it.
bool removeDesktopEntry(const QString &desktopId, const QString &applicationsDir,
                        const QString &mimeAppsFile);

// The applications folder under $XDG_DATA_HOME.
QString defaultApplicationsDir();

// `argument` quoted for an Exec key so that the desktop passes it through unchanged.
QString quoteExecArgument(const QString &argument);

} // namespace quorvane
