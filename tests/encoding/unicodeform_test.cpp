// Unicode recognised before the legacy detection: marks, valid UTF-8, and the legacy samples.
#include "testtext.h"
#include "tests/support/utf16bytes.h"

#include "encoding/encodingmanager.h"
#include "encoding/unicodeform.h"

#include <gtest/gtest.h>

#include <filesystem>

using namespace qel;

namespace {

// Reads one of the sample files beside the tests. The parameter rows below call it as well, so
// those files are read while the parameters are built, before a test body runs.
std::string sample(const std::string &name)
{
    return qeltest::readFile(QUORVANE_SAMPLES "/vietnamese." + name + ".txt");
}

using quorvane::test::utf16WithMark;

// One text and what detectUnicode must answer. With `whole` false the bytes stand for the start of
// a longer text, so a sequence broken off at their end is not an error; with true it is.
struct Row {
    const char *name;
    std::string bytes;
    bool whole;
    UnicodeDetection expected;
};

// GoogleTest finds this by argument-dependent lookup and prints the name; without it a failure
// would dump the raw bytes of the struct.
void PrintTo(const Row &row, std::ostream *os) { *os << row.name; }

class UnicodeRecognition : public ::testing::TestWithParam<Row> {};

TEST_P(UnicodeRecognition, FindsTheFormAndItsMark)
{
    const Row &row = GetParam();
    const UnicodeDetection found = detectUnicode(row.bytes, row.whole);
    EXPECT_EQ(found.form, row.expected.form);
    EXPECT_EQ(found.markLength, row.expected.markLength);
}

// A mark length of 0 means UTF-8 recognised by its sequences alone, with no leading mark to skip.
const UnicodeDetection kUtf8{UnicodeForm::Utf8, 0};
const UnicodeDetection kNone{};

// The same bytes "Vi\xE1\xBB\x87t \xE1\xBB" are UTF-8 as a cut sample, thanks to the complete E1
// BB 87 before the broken pair, and not Unicode as a whole text. A cut pair after plain ASCII
// proves nothing. Malformed forms count against the text even beside a good letter: C0 AF spells
// "/" in two bytes, and ED A0 80 is the surrogate D800. In "caf\xE9 au", E9 would need two
// continuation bytes but meets a space. ASCII counts as UTF-8 only behind a mark.
INSTANTIATE_TEST_SUITE_P(
    Samples, UnicodeRecognition,
    ::testing::Values(
        Row{"precomposed", sample("utf8"), true, kUtf8},
        Row{"decomposed", "Vie\xCC\xA3\xCC\x82t Nam", true, kUtf8},
        Row{"mark_utf8", "\xEF\xBB\xBFVi\xE1\xBB\x87t", true, {UnicodeForm::Utf8, 3}},
        Row{"mark_utf8_ascii", "\xEF\xBB\xBFplain", true, {UnicodeForm::Utf8, 3}},
        Row{"mark_utf16le", utf16WithMark(u"Vi\u1EC7t Nam", false), true, {UnicodeForm::Utf16LE, 2}},
        Row{"mark_utf16be", utf16WithMark(u"Vi\u1EC7t Nam", true), true, {UnicodeForm::Utf16BE, 2}},
        Row{"ascii_viqr", sample("viqr"), true, kNone},
        Row{"empty", "", true, kNone},
        Row{"cut_sample", "Vi\xE1\xBB\x87t \xE1\xBB", false, kUtf8},
        Row{"cut_whole_text", "Vi\xE1\xBB\x87t \xE1\xBB", true, kNone},
        Row{"only_a_cut_sequence", "abc \xE1\xBB", false, kNone},
        Row{"overlong", "Vi\xC0\xAFt \xE1\xBB\x87", true, kNone},
        Row{"surrogate", "\xED\xA0\x80 \xE1\xBB\x87", true, kNone},
        Row{"one_latin1_letter", "caf\xE9 au lait", true, kNone}));

TEST(UnicodeRecognition, NoLegacySampleIsUnicode)
{
    for (const char *name : {"qelwin", "qeldos", "vnidos", "vnudos", "vnuwin", "viscii", "tcvn",
                             "vniwin", "viqr"}) {
        const std::string bytes = sample(name);
        EXPECT_FALSE(detectUnicode(bytes, true).isUnicode()) << name;
        // The second look takes a prefix as a cut sample, where a broken sequence at the end is
        // forgiven, so the legacy bytes must be refused for what stands before the end.
        EXPECT_FALSE(detectUnicode(std::string_view(bytes).substr(0, 4095), false).isUnicode()) << name;
    }
}

TEST(UnicodeRecognition, FormNames)
{
    EXPECT_EQ(unicodeFormName(UnicodeForm::Utf8), "UTF-8");
    EXPECT_EQ(unicodeFormName(UnicodeForm::Utf16LE), "UTF-16LE");
    EXPECT_EQ(unicodeFormName(UnicodeForm::Utf16BE), "UTF-16BE");
    EXPECT_EQ(unicodeFormName(UnicodeForm::None), "");
}

// Unicode found by the manager ends the guesses of an earlier detection; the file form looks at
// the first block and does not mistake a sequence cut by the block's end for malformed UTF-8.
TEST(UnicodeRecognition, ManagerClearsGuessesAndReadsTheFirstBlock)
{
    CEncodingManager manager;
    const std::string english = "This is a plain English text. It has several sentences.";
    manager.DetectText(english.data(), english.size());
    // Guesses must be pending here, or the later check that they were cleared would pass without
    // proving anything.
    ASSERT_TRUE(manager.MoreGuesses()) << "position 0 stays the best of equal scores";

    const std::string text = "Ti\xE1\xBA\xBFng Vi\xE1\xBB\x87t";
    EXPECT_EQ(manager.DetectUnicodeText(text.data(), text.size(), true), kUtf8);
    EXPECT_FALSE(manager.MoreGuesses());
    EXPECT_EQ(manager.NextGuess(), -1);

    const std::filesystem::path path = std::filesystem::temp_directory_path() / "qel-unicodeform-test.txt";
    // 3 + 8188 = 8191 bytes, so the letter appended next starts at offset 8191 and the file grows
    // to 8194.
    std::string big = "\xE1\xBB\x87" + std::string(8188, 'a');
    big += "\xE1\xBB\x87"; // cut by the end of the block after its second byte
    qeltest::writeFile(path.string(), big);
    EXPECT_EQ(manager.DetectUnicodeFile(path.c_str()), kUtf8);
    // The file now ends at 8192 bytes, one byte into the last letter. Nothing follows to complete
    // it, so the ending is malformed and no longer just a block boundary.
    qeltest::writeFile(path.string(), big.substr(0, 8192));
    EXPECT_EQ(manager.DetectUnicodeFile(path.c_str()), kNone) << "a whole file cut in a sequence";
    std::filesystem::remove(path);
    // A file that cannot be opened and a null path both give the plain "no Unicode" answer.
    EXPECT_EQ(manager.DetectUnicodeFile("/nonexistent/file"), kNone);
    EXPECT_EQ(manager.DetectUnicodeFile(nullptr), kNone);
}

} // namespace
