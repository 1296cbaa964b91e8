// Shell registration in the classes store: symbols, the write rules, and unregistration.
#include "platform/classesstore.h"
#include "platform/shellregistration.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

using quorvane::ClassesStore;
using quorvane::ShellTypes;

namespace {

// Checks that registerShellTypes turns one ShellTypes record into keys and values of a
// ClassesStore, and that unregisterShellTypes takes back what belongs to the program's class. Most
// tests first put entries of a user or another program into the store, then register types() and
// read the outcome with val(). Where the file itself matters, a second store is opened on the same
// path. The symbol test stands apart and covers the numbered placeholders in text such as key
// names and commands.
const QString kClsid = QStringLiteral("{11111111-2222-3333-4444-555555555555}");

ShellTypes types()
{
    ShellTypes t;
    t.classId = kClsid;
    t.fileTypeId = QStringLiteral("Quorvane.Document.1");
    t.program = QStringLiteral("/opt/q/quorvane");
    t.fileNewName = QStringLiteral("Quorvane Document");
    t.fileTypeName = QStringLiteral("Quorvane Document");
    t.appTitle = QStringLiteral("Quorvane");
    // The number closing each row comes back after the comma of that file type's DefaultIcon: 2
    // for .wri gives "/opt/q/quorvane,2".
    t.extensions = {{QStringLiteral(".rtf"), QStringLiteral("rtffile"),
                     QStringLiteral("Rich Text Document"), 1},
                    {QStringLiteral(".wri"), QStringLiteral("wrifile"),
                     QStringLiteral("Write Document"), 2},
                    {QStringLiteral(".doc"), QStringLiteral("Folivan.Document.1"),
                     QStringLiteral("Word Document"), 1}};
    return t;
}

class ShellRegistration : public testing::Test {
protected:
    // The Quorvane folder is not created here, so saving the store has to make it.
    QString file() const { return m_dir.path() + QStringLiteral("/Quorvane/classes.ini"); }
    QTemporaryDir m_dir;
};

// Without a name it asks for the key's own value. The marker keeps a value that is missing apart
// from one that is present but empty.
QString val(const ClassesStore &store, const char *key, const char *name = "")
{
    return store.value(QString::fromUtf8(key), QString::fromUtf8(name)).value_or(QStringLiteral("<absent>"));
}

} // namespace

TEST(ShellSymbols, SubstitutesNumberedSymbolsAndDoublePerCent)
{
    const QStringList symbols = {QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("/p q")};
    // A doubled percent sign gives a single one and is not substituted again: %%1 ends as %1, left
    // for whoever runs the command to fill, while %3 becomes "/p q" at once.
    EXPECT_EQ(quorvane::substituteSymbols(QStringLiteral("%3 /pt \"%%1\" \"%%2\""), symbols),
              QStringLiteral("/p q /pt \"%1\" \"%2\""));
    // Three symbols are given, so %9 has no match and stays as written, and so does the lone
    // percent sign at the end.
    EXPECT_EQ(quorvane::substituteSymbols(QStringLiteral("CLSID\\%1\\%2,%9%"), symbols),
              QStringLiteral("CLSID\\A\\B,%9%"));
    EXPECT_EQ(quorvane::substituteSymbols(QStringLiteral("%3,1"), symbols), QStringLiteral("/p q,1"));
}

TEST_F(ShellRegistration, FreshStoreGetsEveryEntry)
{
    ClassesStore store(file());
    ASSERT_TRUE(quorvane::registerShellTypes(store, types()));
    // Reading through a second store proves that registration saved its entries to the file
    // without a separate sync by the caller.
    ClassesStore read(file());
    EXPECT_EQ(val(read, "Quorvane.Document.1"), "Quorvane Document");
    // This entry counts by being there: its value is empty, and a missing one would read as
    // "<absent>".
    EXPECT_EQ(val(read, "Quorvane.Document.1\\Insertable"), "");
    EXPECT_EQ(val(read, "Quorvane.Document.1\\protocol\\StdFileEditing\\verb\\0"), "&Edit");
    EXPECT_EQ(val(read, "Quorvane.Document.1\\CLSID"), kClsid);
    EXPECT_EQ(val(read, "Quorvane.Document.1\\shell\\printto\\command"),
              "/opt/q/quorvane /pt \"%1\" \"%2\" \"%3\" \"%4\"");
    EXPECT_EQ(val(read, "CLSID\\{11111111-2222-3333-4444-555555555555}\\Verb\\1"), "&Open,0,2");
    EXPECT_EQ(val(read, "CLSID\\{11111111-2222-3333-4444-555555555555}\\MiscStatus"), "0");
    EXPECT_EQ(val(read, "CLSID\\{11111111-2222-3333-4444-555555555555}\\AuxUserType\\3"), "Quorvane");
    EXPECT_EQ(val(read, "CLSID\\{11111111-2222-3333-4444-555555555555}\\DefaultIcon"),
              "/opt/q/quorvane,1");
    EXPECT_EQ(val(read, "CLSID\\{11111111-2222-3333-4444-555555555555}\\ProgID"),
              "Quorvane.Document.1");
    EXPECT_EQ(val(read, ".rtf"), "rtffile");
    // The three extensions differ in how a new file starts: .rtf carries initial data, .doc asks
    // for an empty file, and .wri gets no ShellNew key at all.
    EXPECT_EQ(val(read, ".rtf\\ShellNew", "Data"), "{\\rtf1}");
    EXPECT_EQ(val(read, ".doc\\ShellNew", "NullFile"), "true");
    EXPECT_FALSE(read.keyExists(QStringLiteral(".wri\\ShellNew")));
    EXPECT_EQ(val(read, "wrifile"), "Write Document");
    EXPECT_EQ(val(read, "wrifile\\DefaultIcon"), "/opt/q/quorvane,2");
    EXPECT_EQ(val(read, "Folivan.Document.1\\shell\\open\\command"), "/opt/q/quorvane \"%1\"");
    EXPECT_EQ(val(read, "Folivan.Document.1\\CLSID"), kClsid);
}

TEST_F(ShellRegistration, ServerEntriesAreWrittenOnlyWhenEmptyTheRestAlways)
{
    {
        ClassesStore store(file());
        // One entry for each rule: the first has text and is kept, the second exists but is empty
        // and is filled like a missing one, and the third is overwritten although it has text.
        store.setValue(QStringLiteral("Quorvane.Document.1"), {}, QStringLiteral("Renamed by user"));
        store.setValue(QStringLiteral("Quorvane.Document.1\\protocol\\StdFileEditing\\verb\\0"), {}, {});
        store.setValue(QStringLiteral("Quorvane.Document.1\\CLSID"), {}, QStringLiteral("{old}"));
        // Saved here so that the store opened below starts from these entries.
        ASSERT_TRUE(store.sync());
    }
    ClassesStore store(file());
    ASSERT_TRUE(quorvane::registerShellTypes(store, types()));
    EXPECT_EQ(val(store, "Quorvane.Document.1"), "Renamed by user");
    EXPECT_EQ(val(store, "Quorvane.Document.1\\protocol\\StdFileEditing\\verb\\0"), "&Edit");
    EXPECT_EQ(val(store, "Quorvane.Document.1\\CLSID"), kClsid);
}

TEST_F(ShellRegistration, ExistingExtensionAndFileTypeKeysAreLeftAlone)
{
    {
        ClassesStore store(file());
        // An existing key shuts out everything beneath it: .rtf gets no ShellNew, and wrifile gets
        // no CLSID.
        store.setValue(QStringLiteral(".rtf"), {}, QStringLiteral("otherapp.rtf"));
        store.setValue(QStringLiteral("wrifile"), {}, QStringLiteral("Someone's Write"));
        ASSERT_TRUE(store.sync());
    }
    ClassesStore store(file());
    ASSERT_TRUE(quorvane::registerShellTypes(store, types()));
    EXPECT_EQ(val(store, ".rtf"), "otherapp.rtf");
    EXPECT_FALSE(store.keyExists(QStringLiteral(".rtf\\ShellNew")));
    // The file type's own key did not exist, so it is registered all the same.
    EXPECT_EQ(val(store, "rtffile"), "Rich Text Document");
    // The extension and its file type are decided separately, so .wri is still written although
    // wrifile belongs to someone else.
    EXPECT_EQ(val(store, ".wri"), "wrifile");
    EXPECT_EQ(val(store, "wrifile"), "Someone's Write");
    EXPECT_FALSE(store.keyExists(QStringLiteral("wrifile\\CLSID")));
}

TEST_F(ShellRegistration, NothingWithoutFileTypeIdentifier)
{
    ShellTypes t = types();
    t.fileTypeId.clear();
    ClassesStore store(file());
    EXPECT_FALSE(quorvane::registerShellTypes(store, t));
    // The identifier has to be checked before the first write, as a refused registration may leave
    // no key behind.
    EXPECT_TRUE(store.subkeys({}).isEmpty());
}

TEST_F(ShellRegistration, UnregisterRemovesOnlyWhatNamesOurClass)
{
    ClassesStore store(file());
    // The extension already points to another file type, so registration leaves it alone, and
    // removal has to look at the value before it deletes the key.
    store.setValue(QStringLiteral(".wri"), {}, QStringLiteral("otherwri"));
    store.setValue(QStringLiteral("otherwri"), {}, QStringLiteral("Foreign"));
    store.setValue(QStringLiteral("CLSID\\{foreign}"), {}, QStringLiteral("Foreign class"));
    ASSERT_TRUE(quorvane::registerShellTypes(store, types()));
    quorvane::unregisterShellTypes(store, types());

    ClassesStore read(file());
    // Our extensions, file types and class are gone. CLSID stays because it still holds the
    // foreign class, and .wri because it names otherwri.
    EXPECT_EQ(read.subkeys({}), (QStringList{QStringLiteral(".wri"), QStringLiteral("CLSID"),
                                             QStringLiteral("otherwri")}));
    EXPECT_EQ(read.subkeys(QStringLiteral("CLSID")), QStringList{QStringLiteral("{foreign}")});
    EXPECT_EQ(val(read, ".wri"), "otherwri");
}
