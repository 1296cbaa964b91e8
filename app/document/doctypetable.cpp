// The document type table, type detection by signature and the file-dialog filters.
#include "app/document/doctypetable.h"

#include "app/document/compoundfile.h"
#include "platform/convertermodule.h"
#include "platform/oldformats.h"
#include "resources/resourceids.h"
#include "resources/strings.h"

#include <QFile>

#include <array>
#include <optional>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace quorvane {

namespace {

// Describes each document type in one table and answers from it what can be read or written, which
// filters the file dialogs show and what type a file on disk has. CheckConverters() narrows the
// table's permissions once, by what the converter modules can do; canRead(), canWrite() and the
// filter functions call it first. Modules are loaded by name through module(), which keeps them in
// m_modules. The filter functions count the same rows in the same order, so a position in the list
// converts to a type and back.
struct TypeRow {
    int type;
    int stringId; // 0: none
    // Read and write are upper bounds: CheckConverters() may withdraw them but does not grant
    // them.
    bool read;
    bool write;
    // Set where another row shows the same filter: DT_WORD6 shares string 133 with DT_DEFAULT, and
    // the latter is the one listed.
    bool duplicate;
    const char *converter; // nullptr: none
};

// Indexed by type. Unicode text is not read by choosing its filter: opening finds it.
constexpr std::array<TypeRow, 11> kRows = {{
    {DT_WORD2, 134, false, false, false, nullptr},
    {DT_WORD6, 133, true, false, true, kWord6Converter},
    {DT_DEFAULT, 133, true, true, false, kWord6Converter},
    {DT_WRITE, 131, true, false, false, kWriteConverter},
    {DT_RTF, 130, true, true, false, nullptr},
    {DT_TEXT, 129, true, true, false, nullptr},
    {DT_DOSTEXT, 137, true, true, false, nullptr},
    {DT_ALL, 132, true, false, false, nullptr},
    {DT_EXE, 135, false, false, false, nullptr},
    {DT_EMBEDDED, 0, false, false, false, nullptr},
    {DT_UTF8TEXT, IDS_UTF8TEXT_DOC, false, true, false, nullptr},
}};

constexpr bool rowsInTypeOrder()
{
    for (std::size_t i = 0; i < kRows.size(); ++i) {
        if (kRows[i].type != int(i))
            return false;
    }
    return true;
}
// The type serves as an index into kRows and m_permissions, so a row out of place stops the build
// here.
static_assert(rowsInTypeOrder(), "the type table is indexed by type");

bool validType(int type)
{
    return type >= 0 && type < int(kRows.size());
}

// The file's first `length` bytes, zero-padded past its end; nothing on a read error.
std::optional<QByteArray> leadingBytes(int fd, int length)
{
    QByteArray bytes(length, '\0');
    if (::lseek(fd, 0, SEEK_SET) != 0)
        return std::nullopt;
    qsizetype done = 0;
    while (done < length) {
        const ssize_t n = ::read(fd, bytes.data() + done, size_t(length - done));
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            return std::nullopt;
        if (n == 0)
            break;
        done += n;
    }
    return bytes;
}

// Closes the descriptor when it goes out of scope.
struct FdCloser {
    // -1 means there is nothing to close, as after a failed open or an early close.
    int fd;
    ~FdCloser()
    {
        if (fd >= 0)
            ::close(fd);
    }
};

} // namespace

DocTypeTable::DocTypeTable(ModuleLoader load)
    : m_load(std::move(load))
{
    for (const TypeRow &row : kRows)
        m_permissions.append({row.read, row.write});
}

DocTypeTable::~DocTypeTable() = default;

DocTypeTable &DocTypeTable::instance()
{
    static DocTypeTable table;
    return table;
}

std::shared_ptr<ConverterModule> DocTypeTable::loadConverterModule(const QString &module)
{
    std::string ignored;
    return ConverterModule::open(module.toStdString(), ignored);
}

std::shared_ptr<ConverterModule> DocTypeTable::module(const QString &name)
{
    auto found = m_modules.find(name);
    // A null result is cached too, so a module that failed to load is not tried again at each
    // query.
    if (found == m_modules.end())
        found = m_modules.emplace(name, m_load ? m_load(name) : nullptr).first;
    return found->second;
}

void DocTypeTable::CheckConverters()
{
    if (m_checked)
        return;
    m_checked = true;
    for (const TypeRow &row : kRows) {
        if (!row.converter)
            continue;
        const std::shared_ptr<ConverterModule> converter = module(QLatin1String(row.converter));
        Permissions &permissions = m_permissions[row.type];
        // The table's value still counts, so DT_WRITE stays unwritable even if its module can
        // write. A module that did not load withdraws both permissions.
        permissions.read = permissions.read && converter && converter->canRead();
        permissions.write = permissions.write && converter && converter->canWrite();
    }
}

bool DocTypeTable::canRead(int type)
{
    CheckConverters();
    return validType(type) && m_permissions[type].read;
}

bool DocTypeTable::canWrite(int type)
{
    CheckConverters();
    return validType(type) && m_permissions[type].write;
}

QString DocTypeTable::field(int type, int index)
{
    if (!validType(type) || kRows[type].stringId == 0)
        return {};
    // The string holds fields separated by newlines, counted from 0; the filter code takes 1 as
    // the name and 2 as the pattern. A field past the end comes back empty.
    return loadString(kRows[type].stringId).section(QLatin1Char('\n'), index, index);
}

QString DocTypeTable::converterModule(int type)
{
    return validType(type) && kRows[type].converter ? QLatin1String(kRows[type].converter)
                                                    : QString();
}

bool DocTypeTable::ConverterAccepts(const QString &name, const QString &path)
{
    const std::shared_ptr<ConverterModule> converter = module(name);
    return converter && converter->IsFormatCorrect(QFile::encodeName(path).toStdString());
}

std::shared_ptr<ConverterModule> DocTypeTable::converter(int type)
{
    return validType(type) && kRows[type].converter ? module(QLatin1String(kRows[type].converter))
                                                    : nullptr;
}

int DocTypeTable::DetectDocType(const QString &path, FileError &error)
{
    CheckConverters();
    const QByteArray native = QFile::encodeName(path);
    FdCloser file{::open(native.constData(), O_RDONLY | O_CLOEXEC)};
    struct stat info {};
    // open() for reading succeeds on a directory, so that case is caught by its mode.
    if (file.fd < 0 || ::fstat(file.fd, &info) != 0 || S_ISDIR(info.st_mode)) {
        error = FileError::fromErrno(file.fd < 0 ? errno : EISDIR, path);
        return -1;
    }

    if (info.st_size == 0) {
        // An empty file has no signature, so its last four characters decide: notes.RTF gives .RTF
        // and DT_RTF, while a.docx gives docx, which has no leading dot and counts as text.
        const QString ending = path.right(4);
        if (!ending.startsWith(QLatin1Char('.')))
            return DT_TEXT;
        if (ending.compare(QLatin1String(".doc"), Qt::CaseInsensitive) == 0)
            return DT_DEFAULT;
        if (ending.compare(QLatin1String(".rtf"), Qt::CaseInsensitive) == 0)
            return DT_RTF;
        return DT_TEXT;
    }

    auto startsWith = [&](const char *signature, int length) {
        const std::optional<QByteArray> bytes = leadingBytes(file.fd, length);
        return bytes && std::memcmp(bytes->constData(), signature, size_t(length)) == 0;
    };
    if (startsWith("{\\rtf", 5))
        return DT_RTF;
    if (startsWith("\xDB\xA5\x2D\x00", 4))
        return DT_WORD2;
    if (startsWith("MZ", 2))
        return DT_EXE;
    const std::optional<QByteArray> head = leadingBytes(file.fd, 8);
    const OldFormat *old = head ? oldFormatOf(std::string_view(head->constData(), head->size())) : nullptr;
    if (old) {
        ::close(file.fd);
        // The converter is given the file by name, so this descriptor is done with; -1 keeps
        // FdCloser from closing the number again.
        file.fd = -1;
        // A matching signature is not enough: if the converter is absent or refuses the file, it
        // counts as text.
        if (!ConverterAccepts(QLatin1String(old->module), path))
            return DT_TEXT;
        if (std::string_view(old->module) == kWriteConverter)
            return DT_WRITE;
        // Both types use the same converter; a summary stream in the root tells DT_WORD6 from
        // DT_DEFAULT, which also takes files that are not compound.
        return CompoundFile::HasSummaryStream(path) ? DT_WORD6 : DT_DEFAULT;
    }
    return DT_TEXT;
}

bool DocTypeTable::counted(int row, bool forOpen) const
{
    const Permissions &p = m_permissions[row];
    return !kRows[row].duplicate && (forOpen ? p.read : p.write);
}

QList<FileFilter> DocTypeTable::BuildFilterList(bool forOpen)
{
    CheckConverters();
    QList<FileFilter> filters;
    for (const TypeRow &row : kRows) {
        if (counted(row.type, forOpen))
            filters.append({field(row.type, 1), field(row.type, 2)});
    }
    return filters;
}

QStringList DocTypeTable::nameFilters(bool forOpen)
{
    QStringList names;
    for (const FileFilter &filter : BuildFilterList(forOpen))
        names.append(filter.first);
    return names;
}

int DocTypeTable::TypeFromFilterIndex(int index, bool forOpen)
{
    CheckConverters();
    int position = 0;
    for (const TypeRow &row : kRows) {
        // position advances on counted rows alone, because && skips the increment otherwise. If
        // the converters can read, the open list starts DT_DEFAULT, DT_WRITE, DT_RTF, so index 2
        // gives DT_RTF.
        if (counted(row.type, forOpen) && position++ == index)
            return row.type;
    }
    return -1;
}

int DocTypeTable::FilterIndexFromType(int type, bool forOpen)
{
    CheckConverters();
    if (!validType(type) || !counted(type, forOpen))
        return -1;
    int position = 0;
    // The index is the number of counted rows before this one: for saving with a converter that
    // can write, DT_DEFAULT and DT_RTF precede DT_TEXT, which gets 2.
    for (int row = 0; row < type; ++row) {
        if (counted(row, forOpen))
            ++position;
    }
    return position;
}

QString DocTypeTable::DefaultExtension(int type)
{
    const QString pattern = field(type, 2);
    // Dropping the first character turns a pattern such as *.rtf into .rtf.
    return pattern.isEmpty() ? QString() : pattern.mid(1);
}

} // namespace quorvane
