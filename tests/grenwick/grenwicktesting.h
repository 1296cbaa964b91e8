// The real libgrenwick.so for the tests: registered by qelregsvr into the test's own folders,
// its objects made through the component services, and a document context to lend them.
#pragma once

#include "platform/com/componentobjects.h"
#include "platform/richeditcontrol.h"
#include "platform/richeditmessagewindow.h"
#include "snapin/snapincontract.h"
#include "tests/support/registrationtool.h"
#include "tests/support/xdgfolders.h"

#include <gtest/gtest.h>

#include <dlfcn.h>

namespace quorvane::test {

inline const QString kGrenwick = QStringLiteral(QUORVANE_GRENWICK);

inline constexpr com::CLSID kWordCount{0xD6152CD7, 0x8402, 0x11D0, {0xA2, 0xA8, 0, 0, 0, 0, 0, 0}};
inline constexpr com::CLSID kRemoveDup{0xD6152CE1, 0x8402, 0x11D0, {0xA2, 0xA8, 0, 0, 0, 0, 0, 0}};
inline constexpr com::CLSID kAutoCorrect{0xD6152CDF, 0x8402, 0x11D0, {0xA2, 0xA8, 0, 0, 0, 0, 0, 0}};

// One of the server's exports, looked up in the loaded library.
template <typename Function>
Function grenwickExport(const char *name)
{
    void *server = dlopen(QUORVANE_GRENWICK, RTLD_NOW);
    return server ? reinterpret_cast<Function>(dlsym(server, name)) : nullptr;
}

// A new object of `clsid` as a snap-in, or null.
inline snapin::ISnapIn *createSnapIn(const com::CLSID &clsid)
{
    void *object = nullptr;
    com::CoCreateInstance(clsid, nullptr, com::CLSCTX_INPROC_SERVER, snapin::IID_ISnapIn, &object);
    return static_cast<snapin::ISnapIn *>(object);
}

// The context a frame lends: the message window over `control`. It counts its references and
// is never destroyed by them.
class TestContext final : public snapin::IRichDocContext {
public:
    explicit TestContext(RichEditControl *control) : m_window(control) {}

    com::HRESULT QueryInterface(const com::IID &iid, void **object) noexcept override
    {
        return com::answerQueryInterface(static_cast<snapin::IRichDocContext *>(this), iid,
                                         {com::IID_IUnknown, snapin::IID_IRichDocContext}, object);
    }
    com::ULONG AddRef() noexcept override { return ++refs; }
    com::ULONG Release() noexcept override { return --refs; }
    snapin::RichEditWindow *GetRichEditWindow() noexcept override { return &m_window; }
    void SetStatusText(const char *) noexcept override {}

    com::ULONG refs = 1;

private:
    RichEditMessageWindow m_window;
};

// An object that offers IUnknown and nothing else.
class BareUnknown final : public com::IUnknown {
public:
    com::HRESULT QueryInterface(const com::IID &iid, void **object) noexcept override
    {
        ++queries;
        return com::answerQueryInterface(this, iid, {com::IID_IUnknown}, object);
    }
    com::ULONG AddRef() noexcept override { return ++refs; }
    com::ULONG Release() noexcept override { return --refs; }

    com::ULONG refs = 1;
    int queries = 0;
};

// Each test with folders of its own and the server registered there.
class RegisteredGrenwick : public ::testing::Test {
protected:
    void SetUp() override { registerServer(kGrenwick); }

    XdgFolders m_folders;
};

} // namespace quorvane::test
