// The general settings and where the keyboard driver is looked for by default.
#include "viet/vietsettings.h"

#include "platform/installlayout.h"

namespace quorvane {

VietSettings::VietSettings(qel::CEncodingManager &manager)
    : QelwinFolder(defaultQelwinFolder()), m_manager(manager)
{
}

QString defaultQelwinFolder()
{
    return QString::fromStdString(programFolder().string());
}

} // namespace quorvane
