// Where the classes store keeps component classes and categories.
#pragma once

#include "platform/com/guidtext.h"

#include <QString>

namespace quorvane::com {

inline const QString kImplementedCategories = QStringLiteral("Implemented Categories");
inline const QString kRequiredCategories = QStringLiteral("Required Categories");
inline const QString kInprocServer32 = QStringLiteral("InprocServer32");

inline QString guidKeyName(const GUID &guid)
{
    return QString::fromStdString(guidText(guid));
}

// "CLSID\{...}": the class's description, and its subkeys (ProgID, InprocServer32, categories).
inline QString classKey(const CLSID &clsid)
{
    return QStringLiteral("CLSID\\") + guidKeyName(clsid);
}

// "Component Categories\{...}": the category's descriptions, one value per locale in hex ("409").
inline QString categoryKey(const CATID &catid)
{
    return QStringLiteral("Component Categories\\") + guidKeyName(catid);
}

} // namespace quorvane::com
