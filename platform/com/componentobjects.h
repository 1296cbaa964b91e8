// Making objects of registered classes: the system's own classes directly, every other class
// from the in-process server its InprocServer32 value in the classes store names.
#pragma once

#include "snapin/comtypes.h"

#include <cstdint>
#include <string>

namespace quorvane::com {

inline constexpr std::uint32_t CLSCTX_INPROC_SERVER = 0x1;

// The class object of `clsid` as interface `iid`. A server is loaded only when its
// InprocServer32 value is an absolute path to a regular file; it stays loaded for the rest of the
// process. REGDB_E_CLASSNOTREG for a class without that value (or a context without
// CLSCTX_INPROC_SERVER), CO_E_DLLNOTFOUND when the file may not or cannot be loaded,
// CO_E_ERRORINDLL when it has no DllGetClassObject; otherwise what the server answers.
HRESULT CoGetClassObject(const CLSID &clsid, std::uint32_t context, const IID &iid,
                         void **object) noexcept;

// A new object of `clsid` (aggregated by `outer` when given) as interface `iid`, made by its class
// object's IClassFactory. `*object` is null on failure.
HRESULT CoCreateInstance(const CLSID &clsid, IUnknown *outer, std::uint32_t context,
                         const IID &iid, void **object) noexcept;

// The full path of the loaded module that holds `address` (a module handle or any object or
// function of the module), or empty when no module holds it.
std::string GetModuleFileName(const void *address);

} // namespace quorvane::com
