// The component services: GUID texts, the category manager's rule over the classes store, and
// which InprocServer32 values object creation loads.
#include "platform/classesstore.h"
#include "platform/com/categorymanager.h"
#include "platform/com/classkeys.h"
#include "platform/com/componentobjects.h"
#include "platform/com/guidtext.h"
#include "snapin/snapincontract.h"
#include "tests/support/testfiles.h"
#include "tests/support/xdgfolders.h"

#include <QDir>

#include <gtest/gtest.h>

#include <vector>

namespace quorvane::com {
namespace {

constexpr GUID kSample{0x6AE74760, 0x83C6, 0x11D0, {0xA2, 0xA7, 0x01, 0x23, 0x45, 0x67, 0x89, 0xAB}};

TEST(GuidText, UpperCaseInBracesAndBack)
{
    EXPECT_EQ(guidText(kSample), "{6AE74760-83C6-11D0-A2A7-0123456789AB}");
    EXPECT_EQ(parseGuid("{6AE74760-83C6-11D0-A2A7-0123456789AB}"), kSample);
    EXPECT_EQ(parseGuid("{6ae74760-83c6-11d0-a2a7-0123456789ab}"), kSample);
    for (const char *bad : {"", "6AE74760-83C6-11D0-A2A7-0123456789AB", "{6AE74760-83C6-11D0-A2A7-0123456789AB",
                            "{6AE74760-83C6-11D0-A2A7-0123456789AB}x", "{6AE74760-83C6-11D0-A2A7-0123456789AG}",
                            "{6AE74760-83C611D0--A2A7-0123456789AB}", "{6AE74760 83C6-11D0-A2A7-0123456789AB}"})
        EXPECT_EQ(parseGuid(bad), std::nullopt) << bad;
}

class Components : public testing::Test {
protected:
    template <typename Interface>
    Interface *manager(const IID &iid)
    {
        void *object = nullptr;
        EXPECT_EQ(CoCreateInstance(CLSID_StdComponentCategoriesMgr, nullptr, CLSCTX_INPROC_SERVER, iid, &object), S_OK);
        return static_cast<Interface *>(object);
    }
    static CLSID classNumber(std::uint32_t n) { return CLSID{0x5000 + n, 0, 0, {}}; }

    XdgFolders m_folders;
};

TEST_F(Components, ClassesOfACategoryAreThoseWhoseRequirementsTheCallerMeets)
{
    const CATID wanted{0xCA7, 1, 0, {}};
    const CATID supported{0xCA7, 2, 0, {}};
    const CATID unsupported{0xCA7, 3, 0, {}};
    struct Row {
        std::vector<CATID> implements;
        std::vector<CATID> requires_;
        bool listed;
    };
    const std::vector<Row> rows = {
        {{wanted}, {}, true},
        {{wanted}, {supported}, true},
        {{unsupported, wanted}, {supported}, true},
        {{wanted}, {supported, unsupported}, false},
        {{unsupported}, {}, false},
        {{}, {supported}, false},
    };
    auto *categories = manager<ICatRegister>(IID_ICatRegister);
    ASSERT_NE(categories, nullptr);
    // Registered last to first: the listing goes by class id, not by age.
    for (std::size_t i = rows.size(); i-- > 0;) {
        const Row &row = rows[i];
        EXPECT_EQ(categories->RegisterClassImplCategories(classNumber(std::uint32_t(i)), ULONG(row.implements.size()),
                                                          row.implements.data()),
                  S_OK);
        EXPECT_EQ(categories->RegisterClassReqCategories(classNumber(std::uint32_t(i)), ULONG(row.requires_.size()),
                                                         row.requires_.data()),
                  S_OK);
    }
    categories->Release();

    auto *information = manager<ICatInformation>(IID_ICatInformation);
    ASSERT_NE(information, nullptr);
    IEnumGUID *classes = nullptr;
    ASSERT_EQ(information->EnumClassesOfCategories(1, &wanted, 1, &supported, &classes), S_OK);
    std::vector<CLSID> listed;
    CLSID clsid{};
    while (classes->Next(1, &clsid, nullptr) == S_OK)
        listed.push_back(clsid);
    EXPECT_EQ(listed, (std::vector<CLSID>{classNumber(0), classNumber(1), classNumber(2)}));
    classes->Reset();
    GUID two[2];
    ULONG fetched = 0;
    EXPECT_EQ(classes->Next(2, two, &fetched), S_OK);
    EXPECT_EQ(classes->Next(2, two, &fetched), S_FALSE);
    EXPECT_EQ(fetched, 1u);
    classes->Release();
    information->Release();
}

TEST_F(Components, CategoriesKeepTheirDescriptionPerLocale)
{
    auto *categories = manager<ICatRegister>(IID_ICatRegister);
    ASSERT_NE(categories, nullptr);
    CATEGORYINFO info{snapin::CATID_SnapIn, 0x0409, u"Snap-Ins"};
    EXPECT_EQ(categories->RegisterCategories(1, &info), S_OK);
    categories->Release();
    EXPECT_EQ(ClassesStore().value(categoryKey(snapin::CATID_SnapIn), QStringLiteral("409")), QStringLiteral("Snap-Ins"));
}

TEST_F(Components, OnlyAnAbsolutePathToARegularFileIsLoaded)
{
    const QString textFile = test::writeTestFile(m_folders.root(), QStringLiteral("server.txt"), "not a library");
    const QString noExports = QString::fromStdString(GetModuleFileName(reinterpret_cast<const void *>(&CoCreateInstance)));
    struct Row {
        const char *name;
        std::optional<QString> server;
        HRESULT expected;
    };
    const Row rows[] = {
        {"unregistered", std::nullopt, REGDB_E_CLASSNOTREG},
        {"empty", QString(), REGDB_E_CLASSNOTREG},
        {"name for the loader to search", QStringLiteral("libtestsnapins.so"), CO_E_DLLNOTFOUND},
        {"relative path", QDir::current().relativeFilePath(QStringLiteral(QUORVANE_TEST_SNAPINS)), CO_E_DLLNOTFOUND},
        {"folder", m_folders.root(), CO_E_DLLNOTFOUND},
        {"missing file", m_folders.root() + QStringLiteral("/missing.so"), CO_E_DLLNOTFOUND},
        {"not a library", textFile, CO_E_DLLNOTFOUND},
        {"library without the export", noExports, CO_E_ERRORINDLL},
        {"a server", QStringLiteral(QUORVANE_TEST_SNAPINS), S_OK},
    };
    const CLSID clsid{0x7E570003, 0, 0, {}}; // a class the test server makes
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        ClassesStore store;
        store.removeKey(classKey(clsid));
        if (row.server)
            store.setValue(classKey(clsid) + u'\\' + kInprocServer32, QString(), *row.server);
        ASSERT_TRUE(store.sync());
        void *object = &object;
        EXPECT_EQ(CoCreateInstance(clsid, nullptr, CLSCTX_INPROC_SERVER, snapin::IID_ISnapIn, &object), row.expected);
        EXPECT_EQ(object != nullptr, row.expected == S_OK);
        if (object)
            static_cast<IUnknown *>(object)->Release();
    }
}

TEST(ModuleFileName, NamesTheLibraryThatHoldsAnAddress)
{
    const std::string path = GetModuleFileName(reinterpret_cast<const void *>(&CoCreateInstance));
    EXPECT_TRUE(path.ends_with("/libqelsystem.so")) << path;
    EXPECT_EQ(path.front(), '/');
    EXPECT_EQ(GetModuleFileName(nullptr), "");
}

} // namespace
} // namespace quorvane::com
