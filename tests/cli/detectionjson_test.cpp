// JSON strings for arbitrary file names, and the shape of one detection line.
#include "cli/detectionjson.h"

#include "encoding/encodingmanager.h"

#include <gtest/gtest.h>

#include <regex>

namespace qelconv {
namespace {

// Checks the JSON writer without starting the program: first the escaping of single strings, then
// complete detection lines. The line for a legacy encoding comes from a real CEncodingManager run
// on a short VIQR text and is matched against a regular expression, since its scores are not fixed
// here; the line for Unicode is compared exactly.
struct StringRow {
    const char *name;
    // A std::string with its own length, so that the nul row can hold a zero byte in the middle.
    std::string bytes;
    std::string json;
};

class JsonStrings : public testing::TestWithParam<StringRow> {};

TEST_P(JsonStrings, EscapeWhatJsonNeedsAndKeepValidUtf8)
{
    EXPECT_EQ(jsonString(GetParam().bytes), GetParam().json);
}

const StringRow kStringRows[] = {
    {"plain", "a b.txt", R"("a b.txt")"},
    {"quote_and_backslash", "a\"b\\c", R"("a\"b\\c")"},
    {"controls_and_del", "\n\t\x1F\x7F", R"("\u000a\u0009\u001f\u007f")"},
    {"nul", std::string("a\0b", 3), R"("a\u0000b")"},
    {"valid_utf8_kept", "Việt.txt", "\"Việt.txt\""},
    {"four_byte_utf8_kept", "\xF0\x9F\x98\x80", "\"\xF0\x9F\x98\x80\""},
    {"invalid_byte_as_latin1", "a\xFF", R"("a\u00ff")"},
    {"legacy_bytes_as_latin1", "\xE1\xBB", R"("\u00e1\u00bb")"},
    {"overlong_as_latin1", "\xC0\xAF", R"("\u00c0\u00af")"},
};

INSTANTIATE_TEST_SUITE_P(Cli, JsonStrings, testing::ValuesIn(kStringRows),
                         [](const auto &info) { return std::string(info.param.name); });

TEST(DetectionJson, HasTheFixedShapeWithNineRecordsInCatalogueOrder)
{
    qel::CEncodingManager manager;
    const char text[] = "Tie^'ng Vie^.t co' da^'u";
    // The length leaves out the terminating zero of the array.
    const qel::VietEncoding result = manager.DetectText(text, sizeof text - 1);
    const std::string json =
        detectionJson("in.txt", result, manager.MoreGuesses(), manager, {6, 0});

    const std::string number = R"(-?[0-9]+(\.[0-9]+)?)";
    std::string record;
    for (const char *field : {"case_mix", "multi_tone", "marked", "bad_rhyme", "score"})
        record += ", \"" + std::string(field) + "\": " + number;
    const std::regex shape("\\{\"file\": \"in.txt\", \"result\": 15, \"name\": "
                           "\"VietNet \\(VIQR\\)\", \"best_index\": 8, \"more_guesses\": "
                           "(true|false), \"records\": \\[(\\{\"encoding\": -?[0-9]+"
                           + record + "\\}(, )?){9}\\], \"next_guesses\": \\[6, 0\\]\\}");
    EXPECT_TRUE(std::regex_match(json, shape)) << json;

    std::size_t at = 0;
    for (const int id : {0, 1, 2, 3, 5, 6, 9, 11, 15}) {
        // Each search starts at the previous hit, so a record that comes too early is not found.
        // The comma after the number keeps 1 from matching 11 or 15.
        at = json.find("{\"encoding\": " + std::to_string(id) + ",", at);
        EXPECT_NE(at, std::string::npos) << "encoding " << id << " missing or out of order";
    }
}

TEST(DetectionJson, UnicodeHasAResultNameAndNoRecords)
{
    EXPECT_EQ(unicodeDetectionJson("a\"b.txt", "UTF-16BE"),
              R"({"file": "a\"b.txt", "result": "UTF-16BE", "name": "UTF-16BE", "more_guesses": false, )"
              R"("records": [], "next_guesses": []})");
}

} // namespace
} // namespace qelconv
