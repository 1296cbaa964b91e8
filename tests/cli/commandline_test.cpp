// Parsing of the qelconv command line and of encoding names.
#include "cli/commandline.h"
#include "cli/encodingname.h"

#include <gtest/gtest.h>

namespace qelconv {
namespace {

using Kind = Charset::Kind;

// Two tables of rows drive the parser tests: name rows go straight to parseCharset, and argument
// lists go to parseCommandLine, which must give either a command line or an error with a known
// fragment in it. Each table becomes a parameterised suite whose row names end up in the test
// names, so a failure points at one row. The tables check only acceptance and error text of whole
// command lines; a single test at the end checks the values that parsing stores.
struct NameRow {
    const char *name;
    const char *text;
    // True when the name is wanted as a source. It matters for auto and the UTF-16 forms, which
    // can be read but not written: auto resolves with true and is refused with false.
    bool source;
    // std::nullopt means that the name must be refused.
    std::optional<Charset> expected;
};

class EncodingNames : public testing::TestWithParam<NameRow> {};

TEST_P(EncodingNames, ResolveToTheRightEncoding)
{
    const NameRow &row = GetParam();
    EXPECT_EQ(parseCharset(row.text, row.source), row.expected);
}

// An identifier has to be in the catalogue and be the whole text: 6 resolves, 4 falls in a gap,
// and 6x is not read as 6. The Unicode kinds and Auto carry -1, the same number as Non-Viet Text,
// so only the kind tells them apart.
const NameRow kNameRows[] = {
    {"identifier", "6", false, Charset{Kind::Viet, 6}},
    {"identifier_nonviet", "-1", false, Charset{Kind::Viet, -1}},
    {"identifier_gap", "4", false, std::nullopt},
    {"catalogue_name", "TCVN-1 (Vietnam)", false, Charset{Kind::Viet, 9}},
    {"catalogue_name_any_case", "vnu-windows (vnlab)", false, Charset{Kind::Viet, 5}},
    {"short_name", "vniwin", false, Charset{Kind::Viet, 11}},
    {"short_name_capitals", "VIQR", false, Charset{Kind::Viet, 15}},
    {"short_nonviet", "nonviet", false, Charset{Kind::Viet, -1}},
    {"utf8", "utf-8", false, Charset{Kind::Utf8, -1}},
    {"utf8_no_hyphen", "UTF8", false, Charset{Kind::Utf8, -1}},
    {"auto_allowed", "auto", true, Charset{Kind::Auto, -1}},
    {"auto_refused", "auto", false, std::nullopt},
    {"utf16le_source", "UTF-16LE", true, Charset{Kind::Utf16LE, -1}},
    {"utf16be_source", "utf-16be", true, Charset{Kind::Utf16BE, -1}},
    {"utf16_not_a_target", "utf-16le", false, std::nullopt},
    {"unknown", "latin1", false, std::nullopt},
    {"number_with_tail", "6x", false, std::nullopt},
    {"empty", "", false, std::nullopt},
};

// GoogleTest needs these names to be unique and free of spaces and punctuation, so a new row must
// keep to letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Cli, EncodingNames, testing::ValuesIn(kNameRows),
                         [](const auto &info) { return std::string(info.param.name); });

struct LineRow {
    const char *name;
    std::vector<std::string> arguments;
    const char *error; // substring of the error, or nullptr for success
};

class CommandLines : public testing::TestWithParam<LineRow> {};

TEST_P(CommandLines, AcceptOrExplain)
{
    const LineRow &row = GetParam();
    const ParsedCommandLine parsed = parseCommandLine(row.arguments);
    if (row.error) {
        EXPECT_FALSE(parsed.commandLine);
        EXPECT_NE(parsed.error.find(row.error), std::string::npos) << parsed.error;
    } else {
        EXPECT_TRUE(parsed.commandLine) << parsed.error;
    }
}

// Some rows pin down an order of checks: --help wins over the incomplete convert after it, but an
// unknown option is reported although -h follows. In convert_same, viscii and 6 are two spellings
// of one encoding, so the comparison has to be made on resolved encodings and not on the text.
const LineRow kLineRows[] = {
    {"list", {"list"}, nullptr},
    {"unknown_option", {"convert", "--bogus", "-h"}, "unknown option"},
    {"help_first", {"--help", "convert"}, nullptr},
    {"nothing", {}, "no command"},
    {"unknown_command", {"frobnicate"}, "unknown command"},
    {"list_with_file", {"list", "x"}, "list takes no"},
    {"detect_needs_file", {"detect"}, "at least one FILE"},
    {"detect_stdin", {"detect", "-"}, nullptr},
    {"detect_bad_threshold", {"detect", "--threshold", "5x", "f"}, "whole number"},
    {"detect_negative_threshold", {"detect", "--threshold=-3", "f"}, nullptr},
    {"detect_convert_option", {"detect", "-f", "viscii", "f"}, "detect takes only"},
    {"convert_minimal", {"convert", "-f", "viscii", "-t", "tcvn"}, nullptr},
    {"convert_long_forms", {"convert", "--from=6", "--to=utf-8", "--output=o", "i"}, nullptr},
    {"convert_missing_to", {"convert", "-f", "viscii"}, "needs -f FROM and -t TO"},
    {"convert_value_missing", {"convert", "-f", "viscii", "-t"}, "needs a value"},
    {"convert_unknown_encoding", {"convert", "-f", "klingon", "-t", "tcvn"}, "unknown encoding"},
    {"convert_auto_target", {"convert", "-f", "viscii", "-t", "auto"}, "unknown encoding"},
    {"convert_to_utf16", {"convert", "-f", "viscii", "-t", "utf-16be"}, "UTF-16 is read, not written"},
    {"convert_from_utf16", {"convert", "-f", "utf-16le", "-t", "viscii"}, nullptr},
    {"convert_to_nonviet", {"convert", "-f", "viscii", "-t", "nonviet"}, "Non-Viet"},
    {"convert_same", {"convert", "-f", "viscii", "-t", "6"}, "the same"},
    {"convert_same_utf8", {"convert", "-f", "utf8", "-t", "UTF-8"}, "the same"},
    {"convert_both_outputs", {"convert", "-f", "6", "-t", "9", "-o", "a", "--output-dir", "d"},
     "cannot be used together"},
    {"convert_o_several", {"convert", "-f", "6", "-t", "9", "-o", "a", "x", "y"}, "one input"},
    {"convert_dir_stdin", {"convert", "-f", "6", "-t", "9", "--output-dir", "d", "x", "-"},
     "not standard input"},
    {"convert_detect_option", {"convert", "-f", "6", "-t", "9", "--json"}, "does not take"},
    {"convert_dash_file_after_double_dash", {"convert", "-f", "6", "-t", "9", "--", "-x"}, nullptr},
};

INSTANTIATE_TEST_SUITE_P(Cli, CommandLines, testing::ValuesIn(kLineRows),
                         [](const auto &info) { return std::string(info.param.name); });

TEST(CommandLine, KeepsFilesAndOptionValues)
{
    const ParsedCommandLine parsed = parseCommandLine(
        {"convert", "-f", "auto", "-t", "VISCII (VietStd)", "--replace", "--output-dir", "out",
         "a.txt", "--", "-b.txt"});
    // An assertion that ends the test here, because the next line dereferences the optional.
    ASSERT_TRUE(parsed.commandLine) << parsed.error;
    const CommandLine &line = *parsed.commandLine;
    EXPECT_EQ(line.command, Command::Convert);
    EXPECT_EQ(line.from.kind, Kind::Auto);
    EXPECT_EQ(line.to, (Charset{Kind::Viet, 6}));
    EXPECT_TRUE(line.replace);
    EXPECT_EQ(line.outputDir, "out");
    // The double dash itself is dropped, and what follows it is a file even with a leading dash.
    EXPECT_EQ(line.files, (std::vector<std::string>{"a.txt", "-b.txt"}));
}

} // namespace
} // namespace qelconv
