// The recent-file list of the File menu, kept in the settings store as "File1" to "FileN".
#pragma once

#include <QString>
#include <QStringList>

namespace quorvane {

class SettingsStore;

// Most recent first, at most `size` entries, no duplicates. GUI thread only.
class RecentFileList {
public:
    explicit RecentFileList(int size);

    int size() const { return m_size; }
    const QStringList &files() const { return m_files; }
    // Puts `path` (made absolute) at the top, dropping an older entry for it and the oldest
    // entry beyond the size.
    void add(const QString &path);
    void removeAt(int index);

    // Reads "File1".."FileN" of section "Recent File List"; non-string values are skipped.
    void read(const SettingsStore &store);
    // Writes the entries and removes stale ones beyond them.
    void write(SettingsStore &store) const;

private:
    int m_size;
    QStringList m_files;
};

} // namespace quorvane
