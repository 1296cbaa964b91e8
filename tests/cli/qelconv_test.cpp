// The qelconv program run as a subprocess: list, detect, convert, errors and exit codes.
#include "qelconvprocess.h"
#include "testfiles.h"

#include <gtest/gtest.h>

#include <regex>
#include <sys/stat.h>
#include <unistd.h>

namespace qelconv::test {
namespace {

namespace fs = std::filesystem;

// Runs qelconv as a separate process and compares its output, error text, exit code and the files
// it leaves with exact expectations. Inputs come from sample files, from iconv as an independent
// converter, or from short literals, and tests that write files work in a TempDir of their own.
// The short names listed here also form the sample file names, and their positions index the
// expected names and identifiers in the detection tests, so the order must stay that of the
// catalogue.
const std::string kNames[] = {"qelwin", "qeldos", "vnidos", "vnudos", "vnuwin",
                              "viscii", "tcvn",   "vniwin", "viqr"};

std::string utf8Sample()
{
    return readFile(sample("vietnamese.utf8.txt"));
}

// With outputPath left empty, the callers read what the program printed from ProcessResult::out.
RunOptions withInput(std::string input, std::string outputPath = {})
{
    RunOptions options;
    options.input = std::move(input);
    options.outputPath = std::move(outputPath);
    return options;
}

// Sends standard output to a path and gives no input, for the tests where the output target itself
// is what must fail.
RunOptions writingTo(std::string outputPath)
{
    return withInput({}, std::move(outputPath));
}

// Permission bits do not hold back root, so a test that relies on a read-only folder has to run
// the program as another user.
RunOptions unprivileged()
{
    RunOptions options;
    options.unprivileged = true;
    return options;
}

// A default-constructed directory_iterator is the end position, so this counts the direct entries,
// hidden ones included. The tests use it to notice temporary files left behind.
std::size_t entries(const fs::path &folder)
{
    return std::size_t(std::distance(fs::directory_iterator(folder), fs::directory_iterator()));
}

TEST(Qelconv, ListsEveryEncodingWithIdentifierShortNameAndName)
{
    const ProcessResult run = runQelconv({"list"});
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_EQ(run.out, "  0  qelwin    QEL-WINDOWS\n"
                       "  1  qeldos    QEL-DOS\n"
                       "  2  vnidos    VNI-DOS\n"
                       "  3  vnudos    VNU-DOS (VNLAB)\n"
                       "  5  vnuwin    VNU-WINDOWS (VNLAB)\n"
                       "  6  viscii    VISCII (VietStd)\n"
                       "  9  tcvn      TCVN-1 (Vietnam)\n"
                       " 11  vniwin    VNI-WINDOWS\n"
                       " 15  viqr      VietNet (VIQR)\n"
                       " -1  nonviet   Non-Viet Text\n"
                       "  -  utf-8     UTF-8 (conversions only)\n"
                       "  -  utf-16le  UTF-16LE (read only)\n"
                       "  -  utf-16be  UTF-16BE (read only)\n");
}

TEST(Qelconv, HelpPrintsUsageAndBadCommandLinesExitWithTwo)
{
    const ProcessResult help = runQelconv({"--help"});
    EXPECT_EQ(help.exitCode, 0);
    EXPECT_TRUE(help.out.starts_with("Usage: qelconv list\n"));
    // A command line that cannot be used exits with 2, while failures with files or text in the
    // tests below exit with 1.
    const ProcessResult bad = runQelconv({"convert", "-f", "klingon", "-t", "tcvn"});
    EXPECT_EQ(bad.exitCode, 2);
    EXPECT_EQ(bad.err, "qelconv: unknown encoding \"klingon\" (see qelconv list)\n");
}

TEST(QelconvDetect, NamesTheEncodingOfEverySample)
{
    // In the order of kNames, since the loop pairs both by index.
    const char *expected[] = {"QEL-WINDOWS", "QEL-DOS", "VNI-DOS", "VNU-DOS (VNLAB)",
                              "VNU-WINDOWS (VNLAB)", "VISCII (VietStd)", "TCVN-1 (Vietnam)",
                              "VNI-WINDOWS", "VietNet (VIQR)"};
    std::vector<std::string> arguments{"detect"};
    std::string lines;
    for (std::size_t i = 0; i < std::size(kNames); ++i) {
        arguments.push_back(sample("vietnamese." + kNames[i] + ".txt").string());
        lines += arguments.back() + ": " + expected[i] + "\n";
    }
    const ProcessResult plain = runQelconv(arguments);
    EXPECT_EQ(plain.exitCode, 0);
    EXPECT_EQ(plain.out, lines);

    // The option goes in directly after "detect", before the files, and must not change a single
    // answer.
    arguments.insert(arguments.begin() + 1, "--text");
    EXPECT_EQ(runQelconv(arguments).out, lines);
}

// UTF-16 of `utf8` with its byte-order mark.
std::string utf16(const std::string &utf8, bool bigEndian)
{
    // iconv writes no byte-order mark when the byte order is part of the encoding name, so the
    // mark is put in front here.
    return (bigEndian ? "\xFE\xFF" : "\xFF\xFE") + iconv("UTF-8", bigEndian ? "UTF-16BE" : "UTF-16LE", utf8);
}

TEST(QelconvDetect, RecognisesUnicodeFirstInEveryWayOfReading)
{
    struct Row {
        const char *name;
        std::string bytes;
        const char *expected;
    };
    const std::string utf8 = utf8Sample();
    // Plain VIQR is ASCII and therefore valid UTF-8 too, yet the last row must still be named
    // VietNet (VIQR). Valid UTF-8 alone is not enough for the answer UTF-8.
    const Row rows[] = {
        {"precomposed", utf8, "UTF-8"},
        {"decomposed", readFile(fixture("vietnamese.nfd.txt")), "UTF-8"},
        {"mark_utf8", "\xEF\xBB\xBF" + utf8, "UTF-8"},
        {"mark_utf16le", utf16(utf8, false), "UTF-16LE"},
        {"mark_utf16be", utf16(utf8, true), "UTF-16BE"},
        {"ascii_viqr", readFile(sample("vietnamese.viqr.txt")), "VietNet (VIQR)"},
    };
    const TempDir dir;
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        writeFile(dir / row.name, row.bytes);
        const std::string path = (dir / row.name).string();
        EXPECT_EQ(runQelconv({"detect", path}).out, path + ": " + row.expected + "\n");
        EXPECT_EQ(runQelconv({"detect", "--text", path}).out, path + ": " + row.expected + "\n");
        EXPECT_EQ(runQelconv({"detect", "-"}, withInput(row.bytes)).out, std::string("-: ") + row.expected + "\n");
    }
    const std::string path = (dir / "mark_utf8").string();
    EXPECT_EQ(runQelconv({"detect", "--json", path}).out,
              "{\"file\": \"" + path + "\", \"result\": \"UTF-8\", \"name\": \"UTF-8\", "
              "\"more_guesses\": false, \"records\": [], \"next_guesses\": []}\n");
}

TEST(QelconvDetect, ReadsStandardInputLikeAFile)
{
    const std::string viscii = readFile(sample("vietnamese.viscii.txt"));
    const ProcessResult plain = runQelconv({"detect", "-"}, withInput(viscii));
    EXPECT_EQ(plain.out, "-: VISCII (VietStd)\n");

    const std::string path = sample("vietnamese.viscii.txt").string();
    const ProcessResult fromFile = runQelconv({"detect", "--json", path});
    const ProcessResult fromStdin = runQelconv({"detect", "--json", "-"}, withInput(viscii));
    // The file field differs between the two runs, a path against "-", so the comparison starts at
    // the first comma, the one after that field. This relies on the sample path having no comma in
    // it.
    EXPECT_EQ(fromStdin.out.substr(fromStdin.out.find(',')),
              fromFile.out.substr(fromFile.out.find(',')));
}

TEST(QelconvDetect, ThresholdDecidesWhatCountsAsVietnamese)
{
    const std::string path = sample("vietnamese.tcvn.txt").string();
    // A threshold of 1000 is out of reach even for a clear TCVN sample, which then counts as
    // Non-Viet Text; -1000 lets it pass. The two calls also cover both ways of giving the option
    // its value.
    EXPECT_EQ(runQelconv({"detect", "--threshold", "1000", path}).out, path + ": Non-Viet Text\n");
    EXPECT_EQ(runQelconv({"detect", "--threshold=-1000", path}).out,
              path + ": TCVN-1 (Vietnam)\n");
}

TEST(QelconvDetect, ReportsAMissingFileAndGoesOn)
{
    const std::string path = sample("vietnamese.viqr.txt").string();
    // The missing file comes first, so the run has to go on to the second one and still end with 1
    // although that one succeeded.
    const ProcessResult run = runQelconv({"detect", "/nonexistent/x.txt", path});
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_EQ(run.err, "qelconv: /nonexistent/x.txt: No such file or directory\n");
    EXPECT_EQ(run.out, path + ": VietNet (VIQR)\n");
}

// The exact line shape, with every number checked as a JSON number.
const std::regex &jsonShape()
{
    // The expression is built on the first call and kept, because compiling it again for each
    // sample would be wasted work.
    static const std::regex shape = [] {
        // A digit is required before any point, and an exponent is allowed: 1.5e-7 matches, while
        // nan, inf and .5 do not.
        const std::string number = R"(-?[0-9]+(\.[0-9]+)?(e-?[0-9]+)?)";
        std::string record = R"(\{"encoding": -?[0-9]+)";
        for (const char *field : {"case_mix", "multi_tone", "marked", "bad_rhyme", "score"})
            record += ", \"" + std::string(field) + "\": " + number;
        record += R"(\})";
        // Groups are opened at the end of one raw literal and closed at the start of a later one,
        // so the pieces only make sense together. One record plus exactly eight more, each after a
        // comma and a space, gives nine; next_guesses may be empty.
        return std::regex(R"(\{"file": "([^"\\]|\\.)*", "result": (-?[0-9]+), "name": "[^"]+", )"
                          R"("best_index": [0-8], "more_guesses": (true|false), "records": \[)"
                          + record + "(, " + record + R"(){8}\], "next_guesses": \[()"
                          + R"(-?[0-9]+(, -?[0-9]+)*)?\]\})");
    }();
    return shape;
}

TEST(QelconvDetect, JsonLinesHaveTheFixedShapeAndAgreeWithThePlainAnswer)
{
    // The identifiers by position in kNames. They have gaps, so they part from the index after the
    // fourth: vnuwin has index 4 but identifier 5.
    const std::string ids[] = {"0", "1", "2", "3", "5", "6", "9", "11", "15"};
    for (std::size_t i = 0; i < std::size(kNames); ++i) {
        const std::string path = sample("vietnamese." + kNames[i] + ".txt").string();
        const ProcessResult run = runQelconv({"detect", "--json", path});
        ASSERT_EQ(run.exitCode, 0);
        ASSERT_TRUE(run.out.ends_with("}\n"));
        // regex_match has to cover the whole text, so the line feed is taken off first.
        const std::string line = run.out.substr(0, run.out.size() - 1);
        EXPECT_TRUE(std::regex_match(line, jsonShape())) << line;
        // The comma and space after the number keep identifier 1 from being satisfied by 11 or 15.
        EXPECT_NE(line.find("\"result\": " + ids[i] + ", "), std::string::npos) << line;
        // best_index is the position among the records and not the identifier: vniwin gives 7 here
        // and 11 as its result.
        EXPECT_NE(line.find("\"best_index\": " + std::to_string(i) + ", "), std::string::npos);
    }
}

TEST(QelconvDetect, JsonEscapesAnyFileName)
{
    const TempDir dir;
    // A quote, a line feed and a byte that is not valid UTF-8 can all occur in a POSIX file name.
    const fs::path odd = dir / "a\"b\nc\xFF.txt";
    fs::copy_file(sample("vietnamese.viqr.txt"), odd);
    const ProcessResult run = runQelconv({"detect", "--json", odd.string()});
    EXPECT_EQ(run.exitCode, 0);
    // The expected text starts at the file name itself, because the folder in front of it is a
    // temporary one.
    EXPECT_NE(run.out.find(R"(a\"b\u000ac\u00ff.txt", "result": 15)"), std::string::npos)
        << run.out;
    // The line feed in the name must stay escaped, or one result would be spread over two lines.
    EXPECT_EQ(std::count(run.out.begin(), run.out.end(), '\n'), 1);
}

// One conversion checked in the three ways of feeding qelconv: file to file, file to standard
// output, standard input to standard output.
struct ConvertRow {
    const char *name;
    const char *from;
    const char *to;
    std::string input;
    std::string expected;
};

// Only the pipe run demands an empty standard error, but every row goes through it, so a
// conversion that succeeds with a note cannot be a row of this table.
void expectConversion(const ConvertRow &row)
{
    const TempDir dir;
    writeFile(dir / "in", row.input);
    const ProcessResult files = runQelconv({"convert", "-f", row.from, "-t", row.to, "-o",
                                            (dir / "out").string(), (dir / "in").string()});
    EXPECT_EQ(files.exitCode, 0) << files.err;
    EXPECT_EQ(readFile(dir / "out"), row.expected) << "file to file";

    const ProcessResult toStdout = runQelconv({"convert", "-f", row.from, "-t", row.to,
                                               (dir / "in").string()});
    EXPECT_EQ(toStdout.exitCode, 0) << toStdout.err;
    EXPECT_EQ(toStdout.out, row.expected) << "file to standard output";

    const ProcessResult pipe =
        runQelconv({"convert", "-f", row.from, "-t", row.to}, withInput(row.input));
    EXPECT_EQ(pipe.exitCode, 0) << pipe.err;
    EXPECT_EQ(pipe.out, row.expected) << "standard input to standard output";
    EXPECT_EQ(pipe.err, "");
}

class QelconvConvert : public testing::TestWithParam<ConvertRow> {};

TEST_P(QelconvConvert, GivesTheExpectedBytesEveryWay)
{
    expectConversion(GetParam());
}

// Called while GoogleTest registers the suite, before the first test starts, so the sample files
// must be readable by then.
std::vector<ConvertRow> convertRows()
{
    const std::string utf8 = utf8Sample();
    const std::string nfd = readFile(fixture("vietnamese.nfd.txt"));
    // The expected legacy bytes come from iconv and not from qelconv, so an error made the same
    // way in both directions would still show.
    const std::string viscii = iconv("UTF-8", "VISCII", utf8);
    const std::string tcvn = iconv("UTF-8", "TCVN5712-1", utf8);
    const std::string words = "Ấy Đà Nẵng.";
    // The literal is split after \xD1 because a hex escape takes in every hex digit that follows,
    // and the letter a is one.
    const std::string vniwin = "A\xC1y \xD1" "a\xF8 Na\xFCng.";
    const std::string viqr = "A^'y DDa` Na(~ng.";
    // Decomposed input must give the same bytes as precomposed input, and a leading byte-order
    // mark must not reach the output. Where auto finds the target encoding itself, the text comes
    // out as it went in.
    return {
        {"utf8:to_viscii", "utf-8", "viscii", utf8, viscii},
        {"utf8:decomposed_to_viscii", "utf8", "6", nfd, viscii},
        {"utf8:decomposed_to_tcvn", "utf-8", "TCVN-1 (Vietnam)", nfd, tcvn},
        {"viscii:to_utf8", "viscii", "utf-8", viscii, utf8},
        {"tcvn:to_utf8", "tcvn", "utf-8", tcvn, utf8},
        {"viscii:to_tcvn", "viscii", "tcvn", viscii, tcvn},
        {"tcvn:to_viscii", "9", "viscii", tcvn, viscii},
        {"viscii:auto_to_utf8", "auto", "utf-8", viscii, utf8},
        {"tcvn:auto_to_viscii", "auto", "viscii", tcvn, viscii},
        {"viscii:auto_already_target", "auto", "viscii", viscii, viscii},
        {"utf8:to_vniwin", "utf-8", "vniwin", words, vniwin},
        {"vniwin:to_utf8", "vniwin", "utf-8", vniwin, words},
        {"utf8:to_viqr", "utf-8", "viqr", words, viqr},
        {"viqr:to_utf8", "viqr", "utf-8", viqr, words},
        {"nonviet:read_as_viqr", "nonviet", "utf-8", viqr, words},
        {"utf8:auto_to_viscii", "auto", "viscii", utf8, viscii},
        {"utf8:auto_decomposed_to_tcvn", "auto", "tcvn", nfd, tcvn},
        {"utf8:auto_marked_to_viscii", "auto", "viscii", "\xEF\xBB\xBF" + utf8, viscii},
        {"utf8:marked_to_viscii", "utf-8", "viscii", "\xEF\xBB\xBF" + utf8, viscii},
        {"utf8:auto_already_target", "auto", "utf-8", utf8, utf8},
        {"utf16le:auto_to_viscii", "auto", "viscii", utf16(utf8, false), viscii},
        {"utf16be:auto_to_utf8", "auto", "utf-8", utf16(utf8, true), utf8},
        {"utf16be:auto_to_vniwin", "auto", "vniwin", utf16(words, true), vniwin},
        {"utf16le:named_to_tcvn", "utf-16le", "tcvn", utf16(utf8, false), tcvn},
    };
}

INSTANTIATE_TEST_SUITE_P(Cli, QelconvConvert, testing::ValuesIn(convertRows()),
                         [](const auto &info) {
                             std::string name = info.param.name;
                             // GoogleTest uses the colon to separate patterns in its filter, so it
                             // cannot stay in a test name.
                             std::replace(name.begin(), name.end(), ':', '_');
                             return name;
                         });

TEST(QelconvConvert, EveryEncodingGoesToAndFromUtf8)
{
    // Long enough that every stage works in several pieces.
    std::string utf8;
    while (utf8.size() < 300 * 1024)
        utf8 += utf8Sample();
    for (const std::string &name : kNames) {
        if (name == "vnuwin")
            continue; // shares one byte between the cases of 50 capitals: they come back small
        SCOPED_TRACE(name);
        // UTF-8 goes to the legacy encoding and back, and the start text is the only reference.
        // The middle text is then converted once more with auto, which shows that detection picks
        // an encoding that reads it the same way.
        const ProcessResult there =
            runQelconv({"convert", "-f", "utf-8", "-t", name}, withInput(utf8));
        ASSERT_EQ(there.exitCode, 0) << there.err;
        const ProcessResult back =
            runQelconv({"convert", "-f", name, "-t", "utf-8"}, withInput(there.out));
        EXPECT_EQ(back.out, utf8);
        const ProcessResult detected = runQelconv({"convert", "-f", "auto", "-t", "utf-8"},
                                                  withInput(there.out));
        EXPECT_EQ(detected.out, utf8);
    }
}

TEST(QelconvConvert, CopiesTextThatAutoDetectionDoesNotRecogniseUnchanged)
{
    const std::string english =
        "This is a plain English text. It has several sentences, and it does not contain any "
        "Vietnamese words at all. We want to see what the detection says about it. Maybe it "
        "will be fine.\n";
    const ProcessResult run =
        runQelconv({"convert", "-f", "auto", "-t", "viscii"}, withInput(english));
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_EQ(run.out, english);
    EXPECT_EQ(run.err, "qelconv: standard input: not recognised as Vietnamese; copied unchanged\n");
    // Named as the source, Non-Viet Text is read as VIQR, as the engine does.
    const ProcessResult named =
        runQelconv({"convert", "-f", "nonviet", "-t", "utf-8"}, withInput("file. dd"));
    // In VIQR a dot after a vowel is the dot below and dd is one letter, so "e." turns into U+1EB9
    // and the full stop is lost. The same reading would damage English text, which is why auto has
    // to copy it unchanged.
    EXPECT_EQ(named.out, "fil\u1EB9 \u0111");
}

TEST(QelconvConvert, WritesEachFileIntoTheOutputFolderOrAllToStandardOutput)
{
    const TempDir dir;
    fs::create_directory(dir / "out");
    const std::string a = sample("vietnamese.viscii.txt").string();
    const std::string b = sample("vietnamese.tcvn.txt").string();
    const ProcessResult run = runQelconv({"convert", "-f", "auto", "-t", "utf-8", "--output-dir",
                                          (dir / "out").string(), a, b});
    EXPECT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(readFile(dir / "out" / "vietnamese.viscii.txt"), utf8Sample());
    EXPECT_EQ(readFile(dir / "out" / "vietnamese.tcvn.txt"), utf8Sample());
    // One file for each input and nothing else, so no temporary file stays behind.
    EXPECT_EQ(entries(dir / "out"), 2u);

    const ProcessResult both = runQelconv({"convert", "-f", "auto", "-t", "utf-8", a, b});
    // Without an output option the results follow each other in argument order, with nothing put
    // between them.
    EXPECT_EQ(both.out, utf8Sample() + utf8Sample());
}

TEST(QelconvConvert, ReplaceWritesQuestionMarksAndCountsThem)
{
    const ProcessResult run =
        runQelconv({"convert", "-f", "utf-8", "-t", "qelwin", "--replace"},
                   withInput("x\u20ACy\u2603\n"));
    EXPECT_EQ(run.exitCode, 0);
    // One question mark stands for one character and not for one byte: U+20AC takes three bytes in
    // UTF-8 but gives a single "?".
    EXPECT_EQ(run.out, "x?y?\n");
    EXPECT_EQ(run.err, "qelconv: standard input: 2 characters written as \"?\"\n");
}

TEST(QelconvConvert, NamesLineAndColumnOfACharacterTheTargetCannotHold)
{
    const ProcessResult run =
        runQelconv({"convert", "-f", "utf-8", "-t", "viscii"}, withInput("Việt\nNam \u2603"));
    EXPECT_EQ(run.exitCode, 1);
    // Columns count from 1 and start again on each line: N, a, m and the space take 1 to 4 on the
    // second line, so the snowman is at 5.
    EXPECT_EQ(run.err, "qelconv: standard input: line 2, column 5: U+2603 cannot be written in "
                       "VISCII (VietStd) (--replace writes \"?\" instead)\n");
}

TEST(QelconvErrors, RefuseTheSameFileUnderAnyName)
{
    const TempDir dir;
    const std::string original = readFile(sample("vietnamese.viscii.txt"));
    writeFile(dir / "a.txt", original);
    fs::create_symlink(dir / "a.txt", dir / "link.txt");
    const std::string a = (dir / "a.txt").string();
    // Four ways to reach the input: its own path, a path through ".", a symbolic link, and an
    // output folder in which the result would get the name of the input. Comparing path strings
    // would miss the middle two.
    const std::vector<std::vector<std::string>> outputs = {
        {"-o", a},
        {"-o", (dir.path() / "." / "a.txt").string()},
        {"-o", (dir / "link.txt").string()},
        {"--output-dir", dir.path().string()},
    };
    for (const auto &output : outputs) {
        std::vector<std::string> arguments{"convert", "-f", "viscii", "-t", "tcvn"};
        arguments.insert(arguments.end(), output.begin(), output.end());
        arguments.push_back(a);
        const ProcessResult run = runQelconv(arguments);
        EXPECT_EQ(run.exitCode, 1) << output.back();
        EXPECT_NE(run.err.find("input and output are the same file"), std::string::npos) << run.err;
        EXPECT_EQ(readFile(dir / "a.txt"), original);
        // Only a.txt and the link remain, so a refused run leaves no temporary file either.
        EXPECT_EQ(entries(dir.path()), 2u);
    }
    // Appending standard output to the input itself is refused too.
    const ProcessResult run = runQelconv({"convert", "-f", "viscii", "-t", "utf-8", a},
                                         writingTo(a));
    EXPECT_EQ(run.exitCode, 1);
}

TEST(QelconvErrors, NeverHalfOverwriteTheTarget)
{
    const TempDir dir;
    writeFile(dir / "target.txt", "precious");
    // Half a megabyte of good text, then a character VISCII cannot hold.
    std::string input;
    while (input.size() < 512 * 1024)
        input += utf8Sample();
    // The euro sign stands at the very end, so the failure comes after more than 512 KiB could
    // already have been converted. A program writing straight into the target would have destroyed
    // it by then.
    writeFile(dir / "in.txt", input + "\u20AC");
    const ProcessResult run = runQelconv({"convert", "-f", "utf-8", "-t", "viscii", "-o",
                                          (dir / "target.txt").string(),
                                          (dir / "in.txt").string()});
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_NE(run.err.find("U+20AC cannot be written"), std::string::npos) << run.err;
    EXPECT_EQ(readFile(dir / "target.txt"), "precious");
    // The input and the target, with no partly written file beside them.
    EXPECT_EQ(entries(dir.path()), 2u);
}

TEST(QelconvErrors, ReadOnlyFolderLeavesTheTargetAlone)
{
    const TempDir dir;
    fs::create_directory(dir / "ro");
    // Written before the folder loses its write permission, since a user other than root could not
    // create the file afterwards.
    writeFile(dir / "ro" / "target.txt", "precious");
    // Lets the unprivileged user pass through the temporary folder to the files below it.
    fs::permissions(dir.path(), fs::perms(0755));
    fs::permissions(dir / "ro", fs::perms(0555));
    // The target itself is writable for everyone, so the refusal can only come from the folder.
    // This shows that the program does not fall back on writing into the existing file directly.
    fs::permissions(dir / "ro" / "target.txt", fs::perms(0666));
    // The input lies where the unprivileged user can read it, whatever folder the tree is in.
    fs::copy_file(sample("vietnamese.viscii.txt"), dir / "in.txt");
    // The copy may have taken over narrower permissions from the sample, and the other user must
    // be able to read it.
    fs::permissions(dir / "in.txt", fs::perms(0644));
    const ProcessResult run = runQelconv(
        {"convert", "-f", "viscii", "-t", "tcvn", "-o", (dir / "ro" / "target.txt").string(),
         (dir / "in.txt").string()},
        unprivileged());
    // In a checkout that only its owner may enter (a home folder), nobody cannot start qelconv.
    if (run.exitCode == 127)
        GTEST_SKIP() << "qelconv cannot be started as nobody from this checkout";
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_NE(run.err.find("Permission denied"), std::string::npos) << run.err;
    EXPECT_EQ(readFile(dir / "ro" / "target.txt"), "precious");
    EXPECT_EQ(entries(dir / "ro"), 1u);
}

TEST(QelconvErrors, MissingInputsFoldersAndAFullDiskFailWithOne)
{
    const TempDir dir;
    const std::string viscii = sample("vietnamese.viscii.txt").string();
    struct Row {
        std::vector<std::string> arguments;
        RunOptions options;
        const char *message;
    };
    // Opening /dev/full succeeds and only writing to it fails, as on a full disk. The last row has
    // a single byte to write, so an error that shows up as late as the final write must be
    // reported too.
    const Row rows[] = {
        {{"convert", "-f", "viscii", "-t", "tcvn", "/nonexistent/in.txt"}, {}, "No such file"},
        {{"convert", "-f", "viscii", "-t", "tcvn", dir.path().string()}, {}, "is a folder"},
        {{"convert", "-f", "viscii", "-t", "tcvn", "-o", (dir / "no" / "x").string(), viscii},
         {},
         "No such file"},
        {{"convert", "-f", "viscii", "-t", "utf-8", viscii}, writingTo("/dev/full"),
         "No space left on device"},
        {{"convert", "-f", "viscii", "-t", "tcvn"}, withInput("x", "/dev/full"),
         "No space left on device"},
    };
    for (const Row &row : rows) {
        const ProcessResult run = runQelconv(row.arguments, row.options);
        EXPECT_EQ(run.exitCode, 1) << row.message;
        EXPECT_TRUE(run.err.starts_with("qelconv: ")) << run.err;
        EXPECT_NE(run.err.find(row.message), std::string::npos) << run.err;
        // Exactly one line feed means one message for each failure, without a second report of the
        // same cause.
        EXPECT_EQ(std::count(run.err.begin(), run.err.end(), '\n'), 1) << run.err;
    }
    // The folder "no" must not be created on the way to the output, and no failed run may leave a
    // file here.
    EXPECT_EQ(entries(dir.path()), 0u);
}

TEST(QelconvConvert, DrawsNoProgressBarWhenStandardErrorIsNoTerminal)
{
    const TempDir dir;
    std::string big;
    // Several megabytes, so that the run has enough work for progress to be worth showing;
    // standard error must stay empty all the same.
    while (big.size() < 6 * 1024 * 1024)
        big += readFile(sample("vietnamese.viscii.txt"));
    writeFile(dir / "big.txt", big);
    const std::string in = (dir / "big.txt").string(), out = (dir / "out.txt").string();
    const ProcessResult files =
        runQelconv({"convert", "-f", "viscii", "-t", "tcvn", "-o", out, in});
    EXPECT_EQ(files.exitCode, 0);
    EXPECT_EQ(files.err, "");
    // VISCII and TCVN both hold a Vietnamese letter in one byte, so the size must not change.
    EXPECT_EQ(fs::file_size(dir / "out.txt"), big.size());
    // The output file exists from the first run, so this one also has to replace an earlier result
    // without any message.
    const ProcessResult stream =
        runQelconv({"convert", "-f", "viscii", "-t", "utf-8", "-o", out, in});
    EXPECT_EQ(stream.exitCode, 0);
    EXPECT_EQ(stream.err, "");
}

} // namespace
} // namespace qelconv::test
