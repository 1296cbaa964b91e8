// The encoding commands on a real rich-edit control: conversion through temporary files with
// every failure, detection, next guess and paste with detection.
#include "tests/support/recordingmessageboxes.h"
#include "tests/support/recordingmessageline.h"

#include "encoding/encodingmanager.h"
#include "platform/dialogrunner.h"
#include "platform/facecodec.h"
#include "platform/richeditcontrol.h"
#include "resources/resourceids.h"
#include "richtext/bytecharacter.h"
#include "richtext/faceencoding.h"
#include "viet/encodingcommands.h"
#include "viet/encodingstate.h"
#include "viet/messageline.h"
#include "viet/vietsettings.h"

#include <QClipboard>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QMimeData>
#include <QRadioButton>
#include <QTemporaryDir>

#include <csignal>
#include <functional>
#include <sys/resource.h>

#include <gtest/gtest.h>

namespace quorvane {
namespace {

using namespace qel;

// The sample text in one encoding, made from its UTF-8 original outside these commands.
QByteArray sample(const char *encoding)
{
    // Names are filled into a folder path fixed when the tests are built. A missing file is
    // reported with EXPECT, since ASSERT cannot be used in a function that returns a value; the
    // caller then goes on with empty bytes.
    QFile file(QStringLiteral(QUORVANE_SAMPLES "/vietnamese.%1.txt").arg(encoding));
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << encoding;
    return file.readAll();
}

// Every test gets a fresh set of these objects, so the encoding starts as ENC_NONVIET with an
// empty document. The members are public because the failure rows reach them from lambdas outside
// the class.
class EncodingCommandsTest : public ::testing::Test {
public:
    void SetUp() override
    {
        ASSERT_TRUE(temporaryFolder.isValid());
        previousTmp = qgetenv("TMP");
        // Conversions look for their temporary folder in TMP when they run, so pointing it at a
        // folder of the test's own lets leftovers() see what they leave behind.
        qputenv("TMP", temporaryFolder.path().toLocal8Bit());
    }
    // Also takes back the "/proc" that one failure row puts into TMP during its test.
    void TearDown() override { qputenv("TMP", previousTmp); }

    // Replaces the whole document but leaves state.CurrentEncoding as it was, so a test that
    // converts next names the source encoding itself. The explicit size keeps the length
    // independent of any zero byte.
    void setText(const QByteArray &bytes)
    {
        editor.setSelection(0, -1);
        editor.replaceSelection(std::string_view(bytes.constData(), std::size_t(bytes.size())), false);
    }
    // A document as opened and shown: `bytes` in `encoding`'s face, unmodified, nothing to undo.
    void openText(const QByteArray &bytes, VietEncoding encoding)
    {
        // Text and face come first and the undo buffer and modified flag are cleared after them;
        // the other way round, the preparation itself could show up as a change in the tests that
        // count undo steps.
        setText(bytes);
        commands.ApplyEncodingFont(encoding);
        editor.emptyUndoBuffer();
        editor.setModified(false);
        state.CurrentEncoding = encoding;
    }
    // The face of the whole text, empty when it has more than one.
    std::string wholeFace()
    {
        // The control sets CFM_FACE in the mask only when the whole selection shares one face,
        // which is how mixed faces become the empty string. The selection ends at the start of the
        // text, so a test that needs another one must set it after this call.
        editor.setSelection(0, -1);
        const rt::CHARFORMAT format = editor.selectionCharFormat();
        editor.setSelection(0, 0);
        return format.dwMask & rt::CFM_FACE ? std::string(format.faceName()) : std::string();
    }
    std::string defaultFace() const { return std::string(editor.defaultCharFormat().faceName()); }
    QStringList leftovers() const
    {
        // Hidden files are listed as well, so a temporary file whose name starts with a dot is not
        // overlooked.
        return QDir(temporaryFolder.path()).entryList(QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot);
    }

    QTemporaryDir temporaryFolder;
    QByteArray previousTmp;
    // Installed from construction to destruction: a box that a command shows is recorded and
    // answered with Ok instead of waiting for a user.
    test::RecordingMessageBoxes boxes;
    test::RecordingMessageLine messageLine;
    CEncodingManager manager;
    VietSettings settings{manager};
    EncodingState state;
    RichEditControl editor;
    // Holds on to the objects above it. Members are built in the order of declaration and
    // destroyed in reverse, so this one has to stay after editor, state, settings and messageLine,
    // just as settings has to follow manager.
    EncodingCommands commands{editor, state, settings, messageLine};
};

// A conversion target with its command and its display face, written out independently.
struct TargetRow {
    const char *name; // sample file suffix
    VietEncoding encoding;
    int command;
    const char *face; // nullptr: the face the text had after its replacement
};

// GoogleTest finds this by the type's namespace and prints the row's name in a failure message
// instead of the raw bytes of the struct.
void PrintTo(const TargetRow &row, std::ostream *out) { *out << row.name; }

// Shared by the conversion and the detection tests. A hexadecimal escape runs on as long as hex
// digits follow, so "\xE0i" is the byte E0 and then "i"; a face name that went on with a letter
// from a to f would need its literal split there.
const TargetRow kTargets[] = {
    {"viscii", ENC_VISCII, ID_ENC_TO_VISCII, "UHo\xE0i 1.1"},
    {"vniwin", ENC_VNIWIN, ID_ENC_TO_VNIWIN, nullptr},
    {"vnuwin", ENC_VNUWIN, ID_ENC_TO_VNUWIN, "VNTime"},
    {"viqr", ENC_VIQR, ID_ENC_TO_VIQR, "Courier New"},
    {"tcvn", ENC_TCVN, ID_ENC_TO_TCVN, ".VnTime"},
    {"qeldos", ENC_QELDOS, ID_ENC_TO_QELDOS, nullptr},
    {"vnidos", ENC_VNIDOS, ID_ENC_TO_VNIDOS, nullptr},
    {"vnudos", ENC_VNUDOS, ID_ENC_TO_VNUDOS, nullptr},
};

class ConversionCommands : public EncodingCommandsTest, public ::testing::WithParamInterface<TargetRow> {};

// Goes out from the QEL-WINDOWS sample and back again, comparing bytes with sample files rather
// than with a second conversion. The comparison needs samples that end in a line break, because a
// conversion appends a line feed to a text without one.
TEST_P(ConversionCommands, ConvertOutOfQelWindowsAndBackToTheSameBytes)
{
    const TargetRow &row = GetParam();
    const QByteArray original = sample("qelwin");
    setText(original);
    state.CurrentEncoding = ENC_QELWIN;

    ASSERT_TRUE(commands.OnConvertCommand(row.command));
    EXPECT_EQ(editor.text(), sample(row.name));
    EXPECT_EQ(state.CurrentEncoding, row.encoding);
    // A row without a face expects the control's default: the conversion replaces the text, and no
    // display face is applied afterwards.
    EXPECT_EQ(wholeFace(), row.face ? std::string(row.face) : defaultFace());
    EXPECT_EQ(editor.selectionStart(), 0);
    EXPECT_EQ(editor.selectionEnd(), 0);

    if (row.encoding != ENC_VNUWIN) { // VNU-WINDOWS keeps no case for most capitals
        // The source of this second conversion is the encoding that the first one left in state,
        // so a wrong CurrentEncoding would spoil the bytes here too.
        ASSERT_TRUE(commands.OnConvertCommand(ID_ENC_TO_QELWIN));
        EXPECT_EQ(editor.text(), original);
        EXPECT_EQ(state.CurrentEncoding, ENC_QELWIN);
        EXPECT_EQ(wholeFace(), "QEL Helv");
    }
    EXPECT_TRUE(boxes.texts().isEmpty()) << boxes.texts().join('|').toStdString();
    // Checked after both directions, so the temporary files of either conversion would show.
    EXPECT_TRUE(leftovers().isEmpty());
}

INSTANTIATE_TEST_SUITE_P(Targets, ConversionCommands, ::testing::ValuesIn(kTargets),
                         [](const auto &info) { return std::string(info.param.name); });

TEST_F(EncodingCommandsTest, OtherCommandsAreNoConversions)
{
    EXPECT_EQ(EncodingCommands::conversionTarget(ID_ENC_TO_QELWIN), ENC_QELWIN);
    // ENC_NONVIET doubles as the answer for a command that is no conversion.
    EXPECT_EQ(EncodingCommands::conversionTarget(ID_ENC_AUTODETECT), ENC_NONVIET);
    setText("abc");
    EXPECT_FALSE(commands.OnConvertCommand(ID_ENC_SET_CURRENT));
    // The text lacks even the line feed that a conversion would have added, which shows that none
    // ran.
    EXPECT_EQ(editor.text(), "abc");
}

// A QEL-WINDOWS text and the exact VIQR text expected from it, line ends included.
struct LineCase {
    const char *name;
    const char *text;
    const char *viqr;
};

void PrintTo(const LineCase &row, std::ostream *out) { *out << row.name; }

class ConversionLines : public EncodingCommandsTest, public ::testing::WithParamInterface<LineCase> {};

TEST_P(ConversionLines, EveryLineIsConvertedAndALineFeedEndsTheText)
{
    setText(GetParam().text);
    state.CurrentEncoding = ENC_QELWIN;
    // VIQR writes its marks as plain ASCII, so the expected strings can be read: the byte 8C
    // becomes "e^.", and "Vi\x8Ct" becomes "Vie^.t".
    ASSERT_TRUE(commands.ConvertDocument(ENC_VIQR));
    EXPECT_EQ(editor.text(), GetParam().viqr);
}

// A line feed is added only where the text ends in neither a line feed nor a paragraph break:
// "Vi\x8Ct\r" keeps its end as it is, while the last "b" of "paragraphs" gains one. In
// "escaped_stops", "?" after "i" and "." after "o" would read as a hook and a dot below, so each
// gets a backslash; the stop after "t" follows no vowel and stays bare.
INSTANTIATE_TEST_SUITE_P(
    Rows, ConversionLines,
    ::testing::Values(LineCase{"one_line", "Vi\x8Ct Nam", "Vie^.t Nam\n"},
                      LineCase{"final_line_feed", "Vi\x8Ct\n", "Vie^.t\n"},
                      LineCase{"final_paragraph_break", "Vi\x8Ct\r", "Vie^.t\r"},
                      LineCase{"paragraphs", "a\rVi\x8Ct\r\rb", "a\rVie^.t\r\rb\n"},
                      LineCase{"line_breaks", "a\nb\n\nc", "a\nb\n\nc\n"},
                      LineCase{"escaped_stops", "Vi\x8Ct. Ai? Ho.", "Vie^.t. Ai\\? Ho\\.\n"}),
    [](const auto &info) { return std::string(info.param.name); });

TEST_F(EncodingCommandsTest, LongWrappedLinesLoseNothing)
{
    QByteArray text;
    for (int i = 0; i < 400; ++i)
        text += "Vi\x8Ct Nam ";
    // A width of 200 pixels makes the single paragraph wrap, and the assertion on lineCount()
    // below stops the test if it does not, because an unwrapped text would prove nothing here.
    editor.resize(200, 200);
    editor.show();
    setText(text);
    ASSERT_GT(editor.lineCount(), 10) << "the text must wrap for this test";
    state.CurrentEncoding = ENC_QELWIN;
    ASSERT_TRUE(commands.ConvertDocument(ENC_VIQR));
    // The 400 copies of 11 bytes are followed by one line feed, 4401 bytes in all. A break taken
    // over from a wrapped line, or a character dropped at one, would change that.
    EXPECT_EQ(editor.text(), QByteArray("Vie^.t Nam ").repeated(400) + "\n");
}

TEST_F(EncodingCommandsTest, ConversionGivesPlainTextInTheEncodingsFace)
{
    setText("Vi\x8Ct Nam");
    editor.setSelection(0, 4);
    rt::CHARFORMAT bold;
    // Only bold and colour are marked as valid, so the face and size of the four characters stay
    // untouched. The effects leave out CFE_AUTOCOLOR, which makes the colour an explicit one;
    // 0x0000FF is red, as the low byte of a COLORREF holds red.
    bold.dwMask = rt::CFM_BOLD | rt::CFM_COLOR;
    bold.dwEffects = rt::CFE_BOLD;
    bold.crTextColor = 0x0000FF;
    editor.setSelectionCharFormat(bold);
    state.CurrentEncoding = ENC_QELWIN;

    ASSERT_TRUE(commands.ConvertDocument(ENC_VIQR));
    editor.setSelection(0, -1);
    const rt::CHARFORMAT format = editor.selectionCharFormat();
    // The mask bit says that the value is the same throughout the selection, and the effect bit
    // says which value it is. Both are needed: in a half-bold text the effect bit alone would tell
    // nothing reliable.
    EXPECT_TRUE(format.dwMask & rt::CFM_BOLD);
    EXPECT_FALSE(format.dwEffects & rt::CFE_BOLD);
    EXPECT_TRUE(format.dwMask & rt::CFM_COLOR);
    // Compared with the default format instead of a fixed value, so the test asks only that the
    // explicit red is gone.
    EXPECT_EQ(format.dwEffects & rt::CFE_AUTOCOLOR, editor.defaultCharFormat().dwEffects & rt::CFE_AUTOCOLOR);
    EXPECT_EQ(format.faceName(), "Courier New");
}

TEST_F(EncodingCommandsTest, FaceChangesKeepBytesAndEveryOtherFormat)
{
    const QByteArray bytes = sample("viscii");
    setText(bytes);
    editor.setSelection(0, 10);
    rt::CHARFORMAT bold;
    bold.dwMask = rt::CFM_BOLD;
    bold.dwEffects = rt::CFE_BOLD;
    editor.setSelectionCharFormat(bold);

    commands.ApplyEncodingFont(ENC_VISCII);
    EXPECT_EQ(editor.text(), bytes);
    EXPECT_EQ(wholeFace(), "UHo\xE0i 1.1");
    // wholeFace() has moved the selection to the start, so the bold stretch is selected again
    // before its format is read.
    editor.setSelection(0, 10);
    EXPECT_TRUE(editor.selectionCharFormat().dwEffects & rt::CFE_BOLD);

    editor.setSelection(20, 30);
    commands.setSelectionFace("QEL Helv");
    EXPECT_EQ(editor.selectionCharFormat().faceName(), "QEL Helv");
    EXPECT_EQ(editor.text(), bytes);
    EXPECT_EQ(wholeFace(), "") << "only the selection changed";

    commands.ApplyEncodingFont(ENC_VNIDOS);
    // The text still has two faces from the step before. Had a face been applied to all of it,
    // wholeFace() would return that name instead of the empty string.
    EXPECT_EQ(wholeFace(), "") << "an encoding without a display face changes nothing";
}

TEST_F(EncodingCommandsTest, NonVietTextIsReadAsViqr)
{
    setText("Tie^'ng Vie^.t");
    // Relies on the value a fresh state starts with; the test sets no source encoding on purpose.
    ASSERT_EQ(state.CurrentEncoding, ENC_NONVIET);
    ASSERT_TRUE(commands.ConvertDocument(ENC_QELWIN));
    // "e^'" becomes the byte 89 and "e^." the byte 8C, and the missing line end is added as in the
    // other direction.
    EXPECT_EQ(editor.text(), "Ti\x89ng Vi\x8Ct\n");
    EXPECT_EQ(wholeFace(), "QEL Helv");
}

// A conversion that must fail: how to bring it about, and what the user is told.
struct FailureCase {
    const char *name;
    // Runs after the test has loaded the QEL-WINDOWS sample and its encoding, so a row changes
    // only what makes its conversion fail. A plain function pointer is enough because the lambdas
    // capture nothing.
    void (*arrange)(EncodingCommandsTest &test, EncodingState &state);
    VietEncoding target;
    const char *message; // "" for none
    rlim_t fileLimit = RLIM_INFINITY; // largest file the process may write meanwhile
};

void PrintTo(const FailureCase &row, std::ostream *out) { *out << row.name; }

// Keeps every file this process writes below `bytes` for the life of the object.
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes)
    {
        // A write beyond the limit raises SIGXFSZ, which ends the process by default. With the
        // signal ignored, the write fails with an error instead, and that error is what the
        // conversion has to handle. The signal stays ignored after the object is gone.
        std::signal(SIGXFSZ, SIG_IGN);
        getrlimit(RLIMIT_FSIZE, &m_previous);
        rlimit limit = m_previous;
        // Only the soft limit changes. A process without privileges may raise it again up to the
        // hard limit, but could not raise a lowered hard limit, and the destructor would then be
        // unable to restore it.
        limit.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~FileSizeLimit() { setrlimit(RLIMIT_FSIZE, &m_previous); }

private:
    rlimit m_previous{};
};

class ConversionFailures : public EncodingCommandsTest, public ::testing::WithParamInterface<FailureCase> {};

TEST_P(ConversionFailures, LeaveTextEncodingAndTemporaryFolderAlone)
{
    const FailureCase &c = GetParam();
    setText(sample("qelwin"));
    state.CurrentEncoding = ENC_QELWIN;
    c.arrange(*this, state);
    // Taken after arrange, since a row may change the encoding or empty the text; the conversion
    // has to leave what it finds, not what the test loaded first.
    const VietEncoding before = state.CurrentEncoding;
    const QByteArray text = editor.text();

    bool converted = true;
    {
        // The limit counts for the whole process, including a test log written to a file, so it
        // lasts for the conversion only and is lifted before any check can print.
        const FileSizeLimit limit(c.fileLimit);
        converted = commands.ConvertDocument(c.target);
    }
    EXPECT_FALSE(converted);
    // An empty message stands for no box at all, not for a box with empty text.
    EXPECT_EQ(boxes.texts(), *c.message ? QStringList{c.message} : QStringList{});
    EXPECT_EQ(editor.text(), text);
    EXPECT_EQ(state.CurrentEncoding, before);
    EXPECT_TRUE(leftovers().isEmpty()) << leftovers().join(' ').toStdString();
}

// The rows follow a conversion from its first checks to its last write. In "invalid" the current
// encoding and the target are both 4, yet the expected message is not the "already" one, so
// validity is decided first. In "unknown_source" the same 4 is only the source, and the failure
// comes back as a conversion error. "dump_write" stops at 64 bytes, before the document itself is
// written out.
INSTANTIATE_TEST_SUITE_P(
    Rows, ConversionFailures,
    ::testing::Values(
        FailureCase{"negative_target", [](EncodingCommandsTest &, EncodingState &) {}, -1, ""},
        FailureCase{"already", [](EncodingCommandsTest &, EncodingState &s) { s.CurrentEncoding = ENC_VISCII; },
                    ENC_VISCII, "Current format is already VISCII (VietStd)"},
        FailureCase{"invalid", [](EncodingCommandsTest &, EncodingState &s) { s.CurrentEncoding = 4; }, 4,
                    "Invalid format 4"},
        FailureCase{"empty_document", [](EncodingCommandsTest &t, EncodingState &) { t.setText(""); },
                    ENC_VIQR, ""},
        FailureCase{"no_temporary_folder",
                    [](EncodingCommandsTest &, EncodingState &) { qputenv("TMP", "/proc"); }, ENC_VIQR,
                    "Can't create temp. file"},
        FailureCase{"dump_write", [](EncodingCommandsTest &, EncodingState &) {}, ENC_VIQR,
                    "Can't write to temp. file", 64},
        FailureCase{"result_write", [](EncodingCommandsTest &, EncodingState &) {}, ENC_VIQR,
                    "Conversion error -2", 1500}, // the text fits, its VIQR form does not
        FailureCase{"unknown_source", [](EncodingCommandsTest &, EncodingState &s) { s.CurrentEncoding = 4; },
                    ENC_VIQR, "Conversion error -9"}),
    [](const auto &info) { return std::string(info.param.name); });

TEST_F(EncodingCommandsTest, FormatSetInTheDialogIsWhereTheNextConversionStarts)
{
    setText(sample("tcvn"));
    // Wrong on purpose: the text is TCVN. Converting from this value would give other bytes than
    // the QEL-WINDOWS sample that the last check expects.
    state.CurrentEncoding = ENC_QELWIN;
    // Stands in for the user: it picks the button by its label and accepts, without the dialog
    // ever waiting for input.
    setDialogRunner([](QDialog &dialog) {
        for (auto *button : dialog.findChildren<QRadioButton *>()) {
            if (button->text() == "TCVN-1")
                button->click();
        }
        dialog.accept();
        return int(QDialog::Accepted);
    });
    commands.OnSetCurrentFormat();
    // Takes the lambda away again so that it does not answer a dialog of a later test.
    setDialogRunner({});
    EXPECT_EQ(state.CurrentEncoding, ENC_TCVN);
    EXPECT_EQ(editor.text(), sample("tcvn")) << "setting the format converts nothing";

    ASSERT_TRUE(commands.OnConvertCommand(ID_ENC_TO_QELWIN));
    EXPECT_EQ(editor.text(), sample("qelwin"));
}

TEST_F(EncodingCommandsTest, DetectDocumentNamesTheEncodingAndAppliesItsFace)
{
    // Differs from the value a fresh state has, so that keeping it can be told from resetting it.
    state.CurrentEncoding = ENC_TCVN;
    EXPECT_EQ(commands.DetectDocument(), ENC_TCVN) << "an empty text keeps the current encoding";
    EXPECT_TRUE(state.StatusText.isEmpty());

    setText(sample("tcvn"));
    EXPECT_EQ(commands.DetectDocument(), ENC_TCVN);
    EXPECT_EQ(state.StatusText, "Your text encoding format was TCVN-1 (Vietnam).");
    EXPECT_EQ(wholeFace(), ".VnTime");
    EXPECT_EQ(editor.text(), sample("tcvn"));
    // Detection alone fills only StatusText. Putting it on the message line is left to
    // OnAutoDetect.
    EXPECT_TRUE(messageLine.shown.isEmpty());
}

TEST_F(EncodingCommandsTest, DetectionReadsOnlyTheFirst4095Bytes)
{
    const QByteArray english = "This is a plain English text. It has several sentences, and it does "
                               "not contain any Vietnamese words at all. ";
    // The sentence has 109 bytes; 4095 / 109 is 37, and one more copy makes 38, or 4142 bytes. The
    // Vietnamese text therefore starts 47 bytes beyond the part that is read, and ENC_NONVIET can
    // come out only if detection stops in time.
    QByteArray text = english.repeated(4095 / english.size() + 1);
    text += sample("viscii").repeated(3);
    setText(text);
    EXPECT_EQ(commands.DetectDocument(), ENC_NONVIET);
}

class AutoDetect : public EncodingCommandsTest, public ::testing::WithParamInterface<TargetRow> {};

// Takes each row's sample as the unknown text. Whatever was detected, the document ends up in
// QEL-WINDOWS and its face, while SavedText keeps the bytes from before the conversion for later
// guesses.
TEST_P(AutoDetect, ConvertsAnyVietnameseEncodingToQelWindows)
{
    const TargetRow &row = GetParam();
    const QByteArray original = sample(row.name);
    setText(original);
    commands.OnAutoDetect();
    EXPECT_EQ(state.CurrentEncoding, ENC_QELWIN);
    EXPECT_EQ(state.SavedText, original);
    EXPECT_EQ(messageLine.shown, QStringList{state.StatusText});
    EXPECT_TRUE(state.StatusText.startsWith("Your text encoding format was "));
    EXPECT_EQ(wholeFace(), "QEL Helv");
    if (row.encoding != ENC_VNUWIN) { // VNU-WINDOWS keeps no case for most capitals
        EXPECT_EQ(editor.text(), sample("qelwin"));
    }
    EXPECT_TRUE(boxes.texts().isEmpty());
    EXPECT_TRUE(leftovers().isEmpty());
}

INSTANTIATE_TEST_SUITE_P(Encodings, AutoDetect, ::testing::ValuesIn(kTargets),
                         [](const auto &info) { return std::string(info.param.name); });

TEST_F(EncodingCommandsTest, AutoDetectNamesTheSourceEncoding)
{
    setText(sample("viscii"));
    commands.OnAutoDetect();
    EXPECT_EQ(messageLine.shown, QStringList{"Your text encoding format was VISCII (VietStd)."});
}

TEST_F(EncodingCommandsTest, AutoDetectOnAnEmptyDocumentDoesNothing)
{
    state.CurrentEncoding = ENC_VISCII;
    // A marker that would vanish if the command saved the empty text or cleared the field.
    state.SavedText = "kept";
    commands.OnAutoDetect();
    EXPECT_EQ(state.CurrentEncoding, ENC_VISCII);
    EXPECT_EQ(state.SavedText, "kept");
    EXPECT_TRUE(messageLine.shown.isEmpty());
}

TEST_F(EncodingCommandsTest, AutoDetectOfQelWindowsOrNonVietConvertsNothing)
{
    setText(sample("qelwin"));
    commands.OnAutoDetect();
    EXPECT_EQ(state.CurrentEncoding, ENC_QELWIN);
    EXPECT_EQ(editor.text(), sample("qelwin"));
    EXPECT_EQ(wholeFace(), "QEL Helv");

    const QByteArray english = "This is a plain English text. It has several sentences.";
    setText(english);
    commands.OnAutoDetect();
    EXPECT_EQ(state.CurrentEncoding, ENC_NONVIET);
    // The first half of the test left the QEL-WINDOWS text saved; a result of ENC_NONVIET clears
    // it, so no later guess can start from a text that is no longer shown.
    EXPECT_TRUE(state.SavedText.isEmpty());
    EXPECT_EQ(editor.text(), english);
    EXPECT_EQ(messageLine.shown.last(), "Your text encoding format was QEL-WINDOWS.")
        << "the message line keeps the last encoding message";
}

TEST_F(EncodingCommandsTest, NextGuessWalksTheOtherQualifyingCandidates)
{
    const QByteArray original = sample("qelwin");
    setText(original);
    EXPECT_FALSE(commands.canTryNextGuess());
    commands.OnAutoDetect();
    ASSERT_EQ(state.CurrentEncoding, ENC_QELWIN);
    EXPECT_TRUE(commands.canTryNextGuess());

    // The remaining candidates in the order they are offered. QEL-WINDOWS itself is missing
    // because the detection has already used it.
    const std::pair<VietEncoding, const char *> guesses[] = {{ENC_VNUWIN, "VNU-WINDOWS (VNLAB)"},
                                                             {ENC_VNIWIN, "VNI-WINDOWS"}};
    for (const auto &[encoding, name] : guesses) {
        commands.OnNextGuess();
        EXPECT_EQ(messageLine.shown.last(), QString("The next guessed encoding format is %1.").arg(name));
        EXPECT_EQ(state.StatusText, messageLine.shown.last());
        std::string expected;
        // The expected text comes from the same converter, applied to the original bytes. What is
        // tested is therefore the command's choice of encoding and source: a guess that started
        // from the result of the guess before would differ.
        ASSERT_EQ(manager.ConvertText(original.constData(), encoding, expected, ENC_QELWIN), 0);
        EXPECT_EQ(editor.text(), QByteArray::fromStdString(expected)) << name;
        EXPECT_EQ(state.CurrentEncoding, ENC_QELWIN);
        // Has to survive each guess, because the next one starts from it again.
        EXPECT_EQ(state.SavedText, original);
    }
    EXPECT_FALSE(commands.canTryNextGuess());
    const QByteArray last = editor.text();
    const int shown = int(messageLine.shown.size());
    // With no candidate left the command must leave both the text and the message line alone, even
    // when it is called despite canTryNextGuess().
    commands.OnNextGuess();
    EXPECT_EQ(editor.text(), last);
    EXPECT_EQ(messageLine.shown.size(), shown);
}

TEST_F(EncodingCommandsTest, NextGuessAfterAConvertedDetectionStartsFromTheSavedText)
{
    const QByteArray viscii = sample("viscii");
    setText(viscii);
    commands.OnAutoDetect();
    // From here on the document holds QEL-WINDOWS bytes while the saved text is VISCII, so the
    // check below can tell which of the two the guess was read from.
    ASSERT_EQ(editor.text(), sample("qelwin"));
    commands.OnNextGuess();
    EXPECT_EQ(messageLine.shown.last(), "The next guessed encoding format is VNU-WINDOWS (VNLAB).");
    std::string expected;
    ASSERT_EQ(manager.ConvertText(viscii.constData(), ENC_VNUWIN, expected, ENC_QELWIN), 0);
    EXPECT_EQ(editor.text(), QByteArray::fromStdString(expected));
    EXPECT_FALSE(commands.canTryNextGuess());
}

TEST_F(EncodingCommandsTest, NextGuessWithoutSavedTextDoesNothing)
{
    setText(sample("qelwin"));
    commands.DetectDocument(); // detection without the command: nothing saved
    // There are candidates, so the command is stopped by the empty SavedText and not by the end of
    // the list.
    ASSERT_TRUE(commands.canTryNextGuess());
    state.CurrentEncoding = ENC_VISCII;
    commands.OnNextGuess();
    EXPECT_EQ(state.CurrentEncoding, ENC_VISCII);
    EXPECT_EQ(editor.text(), sample("qelwin"));
    EXPECT_TRUE(messageLine.shown.isEmpty());
}

// Another program offers 8-bit text shown in its encoding's font as the characters those bytes
// have in the ANSI code page; its line ends arrive as paragraph breaks.
QByteArray asParagraphs(QByteArray bytes)
{
    // The argument is a copy, so the caller's bytes keep their line feeds.
    return bytes.replace('\n', '\r');
}

void offerOnClipboard(const QByteArray &bytes)
{
    // Decoded to characters first, because the clipboard carries Unicode text: a byte such as E0
    // travels as U+00E0, and the paste has to find its way back to the byte.
    const std::u32string characters =
        rt::FaceEncoding::windows1252().decode(std::string_view(bytes.constData(), std::size_t(bytes.size())));
    auto *data = new QMimeData;
    data->setText(QString::fromUcs4(characters.data(), qsizetype(characters.size())));
    // The clipboard takes ownership of the data object, so it is not deleted here.
    QGuiApplication::clipboard()->setMimeData(data);
}

TEST_F(EncodingCommandsTest, PastingVniWindowsIntoAnEmptyDocumentShowsVietnamese)
{
    offerOnClipboard(sample("vniwin"));
    commands.OnPaste();
    // Expected with paragraph breaks, as pasted. The text ends in such a break, so the conversion
    // adds no line feed.
    EXPECT_EQ(editor.text(), asParagraphs(sample("qelwin")));
    EXPECT_EQ(state.CurrentEncoding, ENC_QELWIN);
    EXPECT_EQ(state.SavedText, asParagraphs(sample("vniwin")));
    EXPECT_EQ(wholeFace(), "QEL Helv");
    EXPECT_TRUE(messageLine.shown.isEmpty()) << "a paste does not update the message line";
}

TEST_F(EncodingCommandsTest, PasteDetectsOnTheStartOfTheWholeDocument)
{
    const QByteArray long_ = sample("qelwin").repeated(4);
    setText(long_);
    state.CurrentEncoding = ENC_QELWIN;
    editor.setSelection(-1, -1);
    offerOnClipboard(sample("viscii"));
    commands.OnPaste();
    // The document starts with QEL-WINDOWS text, so that is what detection reports, and the VISCII
    // bytes pasted behind it stay unconverted, as the next check shows.
    EXPECT_EQ(state.CurrentEncoding, ENC_QELWIN);
    EXPECT_EQ(editor.text(), long_ + asParagraphs(sample("viscii")));
}

TEST_F(EncodingCommandsTest, PasteWithoutDetectionIsAPlainPaste)
{
    // The other paste tests rely on this setting being on in fresh settings.
    settings.DetectOnPaste = false;
    offerOnClipboard(sample("vniwin"));
    commands.OnPaste();
    EXPECT_EQ(editor.text(), asParagraphs(sample("vniwin")));
    EXPECT_EQ(state.CurrentEncoding, ENC_NONVIET);
    EXPECT_TRUE(state.SavedText.isEmpty());
}

TEST_F(EncodingCommandsTest, PasteOfNothingDetectsNothing)
{
    setText(sample("viscii"));
    QGuiApplication::clipboard()->clear();
    commands.OnPaste();
    EXPECT_EQ(editor.text(), sample("viscii"));
    // The document holds VISCII that a detection would have recognised, so an unchanged
    // ENC_NONVIET shows that none ran.
    EXPECT_EQ(state.CurrentEncoding, ENC_NONVIET);
    EXPECT_TRUE(state.SavedText.isEmpty());
}


// The Windows-1252 reading of 8-bit text, as another program that shows those bytes in an ANSI
// font offers it: every byte the character Windows-1252 gives it, the holes as control codes.
QString ansiReading(const QByteArray &bytes)
{
    QString text;
    // Goes byte by byte so that each byte gives exactly one character. The cast to an unsigned
    // type matters where char is signed: the byte 8C would otherwise be negative and not the value
    // 140.
    for (const char byte : bytes)
        text += QString::fromUcs4(std::u32string(1, rt::byteCharacter(std::uint8_t(byte))).data(), 1);
    return text;
}

void offerTextOnClipboard(const QString &text)
{
    auto *data = new QMimeData;
    data->setText(text);
    QGuiApplication::clipboard()->setMimeData(data);
}

class PasteOverQelWindows : public EncodingCommandsTest, public ::testing::WithParamInterface<const char *> {};

// A VISCII document shown in QEL-WINDOWS; another program's 8-bit text replaces all of it.
TEST_P(PasteOverQelWindows, EightBitTextIsDetectedAsItsBytesAndUndoesInOneStep)
{
    // A part of the sample is enough, and it makes the replaced text differ from the converted
    // paste, so the undo below has something to bring back.
    const QByteArray shown = sample("qelwin").left(600);
    openText(shown, ENC_QELWIN);
    offerTextOnClipboard(ansiReading(sample(GetParam())));
    // With everything selected the paste replaces the whole document, so detection sees the pasted
    // text alone.
    editor.setSelection(0, -1);
    commands.OnPaste();
    EXPECT_EQ(editor.text(), asParagraphs(sample("qelwin")));
    EXPECT_EQ(state.CurrentEncoding, ENC_QELWIN);
    EXPECT_EQ(state.SavedText, asParagraphs(sample(GetParam())));
    EXPECT_EQ(wholeFace(), "QEL Helv");

    ASSERT_TRUE(editor.canUndo());
    editor.undo();
    EXPECT_EQ(editor.text(), shown) << "the replaced text is back";
    EXPECT_EQ(wholeFace(), "QEL Helv");
    // A second step left here would let the user stop halfway, at pasted bytes that are not yet
    // converted.
    EXPECT_FALSE(editor.canUndo()) << "paste and conversion are one step";
    EXPECT_FALSE(editor.isModified());
}

INSTANTIATE_TEST_SUITE_P(Encodings, PasteOverQelWindows, ::testing::Values("vniwin", "viscii", "tcvn"),
                         [](const auto &info) { return std::string(info.param); });

TEST_F(EncodingCommandsTest, PastedTextThatIsNoVietnameseGoesThroughTheInsertionFace)
{
    openText(sample("qelwin").left(200), ENC_QELWIN);
    // English with signs QEL-WINDOWS holds at other bytes than Windows-1252, and text outside
    // Windows-1252: both keep their characters as far as the face holds them.
    for (const QString &text : {QStringLiteral(" This is a plain English text. It has several sentences, and a pound costs \u00a35 today."),
                                QStringLiteral(" Ti\u1ebfng Vi\u1ec7t")}) {
        // The end of the text before this paste marks where the pasted part begins, since the
        // second round is added behind the first.
        const int end = editor.textLength();
        editor.setSelection(end, end);
        offerTextOnClipboard(text);
        commands.OnPaste();
        editor.setSelection(end, -1);
        // Builds the expected text from the face's own table: a character that QEL Helv cannot
        // encode is expected as "?", and the others unchanged.
        QString held = text;
        for (QChar &ch : held) {
            if (!FaceCodec::forFace("QEL Helv").encode(ch))
                ch = u'?';
        }
        // Read through the text cursor, which gives characters, where editor.text() would give the
        // bytes of the face.
        EXPECT_EQ(editor.textCursor().selectedText(), held) << text.toStdString();
    }
}

// A converting command run on the text it expects, and its encodings before and after.
struct UndoRow {
    const char *name;
    const char *sampleBefore;
    VietEncoding before;
    std::function<void(EncodingCommands &)> run;
    // Null when no sample file holds the result; the test then checks only that the text changed.
    const char *sampleAfter;
    VietEncoding after;
};

void PrintTo(const UndoRow &row, std::ostream *out) { *out << row.name; }

// "next_guess" runs two commands but still expects a single undo step: detecting a text that is
// already QEL-WINDOWS changes nothing and so leaves no step of its own.
const UndoRow kUndoRows[] = {
    {"to_viqr", "qelwin", ENC_QELWIN, [](EncodingCommands &c) { c.OnConvertCommand(ID_ENC_TO_VIQR); }, "viqr", ENC_VIQR},
    {"to_viscii", "qelwin", ENC_QELWIN, [](EncodingCommands &c) { c.OnConvertCommand(ID_ENC_TO_VISCII); }, "viscii", ENC_VISCII},
    {"autodetect", "viscii", ENC_NONVIET, [](EncodingCommands &c) { c.OnAutoDetect(); }, "qelwin", ENC_QELWIN},
    {"next_guess", "qelwin", ENC_QELWIN, [](EncodingCommands &c) { c.OnAutoDetect(); c.OnNextGuess(); }, nullptr, ENC_QELWIN},
};

class ConversionUndo : public EncodingCommandsTest, public ::testing::WithParamInterface<UndoRow> {};

TEST_P(ConversionUndo, UndoRestoresTextFacesAndEncodingAndRedoTheConversion)
{
    const UndoRow &row = GetParam();
    openText(sample(row.sampleBefore), row.before);
    const std::string faceBefore = wholeFace();
    row.run(commands);
    const QByteArray converted = editor.text();
    const std::string faceAfter = wholeFace();
    if (row.sampleAfter) {
        ASSERT_EQ(converted, sample(row.sampleAfter));
    }
    // Without a visible change the undo and redo checks below would pass whatever the commands
    // did.
    ASSERT_NE(converted, sample(row.sampleBefore));
    ASSERT_EQ(state.CurrentEncoding, row.after);

    ASSERT_TRUE(editor.canUndo());
    editor.undo();
    EXPECT_EQ(editor.text(), sample(row.sampleBefore));
    EXPECT_EQ(wholeFace(), faceBefore);
    // The current encoding is kept outside the control, yet it has to go back together with the
    // text; otherwise the next conversion would read the restored bytes in the wrong encoding.
    EXPECT_EQ(state.CurrentEncoding, row.before);
    EXPECT_FALSE(editor.isModified());
    EXPECT_FALSE(editor.canUndo()) << "one step, and none is offered that undoes nothing";

    // The checks in between only move the selection, which leaves the redo step in place.
    editor.redo();
    EXPECT_EQ(editor.text(), converted);
    EXPECT_EQ(wholeFace(), faceAfter);
    EXPECT_EQ(state.CurrentEncoding, row.after);
}

INSTANTIATE_TEST_SUITE_P(Commands, ConversionUndo, ::testing::ValuesIn(kUndoRows),
                         [](const auto &info) { return std::string(info.param.name); });

TEST_F(EncodingCommandsTest, AnEmptyPasteLeavesTheUndoOfTheEditBefore)
{
    openText("typed", ENC_QELWIN);
    editor.setSelection(5, 5);
    // Passing true records the edit for undo, unlike the call in setText.
    editor.replaceSelection(" more", true);
    offerTextOnClipboard(QString());
    commands.OnPaste();
    EXPECT_EQ(editor.text(), "typed more");
    ASSERT_TRUE(editor.canUndo());
    // Has to remove " more". If the empty paste had left a step of its own, this undo would be
    // spent on it and the text would stay as it is.
    editor.undo();
    EXPECT_EQ(editor.text(), "typed");
}

TEST_F(EncodingCommandsTest, AnImageOnTheClipboardPastesAsAPictureWithOrWithoutDetection)
{
    for (const bool detect : {true, false}) {
        settings.DetectOnPaste = detect;
        setText("ab");
        editor.setSelection(1, 1);
        QImage image(4, 4, QImage::Format_RGB32);
        image.fill(Qt::blue);
        auto *data = new QMimeData;
        data->setImageData(image);
        QGuiApplication::clipboard()->setMimeData(data);
        commands.OnPaste();
        // The picture takes one position between the two letters and reads as a space in the plain
        // text.
        EXPECT_EQ(editor.text(), "a b") << detect;
        EXPECT_TRUE(editor.streamOut(RichEditControl::StreamFormat::Rtf, false).contains("{\\pict\\pngblip")) << detect;
    }
}

TEST_F(EncodingCommandsTest, CommandsThatChangeNothingLeaveNoUndoAndTheModifiedFlag)
{
    // Opened with detection as QEL-WINDOWS: detecting it again finds it as it is.
    openText(sample("qelwin"), ENC_QELWIN);
    commands.OnAutoDetect();
    EXPECT_EQ(state.CurrentEncoding, ENC_QELWIN);
    EXPECT_FALSE(editor.isModified());
    EXPECT_FALSE(editor.canUndo());

    // A guess whose conversion gives the text back.
    ASSERT_TRUE(commands.canTryNextGuess());
    // ASCII letters read the same in the guessed encoding, and the final line feed keeps the
    // conversion from adding one, so the result equals the text already shown.
    const QByteArray plain = "plain words\n";
    openText(plain, ENC_QELWIN);
    // Set by hand because openText does not save anything; the candidates are still those of the
    // detection above.
    state.SavedText = plain;
    commands.OnNextGuess();
    EXPECT_EQ(editor.text(), plain);
    EXPECT_FALSE(editor.isModified());
    EXPECT_FALSE(editor.canUndo());
}

// ---- Unicode first ----

QByteArray utf8Sample()
{
    return sample("utf8");
}

TEST_F(EncodingCommandsTest, AutoDetectReadsUtf8BytesIntoTheWorkingEncoding)
{
    // A UTF-8 file read without detection: its bytes stand in the control as they are.
    editor.streamIn(RichEditControl::StreamFormat::Text, utf8Sample().toStdString(), false);
    // Left over from an earlier detection, as it were, to show that reading UTF-8 clears it.
    state.SavedText = "old";
    commands.OnAutoDetect();
    EXPECT_EQ(editor.text(), asParagraphs(sample("qelwin")));
    EXPECT_EQ(wholeFace(), "QEL Helv");
    EXPECT_EQ(state.CurrentEncoding, ENC_QELWIN);
    EXPECT_EQ(state.StatusText, "Your text encoding format was UTF-8.");
    EXPECT_EQ(messageLine.shown, QStringList(state.StatusText));
    EXPECT_TRUE(state.SavedText.isEmpty());
    // UTF-8 is recognised as such and not picked from a list of likely encodings, so there is no
    // next guess to offer.
    EXPECT_FALSE(commands.canTryNextGuess());
    EXPECT_TRUE(editor.isModified());
}

TEST_F(EncodingCommandsTest, AutoDetectTellsWhichCharactersNoFaceHolds)
{
    // The first three bytes are the UTF-8 byte-order mark and do not reach the text. E1 BB 87 is
    // U+1EC7, stored as 8C; E4 B8 AD is U+4E2D, which becomes "?" and is counted once.
    setText("\xEF\xBB\xBFVi\xE1\xBB\x87t \xE4\xB8\xAD");
    commands.OnAutoDetect();
    EXPECT_EQ(editor.text(), "Vi\x8Ct ?");
    EXPECT_EQ(messageLine.shown.last(),
              "Characters that no face can show became \"?\": 1; the first is \u201C\u4E2D\u201D (U+4E2D).");
}

struct UnicodePaste {
    const char *name;
    const char *face; // of the insertion point
    QString text;
    QByteArray stored;
    // Empty when the stored text ends up in more than one face, as wholeFace() reports it.
    const char *storedFace; // of the pasted text
    VietEncoding current;   // CurrentEncoding after the paste, from ENC_NONVIET
};

void PrintTo(const UnicodePaste &row, std::ostream *out) { *out << row.name; }

class PastesUnicode : public EncodingCommandsTest, public ::testing::WithParamInterface<UnicodePaste> {};

TEST_P(PastesUnicode, IntoTheFaceThatHoldsItWithoutLegacyDetection)
{
    const UnicodePaste &row = GetParam();
    rt::CHARFORMAT face;
    face.dwMask = rt::CFM_FACE;
    face.setFaceName(row.face);
    // The document is empty, so the default format supplies the face at the insertion point.
    editor.setDefaultCharFormat(face);
    offerTextOnClipboard(row.text);
    commands.OnPaste();
    EXPECT_EQ(editor.text(), row.stored);
    EXPECT_EQ(wholeFace(), row.storedFace);
    EXPECT_EQ(state.CurrentEncoding, row.current);
    EXPECT_TRUE(state.SavedText.isEmpty());
    EXPECT_TRUE(messageLine.shown.isEmpty());
}

// In the first row "\r\n" becomes one paragraph break and the text ends up in several faces. In
// the second, "e" with U+0323 and U+0302 is composed to U+1EC7 and stored as 8C. In the third, the
// same character is stored as AE because the insertion face is a VISCII one, although the current
// encoding still becomes QEL-WINDOWS.
INSTANTIATE_TEST_SUITE_P(
    Unicode, PastesUnicode,
    ::testing::Values(
        UnicodePaste{"precomposed_into_times", "Times New Roman", QString::fromUtf16(u"Ti\u1EBFng Vi\u1EC7t\r\nNam"),
                     "Ti\x89ng Vi\x8Ct\rNam", "", ENC_QELWIN},
        UnicodePaste{"decomposed_into_helv", "QEL Helv", QString::fromUtf16(u"Vie\u0323\u0302t"), "Vi\x8Ct",
                     "QEL Helv", ENC_QELWIN},
        UnicodePaste{"into_viscii_face", "UHo\xE0i 1.1", QString::fromUtf16(u"Vi\u1EC7t"), "Vi\xAEt",
                     "UHo\xE0i 1.1", ENC_QELWIN}),
    [](const auto &info) { return std::string(info.param.name); });

TEST_F(EncodingCommandsTest, UnicodePasteTellsTheStatusLineWhatNoFaceHolds)
{
    // U+1F600 takes two UTF-16 units but counts as one character: one "?" in the text and a total
    // of 2 in the message.
    offerTextOnClipboard(QString::fromUtf16(u"Vi\u1EC7t \U0001F600\u4E2D"));
    commands.OnPaste();
    EXPECT_EQ(editor.text(), "Vi\x8Ct ??");
    EXPECT_EQ(messageLine.shown,
              QStringList("Characters that no face can show became \"?\": 2; the first is \u201C\U0001F600\u201D (U+1F600)."));
}

TEST_F(EncodingCommandsTest, PastedWindows1252ReadingOfUtf8IsUnicode)
{
    // A program that shows UTF-8 bytes in an ANSI font offers "Viá»‡t": those bytes are UTF-8.
    offerTextOnClipboard(ansiReading("Vi\xE1\xBB\x87t Nam"));
    commands.OnPaste();
    EXPECT_EQ(editor.text(), "Vi\x8Ct Nam");
    // Covers just the word with the Vietnamese letter: the six pasted characters of its UTF-8
    // reading have become four.
    editor.setSelection(0, 4);
    EXPECT_EQ(editor.selectionCharFormat().faceName(), "QEL Helv");
    EXPECT_EQ(state.CurrentEncoding, ENC_QELWIN);
    EXPECT_TRUE(state.SavedText.isEmpty()) << "no legacy detection followed";
}

TEST_F(EncodingCommandsTest, UnicodePasteAndAutoDetectUndoAsOneStep)
{
    openText("keep ", ENC_NONVIET);
    editor.setSelection(5, 5);
    offerTextOnClipboard(QString::fromUtf16(u"Vi\u1EC7t"));
    commands.OnPaste();
    ASSERT_EQ(editor.text(), "keep Vi\x8Ct");
    ASSERT_EQ(state.CurrentEncoding, ENC_QELWIN);
    // One undo has to take back both the pasted text and the change of the current encoding.
    editor.undo();
    EXPECT_EQ(editor.text(), "keep ");
    EXPECT_EQ(state.CurrentEncoding, ENC_NONVIET);

    openText("Ti\xE1\xBA\xBFng Vi\xE1\xBB\x87t", ENC_NONVIET);
    // Read back from the control, so the undo is measured against what the document really held
    // before the command.
    const QByteArray before = editor.text();
    commands.OnAutoDetect();
    ASSERT_EQ(state.CurrentEncoding, ENC_QELWIN);
    ASSERT_NE(editor.text(), before);
    editor.undo();
    EXPECT_EQ(editor.text(), before);
    EXPECT_EQ(state.CurrentEncoding, ENC_NONVIET);
}

} // namespace
} // namespace quorvane
