// The server's four exports, the only symbols it makes visible.
#include "grenwick/classtable.h"
#include "grenwick/servermodule.h"
#include "platform/com/categorymanager.h"
#include "platform/com/componentobjects.h"
#include "snapin/snapincontract.h"

#include <algorithm>
#include <new>
#include <string_view>

using namespace quorvane;
using namespace quorvane::com;
using grenwick::ClassEntry;

// Exposes the server through C entry points: one hands out class factories, one tells whether
// unloading is possible, and two add or remove the registration. They all work from the class
// table or the lock count and report through HRESULTs. The macro gives them unmangled names and
// default visibility.
#define GRENWICK_EXPORT extern "C" __attribute__((visibility("default")))

namespace {

void registerCategory(const CATID &catid, std::string_view description)
{
    CATEGORYINFO info{catid, snapin::kCategoryLocale, {}};
    // Leaves room for the terminating NUL, which the zeroed description already supplies.
    const std::size_t length = std::min<std::size_t>(description.size(), kCategoryDescriptionSize - 1);
    std::copy_n(description.begin(), length, info.szDescription);
    withCategoryRegister([&info](ICatRegister &categories) { categories.RegisterCategories(1, &info); });
}

} // namespace

GRENWICK_EXPORT HRESULT DllGetClassObject(const CLSID &clsid, const IID &iid, void **object) noexcept
{
    if (!object)
        return E_POINTER;
    *object = nullptr;
    ClassEntry *entry = grenwick::findClass(clsid);
    if (!entry)
        return CLASS_E_CLASSNOTAVAILABLE;
    // Threads racing for the same class share one factory. The nothrow form turns a failed
    // allocation into the null tested below.
    std::call_once(entry->factoryMade, [entry] {
        entry->factory = new (std::nothrow) grenwick::CClassFactory(entry->createObject);
    });
    if (!entry->factory)
        return E_OUTOFMEMORY;
    // Takes the caller's reference on top of the one the table keeps.
    return entry->factory->QueryInterface(iid, object);
}

GRENWICK_EXPORT HRESULT DllCanUnloadNow() noexcept
{
    // S_FALSE means that some object, extra factory reference or LockServer still holds a lock.
    return grenwick::serverLocks() == 0 ? S_OK : S_FALSE;
}

GRENWICK_EXPORT HRESULT DllRegisterServer() noexcept
{
    // The two categories are registered before any class is listed as implementing the first and
    // requiring the second.
    registerCategory(snapin::CATID_SnapIn, snapin::kSnapInCategoryDescription);
    registerCategory(snapin::IID_IRichDocContext, snapin::kRichDocContextCategoryDescription);
    // Each category step has a manager of its own; its result is not looked at.
    for (const ClassEntry &entry : grenwick::classTable()) {
        withCategoryRegister([&entry](ICatRegister &categories) {
            categories.RegisterClassImplCategories(entry.clsid, 1, &snapin::CATID_SnapIn);
        });
        withCategoryRegister([&entry](ICatRegister &categories) {
            categories.RegisterClassReqCategories(entry.clsid, 1, &snapin::IID_IRichDocContext);
        });
    }
    const QString serverPath = QString::fromStdString(GetModuleFileName(grenwick::serverInstance()));
    for (const ClassEntry &entry : grenwick::classTable()) {
        // Stops at the first failure; classes registered before it stay registered.
        if (const HRESULT hr = grenwick::registerClass(entry, serverPath); FAILED(hr))
            return hr;
    }
    return S_OK;
}

// Removes the classes' own keys only; the categories registered above are not touched here.
GRENWICK_EXPORT HRESULT DllUnregisterServer() noexcept
{
    for (const ClassEntry &entry : grenwick::classTable())
        grenwick::unregisterClass(entry);
    return S_OK;
}
