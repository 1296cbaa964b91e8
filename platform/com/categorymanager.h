// The component category manager: registering categories and the categories of classes, and
// finding the classes of a category, over the classes store.
#pragma once

#include "platform/com/componentobjects.h"
#include "snapin/comtypes.h"

namespace quorvane::com {

// The system's class of the manager; CoCreateInstance makes it in process for IID_ICatRegister,
// IID_ICatInformation or IID_IUnknown.
inline constexpr CLSID CLSID_StdComponentCategoriesMgr{0x0002E005, 0x0000, 0x0000,
                                                       {0xC0, 0, 0, 0, 0, 0, 0, 0x46}};
inline constexpr IID IID_IEnumGUID{0x0002E000, 0x0000, 0x0000, {0xC0, 0, 0, 0, 0, 0, 0, 0x46}};
inline constexpr IID IID_ICatRegister{0x0002E012, 0x0000, 0x0000, {0xC0, 0, 0, 0, 0, 0, 0, 0x46}};
inline constexpr IID IID_ICatInformation{0x0002E013, 0x0000, 0x0000,
                                         {0xC0, 0, 0, 0, 0, 0, 0, 0x46}};

inline constexpr unsigned kCategoryDescriptionSize = 128; // 127 UTF-16 units and a NUL

struct CATEGORYINFO {
    CATID catid;
    LCID lcid;
    char16_t szDescription[kCategoryDescriptionSize]; // NUL-terminated UTF-16
};

// A sequence of GUIDs taken when the enumerator was made.
class IEnumGUID : public IUnknown {
public:
    // Delivers the next ids, up to `count`, into `ids`; S_OK when `count` were delivered, else
    // S_FALSE. `fetched` (may be null) receives how many.
    virtual HRESULT Next(ULONG count, GUID *ids, ULONG *fetched) noexcept = 0;
    // Starts again at the first id.
    virtual HRESULT Reset() noexcept = 0;

protected:
    ~IEnumGUID() = default;
};

class ICatRegister : public IUnknown {
public:
    // Records each category with its description under its locale.
    virtual HRESULT RegisterCategories(ULONG count, const CATEGORYINFO *infos) noexcept = 0;
    // Records that `clsid` implements (requires) the given categories.
    virtual HRESULT RegisterClassImplCategories(const CLSID &clsid, ULONG count,
                                                const CATID *catids) noexcept = 0;
    virtual HRESULT RegisterClassReqCategories(const CLSID &clsid, ULONG count,
                                               const CATID *catids) noexcept = 0;

protected:
    ~ICatRegister() = default;
};

class ICatInformation : public IUnknown {
public:
    // The classes that implement at least one of the `implCount` categories and whose required
    // categories are all among the `reqCount` ones the caller supports (a class that requires
    // none qualifies), in the order of their class ids in the store.
    virtual HRESULT EnumClassesOfCategories(ULONG implCount, const CATID *implemented,
                                            ULONG reqCount, const CATID *required,
                                            IEnumGUID **result) noexcept = 0;

protected:
    ~ICatInformation() = default;
};

// Makes a new manager object and answers its interface `iid`.
HRESULT createCategoryManager(const IID &iid, void **object) noexcept;

// Makes a manager for one registration call, `call(ICatRegister &)`, and releases it; nothing is
// called when no manager can be made.
template <typename Call>
void withCategoryRegister(Call call)
{
    void *object = nullptr;
    if (FAILED(CoCreateInstance(CLSID_StdComponentCategoriesMgr, nullptr, CLSCTX_INPROC_SERVER,
                                IID_ICatRegister, &object)))
        return;
    auto *categories = static_cast<ICatRegister *>(object);
    call(*categories);
    categories->Release();
}

} // namespace quorvane::com
