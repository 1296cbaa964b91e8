// Streaming through the engine piece by piece gives exactly what its file conversion gives.
#include "cli/encodingname.h"
#include "cli/streamconverter.h"

#include "encoding/encodingmanager.h"
#include "encoding/resultcode.h"

#include "testfiles.h"

#include <gtest/gtest.h>

namespace qelconv {
namespace {

using test::readFile;
using test::writeFile;

struct Pair {
    qel::VietEncoding source;
    qel::VietEncoding target;
};

// Serves as the test instance name as well as the printed value, so a failure can be matched to
// its pair by name.
std::string pairName(const Pair &pair)
{
    return std::string(shortName(pair.source)) + "_to_" + std::string(shortName(pair.target));
}

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of Pair.
// Without it a failure would print the raw bytes of the struct.
void PrintTo(const Pair &pair, std::ostream *out)
{
    *out << pairName(pair);
}

std::vector<Pair> allPairs()
{
    std::vector<Pair> pairs;
    for (const auto &from : qel::kCatalogue) {
        for (const auto &to : qel::kCatalogue) {
            // ENC_NONVIET as a source is read as VIQR, so going from it to VIQR is no conversion,
            // and the engine refuses it like two equal ids. ENC_NONVIET is also left out as a
            // target.
            const bool sameReading = from.id == to.id
                || (from.id == qel::ENC_NONVIET && to.id == qel::ENC_VIQR);
            if (to.id != qel::ENC_NONVIET && !sameReading)
                pairs.push_back({from.id, to.id});
        }
    }
    return pairs;
}

// The engine's whole-file conversion, the reference.
std::string convertFile(const std::string &input, const Pair &pair)
{
    const test::TempDir dir;
    writeFile(dir / "in", input);
    qel::CEncodingManager manager;
    // ConvertFile works on paths, so the input and the result pass through a temporary folder.
    const int code = manager.ConvertFile((dir / "in").string(), pair.source,
                                         (dir / "out").string(), pair.target);
    EXPECT_EQ(code, qel::CONV_OK);
    return readFile(dir / "out");
}

// Hands the input over in chunks of `feed` bytes, while `pieceLimit` is the converter's own limit.
// Output is appended to one string across the calls, and finish has to come last to give out what
// was held back.
std::string convertStream(const std::string &input, const Pair &pair, std::size_t pieceLimit,
                          std::size_t feed)
{
    CStreamConverter converter(pair.source, pair.target, pieceLimit);
    std::string out;
    // substr shortens the last chunk: 9000 bytes with a feed of 4096 go in as 4096, 4096 and 808.
    for (std::size_t at = 0; at < input.size(); at += feed)
        EXPECT_EQ(converter.convert(std::string_view(input).substr(at, feed), out), qel::CONV_OK);
    EXPECT_EQ(converter.finish(out), qel::CONV_OK);
    return out;
}

// Letters split by a cut, escapes, VIQR mark runs, VNI-WINDOWS pairs, full stops after vowels.
std::string trickyText()
{
    const std::string tokens[] = {
        "Xin cha`o.", "Who are you?", "a\\.", "a\\\\.", "\\\\\\d", "dd-d", "D-D", "-dd",
        "a(`", "o+'", "U*.", "A<'", "y^", "o^+", "Vie^.t", "a\xF9", "a\xD9", "\xF4\xF9",
        "\xF4 .", "\xD6\xCF?", "Y\xF5", "o.", "e^?", "\x80\xFF\x01", "end\\"};
    std::string text;
    // Rounds 0, 3, 6 and so on end each token with a newline, the others with a space. The 40
    // rounds make over 4000 bytes, more than the largest piece limit of 3000, and move the tokens
    // to different offsets from the cuts.
    for (int round = 0; round < 40; ++round) {
        for (const std::string &token : tokens)
            text += token + (round % 3 ? " " : "\n");
    }
    return text;
}

std::string randomBytes(std::size_t size)
{
    std::string bytes(size, '\0');
    // A fixed start value gives the same bytes on every run, so a failure can be repeated. The
    // unsigned arithmetic wraps at 32 bits by definition.
    std::uint32_t state = 12345;
    for (char &c : bytes) {
        state = state * 1664525u + 1013904223u;
        // Takes the top byte, because the low bits of such a generator repeat after a short
        // period.
        c = char(state >> 24);
    }
    return bytes;
}

class StreamConverter : public testing::TestWithParam<Pair> {};

TEST_P(StreamConverter, MatchesTheEngineFileConversionForAnyPieces)
{
    const Pair pair = GetParam();
    // The plain source is read as VIQR, so it takes the VIQR sample.
    const qel::VietEncoding readAs = pair.source == qel::ENC_NONVIET ? qel::ENC_VIQR : pair.source;
    const std::string inputs[] = {
        readFile(test::sample("vietnamese." + std::string(shortName(readAs)) + ".txt")),
        trickyText(),
        randomBytes(9000),
    };
    for (const std::string &input : inputs) {
        // The reference is made once for each input; the nine combinations of limit and feed must
        // all reproduce it.
        const std::string expected = convertFile(input, pair);
        for (const std::size_t pieceLimit : {7, 100, 3000}) {
            for (const std::size_t feed : {1, 13, 4096}) {
                // The test name shows only the pair, so the trace adds which combination and input
                // failed.
                SCOPED_TRACE(testing::Message() << "piece " << pieceLimit << ", feed " << feed
                                                << ", input of " << input.size());
                EXPECT_EQ(convertStream(input, pair, pieceLimit, feed), expected);
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Cli, StreamConverter, testing::ValuesIn(allPairs()),
                         [](const auto &info) { return pairName(info.param); });

TEST(StreamConverter, RefusesEqualEncodingsAsTheEngineDoes)
{
    std::string out;
    // The two ids differ but are read alike, so this checks more than a comparison of ids. Both
    // convert and finish report the code, and nothing is written.
    CStreamConverter same(qel::ENC_NONVIET, qel::ENC_VIQR);
    EXPECT_EQ(same.convert("abc", out), qel::CONV_SAME_ENCODING);
    EXPECT_EQ(same.finish(out), qel::CONV_SAME_ENCODING);
    EXPECT_TRUE(out.empty());
}

TEST(StreamConverter, CutsARunWithNoSafePlaceWithoutLosingBytes)
{
    // 300 VIQR tone marks leave no place to cut within a piece of 7: the cut is forced, and
    // every byte still comes out once.
    const std::string marks(300, '.');
    CStreamConverter converter(qel::ENC_VIQR, qel::ENC_QELWIN, 7);
    std::string out;
    EXPECT_EQ(converter.convert(marks, out), qel::CONV_OK);
    EXPECT_EQ(converter.finish(out), qel::CONV_OK);
    // The marks follow no vowel, so there is nothing to combine and the output equals the input. A
    // byte lost or doubled at a forced cut would show here.
    EXPECT_EQ(out, marks);
}

} // namespace
} // namespace qelconv
