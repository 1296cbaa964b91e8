// The one string table of the program; every user-visible text is looked up here by identifier.
#include "resources/strings.h"

#include <algorithm>
#include <string_view>

namespace quorvane {
namespace {

// Maps a numeric identifier to its text through a constant array of rows, and splits command
// strings at their first newline. loadString bisects the array, so the rows must stay in strictly
// ascending order of identifier; the static_assert runs sortedById over them to hold that.
// commandPrompt and commandTooltip look a string up and pass it on to promptPart and tooltipPart,
// which do the splitting. The table never changes, so lookups share no mutable state and need no
// set-up call. An identifier without a row ends as an empty string on each of these paths.
struct StringRow {
    int id;
    std::string_view text; // UTF-8
};

// Rows are sorted by identifier so that lookup can bisect; checked at compile time below.
constexpr StringRow kStrings[] = {
    {3, "Delete current e-mail"},
    {100, "OLE initialization failed.  Quorvane can not continue."},
    {103, "This is not a valid measurement."},
    {104, "%d%% complete  Formatting ... please wait"},
    {105, "%d%% complete"},
    {106, "Can not save this file in its current format.  Do you wish to save this file in a different format?"},
    {108, "Could not load the RichEdit control DLL.  The file RICHED32.DLL may be missing or corrupt."},
    {109, "Times New Roman"},
    {110, "&Word 6.0 Document\n&Rich Text Document\n&Text Document\nCancel"},
    {111, "Courier New"},
    {112, "You are about to save the document in Text-Only format, which will remove all formatting. Save %1 as"},
    {113, "Saving File.  Please Wait."},
    {115, "Formatting... Please Wait."},
    {116, "Left"},
    {117, "Center"},
    {118, "Right"},
    {119, "The measurement must be between %1 and %2."},
    {120, "This is not a valid number."},
    {121, "The number must be between 1 and 1638."},
    {126, "This document was created by Word 6.0. Quorvane does not support all of the features provided by Word 6.0. Therefore, you may lose information by saving this file as a Word file with the same name."},
    {127, "&Save\nSave &As...\nCancel"},
    {128, "\nDocument\nQuorvane Document\n\n\nQuorvane.Document.1\nQuorvane Document"},
    {129, "Text Document\nText Documents (*.txt)\n*.txt\n"},
    {130, "Rich Text Format (RTF)\nRich Text Format (*.rtf)\n*.rtf\nRich Text Document"},
    {131, "Windows Write\nWindows Write (*.wri)\n*.wri\nWrite Document"},
    {132, "All\nAll Documents (*.*)\n*.*\n"},
    {133, "Word for Windows 6.0\nWord for Windows 6.0 (*.doc)\n*.doc\nWord Document"},
    {134, "Word for Windows 2.0\nWord for Windows 2.0 (*.doc)\n*.doc\n"},
    {135, "Executable\nExecutable (*.exe)\n*.exe\n"},
    {137, "Text Document - MS-DOS Format\nText Documents - MS-DOS Format (*.txt)\n*.txt\n"},
    {139, "QEL Helv"},
    {164, "Quorvane has finished searching the document."},
    {165, "Changes the font of the selection\nFont"},
    {166, "Changes the font size of the selection\nFont Size"},
    {167, "Formatting"},
    {168, "Standard"},
    {169, "\""},
    {170, "in"},
    {171, "inch"},
    {172, "inches"},
    {173, "cm"},
    {174, "pt"},
    {175, "pi"},
    {176, "There are too many tab stops set in this paragraph."},
    {179, "Can not load %1 files."},
    {180, "Unable to open %1.  There are too many files already open."},
    {181, "Unable to create %1. This folder is full. Use another folder or delete some files from this folder."},
    {182, "The document %1 is in use by another application and cannot be accessed."},
    {183, "Text"},
    {184, "Rich Text"},
    {185, "Word 6"},
    {186, "Options"},
    {187, "Write"},
    {188, "Embedded"},
    {189, "Text Document"},
    {190, "Rich Text Document"},
    {191, "Word 6 Document"},
    {192, "Unable to write to %1.\nThe disk is write-protected.\nA file cannot be saved on a write-protected disk."},
    {240, "Unicode Text Document (UTF-8)\nUnicode Text Document (UTF-8) (*.txt)\n*.txt\n"},
    {241, "Characters that no face can show became \"?\": %1; the first is %2."},
    {242, "Characters of %1 that no face can show will read as \"?\": %2; the first is %3.\nOpen it anyway?"},
    {260, "%1\nis not a picture that Quorvane can insert. Choose a PNG, JPEG, GIF or BMP file."},
    {261, "%1\nis too large to insert: a picture may have at most 64 million pixels."},
    {5100, "Cannot connect to host"},
    {5101, "\"%1\" is not a server name; write it as host, host:port or pop3s://host."},
    {5102, "The server name %1 could not be found."},
    {5103, "The server could not be reached: %1."},
    {5104, "The server did not answer in time."},
    {5105, "The connection to the server was lost."},
    {5106, "The server's answer was not understood: %1"},
    {5107, "The server refused the login: %1"},
    {5108, "The server's certificate was not accepted (%1); the password was not sent."},
    {5109, "A secure connection could not be set up (%1); the password was not sent."},
    {5110, "The server refused the request."},
    {5111, "This message is %1 bytes long; messages above 16 MB are not read."},
    {5112, "The message could not be read. %1"},
    {5113, "The mailbox could not be listed. %1"},
    {5114, "The message could not be deleted. %1"},
    {5115, "The server did not confirm the end of the session; messages marked for deletion may still be there. %1"},
    {5116, "No local mail store was found: neither ~/Maildir nor the mbox named by MAIL."},
    {32768, "Cancels editing of the embedded object"},
    {32771, "Changes page layout settings\nPage Setup"},
    {32776, "Sets Options\nOptions"},
    {32777, "Inserts a bullet on this line\nBullets"},
    {32778, "Inserts today's date and/or time\nDate/Time"},
    {32780, "Formats current or selected paragraph(s)"},
    {32781, "Sets Tabs"},
    {32782, "Black"},
    {32783, "Maroon"},
    {32784, "Green"},
    {32785, "Olive"},
    {32786, "Navy"},
    {32787, "Purple"},
    {32788, "Teal"},
    {32789, "Gray"},
    {32790, "Silver"},
    {32791, "Red"},
    {32792, "Lime"},
    {32793, "Yellow"},
    {32794, "Blue"},
    {32795, "Fuchsia"},
    {32796, "Aqua"},
    {32797, "White"},
    {32798, "Automatic"},
    {32799, "Makes the selection bold (toggle).\nBold"},
    {32800, "Makes the selection italic (toggle)\nItalic"},
    {32801, "Formats the selection with a color\nColor"},
    {32802, "Formats the selection with a continuous underline (toggle)\nUnderline"},
    {32803, "Left-justifies paragraph\nAlign Left"},
    {32804, "Center-justifies paragraph\nCenter"},
    {32805, "Right-justifies paragraph\nAlign Right"},
    {32807, "Inserts a period\nPeriod"},
    {32808, "Inserts a space\nSpace"},
    {32809, "Deletes the previous character\nBackspace"},
    {32810, "Inserts a new line\nNew Line"},
    {32812, "Pen\nPen"},
    {32813, "Edit text\nEdit Text"},
    {32814, "Inserts a tab\nTab"},
    {32817, "Convert to QELWIN (KESTRA) Format"},
    {32818, "Convert To VISCII (VietStd) Format"},
    {32821, "Automatically detect your current Viet. encoding format"},
    {32822, "Convert to VietNet (VIQR) format"},
    {32828, "Convert to QEL DOS format"},
    {32829, "Convert to VNI DOS format"},
    {32830, "Convert to VNU DOS format"},
    {32831, "Convert to TCVN-1 format"},
    {32832, "Convert to VNI Windows format"},
    {32835, "Vietnamese keyboard settings"},
    {32836, "General settings"},
    {32837, "Read Web Page"},
    {32838, "Links from current Web page"},
    {32839, "Next guess if text is not displayed in correct Vietnamese"},
    {32840, "Add current Web address to favorites collection"},
    {32841, "Connect to Mail Server"},
    {32842, "Disconnect from E-mail server"},
    {32844, "View Next Message"},
    {32845, "Read Previous Message"},
    {32847, "Send an e-mail message"},
    {57344, "Quorvane"},
    {57345, "For Help, press F1"},
    {57600, "Creates a new document\nNew"},
    {57601, "Opens an existing document\nOpen"},
    {57603, "Saves the active document\nSave"},
    {57604, "Saves the active document with a new name\nSave As"},
    {57607, "Prints the active document\nPrint"},
    {57608, "Prints the active document using current options\nQuick Print"},
    {57609, "Displays full pages\nPrint Preview"},
    {57612, "Sends the active document through electronic mail\nSend Mail"},
    {57616, "Opens this document"},
    {57632, "Erases the selection\nErase"},
    {57634, "Copies the selection and puts it on the Clipboard\nCopy"},
    {57635, "Cuts the selection and puts it on the Clipboard\nCut"},
    {57636, "Finds the specified text\nFind"},
    {57637, "Inserts Clipboard contents\nPaste"},
    {57639, "Inserts Clipboard contents with options\nPaste Special"},
    {57640, "Repeats the last search\nFind Next"},
    {57641, "Replaces specific text with different text\nReplace"},
    {57642, "Selects the entire document\nSelect All"},
    {57643, "Undoes the last action\nUndo"},
    {57664, "Displays program information, version number and copyright\nAbout"},
    {57665, "Quits the application; prompts to save documents\nExit"},
    {57666, "Lists Help topics\nHelp Topics"},
    {57669, "Displays help for clicked on buttons, menus and windows\nHelp"},
    {57670, "Displays help for current task or command\nHelp"},
    {57680, "Switches to the next window pane\nNext Pane"},
    {57681, "Switches back to the previous window pane\nPrevious Pane"},
    {57696, "Changes the font of the selection\nFont"},
    {57856, "Inserts new embedded object\nNew Object"},
    {57857, "Edits linked objects\nEdit Links"},
    {57860, "Edits the properties of the selected object\nObject Properties"},
    {57872, "Activates the embedded or linked object"},
    {59392, "Shows or hides the toolbar\nToggle ToolBar"},
    {59393, "Shows or hides the status bar\nToggle StatusBar"},
    {59396, "Shows or hides the format bar\nToggle Format Bar"},
    {59397, "Shows or hides the ruler\nToggle Ruler"},
    {59999, "Shows or hides the snap-in bar\nToggle Snap-In Bar"},
    {61440, "Open"},
    {61441, "Save As"},
    {61444, "Save Copy As"},
    {61697, "Failed to open document."},
    {61698, "Failed to save document."},
    {61699, "Save changes to %1?"},
    {61729, "%1\nCannot find this file.\nPlease verify that the correct path and file name are given."},
    {61730, "Destination disk drive is full."},
    {61731, "Unable to read from %1, access is denied."},
    {61732, "Unable to write to %1, it is read-only or opened by someone else."},
    {61733, "An unexpected error occurred while reading %1."},
    {61734, "An unexpected error occurred while writing %1."},
    {61865, "Send Mail failed to send message."},
};

// Compares neighbours, which is enough to prove the whole table ascending. Being constexpr, it can
// run inside the static_assert below and costs nothing at run time. A new row goes where its
// number puts it: one numbered 136 belongs between 135 and 137, and placed after 137 it would make
// this return false.
constexpr bool sortedById()
{
    // Starts at 1 because each step looks back at row i - 1. A table of one row has no pair to
    // compare and passes.
    for (std::size_t i = 1; i < std::size(kStrings); ++i) {
        // Equal identifiers fail as well as descending ones. With two rows of the same number, the
        // search in loadString would stop at the first and the second could never be reached.
        if (kStrings[i - 1].id >= kStrings[i].id)
            return false;
    }
    return true;
}
// A misplaced or repeated row stops the build here. Without this check the program would still
// compile, but the bisection could step past a row that is in the table and its text would come
// back empty.
static_assert(sortedById(), "string table rows must be sorted by identifier without duplicates");

} // namespace

// Finds the row by binary search and converts its text to a QString. Markers such as %1 and %d and
// embedded newlines come back as stored, so filling in and splitting are left to the caller. For
// 57601 the result is "Opens an existing document\nOpen", with the newline still inside.
QString loadString(int id)
{
    // lower_bound gives the first row whose identifier is not less than id, which need not be a
    // match: for 101 it stops at row 103, and for an id above the last row it gives the end of the
    // table. The comparison takes a row and a bare int, so no StringRow has to be built for the
    // key.
    const auto *row = std::lower_bound(std::begin(kStrings), std::end(kStrings), id,
                                       [](const StringRow &r, int key) { return r.id < key; });
    // The end test must come first, since there is no row at the end position to read an
    // identifier from. The second test turns down a near miss: 101 lands on 103, the numbers
    // differ, and a null QString, which also counts as empty, is returned. A negative id takes the
    // same path by way of the first row.
    if (row == std::end(kStrings) || row->id != id)
        return {};
    // The length is passed along because a string_view does not promise a terminating zero. It
    // counts UTF-8 bytes, not characters.
    return QString::fromUtf8(row->text.data(), qsizetype(row->text.size()));
}

// For 57603 this gives "Saves the active document". A string without a newline is all prompt, so
// 32844 gives "View Next Message". The row need not belong to a command: 110 would simply give its
// first line.
QString commandPrompt(int id)
{
    return promptPart(loadString(id));
}

// For 57603 this gives "Save". An empty result does not tell an unknown identifier from a string
// that has no newline, such as 32844.
QString commandTooltip(int id)
{
    return tooltipPart(loadString(id));
}

// Works on the text alone, without a lookup. A text that starts with a newline, as row 128 does,
// has an empty prompt.
QString promptPart(const QString &text)
{
    // indexOf gives -1 when there is no newline, and QString::left returns the whole string for a
    // negative count, so this line needs no test of its own. In "Inserts a tab\nTab" the newline
    // is at 13 and the first 13 characters are kept.
    return text.left(text.indexOf(QLatin1Char('\n')));
}

// Only the first newline splits; later ones stay in the result, so "A\nB\nC" gives "B\nC". A text
// that ends at its first newline gives an empty string.
QString tooltipPart(const QString &text)
{
    // qsizetype is signed, so the -1 for a missing newline survives to be tested below.
    const qsizetype newline = text.indexOf(QLatin1Char('\n'));
    // Without the test, -1 + 1 would be 0 and mid(0) would return the whole text, showing the
    // prompt again as the tooltip. The + 1 skips the newline itself: found at 13 in "Inserts a
    // tab\nTab", it makes the result start at 14, with "Tab".
    return newline < 0 ? QString() : text.mid(newline + 1);
}

} // namespace quorvane
