// Converting the runs of a rich-text document: letters shared by two runs, faces, objects.
#include "cli/documentconverter.h"

#include "encoding/resultcode.h"
#include "richtext/charformat.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace qelconv {
namespace {

using qel::rt::CFE_BOLD;
using qel::rt::CHARFORMAT;
using qel::rt::RichDocument;

// A run reduced to what the split tests compare: its bytes, and boldness as the mark by which
// neighbouring runs are told apart.
struct RunText {
    bool bold;
    std::string bytes;
    bool operator==(const RunText &) const = default;
};

// The test framework finds this by argument-dependent lookup, so it must stay in the namespace of
// RunText. PrintToString makes bytes outside ASCII readable in a failure message.
void PrintTo(const RunText &run, std::ostream *out)
{
    *out << (run.bold ? "bold:" : "roman:") << testing::PrintToString(run.bytes);
}

// The two formats differ only in the bold bit; face and height are the same, so a changed face in
// a result comes from the converter.
CHARFORMAT format(bool bold)
{
    CHARFORMAT result = qel::rt::makeCharFormat("Times New Roman", 240);
    if (bold)
        result.dwEffects |= CFE_BOLD;
    return result;
}

// Puts all runs into one paragraph. It relies on a new RichDocument already having a paragraph, as
// back() needs one.
RichDocument documentOf(const std::vector<RunText> &runs)
{
    RichDocument document;
    for (const RunText &run : runs)
        document.paragraphs().back().appendText(format(run.bold), run.bytes);
    return document;
}

// The counterpart of documentOf: it reads the last paragraph only, and drops everything of the
// format but the bold bit.
std::vector<RunText> runsOf(const RichDocument &document)
{
    std::vector<RunText> runs;
    for (const qel::rt::Run &run : document.paragraphs().back().runs)
        runs.push_back({(run.format.dwEffects & CFE_BOLD) != 0, run.text});
    return runs;
}

// One split case: input is built into a document, converted in place from source to target, and
// the runs read back must equal expected in number, boldness and bytes.
struct SplitRow {
    const char *name;
    qel::VietEncoding source;
    qel::VietEncoding target;
    std::vector<RunText> input;
    std::vector<RunText> expected;
};

void PrintTo(const SplitRow &row, std::ostream *out)
{
    *out << row.name;
}

class DocumentConverterSplit : public testing::TestWithParam<SplitRow> {};

// A letter may be spelled across a run boundary. With bold "Vie^" and roman ".t Nam" the full stop
// is the tone of the e, so the bold run becomes "Vi\x8C" and the roman one keeps "t Nam". A run
// whose bytes are all taken disappears: bold "a", roman "'" and bold "b" end as one bold run,
// "\xE1" followed by "b".
TEST_P(DocumentConverterSplit, ReadsEachLetterWholeAndKeepsItInTheRunItStartsIn)
{
    const SplitRow &row = GetParam();
    RichDocument document = documentOf(row.input);
    CDocumentConverter converter(row.source, row.target);
    // The runs are worth comparing only after a successful conversion, so a failure ends the test
    // here.
    ASSERT_EQ(converter.convert(document), qel::CONV_OK);
    EXPECT_EQ(runsOf(document), row.expected);
}

// Expected bytes are written out from the published letter tables.
const SplitRow kSplitRows[] = {
    {"viscii:every_run_kept", qel::ENC_VISCII, qel::ENC_TCVN,
     {{true, "\xF0"}, {false, "\xE1 x"}, {true, "\xA4"}},
     {{true, "\xAE"}, {false, "\xB8 x"}, {true, "\xCA"}}},
    {"qelwin:lengths_change_to_vniwin", qel::ENC_QELWIN, qel::ENC_VNIWIN,
     {{true, "\xE1"}, {false, "\xC7 \xC3"}},
     {{true, "a\xF9"}, {false, "\xF1 a\xE1"}}},
    {"qelwin:lengths_change_to_viqr", qel::ENC_QELWIN, qel::ENC_VIQR,
     {{true, "\xC3"}, {false, "\xC7i"}},
     {{true, "a^'"}, {false, "ddi"}}},
    {"viqr:tone_in_next_run", qel::ENC_VIQR, qel::ENC_QELWIN,
     {{true, "Vie^"}, {false, ".t Nam"}},
     {{true, "Vi\x8C"}, {false, "t Nam"}}},
    {"viqr:modifier_and_tone_in_next_run", qel::ENC_VIQR, qel::ENC_QELWIN,
     {{true, "a"}, {false, "^'y"}},
     {{true, "\xC3"}, {false, "y"}}},
    {"viqr:second_d_in_next_run", qel::ENC_VIQR, qel::ENC_VISCII,
     {{false, "d"}, {true, "dang"}},
     {{false, "\xF0"}, {true, "ang"}}},
    {"viqr:escaped_full_stop_in_next_run", qel::ENC_VIQR, qel::ENC_QELWIN,
     {{true, "a\\"}, {false, ".b"}},
     {{true, "a."}, {false, "b"}}},
    {"vniwin:mark_in_next_run", qel::ENC_VNIWIN, qel::ENC_VISCII,
     {{true, "ca"}, {false, "\xF9 ta"}},
     {{true, "c\xE1"}, {false, " ta"}}},
    {"qelwin:escape_after_vowel_in_previous_run", qel::ENC_QELWIN, qel::ENC_VIQR,
     {{true, "cho"}, {false, ". Xin"}},
     {{true, "cho\\."}, {false, " Xin"}}},
    {"viqr:whole_run_taken_by_previous_letter", qel::ENC_VIQR, qel::ENC_QELWIN,
     {{true, "a"}, {false, "'"}, {true, "b"}},
     {{true, "\xE1" "b"}}},
};

INSTANTIATE_TEST_SUITE_P(Cli, DocumentConverterSplit, testing::ValuesIn(kSplitRows),
                         [](const auto &info) {
                             std::string name = info.param.name;
                             // Test names may hold only letters, digits and underscores, so
                             // "viqr:tone_in_next_run" is registered as "viqr_tone_in_next_run".
                             std::replace(name.begin(), name.end(), ':', '_');
                             return name;
                         });

struct FaceRow {
    const char *name;
    qel::VietEncoding target;
    // The face expected on text runs after the conversion. It equals the face set by format()
    // where the target must leave the face alone.
    std::string face; // Windows-1252
};

void PrintTo(const FaceRow &row, std::ostream *out)
{
    *out << row.name;
}

class DocumentConverterFace : public testing::TestWithParam<FaceRow> {};

TEST_P(DocumentConverterFace, GivesTextRunsTheTargetsFaceAndLeavesObjectsAlone)
{
    const FaceRow &row = GetParam();
    RichDocument document;
    // Height, colour and effects are moved away from what format() gives, so a converter that
    // rebuilt the format instead of changing the face alone would fail the comparison below.
    CHARFORMAT plain = format(false);
    plain.yHeight = 360;
    plain.crTextColor = 0x0000FF;
    plain.dwEffects = qel::rt::CFE_ITALIC;
    document.paragraphs().back().appendText(plain, "x\xE1");
    // The object stands between two text runs and has a face of its own, which must survive even
    // when the text around it gets another.
    document.paragraphs().back().appendObject(format(true), "{\\pict\\wmetafile8 0102}");
    // A second paragraph shows that the conversion does not stop after the first.
    document.appendParagraph(qel::rt::makeParaFormat()).appendText(format(true), "y");

    CDocumentConverter converter(qel::ENC_VISCII, row.target);
    ASSERT_EQ(converter.convert(document), qel::CONV_OK);

    const auto &first = document.paragraphs()[0].runs;
    ASSERT_EQ(first.size(), 2u);
    // The expected format is the input format with the face replaced, so the comparison covers all
    // that CHARFORMAT compares, not just the name.
    CHARFORMAT expected = plain;
    expected.setFaceName(row.face);
    EXPECT_EQ(first[0].format, expected);
    EXPECT_EQ(first[1].object, "{\\pict\\wmetafile8 0102}");
    EXPECT_EQ(first[1].format, format(true));
    EXPECT_EQ(document.paragraphs()[1].runs.at(0).format.faceName(), row.face);
}

// The rows with "Times New Roman" expect the input's face back: these are the three DOS targets
// and VNI-WINDOWS.
const FaceRow kFaceRows[] = {
    {"qelwin:qel_helv", qel::ENC_QELWIN, "QEL Helv"},
    {"vnuwin:vntime", qel::ENC_VNUWIN, "VNTime"},
    {"tcvn:dot_vntime", qel::ENC_TCVN, ".VnTime"},
    {"viqr:courier_new", qel::ENC_VIQR, "Courier New"},
    {"qeldos:face_kept", qel::ENC_QELDOS, "Times New Roman"},
    {"vnidos:face_kept", qel::ENC_VNIDOS, "Times New Roman"},
    {"vnudos:face_kept", qel::ENC_VNUDOS, "Times New Roman"},
    {"vniwin:face_kept", qel::ENC_VNIWIN, "Times New Roman"},
};

INSTANTIATE_TEST_SUITE_P(Cli, DocumentConverterFace, testing::ValuesIn(kFaceRows),
                         [](const auto &info) {
                             std::string name = info.param.name;
                             std::replace(name.begin(), name.end(), ':', '_');
                             return name;
                         });

// The rows above convert from VISCII, so VISCII as the target is tested here from another source.
// The face name holds the single byte 0xE0, the Windows-1252 form of the letter, where UTF-8 would
// need two bytes.
TEST(DocumentConverter, GivesVisciiTextTheVisciiFaceInWindows1252)
{
    RichDocument document = documentOf({{false, "\xE1"}});
    CDocumentConverter converter(qel::ENC_QELWIN, qel::ENC_VISCII);
    ASSERT_EQ(converter.convert(document), qel::CONV_OK);
    EXPECT_EQ(document.paragraphs()[0].runs.at(0).format.faceName(), "UHo\xE0i 1.1");
}

} // namespace
} // namespace qelconv
