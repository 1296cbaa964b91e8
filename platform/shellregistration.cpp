// The registration tables and the rules for writing them into the classes store.
#include "platform/shellregistration.h"

#include "platform/classesstore.h"

#include <QStringList>

namespace quorvane {
namespace {

// Registers a program's document types by expanding tables of key, name and value patterns into a
// classes store. symbolsOf builds the list behind the numbered placeholders, extensionSymbols
// adapts it for one extension, and writeEntries expands and stores each row. Registration writes
// the class and main type first, then the extensions, and syncs last. Unregistration removes an
// extension's type only while that type still names this class.
struct Entry {
    const char *key;
    const char *name; // empty: the key's default value
    const char *value;
};

// Written only where the key has no non-empty value yet.
constexpr Entry kServerEntries[] = {
    {"%2", "", "%5"},
    {"%2\\Insertable", "", ""},
    {"%2\\protocol\\StdFileEditing\\verb\\0", "", "&Edit"},
    {"CLSID\\%1", "", "%5"},
    {"CLSID\\%1\\Verb\\0", "", "&Edit,0,2"},
    {"CLSID\\%1\\Verb\\1", "", "&Open,0,2"},
    {"CLSID\\%1\\Insertable", "", ""},
    {"CLSID\\%1\\MiscStatus", "", "0"},
};

// Rewritten at each registration, so commands and icons follow the program when its path changes.
// The doubled percent signs survive expansion as single ones: with program "app", the open command
// becomes app "%1".
constexpr Entry kAlwaysEntries[] = {
    {"%2\\CLSID", "", "%1"},
    {"%2\\protocol\\StdFileEditing\\server", "", "%3"},
    {"CLSID\\%1\\ProgID", "", "%2"},
    {"CLSID\\%1\\InprocHandler32", "", "ole32.dll"},
    {"CLSID\\%1\\LocalServer32", "", "%3"},
    {"CLSID\\%1\\AuxUserType\\2", "", "%4"},
    {"CLSID\\%1\\AuxUserType\\3", "", "%6"},
    {"CLSID\\%1\\DefaultIcon", "", "%3,1"},
    {"%2\\shell\\open\\command", "", "%3 \"%%1\""},
    {"%2\\shell\\print\\command", "", "%3 /p \"%%1\""},
    {"%2\\shell\\printto\\command", "", "%3 /pt \"%%1\" \"%%2\" \"%%3\" \"%%4\""},
};

constexpr Entry kExtensionEntries[] = {
    {"%7", "", "%2"},
};

// ShellNew entries by extension; ".wri" has none.
struct ShellNewEntry {
    const char *extension;
    const char *name;
    const char *value;
};
constexpr ShellNewEntry kShellNewEntries[] = {
    {".rtf", "Data", "{\\rtf1}"},
    {".doc", "NullFile", "true"},
};

// Expanded with extensionSymbols, so %2, %5 and %8 are the extension's own type, name and icon
// index here.
constexpr Entry kFileTypeEntries[] = {
    {"%2", "", "%5"},
    {"%2\\CLSID", "", "%1"},
    {"%2\\shell\\open\\command", "", "%3 \"%%1\""},
    {"%2\\shell\\print\\command", "", "%3 /p \"%%1\""},
    {"%2\\shell\\printto\\command", "", "%3 /pt \"%%1\" \"%%2\" \"%%3\" \"%%4\""},
    {"%2\\DefaultIcon", "", "%3,%8"},
};

enum class WriteRule { Always, OnlyWhenEmpty };

template <std::size_t N>
bool writeEntries(ClassesStore &store, const Entry (&entries)[N], const QStringList &symbols,
                  WriteRule rule)
{
    for (const Entry &entry : entries) {
        const QString key = substituteSymbols(QLatin1String(entry.key), symbols);
        // A pattern that is only a placeholder expands to nothing when its symbol is empty; such a
        // row is skipped and does not count as a failure.
        if (key.isEmpty())
            continue;
        const QString name = QLatin1String(entry.name);
        if (rule == WriteRule::OnlyWhenEmpty) {
            // A missing value and an empty one are treated alike, so only non-empty text is
            // preserved.
            const std::optional<QString> existing = store.value(key, name);
            if (existing && !existing->isEmpty())
                continue;
        }
        // The first failed write ends the table; rows already written stay in the store.
        if (!store.setValue(key, name, substituteSymbols(QLatin1String(entry.value), symbols)))
            return false;
    }
    return true;
}

QStringList symbolsOf(const ShellTypes &types)
{
    // Empty names fall back in a chain: the type name to the type id, and the new-document name to
    // the type name.
    const QString typeName = types.fileTypeName.isEmpty() ? types.fileTypeId : types.fileTypeName;
    const QString newName = types.fileNewName.isEmpty() ? typeName : types.fileNewName;
    // The order is the placeholder numbering, with index 0 as %1. The last two stay empty until
    // extensionSymbols fills them.
    return {types.classId, types.fileTypeId, types.program, newName, typeName, types.appTitle,
            QString(), QString()};
}

QStringList extensionSymbols(QStringList symbols, const ShellTypes::Extension &extension)
{
    // Index 1 is %2, and so on. The list was passed by value, so the caller's symbols stay
    // unchanged for the next extension.
    symbols[1] = extension.fileTypeId;
    symbols[4] = extension.name;
    symbols[6] = extension.extension;
    symbols[7] = QString::number(extension.iconIndex);
    return symbols;
}

} // namespace

QString substituteSymbols(const QString &pattern, const QStringList &symbols)
{
    QString out;
    out.reserve(pattern.size());
    for (qsizetype i = 0; i < pattern.size(); ++i) {
        const QChar c = pattern[i];
        // A percent sign at the very end has nothing after it to select a symbol and is copied as
        // it is.
        if (c != u'%' || i + 1 == pattern.size()) {
            out += c;
            continue;
        }
        const QChar next = pattern[i + 1];
        // A non-digit has digit value -1 and gives -2, and "0" gives -1; both fail the range test
        // below.
        const int index = next.digitValue() - 1;
        if (next == u'%') {
            out += u'%';
            ++i;
        } else if (index >= 0 && index < symbols.size()) {
            // Inserted text is not scanned again, so a percent sign inside a program path stays
            // literal.
            out += symbols[index];
            ++i;
        } else {
            // Only the percent sign is copied and the next character takes its normal turn, so
            // with eight symbols "%9" stays "%9".
            out += c;
        }
    }
    return out;
}

bool registerShellTypes(ClassesStore &store, const ShellTypes &types)
{
    // Without a type id, patterns such as "%2\\CLSID" would expand to keys with no leading name.
    if (types.fileTypeId.isEmpty())
        return false;
    const QStringList symbols = symbolsOf(types);
    if (!writeEntries(store, kServerEntries, symbols, WriteRule::OnlyWhenEmpty)
        || !writeEntries(store, kAlwaysEntries, symbols, WriteRule::Always))
        return false;

    for (const ShellTypes::Extension &extension : types.extensions) {
        const QStringList extSymbols = extensionSymbols(symbols, extension);
        // An extension that already has a key keeps its association, and gets no ShellNew entry
        // either.
        if (!store.keyExists(extension.extension)) {
            if (!writeEntries(store, kExtensionEntries, extSymbols, WriteRule::Always))
                return false;
            for (const ShellNewEntry &shellNew : kShellNewEntries) {
                if (extension.extension == QLatin1String(shellNew.extension)
                    && !store.setValue(extension.extension + QStringLiteral("\\ShellNew"),
                                       QLatin1String(shellNew.name),
                                       QLatin1String(shellNew.value)))
                    return false;
            }
        }
        // Tested separately from the extension key, so a missing type is created even when the
        // extension was already there.
        if (!store.keyExists(extension.fileTypeId)
            && !writeEntries(store, kFileTypeEntries, extSymbols, WriteRule::Always))
            return false;
    }
    return store.sync();
}

void unregisterShellTypes(ClassesStore &store, const ShellTypes &types)
{
    for (const ShellTypes::Extension &extension : types.extensions) {
        // The class id must be read before the type key is removed, since it is stored beneath
        // that key.
        const bool ours = store.value(extension.fileTypeId + QStringLiteral("\\CLSID"))
                          == types.classId;
        if (!ours)
            continue;
        store.removeKey(extension.fileTypeId);
        // The extension may have been pointed at another type since registration; then its key is
        // kept.
        if (store.value(extension.extension) == extension.fileTypeId)
            store.removeKey(extension.extension);
    }
    // The guards keep an empty id from addressing a key with no name or the bare "CLSID\\" prefix.
    if (!types.fileTypeId.isEmpty())
        store.removeKey(types.fileTypeId);
    if (!types.classId.isEmpty())
        store.removeKey(QStringLiteral("CLSID\\") + types.classId);
    store.sync();
}

} // namespace quorvane
