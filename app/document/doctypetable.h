// The document type table: which files the editor reads and writes, and how they are named.
#pragma once

#include "app/document/doctype.h"
#include "app/document/fileerror.h"

#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>

#include <functional>

namespace quorvane {

// One filter of the file dialogs: its description and its pattern.
using FileFilter = QPair<QString, QString>;

// The document types with their names, permissions and converters. The permissions are
// adjusted once (CheckConverters): a type whose converter module cannot be found can be
// neither read nor written. One instance serves the process (instance()); GUI thread only.
class DocTypeTable {
public:
    // Whether a converter module file can be found.
    using ConverterLocator = std::function<bool(const QString &module)>;
    // Loads a converter module and asks it whether it recognises the file at `path`.
    using ConverterProbe = std::function<bool(const QString &module, const QString &path)>;

    explicit DocTypeTable(ConverterLocator locate = findConverterModule,
                          ConverterProbe probe = {});

    static DocTypeTable &instance();

    // Looks for a converter module in the program's folder, the current folder, the system
    // library folders and the folders of $PATH.
    static bool findConverterModule(const QString &module);

    void setConverterProbe(ConverterProbe probe) { m_probe = std::move(probe); }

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

    ConverterLocator m_locate;
    ConverterProbe m_probe;
    QList<Permissions> m_permissions;
    bool m_checked = false;
};

} // namespace quorvane
