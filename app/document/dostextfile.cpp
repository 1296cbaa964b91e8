// MS-DOS text translated between the OEM and the ANSI code page while it is read and written.
#include "app/document/dostextfile.h"

#include "richtext/oemcodepage.h"

#include <QByteArray>

namespace quorvane {

qint64 CDosTextFile::Read(char *buffer, qint64 count)
{
    const qint64 n = CProgressFile::Read(buffer, count);
    if (n > 0)
        qel::rt::oemToAnsi(buffer, std::size_t(n));
    return n;
}

bool CDosTextFile::Write(const char *buffer, qint64 count)
{
    QByteArray oem(buffer, count);
    qel::rt::ansiToOem(oem.data(), std::size_t(oem.size()));
    return CProgressFile::Write(oem.constData(), oem.size());
}

} // namespace quorvane
