// Object creation through the classes store and dlopen.
#include "platform/com/componentobjects.h"

#include "platform/classesstore.h"
#include "platform/com/categorymanager.h"
#include "platform/com/classkeys.h"

#include <dlfcn.h>

#include <filesystem>
#include <map>
#include <mutex>
#include <optional>

namespace quorvane::com {
namespace {

// The servers loaded so far, by path; never unloaded, so that their objects and class objects
// stay valid wherever they went.
std::mutex g_serversLock;
std::map<std::string, DllGetClassObjectFunction> g_servers;

// Whether the store's value may name a server to load: outside input, so only an absolute path
// to a regular file (not a name for the loader to search, nor a folder or a device).
bool loadablePath(const std::filesystem::path &path)
{
    std::error_code error;
    return path.is_absolute() && std::filesystem::is_regular_file(path, error);
}

HRESULT classObjectOfServer(const std::string &path, const CLSID &clsid, const IID &iid,
                            void **object)
{
    DllGetClassObjectFunction getClassObject = nullptr;
    {
        const std::lock_guard lock(g_serversLock);
        auto found = g_servers.find(path);
        if (found == g_servers.end()) {
            void *server = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
            if (!server)
                return CO_E_DLLNOTFOUND;
            auto entry = reinterpret_cast<DllGetClassObjectFunction>(dlsym(server, kDllGetClassObject));
            found = g_servers.emplace(path, entry).first;
        }
        getClassObject = found->second;
    }
    return getClassObject ? getClassObject(clsid, iid, object) : CO_E_ERRORINDLL;
}

} // namespace

HRESULT CoGetClassObject(const CLSID &clsid, std::uint32_t context, const IID &iid,
                         void **object) noexcept
{
    if (!object)
        return E_POINTER;
    *object = nullptr;
    if (!(context & CLSCTX_INPROC_SERVER))
        return REGDB_E_CLASSNOTREG;
    const std::optional<QString> server =
        ClassesStore().value(classKey(clsid) + u'\\' + kInprocServer32);
    if (!server || server->isEmpty())
        return REGDB_E_CLASSNOTREG;
    const std::filesystem::path path(server->toStdString());
    if (!loadablePath(path))
        return CO_E_DLLNOTFOUND;
    return classObjectOfServer(path.string(), clsid, iid, object);
}

HRESULT CoCreateInstance(const CLSID &clsid, IUnknown *outer, std::uint32_t context,
                         const IID &iid, void **object) noexcept
{
    if (!object)
        return E_POINTER;
    *object = nullptr;
    if (clsid == CLSID_StdComponentCategoriesMgr) {
        if (outer)
            return CLASS_E_NOAGGREGATION;
        return (context & CLSCTX_INPROC_SERVER) ? createCategoryManager(iid, object)
                                                : REGDB_E_CLASSNOTREG;
    }
    void *factoryObject = nullptr;
    const HRESULT hr = CoGetClassObject(clsid, context, IID_IClassFactory, &factoryObject);
    if (FAILED(hr))
        return hr;
    auto *factory = static_cast<IClassFactory *>(factoryObject);
    const HRESULT created = factory->CreateInstance(outer, iid, object);
    factory->Release();
    if (FAILED(created))
        *object = nullptr;
    return created;
}

std::string GetModuleFileName(const void *address)
{
    Dl_info info{};
    if (!address || !dladdr(address, &info) || !info.dli_fname || !*info.dli_fname)
        return {};
    std::error_code error;
    const std::filesystem::path path = std::filesystem::absolute(info.dli_fname, error);
    return error ? std::string(info.dli_fname) : path.string();
}

} // namespace quorvane::com
