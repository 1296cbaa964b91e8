// The document type table: which files the editor reads and writes, and how they are named.
#pragma once

#include "app/document/doctype.h"
#include "app/document/fileerror.h"

#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>

#include <functional>
#include <map>
#include <memory>

namespace quorvane {

class ConverterModule;

// One filter of the file dialogs: its description and its pattern.
using FileFilter = QPair<QString, QString>;

// The document types with their names, permissions and converters. The permissions are
// adjusted once (CheckConverters): a type whose converter module cannot be found or loaded can
// be neither read nor written, and one whose module cannot read or write loses that
// permission. Each module is loaded once and kept. One instance serves the process
// (instance()); GUI thread only.
class DocTypeTable {
public:
    // Loads a converter module by its file name; nullptr when it is missing or fails to load.
    using ModuleLoader = std::function<std::shared_ptr<ConverterModule>(const QString &module)>;

    explicit DocTypeTable(ModuleLoader load = loadConverterModule);
    ~DocTypeTable();

    static DocTypeTable &instance();

    // Loads a module from the program's folder or its converters folder (never the current
    // folder or $PATH).
    static std::shared_ptr<ConverterModule> loadConverterModule(const QString &module);

    void CheckConverters();
    bool canRead(int type);
    bool canWrite(int type);
    // Field `index` of the type's string: 0 name, 1 filter description, 2 pattern,
    // 3 shell-registration name.
    static QString field(int type, int index);
    static QString converterModule(int type);
    static bool isTextType(int type) { return type == DT_TEXT || type == DT_DOSTEXT || type == DT_UTF8TEXT; }

    // The type of the file at `path` by its first bytes (its name when it is empty); -1 with
    // `error` filled when it cannot be opened.
    int DetectDocType(const QString &path, FileError &error);
    bool ConverterAccepts(const QString &module, const QString &path);
    // The loaded module of the type's converter; nullptr for a type without one or when the
    // module is missing.
    std::shared_ptr<ConverterModule> converter(int type);

    QList<FileFilter> BuildFilterList(bool forOpen);
    // The filters as QFileDialog name filters, in the same order.
    QStringList nameFilters(bool forOpen);
    int TypeFromFilterIndex(int index, bool forOpen);
    int FilterIndexFromType(int type, bool forOpen);
    static QString DefaultExtension(int type);

private:
    struct Permissions {
        bool read;
        bool write;
    };
    bool counted(int row, bool forOpen) const;
    std::shared_ptr<ConverterModule> module(const QString &name);

    ModuleLoader m_load;
    std::map<QString, std::shared_ptr<ConverterModule>> m_modules;
    QList<Permissions> m_permissions;
    bool m_checked = false;
};

} // namespace quorvane
