// A plug-in server for the host's tests: snap-ins that refuse the host, have no menu text, have no
// picture, change the text when told of a change, or require a category the host lacks, and a
// family of plain ones for filling the command range. It records every call it receives.
#include "platform/classesstore.h"
#include "platform/com/categorymanager.h"
#include "platform/com/classkeys.h"
#include "platform/com/componentobjects.h"
#include "snapin/moduleresources.h"
#include "snapin/snapincontract.h"

#include <iterator>
#include <string>

using namespace quorvane;
using namespace quorvane::com;
using namespace quorvane::snapin;

// Serves COM snap-ins to a host and notes what the host does with them. DllGetClassObject turns a
// class id into a Kind and a name for a TestFactory, which passes both to each TestSnapIn it
// creates; the Kind then decides how the snap-in answers. Snap-ins write to one log and one object
// count shared by the module, which the TestSnapIn exports at the end read or clear.
#define TEST_EXPORT extern "C" __attribute__((visibility("default")))

namespace {

enum class Kind { Refuser, NoMenu, Full, NoPicture, Changer, NeedsOther, Plain };

// The classes DllRegisterServer records, in the order their ids sort. Plain ones have ids
// 7E57F000 + n and are registered by the tests themselves.
struct TestClass {
    std::uint32_t data1;
    Kind kind;
    const char *name;
};
constexpr TestClass kClasses[] = {
    {0x7E570001, Kind::Refuser, "refuser"},     {0x7E570002, Kind::NoMenu, "nomenu"},
    {0x7E570003, Kind::Full, "full"},           {0x7E570004, Kind::NoPicture, "nopicture"},
    {0x7E570005, Kind::Changer, "changer"},     {0x7E570006, Kind::NeedsOther, "needsother"},
};
// Ids 7E57F000 to 7E57FFFF are plain, and DllGetClassObject names each after its offset: 7E57F003
// becomes "plain3".
constexpr std::uint32_t kPlainBase = 0x7E57F000;
constexpr CATID kOtherCategory{0x7E57CA70, 0, 0, {1, 2, 3, 4, 5, 6, 7, 8}};

// In XPM the first line gives width, height, colours and characters per pixel, so this is a 2 by 2
// image in one colour.
constexpr const char *kPicture16[] = {"2 2 1 1", ". c #808000", "..", ".."};
constexpr const char *kPicture24[] = {"3 3 1 1", ". c #800000", "...", "...", "..."};
constexpr ResourceEntry kEntries[] = {
    {RT_STRING, 100, "&Full Tool"},
    {RT_STRING, 101, "Runs the full tool\nFull Tool"},
    {RT_STRING, 102, "No Picture"},
    {RT_STRING, 103, "Changer"},
    {RT_STRING, 104, "Plain"},
    {RT_BITMAP, 216, kPicture16},
    {RT_BITMAP, 215, kPicture24},
};
constexpr ModuleResources kResources{kEntries, std::size(kEntries)};

// Entries read name:call and end in a space, such as "full:GetBitmapId(16) ". The getters for the
// resource instance, menu text and prompt, as well as QueryInterface, AddRef and a Release that
// leaves references, add nothing.
std::string g_log;
int g_liveObjects = 0;

class TestSnapIn final : public ISnapIn {
public:
    TestSnapIn(Kind kind, std::string name) : m_kind(kind), m_name(std::move(name)) { ++g_liveObjects; }

    HRESULT QueryInterface(const IID &iid, void **object) noexcept override
    {
        return answerQueryInterface(static_cast<ISnapIn *>(this), iid, {IID_IUnknown, IID_ISnapIn}, object);
    }
    ULONG AddRef() noexcept override { return ++m_refs; }
    // The count starts at zero, so whoever constructs a snap-in must take a reference first. The
    // last Release is logged while m_name still exists, and the result sits in a local because no
    // member may be read after the delete.
    ULONG Release() noexcept override
    {
        const ULONG left = --m_refs;
        if (left == 0) {
            record("Release");
            --g_liveObjects;
            delete this;
        }
        return left;
    }

    BOOL Initialize(IUnknown *context) noexcept override
    {
        record("Initialize");
        // A refuser fails before the context is even asked; the other kinds accept only a context
        // that answers for IRichDocContext.
        return m_kind != Kind::Refuser && hasContext(context);
    }
    HINSTANCE GetResourceInstance() noexcept override { return &kResources; }
    UINT GetMenuTextId() noexcept override
    {
        switch (m_kind) {
        case Kind::Full: return 100;
        case Kind::NoPicture: return 102;
        case Kind::Changer: return 103;
        case Kind::Plain: return 104;
        default: return kNoResource;
        }
    }
    UINT GetPromptId() noexcept override { return m_kind == Kind::Full ? 101 : kNoResource; }
    // Sizes 16 and 24 give 216 and 215; another size, such as 32, gives kNoResource. The request
    // is logged even when there is no picture to offer.
    UINT GetBitmapId(UINT size) noexcept override
    {
        record("GetBitmapId(" + std::to_string(size) + ")");
        if (m_kind == Kind::NoPicture || (size != 16 && size != 24))
            return kNoResource;
        return size == 16 ? 216 : 215;
    }
    // Enabled while the document has text.
    BOOL IsEnabled(IUnknown *context) noexcept override
    {
        record("IsEnabled");
        return sendMessage(windowOf(context), WM_GETTEXTLENGTH, 0, 0) > 0;
    }
    void OnDocChange(IUnknown *context) noexcept override
    {
        record("OnDocChange");
        if (m_kind != Kind::Changer)
            return;
        RichEditWindow *window = windowOf(context);
        const std::intptr_t length = sendMessage(window, WM_GETTEXTLENGTH, 0, 0);
        // Setting both ends of the selection to the length puts the caret after the text, so the
        // replacement appends: with 5 characters the selection is 5 to 5 and "!" becomes the
        // sixth. The 1 makes the edit undoable.
        sendMessage(window, EM_SETSEL, std::uintptr_t(length), length);
        sendMessage(window, EM_REPLACESEL, 1, reinterpret_cast<std::intptr_t>("!"));
    }
    // Reports on the status line, and records the frame's count while it holds the context twice.
    void Invoke(IUnknown *context) noexcept override
    {
        IRichDocContext *rich = contextOf(context);
        if (!rich) {
            record("Invoke");
            return;
        }
        rich->SetStatusText("Full tool ran: caf\xE9");
        // contextOf already added one reference and this AddRef adds another, so the logged count
        // includes both. They are given back below.
        record("Invoke(refs=" + std::to_string(rich->AddRef()) + ")");
        rich->Release();
        rich->Release();
    }

private:
    ~TestSnapIn() = default;

    void record(const std::string &call) { g_log += m_name + ':' + call + ' '; }

    // On success the caller owns a reference and must release it; a null context or one without
    // the interface gives null and owes nothing.
    static IRichDocContext *contextOf(IUnknown *context)
    {
        void *object = nullptr;
        if (!context || FAILED(context->QueryInterface(IID_IRichDocContext, &object)))
            return nullptr;
        return static_cast<IRichDocContext *>(object);
    }
    static bool hasContext(IUnknown *context)
    {
        IRichDocContext *rich = contextOf(context);
        if (rich)
            rich->Release();
        return rich != nullptr;
    }
    // The window the context lends; the reference is given back at once, as the host keeps the
    // context alive for the call.
    static RichEditWindow *windowOf(IUnknown *context)
    {
        IRichDocContext *rich = contextOf(context);
        if (!rich)
            return nullptr;
        RichEditWindow *window = rich->GetRichEditWindow();
        rich->Release();
        return window;
    }

    Kind m_kind;
    std::string m_name;
    ULONG m_refs = 0;
};

class TestFactory final : public IClassFactory {
public:
    TestFactory(Kind kind, std::string name) : m_kind(kind), m_name(std::move(name)) {}

    HRESULT QueryInterface(const IID &iid, void **object) noexcept override
    {
        return answerQueryInterface(static_cast<IClassFactory *>(this), iid, {IID_IUnknown, IID_IClassFactory}, object);
    }
    ULONG AddRef() noexcept override { return ++m_refs; }
    ULONG Release() noexcept override
    {
        const ULONG left = --m_refs;
        if (left == 0)
            delete this;
        return left;
    }
    // The temporary reference keeps the new snap-in alive through QueryInterface. On success the
    // count goes 1, 2, 1 and the caller owns the last; for an unsupported interface it goes 1, 0
    // and Release destroys the object, which leaves a "Release" in the log.
    HRESULT CreateInstance(IUnknown *outer, const IID &iid, void **object) noexcept override
    {
        if (!object)
            return E_POINTER;
        *object = nullptr;
        if (outer)
            return CLASS_E_NOAGGREGATION;
        auto *snapIn = new TestSnapIn(m_kind, m_name);
        snapIn->AddRef();
        const HRESULT hr = snapIn->QueryInterface(iid, object);
        snapIn->Release();
        return hr;
    }
    HRESULT LockServer(BOOL) noexcept override { return S_OK; }

private:
    ~TestFactory() = default;

    Kind m_kind;
    std::string m_name;
    ULONG m_refs = 0;
};

} // namespace

TEST_EXPORT HRESULT DllGetClassObject(const CLSID &clsid, const IID &iid, void **object) noexcept
{
    if (!object)
        return E_POINTER;
    *object = nullptr;
    // Apart from Data1 every part of the id must be zero, as DllRegisterServer writes it.
    const GUID base{clsid.Data1, 0, 0, {}};
    if (!(clsid == base))
        return CLASS_E_CLASSNOTAVAILABLE;
    Kind kind = Kind::Plain;
    std::string name = "plain" + std::to_string(clsid.Data1 - kPlainBase);
    bool known = clsid.Data1 >= kPlainBase && clsid.Data1 < kPlainBase + 0x1000;
    for (const TestClass &entry : kClasses) {
        if (entry.data1 == clsid.Data1) {
            kind = entry.kind;
            name = entry.name;
            known = true;
        }
    }
    if (!known)
        return CLASS_E_CLASSNOTAVAILABLE;
    auto *factory = new TestFactory(kind, name);
    factory->AddRef();
    const HRESULT hr = factory->QueryInterface(iid, object);
    factory->Release();
    return hr;
}

// Records the fixed classes as snap-ins of this file; the one that needs another category
// requires it besides IRichDocContext.
TEST_EXPORT HRESULT DllRegisterServer() noexcept
{
    const QString path = QString::fromStdString(GetModuleFileName(&kResources));
    ClassesStore store;
    for (const TestClass &entry : kClasses) {
        const CLSID clsid{entry.data1, 0, 0, {}};
        withCategoryRegister([&](ICatRegister &categories) {
            categories.RegisterClassImplCategories(clsid, 1, &CATID_SnapIn);
            const CATID required[] = {IID_IRichDocContext, kOtherCategory};
            // The count cuts the array: 1 takes only IRichDocContext, 2 adds kOtherCategory, so
            // the common requirement has to stay first.
            categories.RegisterClassReqCategories(clsid, entry.kind == Kind::NeedsOther ? 2 : 1, required);
        });
        store.setValue(classKey(clsid) + u'\\' + kInprocServer32, QString(), path);
    }
    return store.sync() ? S_OK : E_ACCESSDENIED;
}

// The text belongs to g_log, so the pointer holds only until the next logged call or
// TestSnapInClearLog; a caller must copy what it wants to keep.
TEST_EXPORT const char *TestSnapInLog() noexcept
{
    return g_log.c_str();
}

TEST_EXPORT void TestSnapInClearLog() noexcept
{
    g_log.clear();
}

// Counts snap-ins constructed and not yet destroyed; factories are left out, and clearing the log
// does not reset it.
TEST_EXPORT int TestSnapInLiveObjects() noexcept
{
    return g_liveObjects;
}
