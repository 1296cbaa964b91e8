// Maintaining, reading and writing the recent-file list.
#include "app/document/recentfilelist.h"

#include "platform/settingsstore.h"

#include <QFileInfo>

namespace quorvane {
namespace {

const QString kSection = QStringLiteral("Recent File List");

QString entryName(int index)
{
    return QStringLiteral("File%1").arg(index + 1);
}

} // namespace

RecentFileList::RecentFileList(int size, QObject *parent) : QObject(parent), m_size(size) {}

void RecentFileList::add(const QString &path)
{
    if (path.isEmpty())
        return;
    const QString absolute = QFileInfo(path).absoluteFilePath();
    m_files.removeAll(absolute);
    m_files.prepend(absolute);
    while (m_files.size() > m_size)
        m_files.removeLast();
    emit changed();
}

void RecentFileList::removeAt(int index)
{
    if (index < 0 || index >= m_files.size())
        return;
    m_files.removeAt(index);
    emit changed();
}

QString RecentFileList::menuText(int index, const QString &currentDir) const
{
    QString name = displayName(m_files.value(index), currentDir);
    name.replace(u'&', QStringLiteral("&&"));
    return QStringLiteral("&%1 %2").arg(index + 1).arg(name);
}

QString RecentFileList::displayName(const QString &path, const QString &currentDir, int maxLength)
{
    QString name = path;
    const QString prefix = currentDir.endsWith(u'/') ? currentDir : currentDir + u'/';
    if (!currentDir.isEmpty() && name.startsWith(prefix) && name.size() > prefix.size())
        name = name.mid(prefix.size());
    if (name.size() <= maxLength)
        return name;

    const QString root = name.startsWith(u'/') ? QStringLiteral("/") : QString();
    const QString marker = root + QStringLiteral("...");
    QStringList parts = name.mid(root.size()).split(u'/');
    const QString fileName = parts.takeLast();
    QString tail = u'/' + fileName;
    if (marker.size() + tail.size() > maxLength)
        return fileName;
    // Folders are added from the file upwards while the whole still fits.
    while (!parts.isEmpty() && marker.size() + parts.last().size() + 1 + tail.size() <= maxLength)
        tail.prepend(u'/' + parts.takeLast());
    return marker + tail;
}

void RecentFileList::read(const SettingsStore &store)
{
    m_files.clear();
    for (int i = 0; i < m_size; ++i) {
        const std::optional<QString> file = store.readString(kSection, entryName(i));
        if (file && !file->isEmpty() && !m_files.contains(*file))
            m_files.append(*file);
    }
    emit changed();
}

void RecentFileList::write(SettingsStore &store) const
{
    for (int i = 0; i < m_size; ++i) {
        if (i < m_files.size())
            store.writeString(kSection, entryName(i), m_files[i]);
        else
            store.remove(kSection, entryName(i));
    }
}

} // namespace quorvane
