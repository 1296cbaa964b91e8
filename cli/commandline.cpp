// The qelconv command line: which command, its options and its files.
#include "commandline.h"

#include <algorithm>
#include <charconv>

namespace qelconv {
namespace {

// The empty `commandLine` is what marks a failure.
ParsedCommandLine failure(std::string message)
{
    return {std::nullopt, std::move(message)};
}

// Reads the value of an option: "--name=value", or the argument after it.
bool takeValue(const std::vector<std::string> &arguments, std::size_t &i,
               const std::string &inlineValue, bool hasInline, std::string &value)
{
    // An inline value counts as given even when it is empty: "--output=" yields "" and returns
    // true. Rejecting empty values is left to the checks for each command.
    if (hasInline) {
        value = inlineValue;
        return true;
    }
    if (i + 1 >= arguments.size())
        return false;
    // Advancing the caller's index keeps the parsing loop from reading the value again as a file
    // or option. The argument is taken whatever it looks like, so "-o --json" names an output file
    // "--json".
    value = arguments[++i];
    return true;
}

} // namespace

// Returns a string literal, so the caller must not free it. The text repeats names, defaults and
// limits that parseCommandLine enforces, such as utf-8 for fetch, so a change to the parser needs
// the same change here.
const char *usageText()
{
    return "Usage: qelconv list\n"
           "       qelconv detect [--threshold N] [--text] [--json] FILE...\n"
           "       qelconv convert -f FROM -t TO [-o OUT | --output-dir DIR] [--replace] "
           "[FILE...]\n"
           "       qelconv fetch [-t TO] [--links] URL\n"
           "\n"
           "Recognises and converts Vietnamese text in the legacy 8-bit encodings.\n"
           "\n"
           "Commands:\n"
           "  list            the encodings: identifier, short name, name\n"
           "  detect          the encoding of each FILE (\"-\" is standard input)\n"
           "  convert         convert each FILE (standard input when none) from FROM to TO\n"
           "  fetch           the text of the web page at URL (http:// or https://) as \"Read Web\n"
           "                  Page\" shows it, converted to TO (default utf-8)\n"
           "\n"
           "Options:\n"
           "  --threshold N   lowest score that counts as Vietnamese (default 5)\n"
           "  --text          detect on the first 4095 bytes as text in memory\n"
           "  --json          one JSON object per file, with every candidate's scores\n"
           "  -f, --from FROM source encoding, or \"auto\" to detect it first (Unicode first)\n"
           "  -t, --to TO     target encoding\n"
           "  -o, --output OUT           write to OUT (one input only)\n"
           "  --output-dir DIR           write each FILE to DIR under its own name\n"
           "  --replace       write \"?\" for characters that TO cannot hold\n"
           "  --links         after the page's text, \"Links:\" and one line per link: its text,\n"
           "                  a tab, its address\n"
           "  -h, --help      this text\n"
           "\n"
           "An encoding is named by its identifier, its name, its short name (qelwin, qeldos,\n"
           "vnidos, vnudos, vnuwin, viscii, tcvn, vniwin, viqr, nonviet) or utf-8; FROM can\n"
           "also be utf-16le or utf-16be. Detection recognises Unicode first: a byte-order mark,\n"
           "or valid UTF-8 with a letter outside ASCII.\n"
           "Without -o or --output-dir the result goes to standard output.\n"
           "RTF input (starting \"{\\rtf\") keeps its formatting: the text of its runs is\n"
           "converted and given TO's face; with -t utf-8 its text is written, a paragraph a line.\n";
}

// Works in two steps. The loop collects the command, files, flags and raw option values; the
// switch then checks them against the command. Options may therefore stand before the command, as
// in "-t viqr convert -f tcvn". The first problem found is the one reported.
ParsedCommandLine parseCommandLine(const std::vector<std::string> &arguments)
{
    CommandLine line;
    bool haveCommand = false;
    bool optionsEnded = false;
    // These stay as raw text until the command is known, because only then is it clear whether and
    // how they are to be read. The flags beside them tell an option given with an empty value from
    // one not given.
    std::string from, to, threshold;
    bool haveFrom = false, haveTo = false, haveThreshold = false, haveOutput = false,
         haveOutputDir = false;

    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string &argument = arguments[i];
        // A lone "-" is too short to be an option, so it passes as a file name for standard input.
        // After "--", names such as "-x" do too.
        const bool isOption = !optionsEnded && argument.size() > 1 && argument[0] == '-';
        if (!isOption) {
            // The first argument that is not an option is the command, even after "--"; the later
            // ones are files. In "list detect", "detect" is therefore a file, which list then
            // refuses.
            if (haveCommand) {
                line.files.push_back(argument);
                continue;
            }
            if (argument == "list")
                line.command = Command::List;
            else if (argument == "detect")
                line.command = Command::Detect;
            else if (argument == "convert")
                line.command = Command::Convert;
            else if (argument == "fetch")
                line.command = Command::Fetch;
            else
                return failure("unknown command \"" + argument + "\" (see qelconv --help)");
            haveCommand = true;
            continue;
        }
        // Only the first "--" gets here. A second one is no longer an option and is taken as a
        // file name.
        if (argument == "--") {
            optionsEnded = true;
            continue;
        }
        // Help returns before the checks for each command, so "detect --replace -h" still shows
        // the usage text. An error earlier in the line wins, though, and in "-o -h" the "-h" is
        // already used up as the file name.
        if (argument == "-h" || argument == "--help") {
            line.command = Command::Help;
            return {line, {}};
        }

        const auto equals = argument.find('=');
        // Only long options are split, and at the first "=": "--output=a=b" gives "a=b", while
        // "-o=a" stays whole and is refused as an unknown option.
        const bool hasInline = argument.starts_with("--") && equals != std::string::npos;
        const std::string name = hasInline ? argument.substr(0, equals) : argument;
        const std::string inlineValue = hasInline ? argument.substr(equals + 1) : std::string();
        // Captures `i` by reference, so that takeValue can step over a separate value. When an
        // option is repeated, the last value replaces the earlier ones.
        const auto value = [&](std::string &target, bool &seen) {
            seen = true;
            return takeValue(arguments, i, inlineValue, hasInline, target);
        };

        bool ok = true;
        if (name == "-f" || name == "--from") {
            ok = value(from, haveFrom);
        } else if (name == "-t" || name == "--to") {
            ok = value(to, haveTo);
        } else if (name == "-o" || name == "--output") {
            ok = value(line.output, haveOutput);
        } else if (name == "--output-dir") {
            ok = value(line.outputDir, haveOutputDir);
        } else if (name == "--threshold") {
            // The switches test `hasInline` so that "--text=1" falls through to the unknown option
            // error instead of having its value ignored.
            ok = value(threshold, haveThreshold);
        } else if (name == "--text" && !hasInline) {
            line.text = true;
        } else if (name == "--json" && !hasInline) {
            line.json = true;
        } else if (name == "--replace" && !hasInline) {
            line.replace = true;
        } else if (name == "--links" && !hasInline) {
            line.links = true;
        } else {
            return failure("unknown option \"" + argument + "\" (see qelconv --help)");
        }
        if (!ok)
            return failure("option " + name + " needs a value");
    }

    if (!haveCommand)
        return failure("no command given (see qelconv --help)");

    // Tests whether the options were given, not their values, so "--output=" still counts as a
    // convert option and is refused for list or detect.
    const bool detectOptions = haveThreshold || line.text || line.json;
    const bool convertOptions = haveFrom || haveTo || haveOutput || haveOutputDir || line.replace;
    if (line.links && line.command != Command::Fetch && line.command != Command::Help)
        return failure("--links belongs to fetch");
    switch (line.command) {
    case Command::Help:
        break;
    case Command::List:
        if (detectOptions || convertOptions || !line.files.empty())
            return failure("list takes no options or files");
        break;
    case Command::Detect:
        if (convertOptions)
            return failure("detect takes only --threshold, --text and --json");
        if (line.files.empty())
            return failure("detect needs at least one FILE (\"-\" for standard input)");
        if (haveThreshold) {
            int number = 0;
            // from_chars stops at the first character that does not fit, so the end has to be
            // checked as well: "12x" reads 12 but stops at "x" and is refused. "-3" is accepted,
            // while "+3", an empty value and a number too large for int are refused. Without the
            // option, `threshold` stays unset.
            const auto [end, ec] =
                std::from_chars(threshold.data(), threshold.data() + threshold.size(), number);
            if (ec != std::errc() || end != threshold.data() + threshold.size()
                || threshold.empty())
                return failure("--threshold needs a whole number, not \"" + threshold + "\"");
            line.threshold = number;
        }
        break;
    case Command::Convert: {
        if (detectOptions)
            return failure("convert does not take --threshold, --text or --json");
        if (!haveFrom || !haveTo)
            return failure("convert needs -f FROM and -t TO");
        const auto source = parseCharset(from, true);
        if (!source)
            return failure("unknown encoding \"" + from + "\" (see qelconv list)");
        const auto target = parseCharset(to, false);
        // The second lookup, by the rules for FROM, only selects the message: "-t utf-16le" is a
        // known name that can be read but not written. For a name unknown to both lookups, the
        // default Charset stands in and the next check reports it.
        if (!target && isUnicode(parseCharset(to, true).value_or(Charset{})))
            return failure("UTF-16 is read, not written; choose utf-8 or one of the encodings");
        if (!target)
            return failure("unknown encoding \"" + to + "\" (see qelconv list)");
        // The kind is tested before the identifier, since `id` is compared only for the Vietnamese
        // kind.
        if (target->kind == Charset::Kind::Viet && target->id == qel::ENC_NONVIET)
            return failure("cannot convert to Non-Viet Text; choose an encoding to write");
        line.from = *source;
        line.to = *target;
        if (haveOutput && haveOutputDir)
            return failure("-o and --output-dir cannot be used together");
        if (haveOutput && line.output.empty())
            return failure("-o needs a file name");
        if (haveOutputDir && line.outputDir.empty())
            return failure("--output-dir needs a folder");
        // No file at all is allowed here as well and means standard input.
        if (haveOutput && line.files.size() > 1)
            return failure("-o takes one input; use --output-dir for several");
        // Output files take their names from the inputs, and standard input has none, whether it
        // is meant by "-" or by giving no file.
        if (haveOutputDir
            && (line.files.empty()
                || std::find(line.files.begin(), line.files.end(), "-") != line.files.end()))
            return failure("--output-dir needs named input files, not standard input");
        // Compares the parsed encodings, not the words typed, so two different names for one
        // encoding are caught too.
        if (line.from == line.to)
            return failure("source and target encodings are the same");
        break;
    }
    case Command::Fetch: {
        // `haveTo` is left out of this test because fetch accepts -t; `links` was dealt with
        // before the switch.
        if (detectOptions || haveFrom || haveOutput || haveOutputDir || line.replace)
            return failure("fetch takes only -t TO and --links");
        // The count is all that is checked; the form of the URL is not examined here.
        if (line.files.size() != 1)
            return failure("fetch needs one URL");
        // Without -t the literal "utf-8" goes through the same lookup as a typed name, so
        // `line.to` is set in either case.
        const auto target = parseCharset(haveTo ? to : "utf-8", false);
        if (!target)
            return failure("unknown encoding \"" + to + "\" (see qelconv list)");
        if (target->kind == Charset::Kind::Viet && target->id == qel::ENC_NONVIET)
            return failure("cannot convert to Non-Viet Text; choose an encoding to write");
        line.to = *target;
        break;
    }
    }
    return {line, {}};
}

} // namespace qelconv
