// Editing the user's MIME associations file (mimeapps.list) without disturbing other lines.
#pragma once

#include <QString>
#include <QStringList>

namespace quorvane {

// The file's lines as read; only the entries this class is asked to change are touched.
// Not thread-safe; one object per edit.
class MimeAppsList {
public:
    explicit MimeAppsList(QString fileName);

    static QString defaultFileName(); // $XDG_CONFIG_HOME/mimeapps.list

    // Reads the file; a missing file reads as empty. False when it exists but cannot be read.
    bool load();
    // Writes the file safely (temporary file renamed over it).
    bool save() const;
    // The file's contents from bytes, and the bytes save() writes.
    void parse(const QByteArray &bytes);
    QByteArray data() const;

    // The desktop entries listed for `mimeType` in `section`.
    QStringList entries(const QString &section, const QString &mimeType) const;
    // Lists `desktopId` for `mimeType` under "Added Associations", and makes it the default
    // under "Default Applications" only when that type has no default yet.
    void associate(const QString &mimeType, const QString &desktopId);
    // Removes `desktopId` from every list; a key left without entries is removed.
    void removeDesktopId(const QString &desktopId);

private:
    qsizetype sectionStart(const QString &section) const;
    qsizetype findKey(const QString &section, const QString &mimeType) const;
    void setEntries(const QString &section, const QString &mimeType, const QStringList &ids);

    QString m_fileName;
    QStringList m_lines;
};

} // namespace quorvane
