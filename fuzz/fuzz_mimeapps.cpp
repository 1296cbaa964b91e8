// Fuzzes the reading and editing of the user's MIME associations file.
#include "platform/mimeappslist.h"

#include <QByteArray>

#include <cstdint>
#include <cstdlib>

using quorvane::MimeAppsList;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    const QString id = QStringLiteral("quorvane.desktop");
    const QString type = QStringLiteral("application/rtf");
    const QString added = QStringLiteral("Added Associations");
    const QString defaults = QStringLiteral("Default Applications");

    MimeAppsList list(QString{});
    list.parse(bytes);
    const QStringList userDefault = list.entries(defaults, type);
    list.associate(type, id);
    // Associating adds us, and never replaces a default the user had.
    if (!list.entries(added, type).contains(id))
        std::abort();
    if (!userDefault.isEmpty() && list.entries(defaults, type) != userDefault)
        std::abort();

    // What was written reads back the same, and removal leaves no trace of us.
    MimeAppsList reread(QString{});
    reread.parse(list.data());
    if (reread.data() != list.data())
        std::abort();
    reread.removeDesktopId(id);
    if (reread.entries(added, type).contains(id) || reread.entries(defaults, type).contains(id))
        std::abort();
    return 0;
}
