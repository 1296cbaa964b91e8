// Every pair of encodings over a table of texts, and piecewise against whole conversion.
#include "testtext.h"

#include "encoding/resultcode.h"
#include "encoding/vietconverter.h"

#include <gtest/gtest.h>

#include <unicode/uchar.h>
#include <unicode/unistr.h>

#include <cstring>
#include <filesystem>
#include <tuple>

using namespace qel;
namespace fs = std::filesystem;

namespace {

const VietEncoding kEncodings[] = {ENC_QELWIN, ENC_QELDOS, ENC_VNIDOS, ENC_VNUDOS, ENC_VNUWIN,
                                   ENC_VISCII, ENC_TCVN,   ENC_VNIWIN, ENC_VIQR};

// Looks the name up by catalogue position, so the list must follow the order of the catalogue. The
// encoding must be in the catalogue, because the position is dereferenced without a check.
const char *encodingName(VietEncoding enc)
{
    static const char *const names[] = {"qelwin", "qeldos", "vnidos", "vnudos", "vnuwin",
                                        "viscii", "tcvn",   "vniwin", "viqr"};
    return names[*cataloguePosition(enc)];
}

struct Text {
    const char *name;
    std::string utf8;
};

// Texts without the characters that some source reads as letters (@ ^ ` { | } ~, control
// codes) or as VIQR marks after a letter that takes them.
const Text kTexts[] = {
    {"prose", qeltest::readFile(QUORVANE_TEST_DATA "/prose.utf8.txt")},
    {"greeting", "Xin chào. Bạn có khỏe không? Tôi khỏe, cảm ơn."},
    {"capitals", "ĐẶNG THỊ THU HƯƠNG, 12 PHỐ HÀNG BÀI; ỦY BAN NHÂN DÂN."},
    {"everyLowercase", "đ áàảãạ âấầẩẫậ ăắằẳẵặ éèẻẽẹ êếềểễệ íìỉĩị óòỏõọ ôốồổỗộ ơớờởỡợ "
                       "úùủũụ ưứừửữự ýỳỷỹỵ"},
    {"everyUppercase", "Đ ÁÀẢÃẠ ÂẤẦẨẪẬ ĂẮẰẲẴẶ ÉÈẺẼẸ ÊẾỀỂỄỆ ÍÌỈĨỊ ÓÒỎÕỌ ÔỐỒỔỖỘ ƠỚỜỞỠỢ "
                       "ÚÙỦŨỤ ƯỨỪỬỮỰ ÝỲỶỸỴ"},
    {"adjacentLetters", "đĐâấơớưứĂẮôố a.â.ă?ư? ÊÔƠƯ."},
    {"numbersAndPunctuation", "Giá 25.000 đồng / kg: (hỏi) \"có\" không? 100%!"},
    {"ascii", "The quick brown fox jumps over the lazy dog. Is it? No."},
    {"empty", ""},
};

// VNU-WINDOWS reads the uppercase letters without a code of their own as lowercase.
std::string asReadFromVnuWindows(const std::string &utf8)
{
    // The Vietnamese capitals that do have a code of their own in VNU-WINDOWS; they are read back
    // unchanged.
    const icu::UnicodeString own = icu::UnicodeString::fromUTF8("ÁÀẢÂẤĂÊÓÔƠỞÚỦƯỨÝĐ");
    const icu::UnicodeString text = icu::UnicodeString::fromUTF8(utf8);
    icu::UnicodeString out;
    // Steps by whole code points, so a character stored as two UTF-16 units would not be split.
    for (int k = 0; k < text.length(); k = text.moveIndex32(k, 1)) {
        const UChar32 c = text.char32At(k);
        // Lowers a character only if it is a capital outside ASCII, is a Vietnamese letter and is
        // not in the list above. In ĐẶNG the Đ is listed and N and G are ASCII, so only Ặ changes
        // and the result is ĐặNG.
        const bool vietnameseCapital = c > 0x7F && u_isupper(c) && qeltest::letterIndexFromUnicode(char32_t(c)) >= 0;
        out.append(vietnameseCapital && own.indexOf(c) < 0 ? u_tolower(c) : c);
    }
    std::string result;
    out.toUTF8String(result);
    return result;
}

using Pair = std::tuple<VietEncoding, VietEncoding>;

class EncodingPair : public ::testing::TestWithParam<Pair> {
protected:
    void SetUp() override { ASSERT_TRUE(m_converter.AllocateBuffers()); }
    void TearDown() override { m_converter.FreeBuffers(); }

    // Works in block mode, where full output blocks are dropped, so the input and its converted
    // form must both stay below 8192 bytes. A text that grew past that would come back without its
    // beginning.
    std::string convertBlock(const std::string &in, VietEncoding from, VietEncoding to)
    {
        std::memcpy(m_converter.InputBuffer(), in.data(), in.size());
        EXPECT_EQ(m_converter.ConvertBlock(nullptr, in.size(), from, to, BLOCK_FROM_BUFFER), CONV_OK);
        return {reinterpret_cast<const char *>(m_converter.OutputBuffer()), m_converter.OutputLength()};
    }

    CVietConverter m_converter;
};

TEST_P(EncodingPair, ConvertsEveryText)
{
    const auto [from, to] = GetParam();
    for (const Text &text : kTexts) {
        const std::string in = qeltest::encodeText(from, text.utf8);
        // What matters is the text as the source encoding gives it back. Only VNU-WINDOWS loses
        // information here, so the expected bytes are built from the lowered text for that source
        // alone.
        const std::string read = from == ENC_VNUWIN ? asReadFromVnuWindows(text.utf8) : text.utf8;
        EXPECT_EQ(qeltest::hex(convertBlock(in, from, to)), qeltest::hex(qeltest::encodeText(to, read)))
            << text.name;
    }
}

TEST_P(EncodingPair, StreamInBlocksEqualsBlockConversionsJoined)
{
    // Lines ending in a line feed convert independently, so a file of many of them converts
    // to the joined conversions of one; the file spans blocks at every kind of offset.
    const auto [from, to] = GetParam();
    // The texts are picked by position: 0 is the prose and 5 the row with adjacent letters.
    // Reordering the table changes what this test covers.
    const std::string line = qeltest::encodeText(from, kTexts[0].utf8 + " " + kTexts[5].utf8 + "\n");
    const std::string once = convertBlock(line, from, to);
    std::string file;
    std::string expected;
    for (int k = 0; k < 97; ++k) {
        file += line;
        expected += once;
    }
    const std::string dir = fs::temp_directory_path().string();
    // The process number keeps test processes that run at the same time from writing to each
    // other's files.
    const std::string stem = dir + "/qel-engine-pieces-" + std::to_string(::getpid()) + "-";
    qeltest::writeFile(stem + "in", file);
    ASSERT_EQ(m_converter.ConvertStream(stem + "in", from, stem + "out", to), CONV_OK);
    // EXPECT_TRUE keeps a failure from printing two long files of unreadable bytes.
    EXPECT_TRUE(qeltest::readFile(stem + "out") == expected);
    std::string whole;
    ASSERT_EQ(m_converter.ConvertMemory(file.data(), file.size(), from, to, whole), CONV_OK);
    EXPECT_TRUE(whole == expected);
    fs::remove(stem + "in");
    fs::remove(stem + "out");
}

std::vector<Pair> allPairs()
{
    std::vector<Pair> pairs;
    for (const VietEncoding from : kEncodings) {
        for (const VietEncoding to : kEncodings) {
            // Equal encodings are refused by the converter, so the nine encodings give 9 * 8 = 72
            // ordered pairs.
            if (from != to)
                pairs.emplace_back(from, to);
        }
    }
    return pairs;
}

INSTANTIATE_TEST_SUITE_P(All, EncodingPair, ::testing::ValuesIn(allPairs()),
                         [](const ::testing::TestParamInfo<Pair> &info) {
                             // Gives names such as qelwin_to_viqr, which use only characters that
                             // GoogleTest accepts and are unique for each ordered pair.
                             return std::string(encodingName(std::get<0>(info.param))) + "_to_"
                                 + encodingName(std::get<1>(info.param));
                         });

// The other tests here take their expected bytes from the test encoder, so a mistake in it could
// hide one in the converter. For VISCII and TCVN, which iconv knows too, the encoder is checked
// against that independent source.
TEST(IconvOracle, TestEncoderAgreesWithIconvOnEveryText)
{
    for (const Text &text : kTexts) {
        EXPECT_EQ(qeltest::hex(qeltest::encodeText(ENC_VISCII, text.utf8)),
                  qeltest::hex(qeltest::iconvEncode("VISCII", text.utf8))) << text.name;
        EXPECT_EQ(qeltest::hex(qeltest::encodeText(ENC_TCVN, text.utf8)),
                  qeltest::hex(qeltest::iconvEncode("TCVN5712-1", text.utf8))) << text.name;
    }
}

} // namespace
