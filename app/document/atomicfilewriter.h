// Writing a file so that a failure never loses the old one.
#pragma once

#include "app/document/fileerror.h"

#include <QByteArray>
#include <QString>

namespace quorvane {

// Writes `bytes` to a new temporary file in the folder of `path`, flushes it to disk and
// renames it over `path`; an existing file keeps its permissions. On any failure the
// temporary file is removed, `path` is as it was, and the error names `path`.
FileError writeFileAtomically(const QString &path, const QByteArray &bytes);

} // namespace quorvane
