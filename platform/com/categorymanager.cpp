// The component category manager over the classes store.
#include "platform/com/categorymanager.h"

#include "platform/classesstore.h"
#include "platform/com/classkeys.h"

#include <QStringList>

#include <algorithm>
#include <initializer_list>
#include <atomic>
#include <new>
#include <optional>
#include <span>
#include <vector>

namespace quorvane::com {
namespace {

// Drops one of `object`'s references; the last one destroys it.
template <typename Object>
ULONG releaseAndDelete(Object *object, std::atomic<ULONG> &refs)
{
    // The count lives inside the object, so the result is held in a local: after the delete,
    // `refs` may no longer be read.
    const ULONG left = --refs;
    if (left == 0)
        delete object;
    return left;
}

// A snapshot of ids with a cursor. Changes made to the store after it was built don't show up in
// it.
class GuidEnumerator final : public IEnumGUID {
public:
    explicit GuidEnumerator(std::vector<GUID> ids) : m_ids(std::move(ids)) {}

    HRESULT QueryInterface(const IID &iid, void **object) noexcept override
    {
        return answerQueryInterface(this, iid, {IID_IUnknown, IID_IEnumGUID}, object);
    }
    ULONG AddRef() noexcept override { return ++m_refs; }
    ULONG Release() noexcept override { return releaseAndDelete(this, m_refs); }

    // Copies ids from the cursor onward and moves the cursor past them, so successive calls walk
    // the list. With three ids and a count of two, the first call delivers two and answers S_OK,
    // the second delivers one and answers S_FALSE, and later ones deliver none until Reset.
    HRESULT Next(ULONG count, GUID *ids, ULONG *fetched) noexcept override
    {
        // A null `ids` is accepted only with a count of zero, where the loop below never writes
        // through it.
        if (!ids && count > 0)
            return E_POINTER;
        ULONG delivered = 0;
        while (delivered < count && m_next < m_ids.size())
            ids[delivered++] = m_ids[m_next++];
        if (fetched)
            *fetched = delivered;
        return delivered == count ? S_OK : S_FALSE;
    }
    HRESULT Reset() noexcept override
    {
        m_next = 0;
        return S_OK;
    }

private:
    // The count starts at one, which is the reference of whoever made the object; that holder must
    // Release it.
    std::atomic<ULONG> m_refs{1};
    std::vector<GUID> m_ids;
    std::size_t m_next = 0;
};

// The category ids recorded under `key` (the subkeys that read as GUIDs).
std::vector<CATID> categoriesUnder(const ClassesStore &store, const QString &key)
{
    std::vector<CATID> ids;
    for (const QString &name : store.subkeys(key)) {
        // Subkeys whose names are not GUIDs are skipped, so a stray key doesn't spoil the list.
        if (const std::optional<GUID> id = parseGuid(name.toStdString()))
            ids.push_back(*id);
    }
    return ids;
}

bool contains(std::span<const CATID> ids, const CATID &id)
{
    return std::find(ids.begin(), ids.end(), id) != ids.end();
}

// Holds nothing but its reference count. Each call opens its own ClassesStore, and the registering
// calls sync it before they return, so no pending change is carried from one call to the next.
class CategoryManager final : public ICatRegister, public ICatInformation {
public:
    HRESULT QueryInterface(const IID &iid, void **object) noexcept override
    {
        // Each of the two interfaces brings its own IUnknown base, so the cast decides which
        // pointer the caller gets. IID_IUnknown is answered through ICatRegister whichever
        // interface is asked, which keeps the object's identity pointer the same.
        if (iid == IID_ICatInformation)
            return answerQueryInterface(static_cast<ICatInformation *>(this), iid, {IID_ICatInformation}, object);
        return answerQueryInterface(static_cast<ICatRegister *>(this), iid, {IID_IUnknown, IID_ICatRegister}, object);
    }
    ULONG AddRef() noexcept override { return ++m_refs; }
    ULONG Release() noexcept override { return releaseAndDelete(this, m_refs); }

    HRESULT RegisterCategories(ULONG count, const CATEGORYINFO *infos) noexcept override
    {
        if (count > 0 && !infos)
            return E_INVALIDARG;
        ClassesStore store;
        for (const CATEGORYINFO &info : std::span(infos, count)) {
            // The search stops at the array's end, so a description that fills all 128 units
            // without a NUL is taken whole and nothing beyond it is read.
            const char16_t *end = std::find(info.szDescription,
                                            info.szDescription + kCategoryDescriptionSize, u'\0');
            // The locale in hex is the value's name, so one category can hold a description per
            // locale: lcid 1033 is stored under "409". Registering the same category and locale
            // again replaces the text.
            store.setValue(categoryKey(info.catid), QString::number(info.lcid, 16),
                           QString::fromUtf16(info.szDescription, end - info.szDescription));
        }
        return written(store);
    }
    HRESULT RegisterClassImplCategories(const CLSID &clsid, ULONG count,
                                        const CATID *catids) noexcept override
    {
        return registerClassCategories(clsid, kImplementedCategories, count, catids);
    }
    HRESULT RegisterClassReqCategories(const CLSID &clsid, ULONG count,
                                       const CATID *catids) noexcept override
    {
        return registerClassCategories(clsid, kRequiredCategories, count, catids);
    }

    // Walks every key under CLSID and tests the class's two category lists against the caller's.
    // No match is still a success: the caller gets an empty enumerator.
    HRESULT EnumClassesOfCategories(ULONG implCount, const CATID *implemented, ULONG reqCount,
                                    const CATID *required, IEnumGUID **result) noexcept override
    {
        if (!result)
            return E_POINTER;
        *result = nullptr;
        // A null array is allowed when its count is zero, since it then becomes an empty span.
        if ((implCount > 0 && !implemented) || (reqCount > 0 && !required))
            return E_INVALIDARG;
        const std::span<const CATID> wanted(implemented, implCount);
        const std::span<const CATID> supported(required, reqCount);
        const ClassesStore store;
        std::vector<GUID> classes;
        for (const QString &name : store.subkeys(QStringLiteral("CLSID"))) {
            const std::optional<CLSID> clsid = parseGuid(name.toStdString());
            if (!clsid)
                continue;
            const QString key = classKey(*clsid);
            const std::vector<CATID> implements = categoriesUnder(store, key + u'\\' + kImplementedCategories);
            const std::vector<CATID> needs = categoriesUnder(store, key + u'\\' + kRequiredCategories);
            // With no wanted categories, or a class that lists none, this is false, so a call with
            // an `implCount` of zero finds no classes.
            const bool implementsOne = std::any_of(implements.begin(), implements.end(),
                                                   [&](const CATID &id) { return contains(wanted, id); });
            // True for an empty list, which is how a class without requirements passes. A class
            // needing A and B is left out when the caller supports only A.
            const bool requiresSupported = std::all_of(needs.begin(), needs.end(),
                                                       [&](const CATID &id) { return contains(supported, id); });
            if (implementsOne && requiresSupported)
                classes.push_back(*clsid);
        }
        *result = new (std::nothrow) GuidEnumerator(std::move(classes));
        // The enumerator's initial reference passes to the caller, who must Release it.
        return *result ? S_OK : E_OUTOFMEMORY;
    }

private:
    // The changes count as made only once the sync has succeeded; a failed write is reported as
    // E_ACCESSDENIED.
    static HRESULT written(ClassesStore &store) { return store.sync() ? S_OK : E_ACCESSDENIED; }

    // Shared by both class registrations, which differ only in `kind`. Each category becomes a
    // subkey such as "CLSID\{...}\Implemented Categories\{...}", the place where
    // EnumClassesOfCategories looks. Repeating a category sets the same key again.
    static HRESULT registerClassCategories(const CLSID &clsid, const QString &kind, ULONG count,
                                           const CATID *catids)
    {
        if (count > 0 && !catids)
            return E_INVALIDARG;
        ClassesStore store;
        // The category's key holds no data of its own; its empty default value makes it exist.
        for (const CATID &catid : std::span(catids, count))
            store.setValue(classKey(clsid) + u'\\' + kind + u'\\' + guidKeyName(catid), QString(), QString());
        return written(store);
    }

    std::atomic<ULONG> m_refs{1};
};

} // namespace

HRESULT createCategoryManager(const IID &iid, void **object) noexcept
{
    if (!object)
        return E_POINTER;
    *object = nullptr;
    auto *manager = new (std::nothrow) CategoryManager;
    if (!manager)
        return E_OUTOFMEMORY;
    // The new object already holds one reference, and a successful query adds the caller's. The
    // Release below drops the first one, so the caller's alone remains, or the object is destroyed
    // when `iid` is not supported.
    const HRESULT hr = static_cast<ICatRegister *>(manager)->QueryInterface(iid, object);
    static_cast<ICatRegister *>(manager)->Release();
    return hr;
}

} // namespace quorvane::com
