// The plug-in server as the component services see it: its registration through qelregsvr, its
// exports, class factories, aggregation, lock count, the classes' answers and its resources.
#include "platform/classesstore.h"
#include "platform/com/componentobjects.h"
#include "snapin/moduleresources.h"
#include "tests/grenwick/grenwicktesting.h"
#include "tests/support/testfiles.h"

#include <QFile>
#include <QPixmap>
#include <QProcessEnvironment>

namespace quorvane {
namespace {

using namespace com;
using test::kAutoCorrect;
using test::kGrenwick;
using test::kRemoveDup;
using test::kWordCount;

// The store's raw bytes, so that two states can be compared as a whole.
QByteArray storeFile()
{
    QFile file(ClassesStore::defaultFileName());
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

struct EntryRow {
    const char *key;
    const char *name;
    const char *value; // "$SERVER": the server's file
};

// The three classes follow one pattern: the versioned and the plain name lead to the class id, and
// the class id leads back to the names, to the server's file and to its categories. A change of a
// class id has to be made here, in the server and in the shared test header alike.
const EntryRow kEntries[] = {
    {"Component Categories\\{6AE74760-83C6-11D0-A2A7-000000000000}", "409", "Snap-Ins"},
    {"Component Categories\\{305BB760-8993-11D0-A2C4-000000000000}", "409",
     "Snap-Ins that support the IRichDocContext interface"},
    {"Addlets.WordCount.1", "", "WordCount SnapIn Class"},
    {"Addlets.WordCount.1\\CLSID", "", "{D6152CD7-8402-11D0-A2A8-000000000000}"},
    {"Addlets.WordCount", "", "WordCount SnapIn Class"},
    {"Addlets.WordCount\\CLSID", "", "{D6152CD7-8402-11D0-A2A8-000000000000}"},
    {"CLSID\\{D6152CD7-8402-11D0-A2A8-000000000000}", "", "WordCount SnapIn Class"},
    {"CLSID\\{D6152CD7-8402-11D0-A2A8-000000000000}\\ProgID", "", "Addlets.WordCount.1"},
    {"CLSID\\{D6152CD7-8402-11D0-A2A8-000000000000}\\VersionIndependentProgID", "", "Addlets.WordCount"},
    {"CLSID\\{D6152CD7-8402-11D0-A2A8-000000000000}\\InprocServer32", "", "$SERVER"},
    {"CLSID\\{D6152CD7-8402-11D0-A2A8-000000000000}\\InprocServer32", "ThreadingModel", "both"},
    {"CLSID\\{D6152CD7-8402-11D0-A2A8-000000000000}\\Implemented Categories\\{6AE74760-83C6-11D0-A2A7-000000000000}", "", ""},
    {"CLSID\\{D6152CD7-8402-11D0-A2A8-000000000000}\\Required Categories\\{305BB760-8993-11D0-A2C4-000000000000}", "", ""},
    {"Addlets.RemoveDup.1", "", "RemoveDup SnapIn Class"},
    {"Addlets.RemoveDup.1\\CLSID", "", "{D6152CE1-8402-11D0-A2A8-000000000000}"},
    {"Addlets.RemoveDup", "", "RemoveDup SnapIn Class"},
    {"CLSID\\{D6152CE1-8402-11D0-A2A8-000000000000}", "", "RemoveDup SnapIn Class"},
    {"CLSID\\{D6152CE1-8402-11D0-A2A8-000000000000}\\ProgID", "", "Addlets.RemoveDup.1"},
    {"CLSID\\{D6152CE1-8402-11D0-A2A8-000000000000}\\InprocServer32", "", "$SERVER"},
    {"Addlets.AutoCorrect.1", "", "AutoReplace SnapIn Class"},
    {"Addlets.AutoCorrect\\CLSID", "", "{D6152CDF-8402-11D0-A2A8-000000000000}"},
    {"CLSID\\{D6152CDF-8402-11D0-A2A8-000000000000}", "", "AutoReplace SnapIn Class"},
    {"CLSID\\{D6152CDF-8402-11D0-A2A8-000000000000}\\VersionIndependentProgID", "", "Addlets.AutoCorrect"},
    {"CLSID\\{D6152CDF-8402-11D0-A2A8-000000000000}\\InprocServer32", "ThreadingModel", "both"},
    {"CLSID\\{D6152CDF-8402-11D0-A2A8-000000000000}\\Required Categories\\{305BB760-8993-11D0-A2C4-000000000000}", "", ""},
};

using Registration = test::RegisteredGrenwick;

TEST_F(Registration, WritesEveryEntryOfTheThreeClassesAndBothCategories)
{
    // Opened after SetUp has run the tool, so it reads what a separate process left on disk.
    const ClassesStore store;
    for (const EntryRow &row : kEntries) {
        SCOPED_TRACE(row.key);
        // The server's path depends on the build, so the table holds a placeholder that is
        // replaced here.
        const QString expected = QLatin1String(row.value) == QLatin1String("$SERVER") ? kGrenwick : QLatin1String(row.value);
        EXPECT_EQ(store.value(QLatin1String(row.key), QLatin1String(row.name)), expected) << row.name;
    }
}

TEST_F(Registration, TwiceLeavesTheSameEntriesAndUnregisteringKeepsTheCategories)
{
    const QByteArray once = storeFile();
    test::registerServer(kGrenwick);
    // Compares the whole file, which would also reveal doubled or reordered entries that a lookup
    // by key cannot show.
    EXPECT_EQ(storeFile(), once);

    test::registerServer(kGrenwick, true);
    const ClassesStore store;
    // The root is left with a single key, so the CLSID branch and the Addlets names are gone. The
    // two categories stay, as they may be shared with other servers.
    EXPECT_EQ(store.subkeys(QString()), QStringList{QStringLiteral("Component Categories")});
    EXPECT_EQ(store.subkeys(QStringLiteral("Component Categories")).size(), 2);
    // Without its class entry the object can no longer be made, although the library is still
    // there.
    EXPECT_EQ(test::createSnapIn(kRemoveDup), nullptr);
}

TEST_F(Registration, QelregsvrReportsEachOutcome)
{
    // An existing file that is no library, so loading fails for another reason than with the
    // missing file below.
    const QString notALibrary = test::writeTestFile(m_folders.root(), QStringLiteral("notes.txt"), "plain text");
    // Finds the library that contains CoCreateInstance by the function's address. It is a real
    // library that loads but has no registration export, which reaches the failure after loading.
    const QString withoutExport = QString::fromStdString(GetModuleFileName(reinterpret_cast<const void *>(&CoCreateInstance)));
    struct Row {
        QStringList arguments;
        int exitCode;
        QString message;
    };
    // The second row undoes the registration made by SetUp, and the rows after it do not rely on
    // it. That row also shows that the switches work in capitals. No file and two files both lead
    // to the usage text.
    const Row rows[] = {
        {{"/s", kGrenwick}, 0, "Registered the plug-in server " + kGrenwick + "."},
        {{"/U", "/S", kGrenwick}, 0, "Unregistered the plug-in server " + kGrenwick + "."},
        {{"/s", m_folders.root() + "/missing.so"}, 1, "cannot be loaded"},
        {{"/s", notALibrary}, 1, "cannot be loaded"},
        {{"/s", withoutExport}, 1, "is not a plug-in server: it has no DllRegisterServer."},
        {{"/s"}, 1, "Usage: qelregsvr [/s] [/u] FILE"},
        {{"/s", kGrenwick, kGrenwick}, 1, "Usage: qelregsvr [/s] [/u] FILE"},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.arguments.join(u' ').toStdString());
        const test::ToolRun run = test::runQelregsvr(row.arguments);
        EXPECT_EQ(run.exitCode, row.exitCode);
        // Looks for the message inside the output, so text around it, such as the path or the
        // loader's reason, may vary.
        EXPECT_TRUE(run.output.contains(row.message)) << run.output.toStdString();
    }
}

TEST(QelregsvrWithoutDisplay, ReportsOnStandardErrorInsteadOfAMessageBox)
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // With these variables gone the child has no screen to show a message box on; the rest of the
    // environment is passed on unchanged.
    for (const char *name : {"QT_QPA_PLATFORM", "DISPLAY", "WAYLAND_DISPLAY"})
        environment.remove(QLatin1String(name));
    QProcess tool;
    tool.setProcessEnvironment(environment);
    // No /s here: the tool is not asked to be silent, so it has an outcome to report and must find
    // another way to do it.
    tool.start(QStringLiteral(QUORVANE_QELREGSVR), {QStringLiteral("/u"), kGrenwick});
    // A tool that waited for a click on a message box would run into this limit of 60 seconds and
    // fail the test.
    ASSERT_TRUE(tool.waitForFinished(60000));
    EXPECT_EQ(tool.exitCode(), 0);
    EXPECT_TRUE(tool.readAllStandardError().contains("Unregistered the plug-in server"));
}

using Server = test::RegisteredGrenwick;

TEST_F(Server, ClassObjectsOnlyForItsClasses)
{
    auto getClassObject = test::grenwickExport<DllGetClassObjectFunction>(kDllGetClassObject);
    ASSERT_NE(getClassObject, nullptr);
    // Starts as a pointer that is not null, so the null found below must have been written by the
    // call and is not left over from the start.
    void *object = &object;
    // A made-up class id: the server must refuse it and clear the result.
    EXPECT_EQ(getClassObject(CLSID{1, 2, 3, {}}, IID_IClassFactory, &object), CLASS_E_CLASSNOTAVAILABLE);
    EXPECT_EQ(object, nullptr);
    EXPECT_EQ(getClassObject(kWordCount, IID_IClassFactory, nullptr), E_POINTER);
    // The class is known, but its factory does not offer the snap-in interface; that belongs to
    // the objects the factory makes.
    EXPECT_EQ(getClassObject(kWordCount, snapin::IID_ISnapIn, &object), E_NOINTERFACE);
    ASSERT_EQ(getClassObject(kWordCount, IID_IClassFactory, &object), S_OK);
    // Gives back the reference, which would otherwise keep the server loaded and upset tests in
    // the same process that check the unload answer.
    static_cast<IClassFactory *>(object)->Release();
}

TEST_F(Server, LiveObjectsAndLocksKeepItLoaded)
{
    auto canUnloadNow = test::grenwickExport<DllCanUnloadNowFunction>(kDllCanUnloadNow);
    ASSERT_NE(canUnloadNow, nullptr);
    // The starting point: a reference left behind earlier in the process would already show here.
    EXPECT_EQ(canUnloadNow(), S_OK);
    std::vector<snapin::ISnapIn *> objects;
    for (const CLSID &clsid : {kWordCount, kRemoveDup, kAutoCorrect})
        objects.push_back(test::createSnapIn(clsid));
    for (snapin::ISnapIn *object : objects)
        ASSERT_NE(object, nullptr);
    // One live object of any class is enough to keep the library; the three are released together
    // below.
    EXPECT_EQ(canUnloadNow(), S_FALSE);
    for (snapin::ISnapIn *object : objects)
        object->Release();
    EXPECT_EQ(canUnloadNow(), S_OK) << "the cached class factories hold no lock";

    void *object = nullptr;
    ASSERT_EQ(CoGetClassObject(kWordCount, CLSCTX_INPROC_SERVER, IID_IClassFactory, &object), S_OK);
    auto *factory = static_cast<IClassFactory *>(object);
    // The component services keep a factory for themselves that does not count, so this S_FALSE
    // comes from the reference just handed out.
    EXPECT_EQ(canUnloadNow(), S_FALSE) << "a reference beyond the cached one";
    EXPECT_EQ(factory->LockServer(1), S_OK);
    factory->Release();
    // The factory reference is gone, so the lock alone holds the server now.
    EXPECT_EQ(canUnloadNow(), S_FALSE);
    // The factory has to be fetched again to take the lock back. The lock belongs to the server
    // and outlives the reference through which it was set.
    ASSERT_EQ(CoGetClassObject(kWordCount, CLSCTX_INPROC_SERVER, IID_IClassFactory, &object), S_OK);
    factory = static_cast<IClassFactory *>(object);
    factory->LockServer(0);
    factory->Release();
    // Lock and reference are both gone; a lock counted twice or not taken back would leave S_FALSE
    // here.
    EXPECT_EQ(canUnloadNow(), S_OK);
}

TEST_F(Server, ObjectsAnswerIUnknownAndISnapInWithOnePointer)
{
    snapin::ISnapIn *snapIn = test::createSnapIn(kRemoveDup);
    ASSERT_NE(snapIn, nullptr);
    void *unknown = nullptr;
    ASSERT_EQ(snapIn->QueryInterface(IID_IUnknown, &unknown), S_OK);
    // Compared as raw addresses: by the COM rules IUnknown is an object's identity and must be the
    // same pointer for each query.
    EXPECT_EQ(unknown, static_cast<void *>(snapIn));
    // Again a start value that is not null, to see the refused query clear it.
    void *other = &other;
    EXPECT_EQ(snapIn->QueryInterface(IID_IClassFactory, &other), E_NOINTERFACE);
    EXPECT_EQ(other, nullptr);
    EXPECT_EQ(snapIn->QueryInterface(snapin::IID_ISnapIn, nullptr), E_POINTER);
    // Creation gave one reference and the query for IUnknown a second, so the releases answer 1
    // and 0. The two failed queries must not have added any.
    EXPECT_EQ(snapIn->Release(), 1u);
    EXPECT_EQ(snapIn->Release(), 0u);
}

TEST_F(Server, AggregatedObjectsHandTheirReferencesToTheOuterObject)
{
    test::BareUnknown outer;
    void *object = &object;
    // This class refuses an outer object and has to clear the result as well.
    EXPECT_EQ(CoCreateInstance(kAutoCorrect, &outer, CLSCTX_INPROC_SERVER, snapin::IID_ISnapIn, &object),
              CLASS_E_NOAGGREGATION);
    EXPECT_EQ(object, nullptr);
    // An aggregated object must be asked for IUnknown first: that interface is the inner object's
    // own, with a count of its own, and it is what the outer object would hold to control the
    // lifetime.
    ASSERT_EQ(CoCreateInstance(kWordCount, &outer, CLSCTX_INPROC_SERVER, IID_IUnknown, &object), S_OK);
    auto *inner = static_cast<IUnknown *>(object);

    void *part = nullptr;
    ASSERT_EQ(inner->QueryInterface(snapin::IID_ISnapIn, &part), S_OK);
    EXPECT_EQ(outer.refs, 2u) << "the snap-in part's reference counts on the outer object";
    auto *snapIn = static_cast<snapin::ISnapIn *>(part);
    void *viaPart = nullptr;
    EXPECT_EQ(snapIn->QueryInterface(IID_IUnknown, &viaPart), S_OK);
    // The part passes the query on to the outer object, so both look like a single object from
    // outside. This adds a third reference there and is the one query it counts.
    EXPECT_EQ(viaPart, static_cast<void *>(&outer));
    EXPECT_EQ(outer.queries, 1);
    // Undoes the reference taken for the part, going from 3 to 2; the next line undoes the one
    // that came with viaPart.
    snapIn->Release();
    outer.Release();
    EXPECT_EQ(outer.refs, 1u);
    // The inner object's own count was untouched by all this and still stands at 1, so this
    // release destroys it, and the part pointer is no longer valid.
    EXPECT_EQ(inner->Release(), 0u);
    EXPECT_EQ(test::grenwickExport<DllCanUnloadNowFunction>(kDllCanUnloadNow)(), S_OK);
}

// What each class answers the host, and the resources behind its ids.
struct AnswerRow {
    // Used only to label failures; the class is made from the id that follows.
    const char *name;
    CLSID clsid;
    bool hasResources;
    UINT menu;
    const char *menuText;
    UINT prompt;
    const char *promptText;
    UINT bitmap16;
    UINT bitmap24;
};

// FFFFFFFF is the answer for "no such id". WordCount gives it throughout and has no resource
// module either, so its texts are null and are not compared.
const AnswerRow kAnswers[] = {
    {"WordCount", kWordCount, false, 0xFFFFFFFF, nullptr, 0xFFFFFFFF, nullptr, 0xFFFFFFFF, 0xFFFFFFFF},
    {"RemoveDup", kRemoveDup, true, 32781, "Remove Repeats", 32779, "Remove repeated words\nRemove Repeats", 213, 212},
    {"AutoCorrect", kAutoCorrect, true, 32780, "AutoReplace...", 32778,
     "Change the AutoReplace settings\nAutoReplace", 216, 215},
};

TEST_F(Server, ClassesAnswerTheirIdsFromTheServersResources)
{
    for (const AnswerRow &row : kAnswers) {
        SCOPED_TRACE(row.name);
        snapin::ISnapIn *snapIn = test::createSnapIn(row.clsid);
        ASSERT_NE(snapIn, nullptr);
        const HINSTANCE module = snapIn->GetResourceInstance();
        // Checked before the loading below, which needs a module to search in.
        EXPECT_EQ(module != nullptr, row.hasResources);
        EXPECT_EQ(snapIn->GetMenuTextId(), row.menu);
        EXPECT_EQ(snapIn->GetPromptId(), row.prompt);
        EXPECT_EQ(snapIn->GetBitmapId(16), row.bitmap16);
        EXPECT_EQ(snapIn->GetBitmapId(24), row.bitmap24);
        // A size other than 16 and 24 has no bitmap in any of the three classes.
        EXPECT_EQ(snapIn->GetBitmapId(32), 0xFFFFFFFF);
        // The ids alone could be right while the resources behind them are missing or swapped, so
        // the texts are loaded and the pictures measured: for RemoveDup 213 must be the small one
        // and 212 the large one.
        if (row.hasResources) {
            EXPECT_STREQ(loadString(module, row.menu), row.menuText);
            EXPECT_STREQ(loadString(module, row.prompt), row.promptText);
            EXPECT_EQ(QPixmap(loadBitmap(module, row.bitmap16)).size(), QSize(16, 16));
            EXPECT_EQ(QPixmap(loadBitmap(module, row.bitmap24)).size(), QSize(24, 24));
        }
        snapIn->Release();
    }
}

TEST_F(Server, CarriesItsVersion)
{
    snapin::ISnapIn *snapIn = test::createSnapIn(kRemoveDup);
    ASSERT_NE(snapIn, nullptr);
    // The object is needed only for its module handle. The lookup answers an untyped pointer, and
    // the cast is right only for a resource of type RT_VERSION.
    const auto *version = static_cast<const VersionInfo *>(findResource(snapIn->GetResourceInstance(), RT_VERSION, 1));
    ASSERT_NE(version, nullptr);
    // The four numbers are copied into a vector so that a failure prints them all. The version
    // text below is a separate field, so a new version has to be entered in both places.
    EXPECT_EQ(std::vector<int>(version->fileVersion, version->fileVersion + 4), (std::vector<int>{1, 0, 0, 1}));
    EXPECT_STREQ(version->fileDescription, "Tools Module");
    EXPECT_STREQ(version->productVersionText, "1, 0, 0, 1");
    EXPECT_STREQ(version->companyName, "QEL");
    EXPECT_STREQ(version->internalName, "GRENWICK");
    EXPECT_EQ(version->language, 0x0409);
    EXPECT_EQ(version->codePage, 0x04B0);
    snapIn->Release();
}

} // namespace
} // namespace quorvane
