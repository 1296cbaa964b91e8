// The converter: routes, readers, the VIQR escape rule, block rules and result codes.
#include "testtext.h"

#include "encoding/resultcode.h"
#include "encoding/vietconverter.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <vector>

#include <sys/stat.h>
#include <unistd.h>

using namespace qel;
using qeltest::hex;
namespace fs = std::filesystem;

namespace {

// A converter with buffers, converting one block given as bytes.
class Block {
public:
    // Uses EXPECT because the ASSERT macros return from the enclosing function and do not compile
    // in a constructor.
    Block() { EXPECT_TRUE(m_converter.AllocateBuffers()); }
    ~Block() { m_converter.FreeBuffers(); }

    // Copies the bytes into the converter's own input buffer and converts from there, so no path
    // is passed. The input must fit in that buffer, which holds one block of kBlockSize bytes. The
    // result code is handed back only when the caller asks for it.
    std::string convert(const std::string &in, VietEncoding from, VietEncoding to, int *code = nullptr)
    {
        std::memcpy(m_converter.InputBuffer(), in.data(), in.size());
        const int rc = m_converter.ConvertBlock(nullptr, in.size(), from, to, BLOCK_FROM_BUFFER);
        if (code)
            *code = rc;
        return output();
    }
    std::string output() const
    {
        // The length is passed explicitly because converted text may contain zero bytes, as in the
        // qelwin_vnudos_zeroStays row; a plain C string would end there.
        return {reinterpret_cast<const char *>(m_converter.OutputBuffer()), m_converter.OutputLength()};
    }
    CVietConverter &converter() { return m_converter; }

private:
    CVietConverter m_converter;
};

// A fresh folder per test, removed afterwards.
class TempDir : public ::testing::Test {
protected:
    void SetUp() override
    {
        // mkdtemp overwrites the six X characters in place, so this has to be a writable array and
        // not a pointer to a literal.
        char pattern[] = "/tmp/qel-engine-test-XXXXXX";
        ASSERT_NE(::mkdtemp(pattern), nullptr);
        m_dir = pattern;
    }
    void TearDown() override { fs::remove_all(m_dir); }
    std::string path(const std::string &name) const { return (m_dir / name).string(); }

    fs::path m_dir;
};

// One case of the conversion table. Both texts are std::string so that they can carry zero bytes,
// and name becomes part of the test name, so it must be unique and use only letters, digits and
// underscores.
struct ConversionRow {
    const char *name;
    VietEncoding from;
    VietEncoding to;
    std::string in;
    std::string out;
};

// Found by GoogleTest through argument lookup. Without it a failing case would be printed as a
// dump of the raw bytes of the struct.
void PrintTo(const ConversionRow &row, std::ostream *os) { *os << row.name; }

class Conversion : public ::testing::TestWithParam<ConversionRow> {};

TEST_P(Conversion, GivesTheExpectedBytes)
{
    const ConversionRow &row = GetParam();
    Block block;
    int code = 1;
    // Both sides go through hex so that a failure shows readable codes instead of unprintable
    // bytes.
    EXPECT_EQ(hex(block.convert(row.in, row.from, row.to, &code)), hex(row.out));
    EXPECT_EQ(code, CONV_OK);
}

// Literals such as "\xE1" "A\n" are split because a hex escape swallows every hex digit that
// follows it, and A would become part of the code. The VIQR rows show when a mark is escaped: in
// "Xin ch\xE0o." the full stop follows a toneless o and could be read as a tone, so it becomes
// "\\.", while in "C\xF3." the vowel already has its tone and the full stop stays bare.
const ConversionRow kConversions[] = {
    // Direct route.
    {"viscii_tcvn_letterAndAscii", ENC_VISCII, ENC_TCVN, "\xE1" "A\n", "\xB8" "A\n"},
    {"vnuwin_viscii_sharedByteIsLowercase", ENC_VNUWIN, ENC_VISCII, "\xAC", "\xE3"},
    {"vnuwin_qelwin_ownUppercase", ENC_VNUWIN, ENC_QELWIN, "\x80\x87", "\xC1\xF1"},
    {"qeldos_viscii_atSignIsDStroke", ENC_QELDOS, ENC_VISCII, "@", "\xF0"},
    {"viscii_qeldos_nonLetterCopied", ENC_VISCII, ENC_QELDOS, "\x03", "\x03"},
    {"viscii_qelwin_nonLetterQelCodeCopied", ENC_VISCII, ENC_QELWIN, "\x03\x10\x80", "\x03\x10\x02"},
    {"vnidos_tcvn_printableLetters", ENC_VNIDOS, ENC_TCVN, "@^`{|}~", "\x17\x83\x80\x85\x81\x82\x84"},
    {"tcvn_qelwin_controlLetters", ENC_TCVN, ENC_QELWIN, "\x01\x02\x17", "\xDA\x14\x19"},
    {"qelwin_vnudos_zeroStays", ENC_QELWIN, ENC_VNUDOS, std::string("\x00\xC7", 2), std::string("\x00\x92", 2)},
    // Byte-to-string route.
    {"viscii_viqr_qelCodeBecomesLetter", ENC_VISCII, ENC_VIQR, "\x03", "A^."},
    {"qelwin_viqr_escapeAfterToneless", ENC_QELWIN, ENC_VIQR, "Xin ch\xE0o.", "Xin cha`o\\."},
    {"qelwin_viqr_noEscapeAfterTone", ENC_QELWIN, ENC_VIQR, "C\xF3.", "Co'."},
    {"qelwin_viqr_questionAfterVowel", ENC_QELWIN, ENC_VIQR, "Who are you?", "Who are you\\?"},
    {"qelwin_viqr_questionAfterConsonant", ENC_QELWIN, ENC_VIQR, "Is it?", "Is it?"},
    {"qelwin_viqr_escapeAfterModifiedVowel", ENC_QELWIN, ENC_VIQR, "\xE2.\xD0?", "a^\\.U+\\?"},
    {"qelwin_viqr_noEscapeAtStart", ENC_QELWIN, ENC_VIQR, ".?", ".?"},
    {"qelwin_viqr_otherMarksUnprotected", ENC_QELWIN, ENC_VIQR, "a' o+ dd", "a' o+ dd"},
    {"viscii_viqr_previousIsAfterSourceStage", ENC_VISCII, ENC_VIQR, "\xE5.", "a(\\."},
    {"qelwin_vniwin_strings", ENC_QELWIN, ENC_VNIWIN, "\xE1\xC7\xA7.", "a\xF9\xF1\xF4\xF9."},
    {"tcvn_vniwin_noEscape", ENC_TCVN, ENC_VNIWIN, "a.", "a."},
    // Reader-to-byte route: VNI-WINDOWS.
    {"vniwin_qelwin_pair", ENC_VNIWIN, ENC_QELWIN, "a\xF9", "\xE1"},
    {"vniwin_qelwin_hornPair", ENC_VNIWIN, ENC_QELWIN, "\xF4\xF9", "\xA7"},
    {"vniwin_qelwin_hornAlone", ENC_VNIWIN, ENC_QELWIN, "\xF4 ", "\xD6 "},
    {"vniwin_qelwin_caseMismatchedMark", ENC_VNIWIN, ENC_QELWIN, "a\xD9", "a\xD9"},
    {"vniwin_viscii_caseMismatchedMark", ENC_VNIWIN, ENC_VISCII, "a\xD9", "a\xD1"},
    {"vniwin_qelwin_singleBytes", ENC_VNIWIN, ENC_QELWIN, "\xF1\xD1\xED\xCE", "\xC7\xF1\xED\x19"},
    {"vniwin_qelwin_baseAtEnd", ENC_VNIWIN, ENC_QELWIN, "\xD6", "\xD0"},
    {"vniwin_tcvn_ffIsData", ENC_VNIWIN, ENC_TCVN, "\xFF" "a\xF9", "\xFA\xB8"},
    // Reader-to-byte route: VIQR.
    {"viqr_qelwin_vietNam", ENC_VIQR, ENC_QELWIN, "Vie^.t Nam", "Vi\x8Ct Nam"},
    {"viqr_qelwin_dStrokes", ENC_VIQR, ENC_QELWIN, "dd d- -d DD D- -D dD", "\xC7 \xC7 \xC7 \xF1 \xF1 \xF1 dD"},
    {"viqr_qelwin_readOnlyModifiers", ENC_VIQR, ENC_QELWIN, "a<' O* U+`", "\xA1 \xF7 \xAF"},
    {"viqr_qelwin_noCircumflexOnY", ENC_VIQR, ENC_QELWIN, "y^", "y^"},
    {"viqr_qelwin_oneModifierOnly", ENC_VIQR, ENC_QELWIN, "o^+", "\xF4+"},
    {"viqr_qelwin_toneNeedsVowel", ENC_VIQR, ENC_QELWIN, "t'", "t'"},
    {"viqr_qelwin_escapedTone", ENC_VIQR, ENC_QELWIN, "a\\.", "a."},
    {"viqr_qelwin_breveAtEnd", ENC_VIQR, ENC_QELWIN, "a(", "\xE6"},
    {"viqr_qelwin_loneBackslashAtEnd", ENC_VIQR, ENC_QELWIN, "a\\", "a"},
    {"viqr_qelwin_escapedBackslash", ENC_VIQR, ENC_QELWIN, "\\\\a'", "\\\xE1"},
    {"viqr_qelwin_dStrokeTakesNoTone", ENC_VIQR, ENC_QELWIN, "dd'", "\xC7'"},
    {"viqr_qelwin_hyphenThenD", ENC_VIQR, ENC_QELWIN, "-dd", "\xC7" "d"},
    {"viqr_qelwin_ffIsData", ENC_VIQR, ENC_QELWIN, "\xFF" "a'", "\xFF\xE1"},
    {"viqr_vnudos_toUppercase", ENC_VIQR, ENC_VNUDOS, "E^`", "\x60"},
    // Reader-to-string route.
    {"viqr_vniwin_letters", ENC_VIQR, ENC_VNIWIN, "o+' dd.", "\xF4\xF9 \xF1."},
    {"vniwin_viqr_lettersAndEscape", ENC_VNIWIN, ENC_VIQR, "\xF4.a\xF9.", "o+\\.a'."},
    {"vniwin_viqr_previousIsYieldedByte", ENC_VNIWIN, ENC_VIQR, "o?", "o\\?"},
};

INSTANTIATE_TEST_SUITE_P(Routes, Conversion, ::testing::ValuesIn(kConversions),
                         [](const auto &info) { return std::string(info.param.name); });

TEST(ConvertBlock, EmptyBlockGivesEmptyOutput)
{
    Block block;
    int code = 1;
    // One source that is read byte by byte and the two that need a reader able to look ahead; none
    // of them may produce output or an error at an immediate end of input.
    for (VietEncoding from : {ENC_QELWIN, ENC_VNIWIN, ENC_VIQR}) {
        EXPECT_EQ(block.convert("", from, ENC_TCVN, &code), "");
        EXPECT_EQ(code, CONV_OK);
    }
}

TEST(ConvertBlock, SameEncodingAndForeignIdentifiersAreRefused)
{
    Block block;
    int code = 0;
    block.convert("abc", ENC_VIQR, ENC_VIQR, &code);
    EXPECT_EQ(code, CONV_SAME_ENCODING);
    block.convert("abc", ENC_NONVIET, ENC_QELWIN, &code);
    EXPECT_EQ(code, CONV_BAD_ENCODING);
    // A bad identifier is refused on the target side as well as on the source side, which the call
    // before this one checks.
    block.convert("abc", ENC_QELWIN, 4, &code);
    EXPECT_EQ(code, CONV_BAD_ENCODING);
}

TEST(ConvertBlock, WithoutBuffersNothingIsConverted)
{
    // AllocateBuffers is deliberately not called. Both entry points have to report the lack of
    // buffers themselves, and the stream call does so although its two names stand for no prepared
    // files.
    CVietConverter converter;
    EXPECT_EQ(converter.ConvertBlock(nullptr, 3, ENC_QELWIN, ENC_VIQR, BLOCK_FROM_BUFFER), CONV_NO_MEMORY);
    EXPECT_EQ(converter.ConvertStream("a", ENC_QELWIN, "b", ENC_VIQR), CONV_NO_MEMORY);
}

TEST(ConvertBlock, OutputPastTheBlockSizeIsDroppedInBlockMode)
{
    // Each letter becomes the two bytes "a'", and every time the output reaches 8192 bytes the
    // full block is discarded in block mode. So 4095 letters give 8190 bytes, all kept; 4096 give
    // exactly 8192, and nothing is left; 5000 give 10000, of which the last 1808 remain; 8192 give
    // two full blocks and again nothing.
    struct Row { std::size_t letters; std::size_t kept; };
    for (const Row r : {Row{4095, 8190}, Row{4096, 0}, Row{5000, 1808}, Row{8192, 0}}) {
        Block block;
        const std::string out = block.convert(std::string(r.letters, '\xE1'), ENC_QELWIN, ENC_VIQR);
        EXPECT_EQ(out.size(), r.kept) << r.letters;
        std::string expected;
        for (std::size_t k = 0; k < r.kept / 2; ++k)
            expected += "a'";
        EXPECT_EQ(out, expected) << r.letters;
    }
}

TEST(ConvertBlock, InputLongerThanABlockIsCut)
{
    Block block;
    std::memset(block.converter().InputBuffer(), 'x', kBlockSize);
    // The length is cut to one block, so 8192 letters x fill the output exactly and are dropped,
    // which leaves 0 bytes. Without the cut, 100 bytes would remain. The mode 99 is none of the
    // named ones and is handled like BLOCK_FROM_BUFFER.
    EXPECT_EQ(block.converter().ConvertBlock(nullptr, kBlockSize + 100, ENC_QELWIN, ENC_VNIWIN, 99), CONV_OK);
    EXPECT_EQ(block.converter().OutputLength(), 0u);
}

TEST(ConvertBlock, AgainConvertsTheSameBlockIntoAnotherTarget)
{
    Block block;
    EXPECT_EQ(block.convert("\xE1\xC7", ENC_QELWIN, ENC_VIQR), "a'dd");
    // BLOCK_AGAIN uses the input and length kept from the earlier call, so the 0 passed here does
    // not empty the block. The conversion therefore must not alter the input buffer.
    EXPECT_EQ(block.converter().ConvertBlock(nullptr, 0, ENC_QELWIN, ENC_VISCII, BLOCK_AGAIN), CONV_OK);
    EXPECT_EQ(hex(block.output()), hex("\xE1\xF0"));
    EXPECT_EQ(block.converter().ConvertBlock(nullptr, 0, ENC_QELWIN, ENC_VNIWIN, BLOCK_AGAIN), CONV_OK);
    EXPECT_EQ(hex(block.output()), hex("a\xF9\xF1"));
}

TEST(ConvertBlock, AgainWithoutAnEarlierBlockIsEmpty)
{
    Block block;
    // The length 5 is ignored in this mode. No block was converted before, so the remembered
    // length is 0 and the call succeeds with empty output.
    EXPECT_EQ(block.converter().ConvertBlock(nullptr, 5, ENC_QELWIN, ENC_VIQR, BLOCK_AGAIN), CONV_OK);
    EXPECT_EQ(block.output(), "");
}

using BlockFromFile = TempDir;

TEST_F(BlockFromFile, ReadsOnlyTheFirstBlockAndItsEndIsTheEndOfInput)
{
    // 4095 letters of two bytes, "x", then a pair split by the block boundary: in block mode
    // the split pair is no letter.
    std::string in;
    for (int k = 0; k < 4095; ++k)
        in += "a\xF9";
    const std::string file = path("in.txt");
    // The pairs take 8190 bytes, x is byte 8191 and the last a is byte 8192, so its mark is the
    // first byte that is not read. The a therefore stays a plain letter, and "tail" never appears.
    qeltest::writeFile(file, in + "xa\xF9" + "tail");
    const std::string expected = std::string(4095, '\xE1') + "xa";
    Block block;
    ASSERT_EQ(block.converter().ConvertBlock(file.c_str(), 0, ENC_VNIWIN, ENC_QELWIN, BLOCK_FROM_FILE), CONV_OK);
    EXPECT_EQ(block.converter().InputLength(), kBlockSize);
    // Compares inside EXPECT_TRUE so that a failure prints only the last few bytes, where the
    // split pair lies, and not the whole text of about 4 KB.
    EXPECT_TRUE(block.output() == expected) << hex(block.output().substr(4090));
    // The same expected text serves both targets because this letter has the code E1 in
    // QEL-WINDOWS and in VISCII.
    ASSERT_EQ(block.converter().ConvertBlock(nullptr, 0, ENC_VNIWIN, ENC_VISCII, BLOCK_AGAIN), CONV_OK);
    EXPECT_TRUE(block.output() == expected) << hex(block.output().substr(4090));
}

TEST_F(BlockFromFile, ResultCodes)
{
    Block block;
    CVietConverter &c = block.converter();
    EXPECT_EQ(c.ConvertBlock(nullptr, 0, ENC_VISCII, ENC_VIQR, BLOCK_FROM_FILE), CONV_EMPTY_PATH);
    EXPECT_EQ(c.ConvertBlock("", 0, ENC_VISCII, ENC_VIQR, BLOCK_FROM_FILE), CONV_EMPTY_PATH);
    EXPECT_EQ(c.ConvertBlock(path("missing").c_str(), 0, ENC_VISCII, ENC_VIQR, BLOCK_FROM_FILE), CONV_OPEN_INPUT);
    // A folder can be opened for reading on Linux but not read, so this reaches the read error and
    // not the open error.
    EXPECT_EQ(c.ConvertBlock(m_dir.c_str(), 0, ENC_VISCII, ENC_VIQR, BLOCK_FROM_FILE), CONV_READ_ERROR);
    // The encodings are compared before the file is opened: the path is missing, yet the result is
    // the one for equal encodings.
    EXPECT_EQ(c.ConvertBlock(path("missing").c_str(), 0, ENC_VIQR, ENC_VIQR, BLOCK_FROM_FILE), CONV_SAME_ENCODING);
}

// Stream conversions of files.
class Stream : public TempDir {
protected:
    void SetUp() override
    {
        TempDir::SetUp();
        ASSERT_TRUE(m_converter.AllocateBuffers());
    }
    // Undoes SetUp in reverse order: the converter's buffers first, then the folder of the base
    // class.
    void TearDown() override
    {
        m_converter.FreeBuffers();
        TempDir::TearDown();
    }
    CVietConverter m_converter;
};

TEST_F(Stream, WritesFullBlocksThenTheRest)
{
    std::string in;
    // The two literals are joined before the index is applied, so this cycles through four bytes:
    // F0, a, b and a line feed. The input has 2 * 8192 + 3616 = 20000 bytes, and as each byte
    // converts to one byte, the output has the same length.
    for (std::size_t k = 0; k < 2 * kBlockSize + 3616; ++k)
        in += "\xF0" "ab\n"[k % 4];
    qeltest::writeFile(path("in"), in);
    std::vector<std::size_t> writes;
    // The observer receives the size of each write. It refers to a local vector, so no conversion
    // may run on this converter after the vector is gone.
    m_converter.setWriteObserver([&writes](std::size_t n) { writes.push_back(n); });
    ASSERT_EQ(m_converter.ConvertStream(path("in"), ENC_VISCII, path("out"), ENC_QELWIN), CONV_OK);
    EXPECT_EQ(writes, (std::vector<std::size_t>{8192, 8192, 3616}));
    std::string expected = in;
    for (char &c : expected)
        c = c == '\xF0' ? '\xC7' : c; // đ
    EXPECT_EQ(qeltest::readFile(path("out")), expected);
}

TEST_F(Stream, GrowingOutputIsWrittenInFullBlocks)
{
    qeltest::writeFile(path("in"), std::string(10000, '\xE1'));
    std::vector<std::size_t> writes;
    m_converter.setWriteObserver([&writes](std::size_t n) { writes.push_back(n); });
    ASSERT_EQ(m_converter.ConvertStream(path("in"), ENC_QELWIN, path("out"), ENC_VIQR), CONV_OK);
    // The 10000 input letters double to 20000 bytes. Writes follow the fill level of the output
    // and not the input blocks: two of 8192 bytes, then the remaining 3616.
    EXPECT_EQ(writes, (std::vector<std::size_t>{8192, 8192, 3616}));
    std::string expected;
    for (int k = 0; k < 10000; ++k)
        expected += "a'";
    EXPECT_EQ(qeltest::readFile(path("out")), expected);
}

TEST_F(Stream, ReadersLookAcrossBlocks)
{
    struct Row { VietEncoding from; std::string pair; std::string letter; };
    for (const Row &r : {Row{ENC_VNIWIN, "a\xF9", "\xE1"}, Row{ENC_VIQR, "a^'", "\xC3"},
                         Row{ENC_VIQR, "dd", "\xC7"}, Row{ENC_VIQR, "\\.", "."}}) {
        // Puts the block boundary at every place inside the sequence. For the three bytes of "a^'"
        // the filler is 8190 or 8191 bytes long, so one or two bytes fall into the next block; a
        // sequence of two bytes has the single case 8191. The x after it shows that reading goes
        // on at the right byte.
        for (std::size_t before = kBlockSize - r.pair.size() + 1; before < kBlockSize; ++before) {
            qeltest::writeFile(path("in"), std::string(before, 'x') + r.pair + "x");
            ASSERT_EQ(m_converter.ConvertStream(path("in"), r.from, path("out"), ENC_QELWIN), CONV_OK);
            EXPECT_EQ(qeltest::readFile(path("out")), std::string(before, 'x') + r.letter + "x")
                << hex(r.pair) << " after " << before;
        }
    }
}

TEST_F(Stream, EmptyInputGivesEmptyOutput)
{
    qeltest::writeFile(path("in"), "");
    // The old contents must disappear although the conversion has nothing to write, so the output
    // is emptied even for empty input.
    qeltest::writeFile(path("out"), "old contents");
    EXPECT_EQ(m_converter.ConvertStream(path("in"), ENC_VIQR, path("out"), ENC_VNIWIN), CONV_OK);
    EXPECT_EQ(qeltest::readFile(path("out")), "");
}

TEST_F(Stream, ResultCodesInTheirOrder)
{
    qeltest::writeFile(path("in"), "data");
    struct Row { std::string in; VietEncoding from; std::string out; VietEncoding to; int code; };
    // Several rows break more than one rule, and the expected code shows which check comes first:
    // empty paths, then equal encodings, then the same file, then opening the input. The pair
    // "missing" and "MISSING" counts as one file because names are compared without regard to
    // case, even when neither exists. On Linux /dev/full can be opened, but every write to it
    // fails for lack of space.
    const Row rows[] = {
        {"", ENC_VISCII, path("out"), ENC_VISCII, CONV_EMPTY_PATH},
        {path("in"), ENC_VISCII, "", ENC_VISCII, CONV_EMPTY_PATH},
        {path("in"), ENC_VISCII, "   ", ENC_TCVN, CONV_EMPTY_PATH},
        {path("in"), ENC_VISCII, path("in"), ENC_VISCII, CONV_SAME_ENCODING},
        {path("missing"), ENC_VISCII, path("MISSING"), ENC_TCVN, CONV_SAME_FILE},
        {path("missing"), ENC_VISCII, path("out"), ENC_TCVN, CONV_OPEN_INPUT},
        {path("in"), ENC_VISCII, path("no/such/folder/out"), ENC_TCVN, CONV_CREATE_OUTPUT},
        {path("in"), ENC_VISCII, m_dir.string(), ENC_TCVN, CONV_CREATE_OUTPUT},
        {m_dir.string(), ENC_VISCII, path("out"), ENC_TCVN, CONV_READ_ERROR},
        {path("in"), ENC_VISCII, "/dev/full", ENC_TCVN, CONV_WRITE_ERROR},
        {path("in"), ENC_VISCII, "/dev/full", ENC_VIQR, CONV_WRITE_ERROR},
    };
    for (const Row &r : rows)
        EXPECT_EQ(m_converter.ConvertStream(r.in, r.from, r.out, r.to), r.code) << r.in << " -> " << r.out;
    // A row that fails only after the output was created may leave the file behind, so either no
    // file or an empty one is accepted, but never converted bytes.
    EXPECT_FALSE(fs::exists(path("out")) && qeltest::readFile(path("out")) != "");
}

TEST_F(Stream, SameFileUnderAnotherNameIsRefusedAndUntouched)
{
    const std::string content = "\xE1\xE0 same file";
    qeltest::writeFile(path("a.txt"), content);
    fs::create_symlink(path("a.txt"), path("link.txt"));
    // A hard link has a path of its own that resolves to nothing else, so comparing path names
    // cannot find it; the identity of the file itself has to be compared.
    fs::create_hard_link(path("a.txt"), path("hard.txt"));
    const auto before = fs::last_write_time(path("a.txt"));
    // The input and some of the outputs are relative names, so the test has to run inside its own
    // folder.
    ASSERT_EQ(::chdir(m_dir.c_str()), 0);
    for (const std::string &out : {std::string("A.TXT"), std::string("./a.txt"), path("a.txt"),
                                  path("link.txt"), path("hard.txt"), std::string("  ./a.txt"),
                                  m_dir.string() + "/../" + m_dir.filename().string() + "/a.txt"}) {
        EXPECT_EQ(m_converter.ConvertStream("a.txt", ENC_VISCII, out, ENC_VIQR), CONV_SAME_FILE) << out;
        EXPECT_EQ(qeltest::readFile(path("a.txt")), content) << out;
    }
    // An unchanged time also rules out that the file was rewritten with the same bytes.
    EXPECT_EQ(fs::last_write_time(path("a.txt")), before);
    // Leaves the folder before TearDown removes it, so that later tests do not run in a folder
    // that no longer exists.
    ASSERT_EQ(::chdir("/"), 0);
}

TEST_F(Stream, OutputIsReplacedAndCreatedForTheUser)
{
    qeltest::writeFile(path("in"), "\xE1");
    qeltest::writeFile(path("out"), "a much longer old content");
    // The blank before the path is stripped. Only one byte is written over a longer file, so the
    // comparison below would find old text if the file were not truncated.
    ASSERT_EQ(m_converter.ConvertStream(path("in"), ENC_VISCII, " " + path("out"), ENC_TCVN), CONV_OK);
    EXPECT_EQ(qeltest::readFile(path("out")), "\xB8");

    // The mask belongs to the whole process, so it is fixed for this check and restored right
    // after. With 022, a file created with mode 0666 ends up as 0644.
    const mode_t old = ::umask(022);
    ASSERT_EQ(m_converter.ConvertStream(path("in"), ENC_VISCII, path("new"), ENC_TCVN), CONV_OK);
    ::umask(old);
    struct stat st {};
    ASSERT_EQ(::stat(path("new").c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0644u);
}

TEST_F(Stream, MemoryConversionKeepsEverythingAndMatchesTheStream)
{
    std::string in;
    // A line has 9 bytes, so the file has 27000 and spans more than three blocks, whose boundaries
    // fall at different places in the line.
    for (int k = 0; k < 3000; ++k)
        in += "Vi\xC7\x8Ct a.\n";
    qeltest::writeFile(path("in"), in);
    for (VietEncoding to : {ENC_VIQR, ENC_VNIWIN, ENC_TCVN}) {
        ASSERT_EQ(m_converter.ConvertStream(path("in"), ENC_QELWIN, path("out"), to), CONV_OK);
        // ConvertMemory has to replace what the string held and not append to it.
        std::string whole = "stale";
        ASSERT_EQ(m_converter.ConvertMemory(in.data(), in.size(), ENC_QELWIN, to, whole), CONV_OK);
        EXPECT_EQ(whole, qeltest::readFile(path("out"))) << to;
        // Guards the point of the test: only a result longer than one block shows that memory
        // conversion does not drop full blocks the way block mode does.
        EXPECT_GT(whole.size(), kBlockSize) << to;
    }
}

} // namespace
