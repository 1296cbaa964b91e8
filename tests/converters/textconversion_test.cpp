// Conversions through a converter module on its worker thread: the hand-over of the buffer,
// failures, stalls and abandoned conversions, against the scripted test module.
#include "platform/textconversion.h"

#include "platform/installlayout.h"

#include "../cli/testfiles.h"

#include <gtest/gtest.h>

#include <dlfcn.h>

namespace quorvane {
namespace {

using qelconv::test::readFile;
using qelconv::test::TempDir;
using qelconv::test::writeFile;
using Direction = TextConversion::Direction;

// The scripted module, loaded as the program loads converters, and its test hooks.
class ScriptedModule : public testing::Test {
protected:
    void SetUp() override
    {
        std::string error;
        m_module = ConverterModule::load(SCRIPTED_CONVERTER, error);
        ASSERT_TRUE(m_module) << error;
        m_hooks = ::dlopen(SCRIPTED_CONVERTER, RTLD_NOW | RTLD_NOLOAD);
        ASSERT_TRUE(m_hooks);
    }
    void TearDown() override
    {
        if (m_hooks)
            ::dlclose(m_hooks);
    }

    template<typename Function>
    Function hook(const char *name)
    {
        return reinterpret_cast<Function>(::dlsym(m_hooks, name));
    }

    std::vector<int32_t> blocks()
    {
        std::vector<int32_t> sizes(64);
        const int count = hook<int (*)(int32_t *, int)>("ScriptedConverterBlocks")(sizes.data(), 64);
        sizes.resize(std::size_t(std::min(count, 64)));
        return sizes;
    }

    // Everything an import hands out, read `piece` bytes at a time; nothing on failure.
    static std::optional<std::string> readAll(TextConversion &conversion, std::size_t piece)
    {
        std::string out;
        std::vector<char> buffer(piece);
        for (;;) {
            const std::optional<std::size_t> n = conversion.read(buffer.data(), piece);
            if (!n)
                return std::nullopt;
            if (*n == 0)
                return out;
            out.append(buffer.data(), *n);
        }
    }

    std::string pattern(std::size_t size)
    {
        std::string bytes(size, '\0');
        for (std::size_t i = 0; i < size; ++i)
            bytes[i] = char('a' + i % 23);
        return bytes;
    }

    TempDir m_dir;
    std::shared_ptr<ConverterModule> m_module;
    void *m_hooks = nullptr;
};

TEST_F(ScriptedModule, IsInitialisedWithTheApplicationNameInCapitals)
{
    EXPECT_STREQ(hook<const char *(*)()>("ScriptedConverterApplicationName")(), "QUORVANE");
    EXPECT_TRUE(m_module->canRead());
    EXPECT_TRUE(m_module->canWrite());
}

TEST_F(ScriptedModule, IsFormatCorrectAsksTheModule)
{
    writeFile(m_dir / "yes", "1\xBE TEST\n{\\rtf1}");
    writeFile(m_dir / "no", "something else\nTEST");
    EXPECT_TRUE(m_module->IsFormatCorrect((m_dir / "yes").string()));
    EXPECT_FALSE(m_module->IsFormatCorrect((m_dir / "no").string()));
}

// The same bytes arrive whatever the sizes of the module's and the reader's pieces.
TEST_F(ScriptedModule, ImportHandsEveryByteOverInOrder)
{
    for (const std::size_t size : {std::size_t(1), std::size_t(4096), std::size_t(4097),
                                   std::size_t(3 * 4096 + 17)}) {
        for (const std::size_t piece : {std::size_t(1), std::size_t(1000), std::size_t(9000)}) {
            const std::string bytes = "{\\rtf1 " + pattern(size);
            writeFile(m_dir / "in.doc", "TEST\n" + bytes);
            TextConversion conversion(m_module);
            ASSERT_TRUE(conversion.start((m_dir / "in.doc").string(), Direction::Import));
            EXPECT_EQ(readAll(conversion, piece), bytes) << size << "/" << piece;
            EXPECT_EQ(conversion.percent(), 100);
            EXPECT_TRUE(conversion.finish());
        }
    }
}

TEST_F(ScriptedModule, ImportFailuresSurfaceAsReadErrors)
{
    for (const char *script : {"FAIL 5000\n", "FAIL 3\n", "OVERSIZE\n"}) {
        writeFile(m_dir / "in.doc", std::string(script) + pattern(9000));
        TextConversion conversion(m_module);
        ASSERT_TRUE(conversion.start((m_dir / "in.doc").string(), Direction::Import));
        EXPECT_EQ(readAll(conversion, 512), std::nullopt) << script;
        EXPECT_FALSE(conversion.finish()) << script;
    }
}

TEST_F(ScriptedModule, ImportWithoutOutputIsEmpty)
{
    writeFile(m_dir / "in.doc", "SILENT\n");
    TextConversion conversion(m_module);
    ASSERT_TRUE(conversion.start((m_dir / "in.doc").string(), Direction::Import));
    EXPECT_EQ(readAll(conversion, 512), std::string());
    EXPECT_TRUE(conversion.finish());
}

// Closing the document half way through a load wakes the module, which stops; nothing hangs.
TEST_F(ScriptedModule, AnAbandonedImportEndsTheWorker)
{
    writeFile(m_dir / "in.doc", "TEST\n" + pattern(20 * 4096));
    {
        TextConversion conversion(m_module);
        ASSERT_TRUE(conversion.start((m_dir / "in.doc").string(), Direction::Import));
        char buffer[100];
        ASSERT_EQ(conversion.read(buffer, sizeof buffer), std::size_t(100));
    }
    TextConversion stopped(m_module);
    ASSERT_TRUE(stopped.start((m_dir / "in.doc").string(), Direction::Import));
    char buffer[100];
    ASSERT_EQ(stopped.read(buffer, sizeof buffer), std::size_t(100));
    EXPECT_FALSE(stopped.finish());
}

// A module that never calls back makes the read fail after the stall limit; the worker is left
// to end alone and ends once the module returns.
TEST_F(ScriptedModule, AStalledImportFailsInsteadOfHanging)
{
    writeFile(m_dir / "in.doc", "HANG\n");
    std::shared_ptr<ConverterModule> module = m_module;
    {
        TextConversion conversion(module, std::chrono::milliseconds(50));
        ASSERT_TRUE(conversion.start((m_dir / "in.doc").string(), Direction::Import));
        char buffer[16];
        EXPECT_EQ(conversion.read(buffer, sizeof buffer), std::nullopt);
        EXPECT_FALSE(conversion.finish());
    }
    hook<void (*)()>("ScriptedConverterRelease")();
}

TEST_F(ScriptedModule, ExportHandsBlocksOfAtMost4096InOrder)
{
    const std::string rtf = "{\\rtf1 " + pattern(3 * 4096 + 100) + "}";
    TextConversion conversion(m_module);
    ASSERT_TRUE(conversion.start((m_dir / "out.doc").string(), Direction::Export));
    // Written in two uneven calls, as the document may.
    ASSERT_TRUE(conversion.write(rtf.data(), 5000));
    ASSERT_TRUE(conversion.write(rtf.data() + 5000, rtf.size() - 5000));
    EXPECT_TRUE(conversion.finish());
    EXPECT_EQ(readFile(m_dir / "out.doc"), rtf);
    EXPECT_EQ(blocks(), (std::vector<int32_t>{4096, 904, 4096, 3300}));
}

TEST_F(ScriptedModule, ExportFailuresSurface)
{
    const std::string rtf = pattern(10000);
    {
        TextConversion conversion(m_module);
        ASSERT_TRUE(conversion.start((m_dir / "fail.doc").string(), Direction::Export));
        EXPECT_FALSE(conversion.write(rtf.data(), rtf.size()));
        EXPECT_FALSE(conversion.finish());
    }
    // A module that finishes before taking the RTF leaves later writes failing, not writing
    // into a buffer nobody reads.
    TextConversion early(m_module);
    ASSERT_TRUE(early.start((m_dir / "early.doc").string(), Direction::Export));
    EXPECT_FALSE(early.write(rtf.data(), rtf.size()));
    EXPECT_TRUE(early.finish());
}

TEST_F(ScriptedModule, AnAbandonedExportEndsTheWorker)
{
    const std::string rtf = pattern(6000);
    {
        TextConversion conversion(m_module);
        ASSERT_TRUE(conversion.start((m_dir / "out.doc").string(), Direction::Export));
        ASSERT_TRUE(conversion.write(rtf.data(), rtf.size()));
    }
    // The module took the first block at least, and was stopped before it could ask for more.
    EXPECT_GE(blocks().size(), 1u);
    EXPECT_LE(blocks().size(), 2u);
}

TEST_F(ScriptedModule, ANeverStartedConversionReadsNothing)
{
    TextConversion conversion(m_module);
    char buffer[4];
    EXPECT_EQ(conversion.read(buffer, sizeof buffer), std::size_t(0));
    EXPECT_TRUE(conversion.finish());
}

TEST(ConverterModules, AreSoughtOnlyBesideTheProgramAndInItsConvertersFolder)
{
    const std::vector<std::filesystem::path> folders = ConverterModule::searchFolders();
    ASSERT_EQ(folders.size(), 2u);
    EXPECT_EQ(folders[0], programFolder());
    EXPECT_EQ(folders[1], moduleFolder() / "converters");
    EXPECT_EQ(ConverterModule::find("../converters/x"), std::nullopt);
    EXPECT_EQ(ConverterModule::find("MISSING.WPC"), std::nullopt);
    std::string error;
    EXPECT_FALSE(ConverterModule::open("MISSING.WPC", error));
    EXPECT_FALSE(error.empty());
}

} // namespace
} // namespace quorvane
