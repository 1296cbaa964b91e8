// The carried font table and its installation.
#include "platform/fontinstaller.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFontDatabase>

namespace quorvane {

// Pairs each carried font file with its name in the target folder and copies over those that are
// not there yet, in table order. A font whose target was already present or has just been copied
// is registered with Qt and reported. One with no source, or whose copy fails, is passed over
// without stopping the rest.
const FontFile kFontFiles[17] = {
    {"qvsys.fon", "qvsys.fon"},
    {"qvsysh.fon", "qvsysh.fon"},
    {"qvsans.ttf", "qvsans.ttf"},
    {"qvsansh.ttf", "qvsansh.ttf"},
    {"qvsansb.ttf", "qvsansb.ttf"},
    {"qvsansbh.ttf", "qvsansbh.ttf"},
    {"qvserif.ttf", "qvserif.ttf"},
    {"qvserifh.ttf", "qvserifh.ttf"},
    {"qvserifb.ttf", "qvserifb.ttf"},
    {"qvserifbh.ttf", "qvserifbh.ttf"},
    {"qvmono.ttf", "qvmono.ttf"},
    {"qvmonoh.ttf", "qvmonoh.ttf"},
    {"qvround.ttf", "qvround.ttf"},
    {"qvroundh.ttf", "qvroundh.ttf"},
    {"vntime.dat", "vntime.ttf"},
    {"dvntime.dat", "dvntime.ttf"},
    {"uhoai.dat", "uhoai.ttf"},
};

QStringList installFonts(const QString &sourceDir, const QString &targetDir)
{
    QStringList installed;
    // The folder is created only once a source file needs it, so a run with nothing to copy leaves
    // no empty folder behind.
    bool folderReady = QDir(targetDir).exists();
    for (const FontFile &font : kFontFiles) {
        const QString target = targetDir + u'/' + QLatin1String(font.target);
        if (!QFileInfo::exists(target)) {
            const QString source = sourceDir + u'/' + QLatin1String(font.source);
            if (!QFileInfo::exists(source))
                continue;
            if (!folderReady)
                folderReady = QDir().mkpath(targetDir);
            // QFile::copy refuses an existing target, so nothing is ever overwritten.
            if (!folderReady || !QFile::copy(source, target))
                continue;
        }
        QFontDatabase::addApplicationFont(target);
        installed.append(target);
    }
    return installed;
}

} // namespace quorvane
