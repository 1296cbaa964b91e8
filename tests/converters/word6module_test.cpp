// The Word 6 converter module on real Word 6 and Word 95 files, as the program loads it.
#include "moduletesting.h"

#include "../cli/testfiles.h"

#include <gtest/gtest.h>

namespace quorvane::test {
namespace {

using qelconv::test::fixture;
using qelconv::test::readFile;
using qelconv::test::TempDir;
using qelconv::test::writeFile;

// Loads the Word 6 module and checks which files it recognises, what text and character formats it
// imports, and what happens when its reader program fails. Imports go from file to RTF to parsed
// document, and the assertions look at paragraphs and runs of that document. This sentence is the
// first paragraph of both Word fixtures, so it serves as the expected text and as the spot where
// other bytes are put in.
const std::string kFox = "The quick brown fox jumps over the lazy dog";

class Word6Module : public testing::Test {
protected:
    // GoogleTest builds a new fixture object for each test, so every test loads the module and
    // gets its own folder.
    std::shared_ptr<ConverterModule> m_module = loadModule(WORD6_CONVERTER);
    TempDir m_dir;
};

TEST_F(Word6Module, ReadsOnlyAndRecognisesTheWord6Family)
{
    // Loading only records a failure, so the test has to stop here before it dereferences a null
    // pointer.
    ASSERT_TRUE(m_module);
    EXPECT_TRUE(m_module->canRead());
    EXPECT_FALSE(m_module->canWrite());
    EXPECT_TRUE(m_module->IsFormatCorrect(fixture("fixtures/Word6.doc").string()));
    EXPECT_TRUE(m_module->IsFormatCorrect(fixture("fixtures/Word95.doc").string()));
    EXPECT_FALSE(m_module->IsFormatCorrect(fixture("fixtures/MSWriteOld.wri").string()));
    // A compound file cut short, and a file that is not even compound.
    writeFile(m_dir / "cut.doc", readFile(fixture("fixtures/Word6.doc")).substr(0, 600));
    writeFile(m_dir / "text.doc", "Xin chao");
    EXPECT_FALSE(m_module->IsFormatCorrect((m_dir / "cut.doc").string()));
    EXPECT_FALSE(m_module->IsFormatCorrect((m_dir / "text.doc").string()));
    // This file is never written: a path that cannot be opened must give a plain no.
    EXPECT_FALSE(m_module->IsFormatCorrect((m_dir / "absent.doc").string()));
}

TEST_F(Word6Module, ReadsWord6Text)
{
    const std::optional<std::string> rtf = importRtf(m_module, fixture("fixtures/Word6.doc"));
    ASSERT_TRUE(rtf);
    EXPECT_EQ(paragraphTexts(readRtf(*rtf)).front(), kFox);
}

TEST_F(Word6Module, ReadsWord95ParagraphsAndFormats)
{
    const std::optional<std::string> rtf = importRtf(m_module, fixture("fixtures/Word95.doc"));
    ASSERT_TRUE(rtf);
    const qel::rt::RichDocument document = readRtf(*rtf);
    const std::vector<std::string> paragraphs = paragraphTexts(document);
    // Index 6 is read below, so fewer than seven paragraphs must end the test here.
    ASSERT_GE(paragraphs.size(), 7u);
    EXPECT_EQ(paragraphs[0], kFox);
    EXPECT_EQ(paragraphs[2], "Paragraph 2");
    EXPECT_EQ(paragraphs[4], "Paragraph 3. Has some RED text and some BLUE BOLD text in it.");
    EXPECT_EQ(paragraphs[6], "Last (4th) paragraph.");
    bool boldBlue = false;
    bool red = false;
    for (const qel::rt::Run &run : document.paragraphs()[4].runs) {
        const bool bold = run.format.dwEffects & qel::rt::CFE_BOLD;
        // Colours are stored as 0x00BBGGRR, so 0xFF0000 is blue and 0x0000FF is red. Text, weight
        // and colour must all match on the same run.
        boldBlue |= run.text == "BLUE BOLD" && bold && run.format.crTextColor == 0xFF0000;
        red |= run.text == "RED" && !bold && run.format.crTextColor == 0x0000FF;
    }
    EXPECT_TRUE(boldBlue);
    EXPECT_TRUE(red);
    EXPECT_STREQ(document.paragraphs()[0].runs[0].format.szFaceName, "Times New Roman");
}

// A legacy Vietnamese byte reaches the document unchanged.
TEST_F(Word6Module, KeepsTheFilesOwnBytes)
{
    for (const char *name : {"Word6.doc", "Word95.doc"}) {
        // The 43 bytes of the sentence are replaced by exactly 43 others, so the offsets stored in
        // the binary file still point at the right places.
        const std::string legacy = vietnameseBytes(kFox.size());
        writeFile(m_dir / name, replaced(readFile(fixture(std::string("fixtures/") + name)), kFox, legacy));
        const std::optional<std::string> rtf = importRtf(m_module, m_dir / name);
        ASSERT_TRUE(rtf) << name;
        EXPECT_EQ(paragraphTexts(readRtf(*rtf)).front(), legacy) << name;
    }
}

// When the formatted reading crashes the text is read alone; when every reading fails the
// conversion fails.
TEST_F(Word6Module, FallsBackToTheTextWhenTheFormattedReadingCrashes)
{
    // The real reader sits beside the original module. The script needs its full path because the
    // copied module runs from another folder.
    const std::string reader = std::filesystem::path(WORD6_CONVERTER).parent_path() / "qelword6-reader";
    // Calls with --text or --probe are passed on to the real reader with their arguments intact;
    // any other call kills its own shell with SIGSEGV, which stands for a crash in the formatted
    // reading.
    const std::filesystem::path crashing = moduleWithReader(
        WORD6_CONVERTER, m_dir.path(), "qelword6-reader",
        "case \"$1\" in --text|--probe) exec '" + reader + "' \"$@\";; *) kill -SEGV $$;; esac\n");
    const std::shared_ptr<ConverterModule> module = loadModule(crashing);
    const std::optional<std::string> rtf = importRtf(module, fixture("fixtures/Word95.doc"));
    ASSERT_TRUE(rtf);
    const qel::rt::RichDocument document = readRtf(*rtf);
    EXPECT_EQ(paragraphTexts(document)[4], "Paragraph 3. Has some RED text and some BLUE BOLD text in it.");
    // The words BLUE BOLD are bold when the formatted reading works, so the lack of bold shows
    // that the text came from the fallback.
    for (const qel::rt::Run &run : document.paragraphs()[4].runs)
        EXPECT_FALSE(run.format.dwEffects & qel::rt::CFE_BOLD);

    // A second folder is needed because m_dir already holds a copy under the same module and
    // reader names.
    TempDir other;
    const std::shared_ptr<ConverterModule> broken
        = loadModule(moduleWithReader(WORD6_CONVERTER, other.path(), "qelword6-reader", "exit 1\n"));
    // This reader fails whatever its arguments, so the text fallback fails too and no RTF may come
    // out.
    EXPECT_EQ(importRtf(broken, fixture("fixtures/Word95.doc")), std::nullopt);
}

} // namespace
} // namespace quorvane::test
