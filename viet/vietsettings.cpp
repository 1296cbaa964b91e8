// The general settings and where the keyboard driver is looked for by default.
#include "viet/vietsettings.h"

#include <QCoreApplication>
#include <QFileInfo>

namespace quorvane {

VietSettings::VietSettings(qel::CEncodingManager &manager)
    : QelwinFolder(defaultQelwinFolder()), m_manager(manager)
{
}

QString defaultQelwinFolder()
{
    const QString programFolder = QCoreApplication::applicationDirPath();
    if (!programFolder.isEmpty() && QFileInfo(programFolder + QStringLiteral("/qelkeys")).isExecutable())
        return programFolder;
    return QStringLiteral(QUORVANE_QELKEYS_BUILD_DIR);
}

} // namespace quorvane
