// Compound files: header, allocation table, directory chain and the root's red-black tree.
#include "app/document/compoundfile.h"

#include <QFile>
#include <QtEndian>

#include <vector>

namespace quorvane {

namespace {

// Answers whether a named stream sits directly in the root storage of a compound file. The
// constructor checks the header and fixes the sector size; directory() then follows the
// directory's sector chain through fatEntry() and fatSector(), and hasRootStream() walks the
// joined 128-byte entries. sectorInFile() guards each sector number before sector() turns it into
// a pointer. A table sector outside the file yields kNoStream, which fails that check and ends the
// chain.
constexpr char kSignature[] = "\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1";
constexpr int kHeaderSize = 512;
constexpr int kHeaderDifatEntries = 109;
constexpr int kDirEntrySize = 128;
// Numbers above this are markers such as end of chain, so they fail sectorInFile() and stop a
// walk.
constexpr quint32 kMaxRegularSector = 0xFFFFFFFA;
constexpr quint32 kNoStream = 0xFFFFFFFF;
constexpr quint8 kStreamObject = 2;
constexpr quint8 kRootStorage = 5;
// Compound files the converters take are far smaller; this bounds the work on damaged ones.
constexpr qint64 kMaxFileSize = 256 * 1024 * 1024;

quint32 u32(const char *p)
{
    return qFromLittleEndian<quint32>(p);
}

quint16 u16(const char *p)
{
    return qFromLittleEndian<quint16>(p);
}

} // namespace

CompoundFile::CompoundFile(QByteArray data)
    : m_data(std::move(data))
{
    if (m_data.size() < kHeaderSize || !m_data.startsWith(QByteArray(kSignature, 8)))
        return;
    const quint16 shift = u16(m_data.constData() + 0x1E);
    if (shift != 9 && shift != 12)
        return;
    m_sectorSize = 1 << shift;
    m_valid = true;
}

bool CompoundFile::sectorInFile(quint32 number) const
{
    // The header takes the place of one sector, so sector n spans (n + 1) to (n + 2) sector sizes:
    // sector 0 of 512 bytes needs a file of 1024. The 64-bit product keeps large numbers from
    // wrapping.
    return number <= kMaxRegularSector
        && (qint64(number) + 2) * m_sectorSize <= qint64(m_data.size());
}

const char *CompoundFile::sector(quint32 number) const
{
    return m_data.constData() + (qint64(number) + 1) * m_sectorSize;
}

quint32 CompoundFile::fatSector(quint32 index) const
{
    const char *header = m_data.constData();
    if (index < kHeaderDifatEntries)
        return u32(header + 0x4C + 4 * index);
    // Further allocation-table sectors are listed in the DIFAT chain, the last entry of
    // each DIFAT sector naming the next one.
    const quint32 perSector = quint32(m_sectorSize / 4 - 1);
    quint32 difat = u32(header + 0x44);
    index -= kHeaderDifatEntries;
    // With 512-byte sectors perSector is 127, so table index 300 has become 191: one hop, then
    // entry 64 of the second DIFAT sector.
    for (quint32 hops = index / perSector; hops > 0; --hops) {
        if (!sectorInFile(difat))
            return kNoStream;
        difat = u32(sector(difat) + 4 * perSector);
    }
    if (!sectorInFile(difat))
        return kNoStream;
    return u32(sector(difat) + 4 * (index % perSector));
}

quint32 CompoundFile::fatEntry(quint32 number) const
{
    const quint32 perSector = quint32(m_sectorSize / 4);
    const quint32 fat = fatSector(number / perSector);
    if (!sectorInFile(fat))
        return kNoStream;
    return u32(sector(fat) + 4 * (number % perSector));
}

QByteArray CompoundFile::directory() const
{
    QByteArray entries;
    const qint64 maxSectors = m_data.size() / m_sectorSize;
    quint32 next = u32(m_data.constData() + 0x30);
    // The count ends a cyclic chain, as a sound one cannot hold more sectors than the file.
    for (qint64 count = 0; sectorInFile(next) && count < maxSectors; ++count) {
        entries.append(sector(next), m_sectorSize);
        next = fatEntry(next);
    }
    return entries;
}

bool CompoundFile::hasRootStream(const QString &name) const
{
    if (!m_valid)
        return false;
    const QByteArray entries = directory();
    const quint32 count = quint32(entries.size() / kDirEntrySize);
    auto entry = [&](quint32 id) { return entries.constData() + qint64(id) * kDirEntrySize; };
    if (count == 0 || quint8(entry(0)[0x42]) != kRootStorage)
        return false;

    // Walk the root's children (a tree linked through left and right siblings), visiting
    // each entry at most once so that cyclic links end.
    std::vector<bool> seen(count, false);
    std::vector<quint32> pending{u32(entry(0) + 0x4C)};
    while (!pending.empty()) {
        const quint32 id = pending.back();
        pending.pop_back();
        // The range test must come before seen[id]; it also drops kNoStream, the mark for no
        // sibling.
        if (id >= count || seen[id])
            continue;
        seen[id] = true;
        const char *e = entry(id);
        // The length is in bytes and includes the terminating zero: a 19-character name is stored
        // as 40, and (40 - 2) / 2 gives 19.
        const int nameBytes = u16(e + 0x40);
        if (quint8(e[0x42]) == kStreamObject && nameBytes >= 2 && nameBytes <= 64) {
            const QString entryName = QString::fromUtf16(
                reinterpret_cast<const char16_t *>(QByteArray(e, nameBytes - 2).constData()),
                (nameBytes - 2) / 2);
            if (entryName.compare(name, Qt::CaseInsensitive) == 0)
                return true;
        }
        // Both siblings are followed whatever the name order, but a storage's own children are
        // not, so a nested stream does not match.
        pending.push_back(u32(e + 0x44));
        pending.push_back(u32(e + 0x48));
    }
    return false;
}

bool CompoundFile::HasSummaryStream(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly) || file.size() > kMaxFileSize)
        return false;
    return CompoundFile(file.readAll()).hasRootStream(QStringLiteral("\x05SummaryInformation"));
}

} // namespace quorvane
