// Tests of the file-error messages of loading and saving, and of the choice box.
#include "app/dialogs/choicebox.h"
#include "app/document/fileerror.h"
#include "platform/dialogrunner.h"

#include <QLabel>
#include <QPushButton>

#include <gtest/gtest.h>

#include <cerrno>

namespace quorvane {
namespace {

// Checks what the user is told when a file cannot be loaded or saved, and how the choice box asks
// its question. The message tests turn an errno value into a FileError for this one path, pass it
// to saveLoadReport and compare text and icon. The choice box tests either look at a box that is
// never run, or run it through ask() while a PressButton object plays the user. That object must
// exist before ask() is called and outlive the call.
const QString kPath = QStringLiteral("/home/lan/thu.rtf");

// The direction is part of the case, since one error can read differently both ways: EACCES speaks
// of a read-only file when saving, but of denied access when loading.
struct ErrorRow {
    const char *name;
    int error;
    bool saving;
    const char *message;
};

class FileErrorMessages : public testing::TestWithParam<ErrorRow> {};

TEST_P(FileErrorMessages, NameTheFileWithAnExclamation)
{
    const ErrorRow &row = GetParam();
    // The fallback id differs with the direction, and saveLoadReport takes it beside the error.
    // With error 0 there is nothing specific to say, and a general message without the path is
    // expected.
    const int defaultId = row.saving ? 61698 : 61697;
    const FileErrorReport report
        = saveLoadReport(FileError::fromErrno(row.error, kPath), row.saving, defaultId);
    EXPECT_EQ(report.text, QString::fromUtf8(row.message));
    EXPECT_EQ(report.icon, MessageIcon::Warning);
}

// Several errors may share one text: ENOENT and ENOTDIR both report a file that cannot be found,
// ENOSPC and EDQUOT a full disk. EIO, ENOLCK and EINVAL end in the unexpected-error text, worded
// for reading or writing.
INSTANTIATE_TEST_SUITE_P(
    SaveLoad, FileErrorMessages,
    testing::Values(
        ErrorRow{"load_notFound", ENOENT, false,
                 "/home/lan/thu.rtf\nCannot find this file.\nPlease verify that the correct path "
                 "and file name are given."},
        ErrorRow{"save_badPath", ENOTDIR, true,
                 "/home/lan/thu.rtf\nCannot find this file.\nPlease verify that the correct path "
                 "and file name are given."},
        ErrorRow{"load_tooManyFiles", EMFILE, false,
                 "Unable to open /home/lan/thu.rtf.  There are too many files already open."},
        ErrorRow{"save_writeProtected", EROFS, true,
                 "Unable to write to /home/lan/thu.rtf.\nThe disk is write-protected.\nA file "
                 "cannot be saved on a write-protected disk."},
        ErrorRow{"save_accessDenied", EACCES, true,
                 "Unable to write to /home/lan/thu.rtf, it is read-only or opened by someone "
                 "else."},
        ErrorRow{"load_accessDenied", EACCES, false,
                 "Unable to read from /home/lan/thu.rtf, access is denied."},
        ErrorRow{"save_directoryFull", EMLINK, true,
                 "Unable to create /home/lan/thu.rtf. This folder is full. Use another folder or "
                 "delete some files from this folder."},
        ErrorRow{"load_sharingViolation", ETXTBSY, false,
                 "The document /home/lan/thu.rtf is in use by another application and cannot be "
                 "accessed."},
        ErrorRow{"save_diskFull", ENOSPC, true, "Destination disk drive is full."},
        ErrorRow{"save_quotaFull", EDQUOT, true, "Destination disk drive is full."},
        ErrorRow{"save_hardware", EIO, true,
                 "An unexpected error occurred while writing /home/lan/thu.rtf."},
        ErrorRow{"load_hardware", EIO, false,
                 "An unexpected error occurred while reading /home/lan/thu.rtf."},
        ErrorRow{"load_lock", ENOLCK, false,
                 "An unexpected error occurred while reading /home/lan/thu.rtf."},
        ErrorRow{"save_generic", EINVAL, true,
                 "An unexpected error occurred while writing /home/lan/thu.rtf."},
        ErrorRow{"load_none", 0, false, "Failed to open document."},
        ErrorRow{"save_none", 0, true, "Failed to save document."}),
    [](const auto &info) { return std::string(info.param.name); });

// ---- The choice box ----

// Runs every dialog by pressing the button with the given object name, or by Escape.
class PressButton {
public:
    explicit PressButton(QString name)
    {
        // The name is captured by value because the runner is called long after the constructor's
        // parameter is gone. The runner that was set before is kept for the destructor.
        m_previous = setDialogRunner([name](QDialog &dialog) {
            if (name == "escape") {
                dialog.reject();
            } else {
                auto *button = dialog.findChild<QPushButton *>(name);
                // EXPECT_NE and not ASSERT_NE: the latter returns without a value, which a lambda
                // returning the dialog's result cannot do. Hence the second test of the pointer
                // before the click.
                EXPECT_NE(button, nullptr) << name.toStdString();
                if (button)
                    button->click();
            }
            return dialog.result();
        });
    }
    // Puts the earlier runner back, so that dialogs of later tests do not press this button.
    ~PressButton() { setDialogRunner(m_previous); }

private:
    DialogRunner m_previous;
};

TEST(ChoiceBox, ShowsButtonsFromTheListWithTheirIdentifiers)
{
    // The captions come as one string split at line breaks. After the icon follow the index of the
    // default button, 0, and that of the cancel button, 3. The list at the end holds the help ids,
    // and giving it is what adds the help button to the title bar.
    CChoiceBox box("Save thu as", "Quorvane",
                   "&Word 6.0 Document\n&Rich Text Document\n&Text Document\nCancel",
                   MessageIcon::Question, 0, 3, {1017, 1009, 1008});
    EXPECT_EQ(box.windowTitle(), "Quorvane");
    EXPECT_EQ(box.findChild<QLabel *>("message")->text(), "Save thu as");
    const char *captions[] = {"&Word 6.0 Document", "&Rich Text Document", "&Text Document",
                              "Cancel"};
    for (int i = 0; i < 4; ++i) {
        // Object names count from 10, so the caption with index 1 belongs to "button11".
        // PressButton finds its button by the same names.
        auto *button = box.findChild<QPushButton *>(QStringLiteral("button%1").arg(10 + i));
        ASSERT_NE(button, nullptr);
        EXPECT_EQ(button->text(), captions[i]);
        EXPECT_EQ(button->isDefault(), i == 0);
    }
    EXPECT_TRUE(box.windowFlags() & Qt::WindowContextHelpButtonHint);
    // A pixel size is reported only by a font that was set in pixels; one set in points would give
    // -1.
    EXPECT_EQ(box.font().pixelSize(), 10);
}

TEST(ChoiceBox, WithoutHelpIdsHasNoHelpButton)
{
    CChoiceBox box("m", "c", "&Save\nSave &As...\nCancel", MessageIcon::Question, 1, 2);
    EXPECT_FALSE(box.windowFlags() & Qt::WindowContextHelpButtonHint);
    // Default index 1 makes the second button the default, "button11".
    EXPECT_TRUE(box.findChild<QPushButton *>("button11")->isDefault());
}

// The press field is a button's object name or "escape", cancel is the index given to the box, and
// choice is what ask() must return.
struct ChoiceRow {
    const char *name;
    const char *press;
    int cancel;
    int choice;
};

class ChoiceBoxEnds : public testing::TestWithParam<ChoiceRow> {};

TEST_P(ChoiceBoxEnds, WithTheIndexOfThePressedButton)
{
    const ChoiceRow &row = GetParam();
    PressButton press(QString::fromLatin1(row.press));
    CChoiceBox box("m", "c", "A\nB\nC", MessageIcon::Question, 0, row.cancel);
    EXPECT_EQ(box.ask(), row.choice);
}

// Escape answers with the cancel index even if that is not the last button, as in the row with 1.
// With kNoCancel there is no button for it to stand for, and ask() returns kNoCancel itself.
INSTANTIATE_TEST_SUITE_P(
    ChoiceBox, ChoiceBoxEnds,
    testing::Values(ChoiceRow{"first", "button10", 2, 0}, ChoiceRow{"second", "button11", 2, 1},
                    ChoiceRow{"cancelButton", "button12", 2, 2},
                    ChoiceRow{"escapeGivesCancelIndex", "escape", 1, 1},
                    ChoiceRow{"escapeWithoutCancelDoesNothing", "escape", CChoiceBox::kNoCancel,
                              CChoiceBox::kNoCancel}),
    [](const auto &info) { return std::string(info.param.name); });

} // namespace
} // namespace quorvane
