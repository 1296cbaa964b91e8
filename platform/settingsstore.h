// The per-user settings store: an INI file under $XDG_CONFIG_HOME with typed value access.
#pragma once

#include "platform/rectl.h"

#include <QSettings>
#include <QString>

#include <memory>
#include <optional>

namespace quorvane {

// Opens the store of one program (key path "QEL/Quorvane/Quorvane" gives
// $XDG_CONFIG_HOME/QEL/Quorvane/Quorvane.ini). Values of the wrong type or size read as
// absent. Used on the GUI thread; the file is written when the store is synced or destroyed.
class SettingsStore {
public:
    SettingsStore(const QString &registryKey, const QString &appTitle);

    // The file behind the store.
    QString fileName() const;
    // The underlying settings, for records that load and save themselves.
    QSettings &settings() { return *m_settings; }

    // A 32-bit integer: a decimal number that fits in 32 bits.
    std::optional<qint32> readInt(const QString &section, const QString &name) const;
    // A 16-byte binary value of four little-endian signed 32-bit integers.
    std::optional<RectL> readRect(const QString &section, const QString &name) const;
    // A string value.
    std::optional<QString> readString(const QString &section, const QString &name) const;

    void writeInt(const QString &section, const QString &name, qint32 value);
    void writeRect(const QString &section, const QString &name, const RectL &rect);
    void writeString(const QString &section, const QString &name, const QString &value);
    void remove(const QString &section, const QString &name);

    // Writes pending changes; false when the file could not be written.
    bool sync();

private:
    QString key(const QString &section, const QString &name) const;

    std::unique_ptr<QSettings> m_settings;
};

} // namespace quorvane
