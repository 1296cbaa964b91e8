// Registering the program as the shell's handler of its document types in the classes store.
#pragma once

#include <QList>
#include <QString>

namespace quorvane {

class ClassesStore;

// The values substituted into the registration entries.
struct ShellTypes {
    struct Extension {
        QString extension;  // %7, ".rtf"
        QString fileTypeId; // replaces %2, "rtffile"
        QString name;       // replaces %5, "Rich Text Document"
        int iconIndex = 0;  // %8
    };

    QString classId;      // %1, brace-enclosed
    QString fileTypeId;   // %2
    QString program;      // %3, the program's full path
    QString fileNewName;  // %4; when empty, %5
    QString fileTypeName; // %5; when empty, %2
    QString appTitle;     // %6
    QList<Extension> extensions;
};

// Replaces %1..%8 in `pattern` by `symbols` (index 0 is %1) and "%%" by "%".
QString substituteSymbols(const QString &pattern, const QStringList &symbols);

// Writes the server entries (each only where the key has no non-empty value yet), then, when
// all of them were written, the entries that are always written, then for each extension its
// entries when the extension key does not exist and its file-type entries when that key does
// not exist. Nothing happens without a file-type identifier. Returns false when a write failed.
bool registerShellTypes(ClassesStore &store, const ShellTypes &types);

// Removes the program's class and file type, and each extension's file type and extension key
// where they name the program's class.
void unregisterShellTypes(ClassesStore &store, const ShellTypes &types);

} // namespace quorvane
