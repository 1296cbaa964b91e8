// The recent-file list of the File menu, kept in the settings store as "File1" to "FileN".
#pragma once

#include <QObject>
#include <QString>
#include <QStringList>

namespace quorvane {

class SettingsStore;

// Most recent first, at most `size` entries, no duplicates. Owned by the application object;
// GUI thread only.
class RecentFileList : public QObject {
    Q_OBJECT

public:
    explicit RecentFileList(int size, QObject *parent = nullptr);

    int size() const { return m_size; }
    const QStringList &files() const { return m_files; }
    // Puts `path` (made absolute) at the top, dropping an older entry for it and the oldest
    // entry beyond the size.
    void add(const QString &path);
    void removeAt(int index);

    // The File menu's text of entry `index`: "&1 " and on, then the entry's name as
    // displayName() gives it, an ampersand in it doubled so that it shows as itself.
    QString menuText(int index, const QString &currentDir) const;
    // A file name as the menu shows it: relative to `currentDir` when the file lies below it,
    // and when longer than `maxLength`, the root, "..." and as many trailing folders as fit
    // before the file's own name (or the file's name alone when even that does not fit).
    static QString displayName(const QString &path, const QString &currentDir,
                               int maxLength = kMaxDisplayLength);
    static constexpr int kMaxDisplayLength = 30;

    // Reads "File1".."FileN" of section "Recent File List"; non-string values are skipped.
    void read(const SettingsStore &store);
    // Writes the entries and removes stale ones beyond them.
    void write(SettingsStore &store) const;

signals:
    // The entries changed (added, moved up, removed or read).
    void changed();

private:
    int m_size;
    QStringList m_files;
};

} // namespace quorvane
