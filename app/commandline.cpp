// Parsing the command line into the start-up record.
#include "app/commandline.h"

#include <QStringView>

#include <optional>

namespace quorvane {
namespace {

enum class Switch { Print, PrintTo, Dde, Text, Embedding, Automation, Unregister };

struct SwitchName {
    QStringView name;
    Qt::CaseSensitivity cs;
    Switch which;
};

// Names are compared whole, so "pt" is not taken for "p" and the order of the entries does not
// matter.
constexpr SwitchName kSwitches[] = {
    {u"p", Qt::CaseSensitive, Switch::Print},
    {u"pt", Qt::CaseSensitive, Switch::PrintTo},
    {u"dde", Qt::CaseSensitive, Switch::Dde},
    {u"t", Qt::CaseSensitive, Switch::Text},
    {u"Embedding", Qt::CaseInsensitive, Switch::Embedding},
    {u"Automation", Qt::CaseInsensitive, Switch::Automation},
    {u"Unregister", Qt::CaseInsensitive, Switch::Unregister},
    {u"Unregserver", Qt::CaseInsensitive, Switch::Unregister},
};

// "/home/a.txt" is compared as "home/a.txt", matches no name and so stays a file name. A lone "/"
// or "-" is too short to be a switch.
std::optional<Switch> switchOf(const QString &argument)
{
    if (argument.size() < 2 || (argument[0] != u'/' && argument[0] != u'-'))
        return std::nullopt;
    const QStringView name = QStringView(argument).mid(1);
    for (const SwitchName &s : kSwitches) {
        if (name.compare(s.name, s.cs) == 0)
            return s.which;
    }
    return std::nullopt;
}

} // namespace

// Arguments are handled strictly from left to right. A later switch that sets the shell command
// replaces an earlier one, and printer details are taken only once /pt has been seen.
CommandLine CommandLine::parse(const QStringList &arguments)
{
    CommandLine line;
    for (const QString &argument : arguments) {
        if (const std::optional<Switch> flag = switchOf(argument)) {
            switch (*flag) {
            case Switch::Print: line.m_shellCommand = FilePrint; break;
            case Switch::PrintTo: line.m_shellCommand = FilePrintTo; break;
            case Switch::Dde: line.m_shellCommand = FileDDE; break;
            case Switch::Text: line.m_forceText = true; break;
            case Switch::Embedding:
                line.m_runEmbedded = true;
                line.m_showSplash = false;
                break;
            case Switch::Automation:
                line.m_runAutomation = true;
                line.m_showSplash = false;
                break;
            case Switch::Unregister: line.m_shellCommand = AppUnregister; break;
            }
            continue;
        }
        // Each plain argument fills the first free field. After /pt, "a.txt P D X" sets file,
        // printer, driver and port in turn; without /pt anything after the file name is dropped,
        // as is a fifth name with it.
        if (line.m_fileName.isEmpty())
            line.m_fileName = argument;
        else if (line.m_shellCommand == FilePrintTo && line.m_printerName.isEmpty())
            line.m_printerName = argument;
        else if (line.m_shellCommand == FilePrintTo && line.m_driverName.isEmpty())
            line.m_driverName = argument;
        else if (line.m_shellCommand == FilePrintTo && line.m_portName.isEmpty())
            line.m_portName = argument;
    }
    // This waits until all arguments are read, because a switch may follow the file. Only the
    // default command is changed, so "/p a.txt" remains a print request.
    if (line.m_shellCommand == FileNew && !line.m_fileName.isEmpty())
        line.m_shellCommand = FileOpen;
    return line;
}

} // namespace quorvane
