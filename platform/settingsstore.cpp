// Typed reading and writing of the per-user settings store.
#include "platform/settingsstore.h"

#include <QStandardPaths>
#include <QtEndian>

namespace quorvane {
namespace {

// Keeps typed values in an INI file through QSettings, addressing each by section and name. The
// readers check the stored type and return nothing on a mismatch, so a caller can fall back to its
// default. Rectangles travel as a byte block of this size, which readRect and writeRect must lay
// out alike.
constexpr int kRectBytes = 16;

} // namespace

SettingsStore::SettingsStore(const QString &registryKey, const QString &appTitle)
{
    const QString dir = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
    QString key = registryKey;
    // Backslashes of a registry-style key become directory separators.
    key.replace(u'\\', u'/');
    const QString file = dir + u'/' + key + u'/' + appTitle + QStringLiteral(".ini");
    m_settings = std::make_unique<QSettings>(file, QSettings::IniFormat);
}

QString SettingsStore::fileName() const
{
    return m_settings->fileName();
}

QString SettingsStore::key(const QString &section, const QString &name) const
{
    // QSettings takes the part before the slash as the INI section.
    return section + u'/' + name;
}

std::optional<qint32> SettingsStore::readInt(const QString &section, const QString &name) const
{
    const QVariant value = m_settings->value(key(section, name));
    // The INI file keeps numbers as text; bytes or lists are of the wrong type.
    if (value.typeId() != QMetaType::QString && value.typeId() != QMetaType::Int)
        return std::nullopt;
    bool ok = false;
    // The whole text must be a decimal number in range: "12" reads as 12, while "12px" and
    // "3000000000" read as absent.
    const qint32 number = value.toString().toInt(&ok, 10);
    return ok ? std::optional<qint32>(number) : std::nullopt;
}

std::optional<RectL> SettingsStore::readRect(const QString &section, const QString &name) const
{
    const QVariant value = m_settings->value(key(section, name));
    if (value.typeId() != QMetaType::QByteArray)
        return std::nullopt;
    const QByteArray bytes = value.toByteArray();
    // The size is checked before the fixed offsets below are read.
    if (bytes.size() != kRectBytes)
        return std::nullopt;
    const char *p = bytes.constData();
    return RectL{qFromLittleEndian<qint32>(p), qFromLittleEndian<qint32>(p + 4),
                 qFromLittleEndian<qint32>(p + 8), qFromLittleEndian<qint32>(p + 12)};
}

std::optional<QString> SettingsStore::readString(const QString &section, const QString &name) const
{
    const QVariant value = m_settings->value(key(section, name));
    // QSettings reads an unquoted INI value containing commas as a list, which counts as absent
    // here.
    if (value.typeId() != QMetaType::QString)
        return std::nullopt;
    return value.toString();
}

void SettingsStore::writeInt(const QString &section, const QString &name, qint32 value)
{
    m_settings->setValue(key(section, name), value);
}

void SettingsStore::writeRect(const QString &section, const QString &name, const RectL &rect)
{
    // The fixed byte order keeps the file independent of the machine's own: a left of 1 is stored
    // as 01 00 00 00.
    QByteArray bytes(kRectBytes, '\0');
    char *p = bytes.data();
    qToLittleEndian<qint32>(rect.left, p);
    qToLittleEndian<qint32>(rect.top, p + 4);
    qToLittleEndian<qint32>(rect.right, p + 8);
    qToLittleEndian<qint32>(rect.bottom, p + 12);
    m_settings->setValue(key(section, name), bytes);
}

void SettingsStore::writeString(const QString &section, const QString &name, const QString &value)
{
    m_settings->setValue(key(section, name), value);
}

void SettingsStore::remove(const QString &section, const QString &name)
{
    m_settings->remove(key(section, name));
}

bool SettingsStore::sync()
{
    // Syncing also merges in changes other processes made to the file. The status covers errors
    // met while reading as well as writing.
    m_settings->sync();
    return m_settings->status() == QSettings::NoError;
}

} // namespace quorvane
