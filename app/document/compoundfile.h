// Compound (structured storage) files: finding a stream in the root storage.
#pragma once

#include <QByteArray>
#include <QString>

namespace quorvane {

// A read-only view of a compound file held in memory. Every sector, chain and directory link
// is checked, so a damaged or hostile file only makes lookups fail.
class CompoundFile {
public:
    explicit CompoundFile(QByteArray data);

    // Whether the data starts with a valid compound-file header.
    bool isValid() const { return m_valid; }
    // Whether the root storage holds a stream named `name` (compared ignoring ASCII case).
    bool hasRootStream(const QString &name) const;

    // Whether the file at `path` is a compound file whose root holds the summary-information
    // stream (the byte 05 followed by "SummaryInformation").
    static bool HasSummaryStream(const QString &path);

private:
    QByteArray directory() const;
    quint32 fatEntry(quint32 sector) const;
    quint32 fatSector(quint32 index) const;
    bool sectorInFile(quint32 sector) const;
    const char *sector(quint32 sector) const;

    QByteArray m_data;
    bool m_valid = false;
    int m_sectorSize = 512;
};

} // namespace quorvane
