// Writing and removing the application entry and its MIME associations.
#include "platform/desktopentry.h"

#include "platform/mimeappslist.h"

#include <QDir>
#include <QFile>
#include <QSaveFile>
#include <QStandardPaths>

namespace quorvane {

QString defaultApplicationsDir()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation)
           + QStringLiteral("/applications");
}

QString quoteExecArgument(const QString &argument)
{
    // Inside double quotes the Exec rules need ", `, $ and \ escaped by a backslash; the
    // value itself is then a desktop-file string, where a backslash is written twice and a
    // per cent sign as "%%" so that it is not taken as a field code.
    QString quoted;
    for (const QChar c : argument) {
        if (c == u'"' || c == u'`' || c == u'$')
            quoted += QStringLiteral("\\\\");
        if (c == u'\\')
            quoted += QStringLiteral("\\\\\\");
        if (c == u'%') {
            quoted += QStringLiteral("%%");
            continue;
        }
        if (c == u'\n' || c == u'\r') // cannot be passed through an Exec key
            continue;
        quoted += c;
    }
    return u'"' + quoted + u'"';
}

bool installDesktopEntry(const DesktopEntry &entry, const QString &applicationsDir,
                         const QString &mimeAppsFile)
{
    if (!QDir().mkpath(applicationsDir))
        return false;
    const QString exec = quoteExecArgument(entry.program);
    QString text = QStringLiteral("[Desktop Entry]\nType=Application\nVersion=1.0\n");
    text += QStringLiteral("Name=%1\n").arg(entry.name);
    text += QStringLiteral("Comment=%1\n").arg(entry.comment);
    text += QStringLiteral("Exec=%1 %f\n").arg(exec);
    if (!entry.icon.isEmpty())
        text += QStringLiteral("Icon=%1\n").arg(entry.icon);
    text += QStringLiteral("Terminal=false\nCategories=Office;WordProcessor;\n");
    text += QStringLiteral("MimeType=%1;\n").arg(entry.mimeTypes.join(u';'));
    text += QStringLiteral("Actions=Print;PrintTo;\n");
    text += QStringLiteral("\n[Desktop Action Print]\nName=Print\nExec=%1 /p %f\n").arg(exec);
    text += QStringLiteral("\n[Desktop Action PrintTo]\nName=Print To\nExec=%1 /pt %f\n").arg(exec);

    QSaveFile file(applicationsDir + u'/' + entry.desktopId);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Text))
        return false;
    file.write(text.toUtf8());
    if (!file.commit())
        return false;

    MimeAppsList list(mimeAppsFile);
    if (!list.load())
        return false;
    for (const QString &mimeType : entry.mimeTypes)
        list.associate(mimeType, entry.desktopId);
    return list.save();
}

bool removeDesktopEntry(const QString &desktopId, const QString &applicationsDir,
                        const QString &mimeAppsFile)
{
    const QString path = applicationsDir + u'/' + desktopId;
    bool ok = !QFile::exists(path) || QFile::remove(path);
    MimeAppsList list(mimeAppsFile);
    if (!list.load())
        return false;
    list.removeDesktopId(desktopId);
    if (QFile::exists(mimeAppsFile))
        ok = list.save() && ok;
    return ok;
}

} // namespace quorvane
