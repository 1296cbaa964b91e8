// Insert Object and Paste Special from the view's commands, and the object commands that stay
// disabled.
#include "app/editorapp.h"
#include "app/frame/commandmap.h"
#include "app/view/folivanview.h"
#include "app/view/objectcommands.h"
#include "resources/resourceids.h"
#include "resources/strings.h"
#include "richtext/rtfpicture.h"
#include "richtext/rtfreader.h"
#include "tests/support/recordingmessageboxes.h"
#include "tests/support/rundialogs.h"
#include "tests/support/testfiles.h"

#include <QAction>
#include <QApplication>
#include <QBuffer>
#include <QClipboard>
#include <QDir>
#include <QFileDialog>
#include <QImage>
#include <QListWidget>
#include <QMainWindow>
#include <QMimeData>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace quorvane {
namespace {

using qel::rt::RtfPicture;
using test::RecordingMessageBoxes;
using test::RunDialogs;

// Encodes a single-colour image in memory. Tests write these bytes to a file and can later compare
// them with what the saved document contains.
QByteArray pngOf(const QColor &colour, QSize size)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(colour);
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return png;
}

// The pictures of `rtf`, in order.
std::vector<RtfPicture> picturesOf(const QByteArray &rtf)
{
    // Pictures are stored as object runs inside paragraphs, so each run is checked. An object that
    // cannot be read as a picture makes value() throw, which fails the test.
    std::vector<RtfPicture> pictures;
    const qel::rt::RtfReadResult read = qel::rt::RtfReader::read(rtf.toStdString());
    for (const qel::rt::Paragraph &paragraph : read.document.paragraphs()) {
        for (const qel::rt::Run &run : paragraph.runs) {
            if (run.isObject())
                pictures.push_back(RtfPicture::read(run.object).value());
        }
    }
    return pictures;
}

// Runs the commands through a command map on a view in a main window. The text "ab" with the caret
// between the letters makes an inserted object easy to spot: it reads as a space, giving "a b".
class ObjectCommandsTest : public testing::Test {
public:
    ObjectCommandsTest()
    {
        // The main window takes ownership of the view here, so the fixture does not delete it.
        window.setCentralWidget(view);
        view->registerCommands(commands);
        view->streamIn(RichEditControl::StreamFormat::Text, "ab", false);
        view->setSelection(1, 1);
    }
    bool enabled(int id)
    {
        commands.updateAll();
        return commands.action(id)->isEnabled();
    }
    // Runs Insert Object, choosing `path` in its file dialog; returns the dialog's filters.
    QStringList insertObject(const QString &path)
    {
        QStringList filters;
        RunDialogs run([&](QDialog &dialog) {
            auto &files = dynamic_cast<QFileDialog &>(dialog);
            filters = files.nameFilters();
            files.selectFile(path);
            // Called through the QDialog reference because QFileDialog declares its own done()
            // protected.
            dialog.done(QDialog::Accepted);
            return int(QDialog::Accepted);
        });
        // Returns only after the dialog has closed, so the filters are filled in by then.
        commands.execute(ID_OLE_INSERT_NEW);
        return filters;
    }

    CEditorApp app;
    QMainWindow window;
    CommandMap commands{&window};
    CFolivanView *view = new CFolivanView;
    // Deletes the folder and the test files in it when the fixture is destroyed.
    QTemporaryDir folder;
};

TEST_F(ObjectCommandsTest, InsertObjectAddsAPictureThatSurvivesSavingAndReading)
{
    const QByteArray png = pngOf(Qt::green, {30, 20});
    const QString path = test::writeTestFile(folder.path(), QStringLiteral("green.png"), png);
    const QStringList filters = insertObject(path);
    EXPECT_TRUE(filters.first().contains(QStringLiteral("*.png"))) << filters.join('|').toStdString();
    EXPECT_EQ(view->text(), "a b");
    // Inserting an object is an edit the user can take back.
    EXPECT_TRUE(view->canUndo());

    const QByteArray saved = view->streamOut(RichEditControl::StreamFormat::Rtf, false);
    const std::vector<RtfPicture> pictures = picturesOf(saved);
    ASSERT_EQ(pictures.size(), 1u);
    EXPECT_EQ(pictures[0].format, RtfPicture::Format::Png);
    // The file's bytes are saved unchanged: the picture is not encoded again on the way in or out.
    EXPECT_EQ(QByteArray::fromStdString(pictures[0].data), png);

    CFolivanView reopened;
    reopened.streamIn(RichEditControl::StreamFormat::Rtf, saved.toStdString(), false);
    EXPECT_EQ(reopened.text(), "a b");
    // Saving the reopened document gives the same RTF, so repeated saving and opening does not
    // alter the picture or the text.
    EXPECT_EQ(reopened.streamOut(RichEditControl::StreamFormat::Rtf, false), saved);
}

TEST_F(ObjectCommandsTest, InsertObjectFitsAWidePictureIntoThePage)
{
    // 4800 pixels at 96 to the inch: 50 inches, wider than any page.
    const QString path = test::writeTestFile(folder.path(), QStringLiteral("wide.png"), pngOf(Qt::red, {4800, 2}));
    insertObject(path);
    const std::vector<RtfPicture> pictures = picturesOf(view->streamOut(RichEditControl::StreamFormat::Rtf, false));
    ASSERT_EQ(pictures.size(), 1u);
    EXPECT_LE(pictures[0].shownSize().width, view->printerLineWidth());
    // The upper bound alone would accept a tiny picture. This lower one requires it to fill more
    // than nine tenths of the line.
    EXPECT_GT(pictures[0].shownSize().width, view->printerLineWidth() * 9 / 10);
}

TEST_F(ObjectCommandsTest, InsertObjectTellsWhyAFileCannotBeInserted)
{
    const struct {
        const char *name;
        QByteArray bytes;
        int message;
    } files[] = {
        {"notes.png", "not a picture", IDS_NOT_A_PICTURE},
        {"empty.bmp", "", IDS_NOT_A_PICTURE},
    };
    for (const auto &file : files) {
        // Created anew for each file, so the texts compared below are only those shown for that
        // file.
        RecordingMessageBoxes boxes;
        const QString path = test::writeTestFile(folder.path(), QLatin1String(file.name), file.bytes);
        insertObject(path);
        EXPECT_EQ(boxes.texts(), QStringList(loadString(file.message).arg(QDir::toNativeSeparators(path))));
        // A refused file must leave the text as it was, with no empty object in it.
        EXPECT_EQ(view->text(), "ab") << file.name;
    }
    RecordingMessageBoxes boxes;
    const QString missing = QDir(folder.path()).filePath(QStringLiteral("missing.png"));
    ASSERT_TRUE(view->findChild<ObjectCommands *>());
    // Goes around the file dialog, since the point is a file that cannot be opened. The message is
    // the one for read errors, not the one for files that are no picture.
    view->findChild<ObjectCommands *>()->insertPictureFile(missing);
    EXPECT_EQ(boxes.texts(),
              QStringList(loadString(AFX_IDP_FAILED_IO_ERROR_READ).arg(QDir::toNativeSeparators(missing))));
}

TEST_F(ObjectCommandsTest, PasteSpecialOffersTheClipboardsFormatsAndPastesTheOneChosen)
{
    auto *mime = new QMimeData;
    mime->setText(QStringLiteral("xy"));
    mime->setImageData(QImage::fromData(pngOf(Qt::blue, {4, 4})));
    // The clipboard takes ownership of the data, so it is not deleted here.
    QApplication::clipboard()->setMimeData(mime);
    ASSERT_TRUE(enabled(ID_EDIT_PASTE_SPECIAL));

    QStringList offered;
    RunDialogs run([&offered](QDialog &dialog) {
        auto *list = dialog.findChild<QListWidget *>(QStringLiteral("formats"));
        for (int row = 0; row < list->count(); ++row)
            offered << list->item(row)->text();
        list->setCurrentRow(0); // the picture
        dialog.accept();
        return dialog.result();
    });
    commands.execute(ID_EDIT_PASTE_SPECIAL);
    // The clipboard holds both formats, and the picture is listed first.
    EXPECT_EQ(offered, QStringList({"Picture", "Unformatted Text"}));
    // Only the chosen format is pasted: one object between the letters and no "xy".
    EXPECT_EQ(view->text(), "a b");
    ASSERT_EQ(picturesOf(view->streamOut(RichEditControl::StreamFormat::Rtf, false)).size(), 1u);

    // Both commands change the text, so a read-only view disables them even though the clipboard
    // still has data.
    view->setReadOnly(true);
    EXPECT_FALSE(enabled(ID_EDIT_PASTE_SPECIAL));
    EXPECT_FALSE(enabled(ID_OLE_INSERT_NEW));
}

TEST_F(ObjectCommandsTest, NoObjectCanBeLinkedOrActivated)
{
    // Shows that an object command can be enabled in this state, so the ones below are disabled
    // for want of a handler and not because of the view.
    EXPECT_TRUE(enabled(ID_OLE_INSERT_NEW));
    for (const int id : {int(ID_OLE_EDIT_LINKS), int(ID_OLE_EDIT_PROPERTIES), int(ID_OLE_VERB_FIRST)}) {
        EXPECT_FALSE(commands.isHandled(id)) << id;
        EXPECT_FALSE(enabled(id)) << id;
    }
}

} // namespace
} // namespace quorvane
