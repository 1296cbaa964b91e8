// The class table, and each class's entries in the classes store.
#include "grenwick/classtable.h"

#include "grenwick/autocorrect.h"
#include "grenwick/grenwickresources.h"
#include "grenwick/removedup.h"
#include "grenwick/servermodule.h"
#include "grenwick/wordcount.h"
#include "platform/classesstore.h"
#include "platform/com/classkeys.h"
#include "snapin/ansitext.h"

#include <algorithm>

namespace quorvane::grenwick {

using namespace com;

namespace {

// Keeps one fixed table of class entries and writes or removes each entry's keys in the classes
// store. Lookup, registration and removal work on the same entries. The table is writable because
// an entry also caches its class factory, which is made elsewhere under the entry's once flag and
// released here when the module's static objects are destroyed.
constexpr qsizetype kDescriptionLength = 255;

// Gives each tool a plain function that fits ObjectCreator, so the table can hold it as a pointer.
template <typename Tool>
CSnapInObject *create(IUnknown *outer)
{
    return new Tool(outer);
}

ClassEntry g_classes[] = {
    {{0xD6152CD7, 0x8402, 0x11D0, {0xA2, 0xA8, 0, 0, 0, 0, 0, 0}}, "Addlets.WordCount.1",
     "Addlets.WordCount", IDS_WORDCOUNT_DESCRIPTION, create<CWordCount>},
    {{0xD6152CE1, 0x8402, 0x11D0, {0xA2, 0xA8, 0, 0, 0, 0, 0, 0}}, "Addlets.RemoveDup.1",
     "Addlets.RemoveDup", IDS_REMOVEDUP_DESCRIPTION, create<CRemoveDup>},
    {{0xD6152CDF, 0x8402, 0x11D0, {0xA2, 0xA8, 0, 0, 0, 0, 0, 0}}, "Addlets.AutoCorrect.1",
     "Addlets.AutoCorrect", IDS_AUTOCORRECT_DESCRIPTION, create<CAutoCorrect>},
};

// Unloading the server releases the cached class factories.
struct ReleaseFactoriesOnUnload {
    // Declared after the table, so it is destroyed first and the entries are still there to walk.
    ~ReleaseFactoriesOnUnload()
    {
        for (ClassEntry &entry : g_classes) {
            // Gives up only the table's own reference; an entry whose class was never requested
            // has no factory.
            if (entry.factory)
                entry.factory->Release();
            entry.factory = nullptr;
        }
    }
} g_releaseFactories;

} // namespace

std::span<ClassEntry> classTable()
{
    return g_classes;
}

ClassEntry *findClass(const CLSID &clsid)
{
    auto found = std::find_if(std::begin(g_classes), std::end(g_classes),
                              [&clsid](const ClassEntry &entry) { return entry.clsid == clsid; });
    return found == std::end(g_classes) ? nullptr : found;
}

HRESULT registerClass(const ClassEntry &entry, const QString &serverPath)
{
    // Longer resource strings are cut to 255 characters.
    const QString description = resourceString(serverInstance(), entry.descriptionId).left(kDescriptionLength);
    const QString clsid = guidKeyName(entry.clsid);
    const QString progId = QLatin1String(entry.progId);
    const QString independentProgId = QLatin1String(entry.versionIndependentProgId);
    ClassesStore store;
    for (const QString &id : {progId, independentProgId}) {
        store.setValue(id, QString(), description);
        store.setValue(id + QStringLiteral("\\CLSID"), QString(), clsid);
    }
    // The ProgID keys are synced before the CLSID key is begun, so a failure here returns with
    // nothing written under the CLSID key.
    if (!store.sync())
        return E_ACCESSDENIED;
    const QString key = classKey(entry.clsid);
    store.setValue(key, QString(), description);
    store.setValue(key + QStringLiteral("\\ProgID"), QString(), progId);
    store.setValue(key + QStringLiteral("\\VersionIndependentProgID"), QString(), independentProgId);
    store.setValue(key + u'\\' + kInprocServer32, QString(), serverPath);
    store.setValue(key + u'\\' + kInprocServer32, QStringLiteral("ThreadingModel"), QStringLiteral("both"));
    store.sync();
    return S_OK;
}

void unregisterClass(const ClassEntry &entry)
{
    ClassesStore store;
    for (const char *id : {entry.progId, entry.versionIndependentProgId}) {
        // An empty id is skipped, so removeKey is not called with an empty key name.
        if (*id)
            store.removeKey(QLatin1String(id));
    }
    store.removeKey(classKey(entry.clsid));
    store.sync();
}

} // namespace quorvane::grenwick
