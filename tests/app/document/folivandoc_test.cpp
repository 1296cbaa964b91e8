// Tests of the document: open with detection, type checks on open, the save questions, safe
// saving and the New command, on a real rich-edit control and the real encoding engine.
#include "app/dialogs/newdocumentdialog.h"
#include "app/document/doctypetable.h"
#include "app/document/folivandoc.h"
#include "app/editorapp.h"
#include "app/frame/commandmap.h"
#include "encoding/encodingmanager.h"
#include "platform/convertermodule.h"
#include "platform/dialogrunner.h"
#include "platform/richeditcontrol.h"
#include "tests/support/actingasnobody.h"
#include "tests/support/recordingmessageboxes.h"
#include "tests/support/recordingmessageline.h"
#include "tests/support/testfiles.h"
#include "tests/support/utf16bytes.h"
#include "viet/encodingstate.h"
#include "viet/messageline.h"
#include "viet/vietsettings.h"

#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <deque>

#include <sys/stat.h>

namespace quorvane {
namespace {

using test::RecordingMessageBoxes;
using test::RecordingMessageLine;

// A file that cannot be opened gives a marker instead of nothing, so it cannot be mistaken for an
// empty file in a comparison.
QByteArray readFile(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

// The samples hold the same Vietnamese text in different encodings, which is why tests can open
// one and compare with another.
QString sample(const char *name)
{
    return QStringLiteral(QUORVANE_SAMPLES "/vietnamese.%1.txt")
        .arg(QLatin1String(name));
}

// Answers the dialogs the document runs, in order; a dialog nobody expected is cancelled.
class ScriptedDialogs {
public:
    using Step = std::function<int(QDialog &)>;
    // Takes over the global dialog runner for the life of this object and keeps the one it
    // replaces. The runner refers to this object, so it must not be copied or moved.
    ScriptedDialogs()
    {
        m_previous = setDialogRunner([this](QDialog &dialog) {
            // Recorded before the answer is chosen, so unexpected dialogs show up in the list too.
            // The name includes the namespace, as in "quorvane::CChoiceBox".
            seen << dialog.metaObject()->className();
            if (m_steps.empty())
                return int(QDialog::Rejected);
            // The step is taken off the queue before it runs. If answering a dialog opens another
            // one, that one gets the next step and not the same one again.
            Step step = std::move(m_steps.front());
            m_steps.pop_front();
            return step(dialog);
        });
    }
    ~ScriptedDialogs() { setDialogRunner(m_previous); }

    // Queues the choice of a file and, if given, of a filter; without one the dialog keeps the
    // filter it came with.
    void chooseFile(const QString &path, const QString &filter = {})
    {
        m_steps.push_back([path, filter](QDialog &dialog) {
            // The cast to a reference throws when another kind of dialog turns up, so a wrong
            // order of steps cannot pass unnoticed.
            auto &files = dynamic_cast<QFileDialog &>(dialog);
            if (!filter.isEmpty())
                files.selectNameFilter(filter);
            files.selectFile(path);
            // Called through QDialog, where done() is public. It closes the dialog directly,
            // without the checks on the name that accepting a file dialog makes, so files that do
            // not exist can be chosen as well.
            dialog.done(QDialog::Accepted);
            return int(QDialog::Accepted);
        });
    }
    // Finds the button by its object name, "button11" for 11, and clicks it, so the dialog's own
    // handling sets the result that is returned. The button must exist, since the pointer is not
    // checked.
    void pressButton(int id)
    {
        m_steps.push_back([id](QDialog &dialog) {
            dialog.findChild<QPushButton *>(QStringLiteral("button%1").arg(id))->click();
            return dialog.result();
        });
    }
    void chooseRow(int row)
    {
        m_steps.push_back([row](QDialog &dialog) {
            dialog.findChild<QListWidget *>()->setCurrentRow(row);
            dialog.accept();
            return int(QDialog::Accepted);
        });
    }
    // An empty queue cancels as well; an explicit step is needed to cancel one dialog and still
    // answer a later one, and it makes the expectation visible.
    void cancel()
    {
        m_steps.push_back([](QDialog &) { return int(QDialog::Rejected); });
    }
    bool allUsed() const { return m_steps.empty(); }

    QStringList seen;

private:
    std::deque<Step> m_steps;
    DialogRunner m_previous;
};

// Sets up a document with a real control, real encodings and recorded message boxes, dialogs and
// status texts. What the frame and the view would do is replaced by small functions that note
// their calls. Every test starts with an untitled, empty text document.
class DocumentTest : public testing::Test {
protected:
    // The loader is looked up when the table asks for a module, not now. That lets a test or a
    // derived class set it after this constructor, provided it does so before the first use,
    // because the table loads its modules only once.
    DocumentTest()
        : settings(manager)
        , types([this](const QString &module) { return loader ? loader(module) : nullptr; })
    {
        // Temporary files go to a folder of this test, so leftoverTemporaries() counts its own and
        // no others.
        qputenv("TMP", tempFolder.path().toLocal8Bit());
        DocumentLinks links;
        links.editor = &editor;
        links.encodings = &manager;
        links.encodingState = &state;
        links.vietSettings = &settings;
        links.messageLine = &messageLine;
        links.setDefaultTextFace = [this](const QByteArray &face) { defaultFace = face; };
        links.isPlainFormatted = [this] { return plain; };
        // As the view does: text documents take the default text face.
        links.applyDefaultFormats = [this](bool text) {
            // Rich documents carry their own faces, and an empty face means none has been chosen
            // yet; in both cases the control is left alone.
            if (!text || defaultFace.isEmpty())
                return;
            qel::rt::CHARFORMAT face;
            // The mask limits the change to the face; size, colour and effects keep their
            // defaults.
            face.dwMask = qel::rt::CFM_FACE;
            face.setFaceName(defaultFace.toStdString());
            editor.setDefaultCharFormat(face);
        };
        links.changeKind = [this](int from, int to) { kindChanges.append({from, to}); };
        // Counts the call and marks the control as modified, as a conversion of the text would.
        // The document has to clear that mark itself after loading.
        links.detectText = [this] {
            ++textDetections;
            editor.setModified(true);
        };
        doc = std::make_unique<CFolivanDoc>(links, types);
        // Without this every New would run the type dialog. The type is set as well, so that
        // OnNewDocument below starts with text and not with the Word type.
        app.m_askTypeOnNew = false;
        app.m_typeForNew = DT_TEXT;
        doc->OnNewDocument();
    }
    // The environment belongs to the whole process, so the variable must not keep pointing at a
    // folder that is about to be deleted.
    ~DocumentTest() override { qunsetenv("TMP"); }

    // QFile::copy does not overwrite, and its result is not checked here, so a test must use each
    // target name only once.
    QString copyIn(const QString &source, const QString &name)
    {
        const QString path = dir.filePath(name);
        QFile::copy(source, path);
        return path;
    }
    QString write(const QString &name, const QByteArray &bytes)
    {
        return test::writeTestFile(dir.path(), name, bytes);
    }
    // Looks for the working files left in the temporary folder by their name prefix; an empty list
    // means that all of them were removed.
    QStringList leftoverTemporaries() const
    {
        return QDir(tempFolder.path()).entryList({"qelsv*"}, QDir::Files);
    }
    // The text as the document would save it as plain text.
    QByteArray plainText() const
    {
        return editor.streamOut(RichEditControl::StreamFormat::Text, false);
    }

    CEditorApp app;
    RichEditControl editor;
    qel::CEncodingManager manager;
    VietSettings settings;
    EncodingState state;
    RecordingMessageLine messageLine;
    RecordingMessageBoxes boxes;
    // Being a member, it hands back the earlier dialog runner at the end of the test, even when
    // the test has installed a runner of its own in between.
    ScriptedDialogs dialogs;
    // Loads the converter modules of `types`; none by default.
    DocTypeTable::ModuleLoader loader;
    // Declared after the loader, which its function reads; members are destroyed in reverse order,
    // so the loader outlives the table.
    DocTypeTable types;
    QTemporaryDir dir;
    QTemporaryDir tempFolder;
    QByteArray defaultFace;
    // What the document hears when it asks whether the text has no formatting. Setting it to false
    // brings up the question about the format on saving as text.
    bool plain = true;
    QList<QPair<int, int>> kindChanges;
    int textDetections = 0;
    // Last on purpose: it is destroyed first, while the control, the encodings and the state it
    // points to still exist.
    std::unique_ptr<CFolivanDoc> doc;
};

// ---- Open with detection ----

struct DetectedOpen {
    const char *name;
    const char *sample;
    const char *status; // nullptr: no status text
    // The encoding the text is in after opening, not the one the file had. Converted rows
    // therefore all expect ENC_QELWIN.
    qel::VietEncoding current;
    const char *face;
    const char *shownAs; // the sample whose bytes the document then holds
    int docType = DT_TEXT;
};

class OpensWithDetection : public DocumentTest,
                           public testing::WithParamInterface<DetectedOpen> {};

TEST_P(OpensWithDetection, ShowsTextInWorkingEncoding)
{
    const DetectedOpen &row = GetParam();
    // Every sample gets the same name, so nothing but the bytes can tell the encodings apart.
    const QString path = copyIn(sample(row.sample), QStringLiteral("letter.txt"));
    dialogs.chooseFile(path);
    doc->OpenWithDetection();

    EXPECT_EQ(state.CurrentEncoding, row.current);
    EXPECT_EQ(defaultFace, row.face);
    if (row.status) {
        EXPECT_EQ(state.StatusText, QLatin1String(row.status));
        // Shown at once, and again when the file has been read.
        EXPECT_EQ(messageLine.shown,
                  QStringList({QLatin1String(row.status), QLatin1String(row.status)}));
    } else {
        // A file already in the working encoding needs no conversion and no message; the usual
        // prompt appears once instead.
        EXPECT_TRUE(state.StatusText.isEmpty());
        EXPECT_EQ(messageLine.shown, QStringList(QStringLiteral("For Help, press F1")));
    }
    // Compares with the file of the expected result, byte for byte, so a loss in the conversion or
    // in the control shows up.
    EXPECT_EQ(plainText(), readFile(sample(row.shownAs)));
    EXPECT_EQ(doc->pathName(), path);
    EXPECT_EQ(doc->title(), "letter.txt");
    // Loading, converting and setting the face all touch the control, yet a freshly opened
    // document must not ask to be saved. The path is also that of the user's file and not of a
    // temporary copy.
    EXPECT_FALSE(doc->isModified());
    EXPECT_EQ(doc->m_docType, row.docType);
    EXPECT_EQ(app.m_recentFiles.files(), QStringList(path));
    EXPECT_TRUE(leftoverTemporaries().isEmpty());
    EXPECT_TRUE(boxes.shown.isEmpty());
    EXPECT_FALSE(app.m_openAsDosText);
}

// Four legacy encodings and UTF-8 end as the same QEL-WINDOWS bytes. Only the UTF-8 row has a type
// of its own, because that type makes Save write Unicode again.
INSTANTIATE_TEST_SUITE_P(
    Document, OpensWithDetection,
    testing::Values(
        DetectedOpen{"vniwin_converted", "vniwin", "Your file encoding format is VNI-WINDOWS.",
                     qel::ENC_QELWIN, "QEL Helv", "qelwin"},
        DetectedOpen{"viscii_converted", "viscii",
                     "Your file encoding format is VISCII (VietStd).", qel::ENC_QELWIN,
                     "QEL Helv", "qelwin"},
        DetectedOpen{"tcvn_converted", "tcvn", "Your file encoding format is TCVN-1 (Vietnam).",
                     qel::ENC_QELWIN, "QEL Helv", "qelwin"},
        DetectedOpen{"qelwin_asIs", "qelwin", nullptr, qel::ENC_QELWIN, "QEL Helv", "qelwin"},
        DetectedOpen{"viqr_converted", "viqr", "Your file encoding format is VietNet (VIQR).",
                     qel::ENC_QELWIN, "QEL Helv", "qelwin"},
        DetectedOpen{"unicode_toWorking", "utf8", "Your file encoding format is UTF-8.",
                     qel::ENC_QELWIN, "QEL Helv", "qelwin", DT_UTF8TEXT}),
    [](const auto &info) { return std::string(info.param.name); });

TEST_F(DocumentTest, NonVietnameseTextOpensAsIsInCourier)
{
    // Plain ASCII with no Vietnamese words. The result must be "not Vietnamese" with the text
    // unchanged, rather than a guess at one of the encodings that use ASCII letters, such as VIQR.
    const QByteArray english = "This is a plain English text. It has several sentences, and it does "
                               "not contain any Vietnamese words at all.\n";
    dialogs.chooseFile(write("english.txt", english));
    doc->OpenWithDetection();
    EXPECT_EQ(state.CurrentEncoding, qel::ENC_NONVIET);
    EXPECT_EQ(defaultFace, "Courier New");
    EXPECT_TRUE(state.StatusText.isEmpty());
    EXPECT_EQ(plainText(), english);
    EXPECT_EQ(doc->m_docType, DT_TEXT);
}

// ---- Unicode text ----

QByteArray utf8Sample()
{
    return readFile(sample("utf8"));
}

// Turns UTF-8 into UTF-16 with a byte order mark. The view points into the local string, so the
// bytes are copied into the result before that string is gone.
QByteArray utf16(const QByteArray &utf8, bool bigEndian)
{
    const QString text = QString::fromUtf8(utf8);
    return QByteArray::fromStdString(test::utf16WithMark(
        std::u16string_view(reinterpret_cast<const char16_t *>(text.utf16()), std::size_t(text.size())), bigEndian));
}

struct UnicodeOpen {
    const char *name;
    QByteArray bytes;
    // The name the status message must give, which shows whether the byte order was recognised.
    const char *form;
};

class OpensUnicodeText : public DocumentTest, public testing::WithParamInterface<UnicodeOpen> {};

// Every form gives the same text in QEL-WINDOWS, kept as Unicode text: Save writes it back as
// UTF-8, composed, without a mark, with the file's line endings.
TEST_P(OpensUnicodeText, IntoTheWorkingEncodingAndSavesAsUtf8)
{
    const UnicodeOpen &row = GetParam();
    const QString path = write("letter.txt", row.bytes);
    dialogs.chooseFile(path);
    doc->OpenWithDetection();

    EXPECT_EQ(state.CurrentEncoding, qel::ENC_QELWIN);
    EXPECT_EQ(state.StatusText, QStringLiteral("Your file encoding format is %1.").arg(QLatin1String(row.form)));
    EXPECT_EQ(defaultFace, "QEL Helv");
    EXPECT_EQ(plainText(), readFile(sample("qelwin")));
    EXPECT_EQ(doc->m_docType, DT_UTF8TEXT);
    EXPECT_FALSE(doc->isModified());
    EXPECT_TRUE(boxes.shown.isEmpty());
    // Over a selection of the whole text the face is checked on the characters themselves, not
    // just on the default format.
    editor.selectAll();
    EXPECT_EQ(editor.selectionCharFormat().faceName(), "QEL Helv");

    // One expected file for all forms: decomposed letters come back composed, and UTF-16 and
    // marked files come back as UTF-8 without a mark.
    ASSERT_TRUE(doc->OnFileSave());
    EXPECT_EQ(readFile(path), utf8Sample());
}

INSTANTIATE_TEST_SUITE_P(
    Document, OpensUnicodeText,
    testing::Values(UnicodeOpen{"precomposed", utf8Sample(), "UTF-8"},
                    UnicodeOpen{"decomposed",
                                QString::fromUtf8(utf8Sample()).normalized(QString::NormalizationForm_D).toUtf8(),
                                "UTF-8"},
                    UnicodeOpen{"mark_utf8", "\xEF\xBB\xBF" + utf8Sample(), "UTF-8"},
                    UnicodeOpen{"mark_utf16le", utf16(utf8Sample(), false), "UTF-16LE"},
                    UnicodeOpen{"mark_utf16be", utf16(utf8Sample(), true), "UTF-16BE"}),
    [](const auto &info) { return std::string(info.param.name); });

TEST_F(DocumentTest, UnicodeKeepsLineEndingsAndWhatOnlyThePlainFaceHolds)
{
    // Typographic quotes and a dash have no place in QEL-WINDOWS; they stay in the plain face.
    const QByteArray text = "\xE2\x80\x9CVi\xE1\xBB\x87t\xE2\x80\x9D \xE2\x80\x94 Nam\r\nhai\r\n";
    // The text is a quoted word, a dash and two lines ending in CR LF. In the control the opening
    // quote is character 0 and the four letters of the word are 1 to 4.
    const QString path = write("quotes.txt", text);
    dialogs.chooseFile(path);
    doc->OpenWithDetection();
    EXPECT_TRUE(boxes.shown.isEmpty());
    EXPECT_EQ(editor.lineEnding(), qel::rt::LineEnding::CRLF);
    // The quote alone is in the plain face and the word after it in the Vietnamese one. Opening
    // has to split the text into runs by what each face can show.
    editor.setSelection(0, 1);
    EXPECT_EQ(editor.selectionCharFormat().faceName(), "Courier New");
    editor.setSelection(1, 5);
    EXPECT_EQ(editor.selectionCharFormat().faceName(), "QEL Helv");
    // Quotes, dash and both CR LF pairs return exactly, so the mix of faces must be turned back
    // into Unicode run by run.
    ASSERT_TRUE(doc->OnFileSave());
    EXPECT_EQ(readFile(path), text);
}

TEST_F(DocumentTest, UnicodeThatNoFaceHoldsIsOpenedOnlyWhenTheUserAgrees)
{
    // Puts text straight into the control without marking it modified. The document sees nothing
    // to save, so the only question in this test is the one about the characters.
    editor.streamIn(RichEditControl::StreamFormat::Text, "keep", false);
    state.CurrentEncoding = qel::ENC_VISCII;
    // Two characters have no face: U+4E2D and one above U+FFFF. The second is a pair of units in
    // UTF-16 but counts as one character, hence the 2 in the message.
    const QString path = write("cjk.txt", "Vi\xE1\xBB\x87t \xE4\xB8\xAD \xF0\x9F\x98\x80");
    boxes.answers = {MessageAnswer::No};
    dialogs.chooseFile(path);
    doc->OpenWithDetection();
    ASSERT_EQ(boxes.shown.size(), 1);
    EXPECT_EQ(boxes.shown[0].text, "Characters of cjk.txt that no face can show will read as \"?\": 2; "
                                   "the first is \u201C\u4E2D\u201D (U+4E2D).\nOpen it anyway?");
    // After No, text, encoding, status and the list of recent files are all as before, so the
    // question has to come before any of them is changed.
    EXPECT_EQ(plainText(), "keep");
    EXPECT_EQ(state.CurrentEncoding, qel::ENC_VISCII);
    EXPECT_TRUE(state.StatusText.isEmpty());
    EXPECT_TRUE(app.m_recentFiles.files().isEmpty());

    boxes.answers = {MessageAnswer::Yes};
    dialogs.chooseFile(path);
    doc->OpenWithDetection();
    // Each character without a face reads as one question mark, and the Vietnamese letter becomes
    // the single byte 8C.
    EXPECT_EQ(plainText(), "Vi\x8Ct ? ?");
    EXPECT_EQ(state.CurrentEncoding, qel::ENC_QELWIN);
    EXPECT_EQ(doc->pathName(), path);
}

TEST_F(DocumentTest, RtfFromACurrentWordProcessorOpensInVietnamese)
{
    // Vietnamese as \uN in Times New Roman: with "?" fallbacks, with \'hh fallbacks, and the
    // whole file otherwise ASCII, so that detection finds no encoding.
    const QByteArray rtf = "{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0\\froman Times New Roman;}}"
                           "\\f0\\fs24 Ti\\u7871?ng {\\b Vi\\uc1\\u7879\\'3ft}\\par}";
    // 7871 is U+1EBF and 7879 is U+1EC7, which QEL-WINDOWS holds as the bytes 89 and 8C. The
    // fallback after each number, "?" or the escape for 3F, must be skipped, or the text would
    // show a question mark beside the letter.
    dialogs.chooseFile(write("letter.rtf", rtf));
    doc->OpenWithDetection();
    EXPECT_EQ(doc->m_docType, DT_RTF);
    EXPECT_EQ(editor.text(), "Ti\x89ng Vi\x8Ct");
    // Characters 0 to 4 are the first word and 6 to 9 the second, which was bold in the file.
    // Changing the face must not cost the other formats.
    editor.setSelection(0, 5);
    EXPECT_EQ(editor.selectionCharFormat().faceName(), "QEL Helv");
    editor.setSelection(6, 10);
    EXPECT_TRUE(editor.selectionCharFormat().dwEffects & qel::rt::CFE_BOLD);
    EXPECT_EQ(state.CurrentEncoding, qel::ENC_QELWIN);
    EXPECT_EQ(state.StatusText, "Your file encoding format is Unicode.");
    EXPECT_TRUE(boxes.shown.isEmpty());

    // 20013 is U+4E2D again, this time written as an RTF escape. After No, the letter opened
    // before is still there.
    boxes.answers = {MessageAnswer::No};
    dialogs.chooseFile(write("cjk.rtf", "{\\rtf1\\ansi{\\fonttbl{\\f0 Arial;}}\\f0 \\u20013?}"));
    doc->OpenWithDetection();
    ASSERT_EQ(boxes.shown.size(), 1);
    EXPECT_TRUE(boxes.shown[0].text.startsWith("Characters of cjk.rtf that no face can show"));
    EXPECT_EQ(editor.text(), "Ti\x89ng Vi\x8Ct");
}

TEST_F(DocumentTest, LegacyTextSavedAsUnicodeReadsAsVietnameseElsewhere)
{
    dialogs.chooseFile(copyIn(sample("vniwin"), "letter.txt"));
    doc->OpenWithDetection();
    const QString target = dir.filePath("letter-utf8.txt");
    // The filter chosen in the dialog decides the type that is written; both this and plain text
    // use the extension .txt.
    dialogs.chooseFile(target, "Unicode Text Document (UTF-8) (*.txt)");
    ASSERT_TRUE(doc->OnFileSaveAs());
    EXPECT_EQ(readFile(target), utf8Sample());
    EXPECT_EQ(doc->m_docType, DT_UTF8TEXT);
    // Unicode text has no settings of its own: wrapping and bars are kept with those of plain
    // text.
    EXPECT_EQ(doc->OptionsTypeOf(DT_UTF8TEXT), DT_TEXT);
}

TEST_F(DocumentTest, WithoutDetectionOpensAsIsInCourier)
{
    settings.DetectOnOpen = false;
    // Starts from a Vietnamese encoding, so the test shows that opening resets it and does not
    // merely leave the initial value.
    state.CurrentEncoding = qel::ENC_QELWIN;
    const QString path = copyIn(sample("vniwin"), "letter.txt");
    dialogs.chooseFile(path);
    doc->OpenWithDetection();
    EXPECT_EQ(state.CurrentEncoding, qel::ENC_NONVIET);
    EXPECT_EQ(defaultFace, "Courier New");
    EXPECT_EQ(plainText(), readFile(sample("vniwin")));
    EXPECT_EQ(app.m_recentFiles.files(), QStringList(path));
}

TEST_F(DocumentTest, EncodingMessageAndStateFollowTheFileThatOpened)
{
    const QString viscii = copyIn(sample("viscii"), "viscii.txt");
    const QString tcvn = copyIn(sample("tcvn"), "tcvn.txt");
    const QString qelwin = copyIn(sample("qelwin"), "qelwin.txt");
    const QString idle = QStringLiteral("For Help, press F1");
    struct Step {
        // Refers to the paths above, which outlive the array.
        const QString &path;
        bool detect;
        qel::VietEncoding current;
        const char *status; // nullptr: none
    };
    // The order matters: the second file opens without detection right after one that had a
    // message, so a message or encoding left over would be noticed. The last does the same for a
    // file that needs no conversion.
    const Step steps[] = {
        {viscii, true, qel::ENC_QELWIN, "Your file encoding format is VISCII (VietStd)."},
        {tcvn, false, qel::ENC_NONVIET, nullptr},
        {viscii, true, qel::ENC_QELWIN, "Your file encoding format is VISCII (VietStd)."},
        {qelwin, true, qel::ENC_QELWIN, nullptr},
    };
    for (const Step &step : steps) {
        settings.DetectOnOpen = step.detect;
        ASSERT_TRUE(doc->OpenFileWithDetection(step.path, DT_DEFAULT));
        EXPECT_EQ(state.CurrentEncoding, step.current) << step.path.toStdString();
        EXPECT_EQ(state.StatusText, step.status ? QString(step.status) : QString());
        EXPECT_EQ(messageLine.shown.last(), step.status ? QString(step.status) : idle);
    }
}

TEST_F(DocumentTest, UnreadableFileIsReportedOnceWithItsCause)
{
    editor.streamIn(RichEditControl::StreamFormat::Text, "keep", false);
    state.CurrentEncoding = qel::ENC_VISCII;
    const QString path = copyIn(sample("viscii"), "locked.txt");
    // No permissions at all: the file exists and has a name, but cannot be read.
    ASSERT_EQ(::chmod(QFile::encodeName(path).constData(), 0), 0);
    // With detection the file is read once more, ahead of loading. Both ways must end in exactly
    // one message, not one for each attempt.
    for (const bool detect : {true, false}) {
        boxes.shown.clear();
        settings.DetectOnOpen = detect;
        {
            // Root reads every file; as "nobody" for the open it cannot read this one.
            const test::ActingAsNobody nobody;
            // Only the open runs with reduced rights. They are given back at the end of this
            // block, before the results are checked.
            EXPECT_FALSE(doc->OpenFileWithDetection(path, DT_DEFAULT));
        }
        EXPECT_EQ(boxes.texts(), QStringList("Unable to read from " + path + ", access is denied."));
        EXPECT_EQ(plainText(), "keep");
        EXPECT_EQ(state.CurrentEncoding, qel::ENC_VISCII);
    }
}

TEST_F(DocumentTest, TooLargeFileIsRefusedUnreadWithItsName)
{
    editor.streamIn(RichEditControl::StreamFormat::Text, "keep", false);
    settings.DetectOnOpen = false;
    const QString path = dir.filePath(QStringLiteral("huge.txt"));
    QFile huge(path);
    // Sparse: a size past the document limit without its bytes on disk.
    ASSERT_TRUE(huge.open(QIODevice::WriteOnly) && huge.resize((qint64(1) << 30) + 1));
    huge.close();
    // The file has 2^30 + 1 = 1073741825 bytes. With detection off, the refusal has to come from
    // loading itself, and the text in the control must survive it.
    EXPECT_FALSE(doc->OpenDocumentFile(path));
    ASSERT_EQ(boxes.shown.size(), 1);
    EXPECT_TRUE(boxes.shown[0].text.contains(path)) << boxes.shown[0].text.toStdString();
    EXPECT_EQ(plainText(), "keep");
}

TEST_F(DocumentTest, CancelledOpenChangesNothing)
{
    editor.streamIn(RichEditControl::StreamFormat::Text, "keep", false);
    state.CurrentEncoding = qel::ENC_VISCII;
    // The old message goes even though the dialog is cancelled, while text, encoding and recent
    // files stay. The status belongs to the attempt to open, not to the document.
    state.StatusText = "old";
    dialogs.cancel();
    doc->OpenWithDetection();
    EXPECT_EQ(plainText(), "keep");
    EXPECT_EQ(state.CurrentEncoding, qel::ENC_VISCII);
    EXPECT_TRUE(state.StatusText.isEmpty());
    EXPECT_TRUE(app.m_recentFiles.files().isEmpty());
}

TEST_F(DocumentTest, OpenFilterIndexIsRemembered)
{
    const QString path = write("notes.rtf", "{\\rtf1\\ansi Hello\\par}");
    dialogs.chooseFile(path, "Rich Text Format (*.rtf)");
    doc->OpenWithDetection();
    // The remembered index counts from one, the table's from zero. No converters are loaded here,
    // so RTF is the first entry and the value is 1.
    EXPECT_EQ(app.m_openFilterIndex, 1 + types.FilterIndexFromType(DT_RTF, true));
    EXPECT_EQ(doc->m_docType, DT_RTF);
    EXPECT_TRUE(doc->m_isRich);
    EXPECT_EQ(editor.text(), "Hello");
}

TEST_F(DocumentTest, DosFilterMakesTextDosTextButLeavesRtfAlone)
{
    // The filter says how to read text, not what the file is: it turns plain text into MS-DOS
    // text, but a file that begins as RTF stays RTF. The flag it sets must be cleared after each
    // open, or the next file would be read as MS-DOS text too.
    const QString dosFilter = "Text Documents - MS-DOS Format (*.txt)";
    dialogs.chooseFile(write("dos.txt", "plain words\n"), dosFilter);
    doc->OpenWithDetection();
    EXPECT_EQ(doc->m_docType, DT_DOSTEXT);
    EXPECT_FALSE(doc->m_isRich);
    EXPECT_FALSE(app.m_openAsDosText);

    dialogs.chooseFile(write("rich.txt", "{\\rtf1\\ansi Hello\\par}"), dosFilter);
    doc->OpenWithDetection();
    EXPECT_EQ(doc->m_docType, DT_RTF);
    EXPECT_EQ(editor.text(), "Hello");
}

// ---- What OnOpenDocument refuses ----

struct RefusedOpen {
    const char *name;
    const char *fileName;
    QByteArray bytes; // empty: no file at all
    // May hold %1, which the test replaces with the full path.
    QString message;
    MessageIcon icon;
};

class RefusesToOpen : public DocumentTest, public testing::WithParamInterface<RefusedOpen> {};

TEST_P(RefusesToOpen, WithMessageAndDocumentUntouched)
{
    const RefusedOpen &row = GetParam();
    editor.streamIn(RichEditControl::StreamFormat::Text, "keep", false);
    const QString path = row.bytes.isEmpty() ? dir.filePath(QLatin1String(row.fileName))
                                             : write(QLatin1String(row.fileName), row.bytes);
    // Opens directly, without dialog or detection of the encoding, so the message comes from the
    // type check or from the failed read.
    EXPECT_FALSE(doc->OpenDocumentFile(path));
    ASSERT_EQ(boxes.shown.size(), 1);
    // replace() works on a copy of the row's text and leaves messages without %1 as they are,
    // which suits both kinds of row.
    EXPECT_EQ(boxes.shown[0].text, QString(row.message).replace("%1", path));
    EXPECT_EQ(boxes.shown[0].icon, row.icon);
    EXPECT_EQ(plainText(), "keep");
    EXPECT_EQ(doc->m_docType, DT_TEXT);
    EXPECT_TRUE(doc->pathName().isEmpty());
}

// A known type that cannot be loaded gives an information box, a file that is not there a warning.
// The two bytes MZ at the start are what makes the first row an executable.
INSTANTIATE_TEST_SUITE_P(
    Document, RefusesToOpen,
    testing::Values(
        RefusedOpen{"executable", "tool.exe", "MZ\x90", "Can not load Executable files.",
                    MessageIcon::Information},
        RefusedOpen{"word2", "old.doc", QByteArray::fromHex("DBA52D00FF"),
                    "Can not load Word for Windows 2.0 files.", MessageIcon::Information},
        RefusedOpen{"missing", "absent.txt", {},
                    "%1\nCannot find this file.\nPlease verify that the correct path and file "
                    "name are given.",
                    MessageIcon::Warning}),
    [](const auto &info) { return std::string(info.param.name); });

TEST_F(DocumentTest, ForcedTextShowsRtfSource)
{
    // The option to read as text outranks the signature, so the RTF is shown as its source, with
    // nothing interpreted.
    app.m_cmdInfo.m_forceText = true;
    const QByteArray source = "{\\rtf1\\ansi Hello\\par}";
    ASSERT_TRUE(doc->OpenDocumentFile(write("notes.rtf", source)));
    EXPECT_EQ(doc->m_docType, DT_TEXT);
    EXPECT_EQ(plainText(), source);
}

TEST_F(DocumentTest, ModifiedDocumentAsksBeforeItIsReplaced)
{
    editor.streamIn(RichEditControl::StreamFormat::Text, "draft", false);
    // Loading text into the control does not count as an edit, so the mark is set by hand to bring
    // up the question.
    editor.setModified(true);
    boxes.answers = {MessageAnswer::Cancel};
    EXPECT_FALSE(doc->OpenDocumentFile(write("other.txt", "other")));
    ASSERT_EQ(boxes.shown.size(), 1);
    EXPECT_EQ(boxes.shown[0].text, "Save changes to Untitled?");
    EXPECT_EQ(boxes.shown[0].buttons, MessageButtons::YesNoCancel);
    EXPECT_EQ(plainText(), "draft");

    // The same file is opened again. No goes on without saving, while Cancel above ended the open
    // before the text was touched.
    boxes.answers = {MessageAnswer::No};
    EXPECT_TRUE(doc->OpenDocumentFile(dir.filePath("other.txt")));
    EXPECT_EQ(plainText(), "other");
}

TEST_F(DocumentTest, UntitledTextReplacesTheDocumentAfterTheQuestion)
{
    ASSERT_TRUE(doc->OpenDocumentFile(write("letter.rtf", "{\\rtf1 letter}")));
    editor.setModified(true);
    boxes.answers = {MessageAnswer::Cancel};
    EXPECT_FALSE(doc->ReplaceWithUntitledText("Date: today\r\nmail"));
    EXPECT_EQ(doc->pathName(), dir.filePath("letter.rtf"));

    // Opening the RTF file has already reported a change of kind. Clearing the list leaves the one
    // from RTF to text.
    kindChanges.clear();
    boxes.answers = {MessageAnswer::No};
    EXPECT_TRUE(doc->ReplaceWithUntitledText("Date: today\r\nmail"));
    // The text arrives with its CR LF intact and without a name, and it counts as unmodified, so
    // leaving it at once raises no question.
    EXPECT_EQ(plainText(), "Date: today\r\nmail");
    EXPECT_TRUE(doc->pathName().isEmpty());
    EXPECT_EQ(doc->title(), "Untitled");
    EXPECT_FALSE(doc->isModified());
    EXPECT_EQ(doc->m_docType, DT_TEXT);
    EXPECT_EQ(kindChanges, (QList<QPair<int, int>>{{DT_RTF, DT_TEXT}}));
}

TEST_F(DocumentTest, TypeChangeTellsTheFrameUnlessQuiet)
{
    kindChanges.clear();
    // Quiet changes the type and the rich flag but does not tell the frame. The next notice
    // therefore starts from DT_RTF, although that type was never announced.
    doc->ChangeDocType(DT_RTF, true);
    EXPECT_TRUE(kindChanges.isEmpty());
    EXPECT_TRUE(doc->m_isRich);
    doc->ChangeDocType(DT_DOSTEXT, false);
    EXPECT_EQ(kindChanges, (QList<QPair<int, int>>{{DT_RTF, DT_DOSTEXT}}));
    EXPECT_FALSE(doc->m_isRich);
    // Setting the type the document already has is no change, so the count stays at one.
    doc->ChangeDocType(DT_DOSTEXT, false);
    EXPECT_EQ(kindChanges.size(), 1);
    // Which type's settings a document uses: MS-DOS text shares those of text and an embedded
    // object those of RTF, while the others keep their own.
    const std::pair<int, int> options[] = {{DT_DOSTEXT, DT_TEXT}, {DT_EMBEDDED, DT_RTF},
                                           {DT_TEXT, DT_TEXT},    {DT_DEFAULT, DT_DEFAULT},
                                           {DT_WRITE, DT_WRITE}};
    for (const auto &[type, kept] : options)
        EXPECT_EQ(doc->OptionsTypeOf(type), kept) << type;
}

// ---- Saving ----

TEST_F(DocumentTest, PlainTextSavesWithoutQuestion)
{
    const QString path = write("plain.txt", "old\n");
    ASSERT_TRUE(doc->OpenDocumentFile(path));
    editor.streamIn(RichEditControl::StreamFormat::Text, "new text\n", false);
    editor.setModified(true);
    EXPECT_TRUE(doc->OnFileSave());
    EXPECT_TRUE(dialogs.seen.isEmpty());
    EXPECT_TRUE(boxes.shown.isEmpty());
    EXPECT_EQ(readFile(path), "new text\n");
    EXPECT_FALSE(doc->isModified());
    // Hidden files are listed too, since saving works through a temporary file beside the target.
    // A single entry shows that nothing was left behind.
    EXPECT_TRUE(QDir(dir.path()).entryList(QDir::Hidden | QDir::Files).contains("plain.txt"));
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Hidden | QDir::Files | QDir::NoDotAndDotDot).size(),
              1);
}

TEST_F(DocumentTest, FormattedTextAsksForFormatThenSaveAs)
{
    const QString path = write("plain.txt", "old\n");
    ASSERT_TRUE(doc->OpenDocumentFile(path));
    plain = false;
    const QString target = dir.filePath("plain.rtf");
    // The steps have to be queued in the order in which the dialogs come: first the question about
    // the format, then Save As because the type has changed.
    dialogs.pressButton(11); // "&Rich Text Document"
    dialogs.chooseFile(target, "Rich Text Format (*.rtf)");
    kindChanges.clear();
    EXPECT_TRUE(doc->OnFileSave());
    EXPECT_TRUE(dialogs.allUsed());
    EXPECT_EQ(dialogs.seen, QStringList({"quorvane::CChoiceBox", "QFileDialog"}));
    EXPECT_TRUE(readFile(target).startsWith("{\\rtf"));
    // The text file keeps its old contents: choosing another format makes a second file and the
    // document moves on to it.
    EXPECT_EQ(readFile(path), "old\n");
    EXPECT_EQ(doc->m_docType, DT_RTF);
    EXPECT_EQ(doc->pathName(), target);
    EXPECT_EQ(kindChanges, (QList<QPair<int, int>>{{DT_TEXT, DT_RTF}}));
}

// The help's "Saving" page: choosing a text type in Save As is the choice made, not a question.
TEST_F(DocumentTest, SaveAsToATextTypeSavesTheCharactersWithoutAQuestion)
{
    ASSERT_TRUE(doc->OpenDocumentFile(write("letter.rtf", "{\\rtf1\\ansi {\\b Bold} words\\par}")));
    // The same formatted state that raises the question on Save must not raise it here.
    plain = false;
    const QString target = dir.filePath("letter.txt");
    dialogs.chooseFile(target, "Text Documents (*.txt)");
    EXPECT_TRUE(doc->OnFileSaveAs());
    EXPECT_EQ(dialogs.seen, QStringList({"QFileDialog"}));
    EXPECT_TRUE(boxes.shown.isEmpty());
    // The bold is lost and the words stay. The closing paragraph mark adds no line end.
    EXPECT_EQ(readFile(target), "Bold words");
    EXPECT_EQ(doc->m_docType, DT_TEXT);
}

TEST_F(DocumentTest, FormatQuestionNamesTheDocument)
{
    ASSERT_TRUE(doc->OpenDocumentFile(write("thu gui.txt", "x\n")));
    plain = false;
    QString question;
    dialogs.cancel();
    // Replaces the scripted runner to read the label while the dialog still exists, and then
    // cancels it.
    setDialogRunner([&question](QDialog &dialog) {
        question = dialog.findChild<QLabel *>("message")->text();
        dialog.reject();
        return dialog.result();
    });
    EXPECT_FALSE(doc->OnFileSave());
    EXPECT_EQ(question, "You are about to save the document in Text-Only format, which will "
                        "remove all formatting. Save thu gui.txt as");
    EXPECT_EQ(readFile(dir.filePath("thu gui.txt")), "x\n");
}

TEST_F(DocumentTest, ChoosingTextKeepsTextAndSavesInPlace)
{
    const QString path = write("plain.txt", "old\n");
    ASSERT_TRUE(doc->OpenDocumentFile(path));
    editor.streamIn(RichEditControl::StreamFormat::Text, "kept\n", false);
    plain = false;
    // Picks text although the document has formatting: the file is written under its own name,
    // with no Save As dialog after the question.
    dialogs.pressButton(12); // "&Text Document"
    EXPECT_TRUE(doc->OnFileSave());
    EXPECT_EQ(readFile(path), "kept\n");
    EXPECT_EQ(doc->m_docType, DT_TEXT);
}

TEST_F(DocumentTest, UnwritableTypeAsksForAnotherFormat)
{
    const QString path = write("plain.txt", "old\n");
    ASSERT_TRUE(doc->OpenDocumentFile(path));
    // No converter is loaded in this test, so the Write type can be set but not written. Quiet
    // keeps the change out of kindChanges.
    doc->ChangeDocType(DT_WRITE, true);
    boxes.answers = {MessageAnswer::No};
    EXPECT_FALSE(doc->OnFileSave());
    ASSERT_EQ(boxes.shown.size(), 1);
    EXPECT_EQ(boxes.shown[0].text, "Can not save this file in its current format.  Do you wish "
                                   "to save this file in a different format?");
    EXPECT_EQ(boxes.shown[0].buttons, MessageButtons::YesNo);
    EXPECT_EQ(boxes.shown[0].icon, MessageIcon::Question);
    EXPECT_TRUE(dialogs.seen.isEmpty());

    // Yes leads to Save As, and cancelling there counts as a failed save. The type stays what it
    // was, because only a finished save may change it.
    boxes.answers = {MessageAnswer::Yes};
    dialogs.cancel();
    EXPECT_FALSE(doc->OnFileSave());
    EXPECT_EQ(dialogs.seen, QStringList({"QFileDialog"}));
    EXPECT_EQ(doc->m_docType, DT_WRITE);
    EXPECT_EQ(readFile(path), "old\n");
}

TEST_F(DocumentTest, FailedSaveAsLeavesNothingAndKeepsNameAndType)
{
    const QString path = write("plain.txt", "old\n");
    ASSERT_TRUE(doc->OpenDocumentFile(path));
    // The folder does not exist, so writing fails after a new name and type have already been
    // chosen. Both must be dropped again, or the next Save would go to the wrong place.
    const QString target = dir.filePath("missing-folder/copy.rtf");
    dialogs.chooseFile(target, "Rich Text Format (*.rtf)");
    EXPECT_FALSE(doc->OnFileSaveAs());
    ASSERT_EQ(boxes.shown.size(), 1);
    EXPECT_EQ(boxes.shown[0].text,
              target + "\nCannot find this file.\nPlease verify that the correct path and file "
                       "name are given.");
    EXPECT_FALSE(QFile::exists(target));
    EXPECT_EQ(doc->m_docType, DT_TEXT);
    EXPECT_EQ(doc->pathName(), path);
}

TEST_F(DocumentTest, SaveKeepsPermissionsOfTheOldFile)
{
    const QString path = write("plain.txt", "old\n");
    const QFile::Permissions shared = QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup;
    QFile::setPermissions(path, shared);
    ASSERT_TRUE(doc->OpenDocumentFile(path));
    EXPECT_TRUE(doc->OnFileSave());
    // Qt reports the current user's rights in the 0x0700 bits in addition to the owner's. The mask
    // removes them and leaves owner, group and others: 0x4000 + 0x2000 + 0x0040 = 0x6040.
    EXPECT_EQ(QFile::permissions(path) & 0x7077, shared);
}

TEST_F(DocumentTest, UntitledSaveProposesTitleWithExtension)
{
    QString proposed;
    // Only looks at the name the dialog was opened with and cancels, so nothing is written.
    setDialogRunner([&proposed](QDialog &dialog) {
        auto &files = dynamic_cast<QFileDialog &>(dialog);
        proposed = files.selectedFiles().value(0);
        return int(QDialog::Rejected);
    });
    EXPECT_FALSE(doc->OnFileSave());
    EXPECT_TRUE(proposed.endsWith("/Untitled.txt")) << proposed.toStdString();
}

// ---- New ----

TEST_F(DocumentTest, NewAsksForTypeAndClearsForcedText)
{
    app.m_askTypeOnNew = true;
    app.m_cmdInfo.m_forceText = true;
    // Row 1 is RTF. The choice is also remembered as the type for new documents, and it ends the
    // forced text mode.
    dialogs.chooseRow(1); // "Rich Text Document"
    doc->OnFileNew();
    EXPECT_EQ(app.m_typeForNew, DT_RTF);
    EXPECT_EQ(doc->m_docType, DT_RTF);
    EXPECT_FALSE(app.m_cmdInfo.m_forceText);

    // Cancelling the type dialog gives up the whole command, so the document keeps its type.
    dialogs.cancel();
    doc->OnFileNew();
    EXPECT_EQ(doc->m_docType, DT_RTF);
}

TEST_F(DocumentTest, FirstDocumentTakesTypeOfCommandLineFile)
{
    // With the type dialog switched off, New takes the type from the file named on the command
    // line: RTF by its contents, the Word type when the file is missing, and text whenever text is
    // forced. New does not open the file here.
    app.m_cmdInfo.m_fileName = write("notes.rtf", "{\\rtf1 x}");
    doc->OnFileNew();
    EXPECT_EQ(app.m_typeForNew, DT_RTF);
    app.m_cmdInfo.m_fileName = dir.filePath("absent.txt");
    doc->OnFileNew();
    EXPECT_EQ(app.m_typeForNew, DT_DEFAULT);
    app.m_cmdInfo.m_forceText = true;
    doc->OnFileNew();
    EXPECT_EQ(app.m_typeForNew, DT_TEXT);
}

TEST_F(DocumentTest, FileCommandsReachTheDocument)
{
    // Declared before the command map, which holds a pointer to it, so it is destroyed after the
    // map.
    QWidget window;
    CommandMap commands(&window);
    doc->registerCommands(commands);
    for (int id : {57600, 57601, 32816, 57603, 57604})
        EXPECT_TRUE(commands.isHandled(id)) << id;
    const QString path = write("from-menu.txt", "menu\n");
    dialogs.chooseFile(path);
    // Running the command by its number must lead to the file dialog and on to a complete open,
    // which shows that the handler is connected to this document.
    commands.execute(32816);
    EXPECT_EQ(doc->pathName(), path);
    EXPECT_EQ(plainText(), "menu\n");
}

// ---- Progress, MS-DOS text and converter modules ----

TEST_F(DocumentTest, LoadingShowsThePercentageThenThePrompt)
{
    ASSERT_TRUE(doc->OpenDocumentFile(write("long.txt", QByteArray(300000, 'x'))));
    // The percentages match blocks of 65536 bytes, rounded down: 65536 of 300000 is 21.8 and shows
    // as 21, two blocks are 43, three 65 and four 87. The last, shorter block brings 100 together
    // with the note on formatting.
    EXPECT_EQ(messageLine.progress,
              QStringList({"21% complete", "43% complete", "65% complete", "87% complete",
                           "100% complete  Formatting ... please wait"}));
    EXPECT_EQ(messageLine.shown, QStringList("For Help, press F1"));
}

TEST_F(DocumentTest, SavingShowsItsMessageThenTheLastEncodingMessage)
{
    const QString path = write("plain.txt", "old\n");
    ASSERT_TRUE(doc->OpenDocumentFile(path));
    // Opening has reported its own progress and prompt; only what Save shows should be left.
    messageLine.progress.clear();
    messageLine.shown.clear();
    // Set by hand as if the file had been converted. After saving, this text returns in place of
    // the usual prompt.
    state.StatusText = "Your file encoding format is VNI-WINDOWS.";
    ASSERT_TRUE(doc->OnFileSave());
    EXPECT_EQ(messageLine.progress.first(), "Saving File.  Please Wait.");
    EXPECT_EQ(messageLine.shown, QStringList(state.StatusText));
}

// Accented letters come back as they were; box drawing takes ASCII look-alikes.
TEST_F(DocumentTest, DosTextReadsIntoTheAnsiPageAndWritesBack)
{
    const QString path = copyIn(QUORVANE_TEST_DATA "/fixtures/letter.dos437.txt", "letter.txt");
    // Sets the flag that the MS-DOS filter in the dialog would set, so the file can be opened
    // directly.
    app.m_openAsDosText = true;
    ASSERT_TRUE(doc->OpenDocumentFile(path));
    EXPECT_EQ(doc->m_docType, DT_DOSTEXT);
    // Byte 82 becomes E9, 8B becomes EF and 81 becomes FC. The frame around the last letters is
    // already made of plus, minus and bar, for which the ANSI page has characters.
    EXPECT_EQ(plainText(), "Caf\xE9, na\xEFve M\xFCller\r\n+----+\r\n| \xFC \xE9|\r\n+----+\r\n");
    // Saving reverses the letters only. The frame is written as the ASCII signs it was read as,
    // because nothing records the drawing characters they replaced.
    ASSERT_TRUE(doc->OnFileSave());
    EXPECT_EQ(readFile(path),
              "Caf\x82, na\x8Bve M\x81ller\r\n+----+\r\n| \x81 \x82|\r\n+----+\r\n");
}

// The scripted test module stands for the Word 6 and Write converters: it accepts files whose
// first line holds "TEST" and reads the rest as RTF.
class ConverterDocumentTest : public DocumentTest {
protected:
    ConverterDocumentTest()
    {
        // Set after the base constructor has finished, which works because the table asks for the
        // loader only when it needs a module. One module serves both names; when loading fails the
        // table simply sees no converter.
        loader = [](const QString &) {
            std::string error;
            return ConverterModule::load(SCRIPTED_CONVERTER, error);
        };
    }
    // The temporary files of a save begin with a dot, so hidden files have to be included or the
    // list would always be empty.
    QStringList leftoverSaves(const QString &folder) const
    {
        return QDir(folder).entryList({".qelsave*"}, QDir::Files | QDir::Hidden);
    }
};

struct ConvertedOpen {
    const char *name;
    const char *fileName;
    QByteArray signature;
    int type;
};

class OpensThroughConverter : public ConverterDocumentTest,
                              public testing::WithParamInterface<ConvertedOpen> {};

TEST_P(OpensThroughConverter, WithTextAndFormatting)
{
    // The signature chooses the type and the word TEST lets the module accept the file. Only what
    // follows the first line reaches the control.
    const ConvertedOpen &row = GetParam();
    const QString path = write(QLatin1String(row.fileName),
                               row.signature + " TEST\n{\\rtf1\\ansi Hello {\\b bold}\\par}");
    ASSERT_TRUE(doc->OpenDocumentFile(path));
    EXPECT_EQ(doc->m_docType, row.type);
    EXPECT_TRUE(doc->m_isRich);
    EXPECT_EQ(editor.text(), "Hello bold");
    EXPECT_EQ(messageLine.progress.last(), "100% complete  Formatting ... please wait");
    EXPECT_EQ(messageLine.shown, QStringList("For Help, press F1"));
    EXPECT_TRUE(boxes.shown.isEmpty());
}

// The Word row has the compound signature but no directory behind it, so no summary stream is
// found and the type is DT_DEFAULT rather than DT_WORD6.
INSTANTIATE_TEST_SUITE_P(
    Document, OpensThroughConverter,
    testing::Values(ConvertedOpen{"word6", "report.doc",
                                  QByteArray::fromHex("D0CF11E0A1B11AE1"), DT_DEFAULT},
                    ConvertedOpen{"write", "note.wri", QByteArray::fromHex("31BE"), DT_WRITE}),
    [](const auto &info) { return std::string(info.param.name); });

// The file's bytes are not its text: nothing converts the file, the text is detected once read.
TEST_F(ConverterDocumentTest, OpenWithDetectionDetectsTheConvertedText)
{
    // RTF ignores bare line breaks, which would join the last word of one line to the first of the
    // next; spaces keep them apart.
    const QByteArray vni = readFile(sample("vniwin")).left(200).replace('\n', ' ');
    // The character 1 is byte 31, so together with BE it forms the Write signature.
    const QString path = write("viet.wri", "1\xBE TEST\n{\\rtf1\\ansi " + vni + "\\par}");
    dialogs.chooseFile(path);
    doc->OpenWithDetection();
    EXPECT_EQ(doc->m_docType, DT_WRITE);
    EXPECT_EQ(doc->pathName(), path);
    // Detection runs on the text in the control, once. It marks the control as modified, so the
    // next check shows that the document clears the mark afterwards.
    EXPECT_EQ(textDetections, 1);
    EXPECT_FALSE(doc->isModified());
    EXPECT_TRUE(leftoverTemporaries().isEmpty());
    EXPECT_EQ(app.m_recentFiles.files(), QStringList(path));
}

TEST_F(ConverterDocumentTest, AConverterFailingHalfWayKeepsThePreviousDocument)
{
    editor.streamIn(RichEditControl::StreamFormat::Text, "keep", false);
    // The module is told on its first line to fail, and the long text gives it output to deliver
    // before that. What has arrived by then must not replace the document.
    const QString path
        = write("note.wri", "1\xBE TEST FAIL 10\n{\\rtf1\\ansi " + QByteArray(9000, 'x') + "}");
    EXPECT_FALSE(doc->OpenDocumentFile(path));
    ASSERT_EQ(boxes.shown.size(), 1);
    EXPECT_EQ(boxes.shown[0].text, "An unexpected error occurred while reading " + path + ".");
    EXPECT_EQ(plainText(), "keep");
}

int32_t acceptAll(ConverterBlock *, ConverterBlock *)
{
    return 1;
}
int32_t failImport(ConverterBlock *, void *, ConverterBlock *, ConverterBlock *, ConverterBlock *,
                   ConverterOutputCallback)
{
    // Non-zero reports a failed conversion, so any open that really runs this module ends in an
    // error.
    return 1;
}

// The module fails whenever it runs, so only a load that never starts it can succeed.
TEST_F(DocumentTest, AnEmptyWordFileReadsNothingAndStartsNoConversion)
{
    loader = [](const QString &) {
        return ConverterModule::fromFunctions(acceptAll, failImport, nullptr);
    };
    editor.streamIn(RichEditControl::StreamFormat::Text, "old", false);
    // The file has no bytes, so the type comes from the extension, in capitals here. The old text
    // must still be cleared, since an empty document was opened.
    ASSERT_TRUE(doc->OpenDocumentFile(write("LETTER.DOC", {})));
    EXPECT_EQ(doc->m_docType, DT_DEFAULT);
    EXPECT_TRUE(editor.text().isEmpty());
    // The counterpart: a file with a signature does start the module and fails, which proves that
    // the empty file above never reached it.
    EXPECT_FALSE(doc->OpenDocumentFile(write("note.wri", "1\xBE")));
}

TEST_F(ConverterDocumentTest, SavingAsWord6HandsTheModuleTheWholeRtf)
{
    // Enough text for the RTF to exceed two blocks of 4096 bytes, so a loss or repetition between
    // blocks would show in the comparison.
    editor.streamIn(RichEditControl::StreamFormat::Text, QByteArray(10000, 'w').toStdString(), false);
    doc->ChangeDocType(DT_DEFAULT, true);
    const QString path = write("big.doc", "old");
    ASSERT_TRUE(doc->DoSave(path, true));
    const QByteArray rtf = editor.streamOut(RichEditControl::StreamFormat::Rtf, false);
    EXPECT_GT(rtf.size(), 2 * 4096);
    // The scripted module writes down the RTF it receives, so the saved file can be compared
    // directly with what the control gives out.
    EXPECT_EQ(readFile(path), rtf);
    EXPECT_TRUE(leftoverSaves(dir.path()).isEmpty());
}

// The module writes a temporary file beside the target; the target changes only on success.
TEST_F(ConverterDocumentTest, AFailedConverterSaveKeepsTheOldFile)
{
    ASSERT_TRUE(QDir(dir.path()).mkdir("fail-here"));
    const QString path = write("fail-here/report.doc", "old");
    editor.streamIn(RichEditControl::StreamFormat::Text, QByteArray(6000, 'w').toStdString(), false);
    doc->ChangeDocType(DT_DEFAULT, true);
    // The save reports failure once and names the target, not the temporary file. The old contents
    // remain and the temporary file is gone.
    EXPECT_FALSE(doc->DoSave(path, true));
    ASSERT_EQ(boxes.shown.size(), 1);
    EXPECT_EQ(boxes.shown[0].text, "An unexpected error occurred while writing " + path + ".");
    EXPECT_EQ(readFile(path), "old");
    EXPECT_TRUE(leftoverSaves(dir.filePath("fail-here")).isEmpty());
}

// The real Word 6 and Write modules, reached from File Open as a user reaches them.
struct RealOldFormat {
    const char *name;
    const char *fixture;
    int type;
    // A passage that is bold in the fixture. The document must not begin with bold text, since its
    // first three characters are checked as the contrast.
    const char *boldText;
};

class OpensRealOldFormat : public DocumentTest, public testing::WithParamInterface<RealOldFormat> {
protected:
    OpensRealOldFormat()
    {
        // Chooses the module by name, unlike the scripted loader, because each real module reads
        // only its own format.
        loader = [](const QString &module) {
            std::string error;
            return ConverterModule::load(module == "WRITE32.WPC" ? WRITE_CONVERTER : WORD6_CONVERTER,
                                         error);
        };
    }
};

TEST_P(OpensRealOldFormat, FromFileOpenWithTextAndFormats)
{
    const RealOldFormat &row = GetParam();
    const QString path = copyIn(QLatin1String(CONVERTER_FIXTURES "/") + row.fixture, row.fixture);
    dialogs.chooseFile(path);
    doc->OpenWithDetection();
    EXPECT_TRUE(boxes.shown.isEmpty());
    EXPECT_EQ(doc->m_docType, row.type);
    EXPECT_EQ(doc->pathName(), path);
    const QString text = editor.text();
    const qsizetype at = text.indexOf(QLatin1String(row.boldText));
    // Stops the test when the passage is missing; a position of -1 would make the selections below
    // meaningless.
    ASSERT_GE(at, 0) << text.left(200).toStdString();
    editor.setSelection(int(at), int(at + qstrlen(row.boldText)));
    EXPECT_TRUE(editor.selectionCharFormat().dwEffects & qel::rt::CFE_BOLD);
    // Without this check, a conversion that made everything bold would pass.
    editor.setSelection(0, 3);
    EXPECT_FALSE(editor.selectionCharFormat().dwEffects & qel::rt::CFE_BOLD);

    // Neither module writes its format: Save asks for another one and leaves the file alone.
    const QByteArray original = readFile(path);
    // Yes goes on to Save As, which is then cancelled, so the save fails and the bytes read before
    // must be unchanged.
    boxes.answers = {MessageAnswer::Yes};
    dialogs.cancel();
    EXPECT_FALSE(doc->OnFileSave());
    ASSERT_EQ(boxes.shown.size(), 1);
    EXPECT_EQ(boxes.shown[0].text, "Can not save this file in its current format.  Do you wish "
                                   "to save this file in a different format?");
    EXPECT_EQ(readFile(path), original);
}

// The Word fixture is expected as DT_WORD6, the type detection gives to a compound file with a
// summary stream under its root.
INSTANTIATE_TEST_SUITE_P(
    Document, OpensRealOldFormat,
    testing::Values(RealOldFormat{"word95", "Word95.doc", DT_WORD6, "BLUE BOLD"},
                    RealOldFormat{"write", "MSWriteOld.wri", DT_WRITE,
                                  "Security Related Network Functions"}),
    [](const auto &info) { return std::string(info.param.name); });

TEST(NewDocumentDialog, ListsThreeTypesFirstSelected)
{
    NewDocumentDialog dialog;
    auto *list = dialog.findChild<QListWidget *>();
    ASSERT_EQ(list->count(), 3);
    EXPECT_EQ(list->item(0)->text(), "Word 6 Document");
    EXPECT_EQ(list->item(1)->text(), "Rich Text Document");
    EXPECT_EQ(list->item(2)->text(), "Text Document");
    // The first row is selected from the start, so accepting without a choice gives the Word type.
    EXPECT_EQ(dialog.docType(), DT_DEFAULT);
    list->setCurrentRow(2);
    // Sends the signal that a double click would cause. It must accept the dialog by itself, with
    // the row chosen before as the type.
    emit list->itemDoubleClicked(list->item(2));
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(dialog.docType(), DT_TEXT);
}

} // namespace
} // namespace quorvane
