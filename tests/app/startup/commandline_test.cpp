// The command line: which arguments are switches, the file, and the printer of /pt.
#include "app/commandline.h"

#include <gtest/gtest.h>

using quorvane::CommandLine;

namespace {

// One command line and the whole parse result expected from it. The defaulted members hold the
// result when no switch touches them, so a row spells out just what differs. Initialisation goes
// by position: to reach `text`, the row "text" must first repeat the three empty printer strings,
// true, false and false.
struct Row {
    const char *name;
    QStringList args;
    CommandLine::ShellCommand command;
    const char *file;
    const char *printer = "";
    const char *driver = "";
    const char *port = "";
    bool splash = true;
    bool embedded = false;
    bool automation = false;
    bool text = false;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of Row.
// Without it a failure would show the row as raw bytes.
void PrintTo(const Row &row, std::ostream *os)
{
    *os << row.name;
}

class CommandLineSwitches : public testing::TestWithParam<Row> {};

} // namespace

// Compares all nine results for each row, so a switch that also changes something unrelated to it
// fails here.
TEST_P(CommandLineSwitches, Parse)
{
    const Row &row = GetParam();
    const CommandLine line = CommandLine::parse(row.args);
    EXPECT_EQ(line.m_shellCommand, row.command);
    EXPECT_EQ(line.m_fileName, QString::fromUtf8(row.file));
    EXPECT_EQ(line.m_printerName, QString::fromUtf8(row.printer));
    EXPECT_EQ(line.m_driverName, QString::fromUtf8(row.driver));
    EXPECT_EQ(line.m_portName, QString::fromUtf8(row.port));
    EXPECT_EQ(line.m_showSplash, row.splash);
    EXPECT_EQ(line.m_runEmbedded, row.embedded);
    EXPECT_EQ(line.m_runAutomation, row.automation);
    EXPECT_EQ(line.m_forceText, row.text);
}

using S = QStringList;
// A switch must match the whole argument, which is why "/pt/x.rtf" is a file. /p, /pt, /dde and /t
// are matched in lower case alone, while the embedding, automation and unregister switches take
// any case. What is no switch counts as a plain argument: the first is the file, and after /pt the
// next three are printer, driver and port. The names become part of the test names, so they must
// be unique and use letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Table, CommandLineSwitches,
    testing::Values(
        Row{"none", S{}, CommandLine::FileNew, ""},
        Row{"absolute_file", S{"/home/u/a.rtf"}, CommandLine::FileOpen, "/home/u/a.rtf"},
        Row{"path_starting_like_switch", S{"/pt/x.rtf"}, CommandLine::FileOpen, "/pt/x.rtf"},
        Row{"path_named_t_folder", S{"/t/notes.txt"}, CommandLine::FileOpen, "/t/notes.txt"},
        Row{"second_file_ignored", S{"a.rtf", "b.rtf"}, CommandLine::FileOpen, "a.rtf"},
        Row{"print", S{"/p", "/tmp/a.rtf"}, CommandLine::FilePrint, "/tmp/a.rtf"},
        Row{"print_dash_after_file", S{"a.rtf", "-p"}, CommandLine::FilePrint, "a.rtf"},
        Row{"print_upper_is_a_file", S{"/P", "x.rtf"}, CommandLine::FileOpen, "/P"},
        Row{"print_to", S{"/pt", "/tmp/a.rtf", "Laser", "pscript", "LPT1:"},
            CommandLine::FilePrintTo, "/tmp/a.rtf", "Laser", "pscript", "LPT1:"},
        Row{"print_to_no_port", S{"-pt", "a.rtf", "Laser", "pscript"}, CommandLine::FilePrintTo,
            "a.rtf", "Laser", "pscript"},
        Row{"print_to_upper_is_a_file", S{"/PT", "a.rtf"}, CommandLine::FileOpen, "/PT"},
        Row{"dde", S{"/dde"}, CommandLine::FileDDE, ""},
        Row{"dde_upper_is_a_file", S{"/DDE"}, CommandLine::FileOpen, "/DDE"},
        Row{"embedding_any_case", S{"-EMBEDDING"}, CommandLine::FileNew, "", "", "", "", false,
            true},
        Row{"automation_any_case", S{"/automation"}, CommandLine::FileNew, "", "", "", "", false,
            false, true},
        Row{"unregister", S{"/Unregister"}, CommandLine::AppUnregister, ""},
        Row{"unregserver_any_case", S{"-uNREGSERVER"}, CommandLine::AppUnregister, ""},
        Row{"text", S{"/t", "a.txt"}, CommandLine::FileOpen, "a.txt", "", "", "", true, false,
            false, true},
        Row{"text_upper_is_a_file", S{"/T"}, CommandLine::FileOpen, "/T"},
        Row{"lone_slash", S{"/"}, CommandLine::FileOpen, "/"},
        Row{"lone_dash", S{"-"}, CommandLine::FileOpen, "-"},
        Row{"unknown_switch_is_a_file", S{"-x", "a.rtf"}, CommandLine::FileOpen, "-x"}),
    [](const testing::TestParamInfo<Row> &info) { return std::string(info.param.name); });
