// The component object model both sides of the plug-in contract are built on: GUIDs, result
// codes, IUnknown and IClassFactory, as the system's component services define them.
//
// Plain C++ with no other dependency. Interfaces are abstract classes whose virtual functions
// are declared in slot order and never throw; their destructors are protected and not virtual,
// so the table of each interface holds exactly its methods. An object is destroyed by its last
// Release(), never with delete by its user.
#pragma once

#include <algorithm>
#include <cstdint>
#include <initializer_list>

namespace quorvane::com {

struct GUID {
    std::uint32_t Data1;
    std::uint16_t Data2;
    std::uint16_t Data3;
    std::uint8_t Data4[8];

    friend constexpr bool operator==(const GUID &, const GUID &) = default;
};

using IID = GUID;
using CLSID = GUID;
using CATID = GUID;

using HRESULT = std::int32_t;
using BOOL = std::int32_t; // nonzero is true
using ULONG = std::uint32_t;
using UINT = std::uint32_t;
using LCID = std::uint32_t;

inline constexpr HRESULT S_OK = 0;
inline constexpr HRESULT S_FALSE = 1;
inline constexpr HRESULT E_NOINTERFACE = HRESULT(0x80004002u);
inline constexpr HRESULT E_POINTER = HRESULT(0x80004003u);
inline constexpr HRESULT E_FAIL = HRESULT(0x80004005u);
inline constexpr HRESULT E_ACCESSDENIED = HRESULT(0x80070005u);
inline constexpr HRESULT E_OUTOFMEMORY = HRESULT(0x8007000Eu);
inline constexpr HRESULT E_INVALIDARG = HRESULT(0x80070057u);
inline constexpr HRESULT CLASS_E_NOAGGREGATION = HRESULT(0x80040110u);
inline constexpr HRESULT CLASS_E_CLASSNOTAVAILABLE = HRESULT(0x80040111u);
inline constexpr HRESULT REGDB_E_CLASSNOTREG = HRESULT(0x80040154u);
inline constexpr HRESULT CO_E_DLLNOTFOUND = HRESULT(0x800401F8u);
inline constexpr HRESULT CO_E_ERRORINDLL = HRESULT(0x800401F9u);

constexpr bool SUCCEEDED(HRESULT hr) { return hr >= 0; }
constexpr bool FAILED(HRESULT hr) { return hr < 0; }

// The resources of a module (moduleresources.h); a module handle points at them.
struct ModuleResources;
using HINSTANCE = const ModuleResources *;

inline constexpr IID IID_IUnknown{0x00000000, 0x0000, 0x0000, {0xC0, 0, 0, 0, 0, 0, 0, 0x46}};
inline constexpr IID IID_IClassFactory{0x00000001, 0x0000, 0x0000, {0xC0, 0, 0, 0, 0, 0, 0, 0x46}};

class IUnknown {
public:
    // Stores the object's interface `iid` in `*object` with a reference added; E_NOINTERFACE
    // (and null) when the object has none, E_POINTER when `object` is null.
    virtual HRESULT QueryInterface(const IID &iid, void **object) noexcept = 0;
    virtual ULONG AddRef() noexcept = 0;
    // Drops one reference; the last one destroys the object. Answers the count left.
    virtual ULONG Release() noexcept = 0;

protected:
    ~IUnknown() = default;
};

class IClassFactory : public IUnknown {
public:
    // Makes an object; `outer` aggregates it (then `iid` must be IID_IUnknown).
    virtual HRESULT CreateInstance(IUnknown *outer, const IID &iid, void **object) noexcept = 0;
    // Keeps the server loaded while locked (nonzero) and lets it go again.
    virtual HRESULT LockServer(BOOL lock) noexcept = 0;

protected:
    ~IClassFactory() = default;
};

// The usual answer of QueryInterface for an object that offers the interfaces `ids` through the
// one pointer `self`: E_POINTER for a null `object`; otherwise `self` with a reference added, or
// null and E_NOINTERFACE.
template <typename Interface>
HRESULT answerQueryInterface(Interface *self, const IID &iid, std::initializer_list<IID> ids, void **object)
{
    if (!object)
        return E_POINTER;
    if (std::find(ids.begin(), ids.end(), iid) == ids.end()) {
        *object = nullptr;
        return E_NOINTERFACE;
    }
    self->AddRef();
    *object = self;
    return S_OK;
}

// The signatures of an in-process server's exports, looked up by these names.
using DllGetClassObjectFunction = HRESULT (*)(const CLSID &clsid, const IID &iid,
                                              void **object) noexcept;
using DllCanUnloadNowFunction = HRESULT (*)() noexcept;
using DllRegisterServerFunction = HRESULT (*)() noexcept; // also DllUnregisterServer
inline constexpr const char *kDllGetClassObject = "DllGetClassObject";
inline constexpr const char *kDllCanUnloadNow = "DllCanUnloadNow";
inline constexpr const char *kDllRegisterServer = "DllRegisterServer";
inline constexpr const char *kDllUnregisterServer = "DllUnregisterServer";

} // namespace quorvane::com
