// The classes store on an INI file: registry keys as groups, the default value as "@".
#include "platform/classesstore.h"

#include <QSettings>
#include <QStandardPaths>

namespace quorvane {
namespace {

// Maps registry-style keys and values onto QSettings groups and entries. Methods taking a key
// translate it through groupOf first, and changes stay pending in m_settings until QSettings
// writes them, which sync forces. The const methods also move the current group of m_settings, so
// each beginGroup needs its endGroup or later paths would resolve inside the wrong group.
const QString kDefaultValueName = QStringLiteral("@");

// "A\B" becomes the settings group "A/B"; empty components are dropped.
QString groupOf(const QString &key)
{
    return key.split(u'\\', Qt::SkipEmptyParts).join(u'/');
}

QString settingsKey(const QString &key, const QString &name)
{
    // Key "A\B" with an empty name gives "A/B/@".
    return groupOf(key) + u'/' + (name.isEmpty() ? kDefaultValueName : name);
}

} // namespace

ClassesStore::ClassesStore() : ClassesStore(defaultFileName()) {}

ClassesStore::ClassesStore(const QString &fileName)
    : m_settings(std::make_unique<QSettings>(fileName, QSettings::IniFormat))
{
}

ClassesStore::~ClassesStore() = default;

QString ClassesStore::defaultFileName()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation)
           + QStringLiteral("/Quorvane/classes.ini");
}

QString ClassesStore::fileName() const
{
    return m_settings->fileName();
}

bool ClassesStore::keyExists(const QString &key) const
{
    const QString group = groupOf(key);
    // An empty group would list the whole file, so the root never counts as an existing key.
    if (group.isEmpty())
        return false;
    m_settings->beginGroup(group);
    // allKeys is recursive: a key whose subkeys alone hold values exists, while one without any
    // values below it does not.
    const bool exists = !m_settings->allKeys().isEmpty();
    m_settings->endGroup();
    return exists;
}

std::optional<QString> ClassesStore::value(const QString &key, const QString &name) const
{
    const QVariant stored = m_settings->value(settingsKey(key, name));
    // Rejects a missing entry, which is an invalid QVariant, and also an entry QSettings parsed as
    // a list.
    if (stored.typeId() != QMetaType::QString)
        return std::nullopt;
    return stored.toString();
}

bool ClassesStore::setValue(const QString &key, const QString &name, const QString &value)
{
    if (groupOf(key).isEmpty())
        return false;
    m_settings->setValue(settingsKey(key, name), value);
    return true;
}

void ClassesStore::removeKey(const QString &key)
{
    const QString group = groupOf(key);
    // QSettings::remove with an empty name would clear the entire store.
    if (!group.isEmpty())
        m_settings->remove(group);
}

QStringList ClassesStore::subkeys(const QString &key) const
{
    m_settings->beginGroup(groupOf(key));
    const QStringList groups = m_settings->childGroups();
    m_settings->endGroup();
    return groups;
}

bool ClassesStore::sync()
{
    m_settings->sync();
    // The status keeps an earlier error, so false may stem from a previous access.
    return m_settings->status() == QSettings::NoError;
}

} // namespace quorvane
