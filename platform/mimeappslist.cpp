// Line-preserving edits of mimeapps.list.
#include "platform/mimeappslist.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStandardPaths>

namespace quorvane {
namespace {

// Holds mimeapps.list as a list of raw lines and edits single entries in place, so unrelated
// sections and their order come through a save. load or parse fills the lines, associate and
// removeDesktopId change them, and data or save turns them back into bytes. Lookups return line
// indices, which are good only until the next insertion or removal.
const QString kAdded = QStringLiteral("Added Associations");
const QString kDefaults = QStringLiteral("Default Applications");

// Leading white space is ignored here exactly as when a section is looked up by name, so that
// one section never runs on into the next.
bool isSectionHeader(const QString &line)
{
    return line.trimmed().startsWith(u'[');
}

} // namespace

MimeAppsList::MimeAppsList(QString fileName) : m_fileName(std::move(fileName)) {}

QString MimeAppsList::defaultFileName()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation)
           + QStringLiteral("/mimeapps.list");
}

bool MimeAppsList::load()
{
    // Cleared before anything can fail, so after a false return the object is empty. Callers must
    // stop then, since a save would replace the unread file with nothing.
    m_lines.clear();
    QFile file(m_fileName);
    if (!file.exists())
        return true;
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return false;
    parse(file.readAll());
    return true;
}

void MimeAppsList::parse(const QByteArray &bytes)
{
    m_lines = QString::fromUtf8(bytes).split(u'\n');
    // Text ending in a line feed splits into one extra empty piece: "a\nb\n" gives three. Dropping
    // it keeps data(), which ends each line with a line feed, from adding a blank line on each
    // round trip. Empty input ends up as no lines.
    if (!m_lines.isEmpty() && m_lines.last().isEmpty())
        m_lines.removeLast();
}

QByteArray MimeAppsList::data() const
{
    QByteArray bytes;
    for (const QString &line : m_lines)
        bytes += line.toUtf8() + '\n';
    return bytes;
}

bool MimeAppsList::save() const
{
    if (!QFileInfo(m_fileName).dir().mkpath(QStringLiteral(".")))
        return false;
    QSaveFile file(m_fileName);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Text))
        return false;
    file.write(data());
    // QSaveFile remembers a failed write, so commit reports that too and leaves the old file as it
    // was.
    return file.commit();
}

qsizetype MimeAppsList::sectionStart(const QString &section) const
{
    const QString header = u'[' + section + u']';
    for (qsizetype i = 0; i < m_lines.size(); ++i) {
        if (m_lines[i].trimmed() == header)
            return i;
    }
    return -1;
}

qsizetype MimeAppsList::findKey(const QString &section, const QString &mimeType) const
{
    const qsizetype start = sectionStart(section);
    if (start < 0)
        return -1;
    for (qsizetype i = start + 1; i < m_lines.size() && !isSectionHeader(m_lines[i]); ++i) {
        const qsizetype eq = m_lines[i].indexOf(u'=');
        // A line without "=" or with nothing before it is no entry. The first match wins, and the
        // comparison is case-sensitive.
        if (eq > 0 && m_lines[i].left(eq).trimmed() == mimeType)
            return i;
    }
    return -1;
}

QStringList MimeAppsList::entries(const QString &section, const QString &mimeType) const
{
    const qsizetype line = findKey(section, mimeType);
    if (line < 0)
        return {};
    const QString &text = m_lines[line];
    // Entries end in a semicolon, so "a.desktop;b.desktop;" would yield a third, empty id if empty
    // parts were kept.
    return text.mid(text.indexOf(u'=') + 1).trimmed().split(u';', Qt::SkipEmptyParts);
}

void MimeAppsList::setEntries(const QString &section, const QString &mimeType,
                              const QStringList &ids)
{
    const qsizetype line = findKey(section, mimeType);
    // An empty list deletes the key instead of leaving one without a value, and never creates a
    // section.
    if (ids.isEmpty()) {
        if (line >= 0)
            m_lines.removeAt(line);
        return;
    }
    const QString text = mimeType + u'=' + ids.join(u';') + u';';
    if (line >= 0) {
        m_lines[line] = text;
        return;
    }
    qsizetype start = sectionStart(section);
    if (start < 0) {
        if (!m_lines.isEmpty() && !m_lines.last().trimmed().isEmpty())
            m_lines.append(QString());
        m_lines.append(u'[' + section + u']');
        start = m_lines.size() - 1;
    }
    // For the lines [A], x=1, a blank and [B], end moves from 1 to 3 and then back to 2, so the
    // new entry lands between x=1 and the blank.
    qsizetype end = start + 1;
    while (end < m_lines.size() && !isSectionHeader(m_lines[end]))
        ++end;
    // Keep a blank line that separates this section from the next one after the new entry.
    while (end > start + 1 && m_lines[end - 1].trimmed().isEmpty())
        --end;
    m_lines.insert(end, text);
}

void MimeAppsList::associate(const QString &mimeType, const QString &desktopId)
{
    QStringList added = entries(kAdded, mimeType);
    if (!added.contains(desktopId)) {
        added.append(desktopId);
        setEntries(kAdded, mimeType, added);
    }
    // A key that is present but has no ids counts as having no default, and setEntries then
    // rewrites that line instead of adding a second one.
    if (entries(kDefaults, mimeType).isEmpty())
        setEntries(kDefaults, mimeType, {desktopId});
}

void MimeAppsList::removeDesktopId(const QString &desktopId)
{
    for (const QString &section : {kAdded, kDefaults}) {
        const qsizetype start = sectionStart(section);
        if (start < 0)
            continue;
        // Line by line, so that a type listed twice loses us from both lines.
        for (qsizetype i = start + 1; i < m_lines.size() && !isSectionHeader(m_lines[i]);) {
            const qsizetype eq = m_lines[i].indexOf(u'=');
            QStringList ids = m_lines[i].mid(eq + 1).trimmed().split(u';', Qt::SkipEmptyParts);
            // The key test comes first, so section text without a key stays as it is. Lines that
            // do not list the id are not rewritten either.
            if (eq <= 0 || ids.removeAll(desktopId) == 0) {
                ++i;
            } else if (ids.isEmpty()) {
                // The index stays put, because the following line has just moved into this
                // position.
                m_lines.removeAt(i);
            } else {
                m_lines[i] = m_lines[i].left(eq).trimmed() + u'=' + ids.join(u';') + u';';
                ++i;
            }
        }
    }
}

} // namespace quorvane
