// Detection: the scan's counts and percentages, scoring, ties, next guesses and threshold.
#include "testtext.h"

#include "encoding/candidatescan.h"
#include "encoding/encodingmanager.h"
#include "encoding/messagesink.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <optional>
#include <vector>

using namespace qel;
namespace fs = std::filesystem;

namespace {

// Plain ASCII that reads the same under every candidate, which makes it the common sample for ties
// and for scores below the threshold.
const std::string kEnglish =
    "This is a plain English text. It has several sentences, and it does not contain any "
    "Vietnamese words at all. We want to see what the detection says about it. Maybe it will "
    "be fine.";

std::string prose() { return qeltest::readFile(QUORVANE_TEST_DATA "/prose.utf8.txt"); }

// CaseMix, MultiTone, Marked, BadRhyme of one scan, or nothing for "not text".
using Counts = std::optional<std::array<double, 4>>;

// Packs the four figures in a fixed order, CaseMix, MultiTone, Marked, BadRhyme, which the
// expected values in the table must follow. An empty result is passed on, so "not text" stays
// distinct from four zeros.
Counts counts(const std::string &text, bool viqrSource = false)
{
    const auto r = scanCandidate(reinterpret_cast<const std::uint8_t *>(text.data()), text.size(), viqrSource);
    if (!r)
        return std::nullopt;
    return std::array<double, 4>{r->CaseMix, r->MultiTone, r->Marked, r->BadRhyme};
}

struct ScanRow {
    const char *name;
    std::string text;
    bool viqrSource;
    Counts expected;
};

void PrintTo(const ScanRow &row, std::ostream *os) { *os << row.name; }

class Scan : public ::testing::TestWithParam<ScanRow> {};

TEST_P(Scan, Counts)
{
    const ScanRow &row = GetParam();
    const Counts actual = counts(row.text, row.viqrSource);
    // Must be an ASSERT: if only one side had a value, going on would dereference an empty
    // optional below.
    ASSERT_EQ(actual.has_value(), row.expected.has_value());
    if (actual) {
        EXPECT_EQ(*actual, *row.expected);
    }
}

using A = std::array<double, 4>;

const ScanRow kScans[] = {
    {"english_sample", kEnglish, false, A{2, 0, 8, 20}},
    {"english_sampleAsViqr", kEnglish, true, A{2, 0, 8, 20}},
    {"case_firstWordGetsNoExemption", "Viet Viet ", false, A{50, 0, 0, 0}},
    {"case_upperAfterLower", "aB ", false, A{300, 0, 0, 0}},
    {"case_allCapitals", "AB ", false, A{0, 0, 0, 0}},
    {"case_capitalisedLaterWord", "x Ab ", false, A{0, 0, 0, 0}},
    {"case_lowerAfterTwoCapitals", "x ABc ", false, A{50, 0, 0, 0}},
    {"words_leadingBlankStillThree", " I a' here", false, A{0, 0, 33, 0}},
    {"words_lastWordIsCountedNotAccounted", "a' b", false, A{0, 0, 50, 0}},
    {"rhyme_helloIsAllowed", "hello ", false, A{0, 0, 0, 0}},
    {"rhyme_tableIsNot", "table ", false, A{0, 0, 0, 100}},
    {"rhyme_onlyLowercaseVowelsFromTheFirst", "tAblE ", false, A{700, 0, 0, 0}},
    {"tones_twoInAWord", "a'` ", false, A{0, 200, 100, 0}},
    {"tones_modifierMarksButIsNoTone", "a^ o+ ", false, A{0, 0, 100, 0}},
    {"tones_escapedMarkCountsNothing", "a\\' ", false, A{0, 0, 0, 0}},
    {"tones_breveAfterA", "a( ", false, A{0, 0, 100, 0}},
    {"tones_parenthesisElsewhereSeparates", "b(a ", false, A{0, 0, 0, 0}},
    {"tones_escapedFullStopSeparates", "ba\\.ba ", false, A{0, 0, 0, 0}},
    {"tones_fullStopInWord", "ba.o ", false, A{0, 0, 100, 0}},
    {"tones_tabIsNoSeparator", "a'\tb' ", false, A{0, 200, 100, 0}},
    {"viqr_markRatioEarnsTwenty", "a' ", true, A{0, 0, 120, 0}},
    {"viqr_ratioAtEightyEarnsNothing", "a'b'c'd'e% ", true, A{0, 400, 100, 100}},
    {"mail_fromLineSkipped", "From: aXb table\nhello ", false, A{0, 0, 0, 0}},
    {"mail_subjectMidLineSkipped", "hello Subject: aXb\nhello ", false, A{0, 0, 0, 0}},
    {"mail_otherWordNotSkipped", "hello Subjects: aXb\nhello ", false, A{100, 0, 0, 0}},
    {"mail_replyToScanned", "Reply-to: aXb table\nhello ", false, A{100, 0, 0, 40}},
    {"mail_headerNeedsColon", "From aXb\n", false, A{250, 0, 0, 0}},
    {"mail_addressSkipsRhyme", "tae@x.com ", false, A{0, 0, 100, 0}},
    {"mail_atWithoutFullStop", "tae@x ", false, A{0, 0, 0, 100}},
    {"mail_fullStopRightAfterAt", "tae@.x ", false, A{0, 0, 100, 100}},
    {"binary_del", "abc \x7F def ", false, std::nullopt},
    {"binary_delInSkippedHeader", "From: \x7F\nabc ", false, A{0, 0, 0, 0}},
    {"binary_hundredCharacters", std::string(100, 'b') + " ", false, A{0, 0, 0, 0}},
    {"binary_hundredAndOne", std::string(101, 'b') + " ", false, std::nullopt},
    {"binary_hundredAfterBlank", " " + std::string(100, 'b') + " ", false, A{0, 0, 0, 0}},
    {"binary_hundredAndOneAfterBlank", " " + std::string(101, 'b') + " ", false, std::nullopt},
    {"binary_empty", "", false, std::nullopt},
    {"binary_onlySeparators", " ,\n", false, std::nullopt},
    {"binary_noLetterAtStart", "\t\xE1", false, std::nullopt},
    {"high_bytesAreWordCharacters", "x \xE1\xE2 ", false, A{0, 0, 0, 0}},
};

INSTANTIATE_TEST_SUITE_P(Rules, Scan, ::testing::ValuesIn(kScans),
                         [](const auto &info) { return std::string(info.param.name); });

// Messages the engine shows, collected for the test.
class Detection : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The lambda refers to this fixture, so TearDown has to restore the previous sink.
        m_previous = setMessageSink([this](const std::string &m) { m_messages.push_back(m); });
    }
    void TearDown() override { setMessageSink(m_previous); }

    VietEncoding detect(const std::string &text) { return m_manager.DetectText(text.data(), text.size()); }

    CEncodingManager m_manager;
    std::vector<std::string> m_messages;
    MessageSink m_previous;
};

TEST_F(Detection, EnglishScoresTheSameForEveryCandidateAndIsNotVietnamese)
{
    EXPECT_EQ(detect(kEnglish), ENC_NONVIET);
    // No byte of the sample changes when it is read in another encoding, so every record must be
    // the same. The score follows from the other four figures: 8 - 2 - 0 - 20 = -14.
    for (const DetectionRecord &r : m_manager.records()) {
        EXPECT_EQ(r.CaseMix, 2);
        EXPECT_EQ(r.MultiTone, 0);
        EXPECT_EQ(r.Marked, 8);
        EXPECT_EQ(r.BadRhyme, 20);
        EXPECT_EQ(r.Score, -14);
    }
    // The best position is kept even when its score is too low and the answer is ENC_NONVIET. That
    // candidate also counts as tried.
    EXPECT_EQ(m_manager.BestIndex(), 0);
    EXPECT_TRUE(m_manager.MoreGuesses());
    EXPECT_TRUE(m_manager.Tried(0));
    EXPECT_TRUE(m_messages.empty());
}

TEST_F(Detection, TiesGoToTheLowerPositionAndLeaveMoreGuesses)
{
    // A score equal to the threshold is accepted, so -14 lets the sample through and -13 refuses
    // it. All candidates tie, and the one at position 0 wins.
    m_manager.setAutoDetectThreshold(-14);
    EXPECT_EQ(detect(kEnglish), ENC_QELWIN);
    EXPECT_TRUE(m_manager.MoreGuesses());
    m_manager.setAutoDetectThreshold(-13);
    EXPECT_EQ(detect(kEnglish), ENC_NONVIET);
}

TEST_F(Detection, ThresholdIsTheLowestAcceptedScore)
{
    const std::string viqr = "Tie^'ng Vie^.t co' da^'u";
    EXPECT_EQ(detect(viqr), ENC_VIQR);
    // Position 8 in the catalogue is VIQR, as the BestIndex check below confirms.
    const double best = m_manager.records()[8].Score;
    EXPECT_EQ(m_manager.BestIndex(), 8);
    for (const DetectionRecord &r : m_manager.records())
        EXPECT_LE(r.Score, best);
    // The cast drops any fraction, so for a positive score the first threshold is at or below it
    // and the second is above it. The test therefore holds even if the score is not a whole
    // number.
    m_manager.setAutoDetectThreshold(int(best));
    EXPECT_EQ(detect(viqr), ENC_VIQR);
    m_manager.setAutoDetectThreshold(int(best) + 1);
    EXPECT_EQ(detect(viqr), ENC_NONVIET);
}

TEST_F(Detection, NextGuessOffersEachGoodCandidateOnceInCatalogueOrder)
{
    // These letters have the same bytes in QEL-WINDOWS and VISCII, so both read well.
    const std::string text = qeltest::encodeText(ENC_QELWIN, "tôi là cá có bè tê mù ");
    ASSERT_EQ(text, qeltest::encodeText(ENC_VISCII, "tôi là cá có bè tê mù "));
    EXPECT_EQ(detect(text), ENC_QELWIN);
    EXPECT_TRUE(m_manager.MoreGuesses());
    // Position 5 is VISCII and 0 is QEL-WINDOWS. Their scores are equal, so the lower position is
    // the answer and VISCII is left for NextGuess.
    EXPECT_EQ(m_manager.records()[5].Score, m_manager.records()[0].Score);

    std::vector<VietEncoding> good;
    // Starts at 1 because position 0 was already given as the answer. The two limits repeat the
    // rule by which NextGuess takes a candidate: a score of at least 50 and at least 65 percent
    // marked words.
    for (int i = 1; i < kCandidateCount; ++i) {
        const DetectionRecord &r = m_manager.records()[i];
        if (r.Score >= 50 && r.Marked >= 65)
            good.push_back(kCatalogue[i].id);
    }
    ASSERT_NE(std::find(good.begin(), good.end(), ENC_VISCII), good.end());
    // At least eight candidates follow position 0, so fewer than eight good ones means that
    // NextGuess has to pass over a weak one.
    ASSERT_LT(good.size(), 8u);
    for (std::size_t k = 0; k < good.size(); ++k) {
        EXPECT_EQ(m_manager.NextGuess(), good[k]);
        // The flag must turn false together with the last good candidate, so NextGuess looks ahead
        // for another one before it returns.
        EXPECT_EQ(m_manager.MoreGuesses(), k + 1 < good.size());
        EXPECT_TRUE(m_manager.Tried(*cataloguePosition(good[k])));
    }
    // -1 means that nothing is left. The call is repeated below to show that the end state is
    // stable.
    EXPECT_EQ(m_manager.NextGuess(), -1);
    EXPECT_FALSE(m_manager.MoreGuesses());
    EXPECT_EQ(m_manager.NextGuess(), -1);
    // A new detection makes the candidates available again.
    EXPECT_EQ(detect(text), ENC_QELWIN);
    EXPECT_EQ(m_manager.NextGuess(), good.front());
}

TEST_F(Detection, NextGuessSkipsWeakCandidates)
{
    ASSERT_EQ(detect(kEnglish), ENC_NONVIET);
    // Detection left MoreGuesses true for this sample, as an earlier test checks, but every score
    // is -14. NextGuess finds no candidate that is good enough and only then clears the flag.
    EXPECT_EQ(m_manager.NextGuess(), -1);
    EXPECT_FALSE(m_manager.MoreGuesses());
}

TEST_F(Detection, BinaryAndEmptyTextIsNotVietnamese)
{
    // The length decides and not the characters behind the pointer: 0 means empty text.
    EXPECT_EQ(m_manager.DetectText("abc", 0), ENC_NONVIET);
    EXPECT_EQ(detect("Tie^'ng Vie^.t\x7F co' da^'u"), ENC_NONVIET);
    // The same DEL byte that made the text above binary does no harm here, because the From: line
    // is skipped before its bytes are judged.
    EXPECT_EQ(detect("From: \x7F\nTie^'ng Vie^.t co' da^'u "), ENC_VIQR);
    EXPECT_EQ(detect(std::string(101, 'x') + " Tie^'ng Vie^.t co' da^'u"), ENC_NONVIET);
    EXPECT_EQ(m_manager.DetectFile(nullptr), ENC_NONVIET);
    EXPECT_TRUE(m_messages.empty());
}

TEST_F(Detection, OutputOfExactlyOneBlockScansNothingAndStopsEarly)
{
    // Fills the records with the known figures of the English sample, so that the loop below can
    // tell which of them the second detection left alone.
    ASSERT_EQ(detect(kEnglish), ENC_NONVIET);
    // 4096 letters á become 8192 bytes of VIQR for the first candidate: all dropped.
    EXPECT_EQ(detect(std::string(4096, '\xE1')), ENC_NONVIET);
    // The first candidate's text is empty after the drop, so it does not count as text and
    // detection ends there. The later records still hold 8 from the English sample, and position 0
    // is not marked as tried.
    for (int i = 1; i < kCandidateCount; ++i)
        EXPECT_EQ(m_manager.records()[i].Marked, 8) << i;
    EXPECT_FALSE(m_manager.Tried(0));
}

TEST_F(Detection, FilesThatCannotBeReadAreReported)
{
    const std::string missing = "/nonexistent/qel-missing.txt";
    // The two failures differ in their code: the missing file cannot be opened, which gives -6,
    // while the root folder opens but cannot be read, which gives -1.
    EXPECT_EQ(m_manager.DetectFile(missing.c_str()), ENC_NONVIET);
    EXPECT_EQ(m_manager.DetectFile("/"), ENC_NONVIET);
    EXPECT_EQ(m_messages, (std::vector<std::string>{
                              "Can't read file " + missing + "; error code -6",
                              "Can't read file /; error code -1"}));
}

TEST_F(Detection, EmptyFileIsNotVietnamese)
{
    const std::string path = (fs::temp_directory_path() / "qel-engine-empty.txt").string();
    qeltest::writeFile(path, "");
    EXPECT_EQ(m_manager.DetectFile(path.c_str()), ENC_NONVIET);
    fs::remove(path);
    // An empty file is a valid input with a negative answer, so unlike an unreadable one it
    // produces no message.
    EXPECT_TRUE(m_messages.empty());
}

// The names follow the catalogue order, and the encoding must be in the catalogue because its
// position is dereferenced unchecked.
std::string encodingTestName(const ::testing::TestParamInfo<VietEncoding> &info)
{
    static const char *const names[] = {"qelwin", "qeldos", "vnidos", "vnudos", "vnuwin",
                                        "viscii", "tcvn",   "vniwin", "viqr"};
    return names[*cataloguePosition(info.param)];
}

TEST_F(Detection, OnlyTheFirstBlockOfAFileIsRead)
{
    std::string text;
    // Repeats the sample until it covers a whole block; substr below then cuts it to the exact
    // size.
    while (text.size() < kBlockSize)
        text += qeltest::encodeText(ENC_TCVN, prose());
    const std::string path = (fs::temp_directory_path() / "qel-engine-first-block").string();
    qeltest::writeFile(path, text.substr(0, kBlockSize) + "\x7F binary after the first block");
    EXPECT_EQ(m_manager.DetectFile(path.c_str()), ENC_TCVN);
    // Here the DEL is byte 8192, the last one that is read, so the text counts as binary. In the
    // file before, it was byte 8193 and went unseen.
    qeltest::writeFile(path, text.substr(0, kBlockSize - 1) + "\x7F");
    EXPECT_EQ(m_manager.DetectFile(path.c_str()), ENC_NONVIET);
    fs::remove(path);
}

class ProseDetection : public ::testing::TestWithParam<VietEncoding> {};

TEST_P(ProseDetection, FindsTheEncodingInTextAndFile)
{
    const VietEncoding enc = GetParam();
    const std::string text = qeltest::encodeText(enc, prose());
    // An empty sample would test nothing, so stop here with a clear failure.
    ASSERT_FALSE(text.empty());
    CEncodingManager manager;
    // The cut at 4095 bytes can fall inside a word or a letter, and detection has to cope with
    // that. The template argument is spelled out because the two values have different types.
    EXPECT_EQ(manager.DetectText(text.data(), std::min<std::size_t>(text.size(), 4095)), enc);

    // The encoding number in the name keeps the cases apart when they run at the same time.
    const std::string path = (fs::temp_directory_path() / ("qel-engine-prose-" + std::to_string(enc))).string();
    qeltest::writeFile(path, text);
    // The same manager is used again, so what the first detection left behind must not influence
    // the second.
    EXPECT_EQ(manager.DetectFile(path.c_str()), enc);
    fs::remove(path);
}

INSTANTIATE_TEST_SUITE_P(Encodings, ProseDetection,
                         ::testing::Values(ENC_QELWIN, ENC_QELDOS, ENC_VNIDOS, ENC_VNUDOS, ENC_VNUWIN,
                                           ENC_VISCII, ENC_TCVN, ENC_VNIWIN, ENC_VIQR),
                         encodingTestName);

} // namespace
