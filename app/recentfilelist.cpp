// Maintaining, reading and writing the recent-file list.
#include "app/recentfilelist.h"

#include "platform/settingsstore.h"

#include <QFileInfo>

namespace quorvane {
namespace {

// Keeps an ordered list of absolute paths in memory and copies it to and from numbered settings
// entries; what add and removeAt change reaches the store only through write.
const QString kSection = QStringLiteral("Recent File List");

QString entryName(int index)
{
    return QStringLiteral("File%1").arg(index + 1);
}

} // namespace

RecentFileList::RecentFileList(int size) : m_size(size) {}

void RecentFileList::add(const QString &path)
{
    if (path.isEmpty())
        return;
    const QString absolute = QFileInfo(path).absoluteFilePath();
    // Removing the path first moves a repeated file up instead of listing it twice: with size 3,
    // adding C to A, B, C gives C, A, B.
    m_files.removeAll(absolute);
    m_files.prepend(absolute);
    while (m_files.size() > m_size)
        m_files.removeLast();
}

void RecentFileList::removeAt(int index)
{
    if (index >= 0 && index < m_files.size())
        m_files.removeAt(index);
}

void RecentFileList::read(const SettingsStore &store)
{
    m_files.clear();
    for (int i = 0; i < m_size; ++i) {
        const std::optional<QString> file = store.readString(kSection, entryName(i));
        // Appending closes gaps: if only File1 and File3 exist, they become indexes 0 and 1.
        if (file && !file->isEmpty() && !m_files.contains(*file))
            m_files.append(*file);
    }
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
