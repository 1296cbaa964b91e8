// The classes store: the stand-in for the system's registry of classes and shell file types.
#pragma once

#include <QString>
#include <QStringList>

#include <memory>
#include <optional>

class QSettings;

namespace quorvane {

// Keys are paths separated by "\" (".rtf", "CLSID\{...}\Verb\0"); each key holds named string
// values, the empty name being the key's default value. Kept in one INI file, by default
// $XDG_DATA_HOME/Quorvane/classes.ini. One object per thread; the file is locked and merged
// on sync, so several processes may write it.
class ClassesStore {
public:
    ClassesStore();
    explicit ClassesStore(const QString &fileName);
    ~ClassesStore();

    static QString defaultFileName();
    QString fileName() const;

    bool keyExists(const QString &key) const;
    std::optional<QString> value(const QString &key, const QString &name = {}) const;
    // Creates the key when needed and sets the value; false when the key is empty.
    bool setValue(const QString &key, const QString &name, const QString &value);
    // Removes the key with all its values and subkeys.
    void removeKey(const QString &key);
    // The names of the direct subkeys of `key` (of the root when empty).
    QStringList subkeys(const QString &key) const;

    // Writes pending changes; false when the file could not be written.
    bool sync();

private:
    std::unique_ptr<QSettings> m_settings;
};

} // namespace quorvane
