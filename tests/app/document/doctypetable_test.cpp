// Tests of the document type table: detection by signature, filters, indexes and extensions.
#include "app/document/compoundfile.h"
#include "app/document/doctypetable.h"
#include "platform/convertermodule.h"
#include "tests/support/testfiles.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace quorvane {
namespace {

// Module functions for tables whose converters accept every file, or none.
int32_t acceptAll(ConverterBlock *, ConverterBlock *)
{
    // Non-zero from the recognition call means the module takes the file. In the import and export
    // calls below non-zero stands for failure, so the same number has opposite meanings.
    return 1;
}
int32_t acceptNone(ConverterBlock *, ConverterBlock *)
{
    return 0;
}
int32_t noImport(ConverterBlock *, void *, ConverterBlock *, ConverterBlock *, ConverterBlock *,
                 ConverterOutputCallback)
{
    // A non-zero import result is an error code. The tests in this file only probe modules and
    // never convert with them, so the body is never needed.
    return 1;
}
int32_t noExport(ConverterBlock *, void *, ConverterBlock *, ConverterBlock *,
                 ConverterInputCallback)
{
    return 1;
}

// A table whose converter modules are present or not, read and write, and accept files or not.
DocTypeTable tableWith(bool convertersPresent, bool convertersAccept = false)
{
    // The flags are captured by value because the table keeps the loader and calls it after this
    // function has returned. The module name is ignored, so the Word and the Write converter are
    // both present or both absent; nullptr is how a loader reports a module that could not be
    // found.
    return DocTypeTable([=](const QString &) {
        return convertersPresent ? ConverterModule::fromFunctions(
                                       convertersAccept ? acceptAll : acceptNone, noImport, noExport)
                                 : nullptr;
    });
}

// A compound file with one FAT sector and one directory sector holding `entries`
// (name, type, left, right, child).
struct DirEntry {
    QString name;
    // Object type as the compound file format numbers it: 5 is the root, 1 a storage, 2 a stream.
    quint8 type;
    // The links are indexes into the directory, not offsets, and 0xFFFFFFFF means no entry. The
    // entries of one storage form a binary tree through left and right; child leads to the top of
    // the tree inside a storage.
    quint32 left = 0xFFFFFFFF;
    quint32 right = 0xFFFFFFFF;
    quint32 child = 0xFFFFFFFF;
};

// Stores the value low byte first, as the format requires on any host: 0xFFFFFFFE becomes FE FF FF
// FF. The buffer must already reach at + 3.
void put32(QByteArray &b, int at, quint32 v)
{
    for (int i = 0; i < 4; ++i)
        b[at + i] = char((v >> (8 * i)) & 0xFF);
}

void put16(QByteArray &b, int at, quint16 v)
{
    b[at] = char(v & 0xFF);
    b[at + 1] = char(v >> 8);
}

// Builds three blocks of 512 bytes: the header, then sector 0 with the FAT, then sector 1 with the
// directory. Sector n starts at 512 * (n + 1), because the header is not counted. Streams get no
// start sector and no size, so the result serves for looking up names, not for reading contents.
QByteArray compoundFile(const QList<DirEntry> &entries)
{
    QByteArray file(512 * 3, '\0');
    file.replace(0, 8, QByteArray::fromHex("D0CF11E0A1B11AE1"));
    put16(file, 0x18, 0x3E);
    put16(file, 0x1A, 3);
    put16(file, 0x1C, 0xFFFE);
    // Sizes are stored as powers of two: 9 gives sectors of 512 bytes, and the 6 below gives mini
    // sectors of 64. The fixed offsets used further down depend on the 9.
    put16(file, 0x1E, 9);
    put16(file, 0x20, 6);
    // One FAT sector; the next field says that the directory starts in sector 1. Both must agree
    // with the offsets 512 and 1024 used below.
    put32(file, 0x2C, 1);
    put32(file, 0x30, 1);
    put32(file, 0x38, 4096);
    // 0xFFFFFFFE ends a chain: there is no mini FAT, and at 0x44 no further list of FAT sectors
    // beyond the header.
    put32(file, 0x3C, 0xFFFFFFFE);
    put32(file, 0x44, 0xFFFFFFFE);
    // The header's own list of FAT sectors has 109 slots and fills the header exactly: 0x4C + 4 *
    // 109 = 512. Slot 0 names sector 0, and the others are marked free.
    for (int i = 0; i < 109; ++i)
        put32(file, 0x4C + 4 * i, i == 0 ? 0 : 0xFFFFFFFF);
    const int fat = 512;
    // One sector holds 128 FAT entries of 4 bytes. All start as free, then the two sectors in use
    // are marked.
    for (int i = 0; i < 128; ++i)
        put32(file, fat + 4 * i, 0xFFFFFFFF);
    // Sector 0 is marked as holding the FAT itself. Sector 1 is marked as the end of its chain, so
    // the directory is one sector long.
    put32(file, fat, 0xFFFFFFFD);
    put32(file, fat + 4, 0xFFFFFFFE);
    // A directory entry takes 128 bytes, so four fill the sector; a fifth would be dropped without
    // notice. Unused slots stay zero, which is the type of an empty entry.
    for (int i = 0; i < entries.size() && i < 4; ++i) {
        const int at = 1024 + 128 * i;
        const DirEntry &e = entries[i];
        for (int c = 0; c < e.name.size(); ++c)
            put16(file, at + 2 * c, e.name[c].unicode());
        // The length counts bytes and includes the closing zero, which the zero-filled buffer
        // already supplies: "WordDocument" has 12 characters and gives 26. The name field ends at
        // 0x40, so a name may have at most 31 characters.
        put16(file, at + 0x40, quint16(2 * (e.name.size() + 1)));
        file[at + 0x42] = char(e.type);
        put32(file, at + 0x44, e.left);
        put32(file, at + 0x48, e.right);
        put32(file, at + 0x4C, e.child);
    }
    return file;
}

// The control character 5 is part of the stream's name. The escape ends at the S because S is no
// hex digit; a name starting with A to F would be swallowed into it.
const QString kSummary = QStringLiteral("\x05SummaryInformation");

// Gives each test its own folder, which is removed together with the test object.
class DocTypeFiles : public testing::Test {
protected:
    QString write(const QString &name, const QByteArray &bytes)
    {
        return test::writeTestFile(m_dir.path(), name, bytes);
    }

    QTemporaryDir m_dir;
};

struct Signature {
    const char *name;
    const char *fileName;
    // A row given as a string literal stops at its first zero byte, so "MZ\x90\x00" becomes three
    // bytes. Rows that need zeros inside, such as 31BE000000AB, go through fromHex.
    QByteArray bytes;
    // Matters only for signatures that a converter must confirm. When it refuses, the file counts
    // as text.
    bool convertersAccept;
    int type;
};

class DetectsType : public DocTypeFiles, public testing::WithParamInterface<Signature> {};

TEST_P(DetectsType, ByFirstBytesOrEmptyName)
{
    const Signature &row = GetParam();
    DocTypeTable table = tableWith(true, row.convertersAccept);
    FileError error;
    EXPECT_EQ(table.DetectDocType(write(QLatin1String(row.fileName), row.bytes), error), row.type);
    // Falling back to text is a normal result, so the record stays at None for unrecognised
    // contents too.
    EXPECT_EQ(error.cause, FileError::None);
}

// Must stay below kSummary: globals of one source file are initialised in the order of their
// definitions, and this one copies that name into the directory. Entry 1 is the root's child and
// entry 2 its right sibling, so both lie directly under the root.
const QByteArray kWordWithSummary = compoundFile(
    {{"Root Entry", 5, 0xFFFFFFFF, 0xFFFFFFFF, 1}, {"WordDocument", 2, 0xFFFFFFFF, 2}, {kSummary, 2}});
const QByteArray kWordWithoutSummary
    = compoundFile({{"Root Entry", 5, 0xFFFFFFFF, 0xFFFFFFFF, 1}, {"WordDocument", 2}});

// An empty file is typed by its extension, in either case, with text for unknown ones. Otherwise
// the bytes decide and the name is ignored: RTF in letter.txt is RTF, while the four bytes "{\rt"
// are text even in letter.rtf. Three bytes DBA52D count as Word 2 as if a zero followed. Write and
// compound files also need a converter that accepts them; after that the summary stream separates
// DT_WORD6 from DT_DEFAULT.
INSTANTIATE_TEST_SUITE_P(
    DocType, DetectsType,
    testing::Values(
        Signature{"emptyDocUpperCase", "LETTER.DOC", {}, false, DT_DEFAULT},
        Signature{"emptyRtf", "letter.rtf", {}, false, DT_RTF},
        Signature{"emptyTxt", "letter.txt", {}, false, DT_TEXT},
        Signature{"emptyWithoutExtension", "letter", {}, false, DT_TEXT},
        Signature{"emptyOtherExtension", "letter.wri", {}, false, DT_TEXT},
        Signature{"rtfWhateverName", "letter.txt", "{\\rtf1\\ansi hello}", false, DT_RTF},
        Signature{"rtfPrefixTooShort", "letter.rtf", "{\\rt", false, DT_TEXT},
        Signature{"word2", "old.doc", QByteArray::fromHex("DBA52D0001020304"), false, DT_WORD2},
        Signature{"word2PaddedWithZero", "old.doc", QByteArray::fromHex("DBA52D"), false,
                  DT_WORD2},
        Signature{"executable", "tool.exe", "MZ\x90\x00", false, DT_EXE},
        Signature{"executableTwoBytes", "tool", "MZ", false, DT_EXE},
        Signature{"writeAccepted", "note.wri", QByteArray::fromHex("31BE000000AB"), true,
                  DT_WRITE},
        Signature{"writeSecondForm", "note.wri", QByteArray::fromHex("32BE000000AB"), true,
                  DT_WRITE},
        Signature{"writeRefused", "note.wri", QByteArray::fromHex("31BE000000AB"), false,
                  DT_TEXT},
        Signature{"word6WithSummary", "report.doc", kWordWithSummary, true, DT_WORD6},
        Signature{"word6OwnWithoutSummary", "report.doc", kWordWithoutSummary, true,
                  DT_DEFAULT},
        Signature{"compoundRefused", "report.doc", kWordWithSummary, false, DT_TEXT},
        Signature{"plainText", "x.doc", "Xin chao", false, DT_TEXT},
        Signature{"oneByte", "x", "M", false, DT_TEXT}),
    [](const auto &info) { return std::string(info.param.name); });

TEST_F(DocTypeFiles, MissingFileFillsErrorRecord)
{
    DocTypeTable table = tableWith(false);
    FileError error;
    const QString path = m_dir.filePath("absent.rtf");
    EXPECT_EQ(table.DetectDocType(path, error), -1);
    EXPECT_EQ(error.cause, FileError::FileNotFound);
    EXPECT_EQ(error.fileName, path);

    // A folder is told apart from a missing file. The record is used again on purpose: the second
    // failure must overwrite the first cause.
    EXPECT_EQ(table.DetectDocType(m_dir.path(), error), -1);
    EXPECT_EQ(error.cause, FileError::BadPath);
}

TEST_F(DocTypeFiles, ConvertersAreProbedOnlyWhenFound)
{
    // Only the Write module can be found, so a compound file with a perfect directory still ends
    // as text, while two bytes 31BE are enough for Write. The missing export function plays no
    // part in detection.
    DocTypeTable table([](const QString &module) {
        return module == "WRITE32.WPC" ? ConverterModule::fromFunctions(acceptAll, noImport, nullptr)
                                       : nullptr;
    });
    FileError error;
    EXPECT_EQ(table.DetectDocType(write("a.doc", kWordWithSummary), error), DT_TEXT);
    EXPECT_EQ(table.DetectDocType(write("a.wri", QByteArray::fromHex("31BE")), error), DT_WRITE);
}

TEST(CompoundFile, FindsSummaryOnlyAmongRootChildren)
{
    EXPECT_TRUE(CompoundFile(kWordWithSummary).hasRootStream(kSummary));
    EXPECT_FALSE(CompoundFile(kWordWithoutSummary).hasRootStream(kSummary));
    // The summary is the child of entry 1, a storage, and so belongs to an embedded object. A
    // search through all entries instead of the root's own tree would find it.
    const QByteArray nested = compoundFile({{"Root Entry", 5, 0xFFFFFFFF, 0xFFFFFFFF, 1},
                                            {"ObjectPool", 1, 0xFFFFFFFF, 0xFFFFFFFF, 2},
                                            {kSummary, 2}});
    EXPECT_FALSE(CompoundFile(nested).hasRootStream(kSummary));
    // A and B name each other as left and right siblings, and neither is the stream sought. A walk
    // that did not remember or limit its steps would never return.
    const QByteArray cyclic = compoundFile(
        {{"Root Entry", 5, 0xFFFFFFFF, 0xFFFFFFFF, 1}, {"A", 2, 2, 2}, {"B", 2, 1, 1}});
    EXPECT_FALSE(CompoundFile(cyclic).hasRootStream(kSummary));
    // Cutting at 700 ends the file inside the FAT sector, before the directory at 1024. The lookup
    // must answer no rather than read past the end.
    EXPECT_FALSE(CompoundFile(kWordWithSummary.left(700)).hasRootStream(kSummary));
    EXPECT_FALSE(CompoundFile(QByteArray("{\\rtf1}")).isValid());
}

// ---- Filters ----

TEST(DocTypeTable, FiltersWithBothConverters)
{
    DocTypeTable table = tableWith(true);
    EXPECT_EQ(table.nameFilters(true),
              QStringList({"Word for Windows 6.0 (*.doc)", "Windows Write (*.wri)",
                           "Rich Text Format (*.rtf)", "Text Documents (*.txt)",
                           "Text Documents - MS-DOS Format (*.txt)", "All Documents (*.*)"}));
    // The save list differs from the open list: Write is left out although this module offers an
    // export, "All Documents" makes no sense as a format to write, and UTF-8 appears as a format
    // to choose.
    EXPECT_EQ(table.nameFilters(false),
              QStringList({"Word for Windows 6.0 (*.doc)", "Rich Text Format (*.rtf)",
                           "Text Documents (*.txt)", "Text Documents - MS-DOS Format (*.txt)",
                           "Unicode Text Document (UTF-8) (*.txt)"}));
    // The pairs come in the same order as the names above, so positions 1 and 5 are also the
    // indexes that FilterIndexes expects for DT_WRITE and DT_ALL.
    const QList<FileFilter> open = table.BuildFilterList(true);
    EXPECT_EQ(open[1], FileFilter("Windows Write (*.wri)", "*.wri"));
    EXPECT_EQ(open[5], FileFilter("All Documents (*.*)", "*.*"));
}

TEST(DocTypeTable, MissingConvertersTakeTheirTypesAway)
{
    DocTypeTable table = tableWith(false);
    EXPECT_EQ(table.nameFilters(true),
              QStringList({"Rich Text Format (*.rtf)", "Text Documents (*.txt)",
                           "Text Documents - MS-DOS Format (*.txt)", "All Documents (*.*)"}));
    EXPECT_EQ(table.nameFilters(false),
              QStringList({"Rich Text Format (*.rtf)", "Text Documents (*.txt)",
                           "Text Documents - MS-DOS Format (*.txt)",
                           "Unicode Text Document (UTF-8) (*.txt)"}));
    // DT_WORD6 and DT_DEFAULT depend on the same module and must disappear together, for reading
    // and for writing.
    for (int type : {DT_WORD6, DT_DEFAULT, DT_WRITE}) {
        EXPECT_FALSE(table.canRead(type)) << type;
        EXPECT_FALSE(table.canWrite(type)) << type;
    }
    // RTF and text need no module. Executables and Word 2 files are recognised by detection but
    // can never be read.
    EXPECT_TRUE(table.canRead(DT_RTF));
    EXPECT_FALSE(table.canRead(DT_EXE));
    EXPECT_FALSE(table.canRead(DT_WORD2));
    EXPECT_FALSE(table.canWrite(DT_ALL));
}

// Neither module of ours writes its format: Save then offers the other formats.
TEST(DocTypeTable, AModuleThatCannotWriteTakesAwayOnlyWriting)
{
    // The missing export function is the only sign that the module cannot write, so reading must
    // stay available.
    DocTypeTable table([](const QString &) {
        return ConverterModule::fromFunctions(acceptAll, noImport, nullptr);
    });
    for (int type : {DT_WORD6, DT_DEFAULT, DT_WRITE}) {
        EXPECT_TRUE(table.canRead(type)) << type;
        EXPECT_FALSE(table.canWrite(type)) << type;
    }
    EXPECT_EQ(table.nameFilters(false),
              QStringList({"Rich Text Format (*.rtf)", "Text Documents (*.txt)",
                           "Text Documents - MS-DOS Format (*.txt)",
                           "Unicode Text Document (UTF-8) (*.txt)"}));
    EXPECT_EQ(table.nameFilters(true).first(), "Word for Windows 6.0 (*.doc)");
}

TEST(DocTypeTable, ConvertersAreLoadedOnce)
{
    // Declared before the table because the loader writes into it through a reference.
    QStringList loads;
    DocTypeTable table([&loads](const QString &module) {
        loads << module;
        return ConverterModule::fromFunctions(acceptAll, noImport, noExport);
    });
    // Several calls that need to know about the modules follow one another; whichever loads them,
    // each name may appear just once in the list at the end. Both Word types share one module, and
    // RTF has none.
    table.CheckConverters();
    table.nameFilters(true);
    table.canRead(DT_WRITE);
    EXPECT_TRUE(table.converter(DT_WORD6));
    EXPECT_EQ(table.converter(DT_WORD6), table.converter(DT_DEFAULT));
    EXPECT_FALSE(table.converter(DT_RTF));
    EXPECT_EQ(loads, QStringList({"MSWD6_32.WPC", "WRITE32.WPC"}));
}

struct IndexRow {
    const char *name;
    bool converters;
    bool forOpen;
    int type;
    int index; // -1: not listed
};

class FilterIndexes : public testing::TestWithParam<IndexRow> {};

// Checks the mapping in both directions. The way back is tried only for listed types, since -1
// belongs to every type without an entry.
TEST_P(FilterIndexes, TypeAndIndexMapBothWays)
{
    const IndexRow &row = GetParam();
    DocTypeTable table = tableWith(row.converters);
    EXPECT_EQ(table.FilterIndexFromType(row.type, row.forOpen), row.index);
    if (row.index >= 0) {
        EXPECT_EQ(table.TypeFromFilterIndex(row.index, row.forOpen), row.type);
    }
}

// Indexes count from zero within the list that is actually offered, so they shift with it: RTF is
// third when opening with converters, second when saving because Write is gone, and first when
// opening without converters. DT_WORD6 has the same filter text as DT_DEFAULT and is not listed
// twice, so its index is -1.
INSTANTIATE_TEST_SUITE_P(
    DocType, FilterIndexes,
    testing::Values(IndexRow{"open_word6IsDuplicate", true, true, DT_WORD6, -1},
                    IndexRow{"open_default", true, true, DT_DEFAULT, 0},
                    IndexRow{"open_write", true, true, DT_WRITE, 1},
                    IndexRow{"open_all", true, true, DT_ALL, 5},
                    IndexRow{"open_exe", true, true, DT_EXE, -1},
                    IndexRow{"save_rtf", true, false, DT_RTF, 1},
                    IndexRow{"save_dostext", true, false, DT_DOSTEXT, 3},
                    IndexRow{"save_write", true, false, DT_WRITE, -1},
                    IndexRow{"save_unicode", true, false, DT_UTF8TEXT, 4},
                    IndexRow{"open_unicode_is_found_not_chosen", true, true, DT_UTF8TEXT, -1},
                    IndexRow{"noConverters_open_rtf", false, true, DT_RTF, 0},
                    IndexRow{"noConverters_save_text", false, false, DT_TEXT, 1},
                    IndexRow{"noConverters_save_default", false, false, DT_DEFAULT, -1},
                    IndexRow{"embedded", true, true, DT_EMBEDDED, -1},
                    IndexRow{"none", true, true, DT_NONE, -1}),
    [](const auto &info) { return std::string(info.param.name); });

TEST(DocTypeTable, IndexesPastTheListHaveNoType)
{
    DocTypeTable table = tableWith(true);
    // With both converters the open list has six entries, 0 to 5, and the save list five, so 6 and
    // 5 are the first positions past the end. -1, the answer for an unlisted type, must not map
    // back to a type.
    EXPECT_EQ(table.TypeFromFilterIndex(6, true), -1);
    EXPECT_EQ(table.TypeFromFilterIndex(5, false), -1);
    EXPECT_EQ(table.TypeFromFilterIndex(-1, true), -1);
}

TEST(DocTypeTable, DefaultExtensionsAndNames)
{
    const std::pair<int, const char *> extensions[] = {
        {DT_TEXT, ".txt"}, {DT_DOSTEXT, ".txt"}, {DT_RTF, ".rtf"}, {DT_DEFAULT, ".doc"},
        {DT_WRITE, ".wri"}, {DT_ALL, ".*"}, {DT_EXE, ".exe"}, {DT_EMBEDDED, ""}, {DT_UTF8TEXT, ".txt"},
    };
    for (const auto &[type, extension] : extensions)
        EXPECT_EQ(DocTypeTable::DefaultExtension(type), QLatin1String(extension)) << type;
    // Field 0 is the name of a single document of the type. It need not equal the filter text:
    // here it is "Text Document", in the filter "Text Documents".
    EXPECT_EQ(DocTypeTable::field(DT_WORD2, 0), "Word for Windows 2.0");
    EXPECT_EQ(DocTypeTable::field(DT_EXE, 0), "Executable");
    EXPECT_EQ(DocTypeTable::field(DT_DOSTEXT, 0), "Text Document - MS-DOS Format");
    EXPECT_EQ(DocTypeTable::field(DT_WORD6, 0), DocTypeTable::field(DT_DEFAULT, 0));
}

} // namespace
} // namespace quorvane
