// The General Settings dialog: defaults, the radio buttons' immediate effect, validation, the
// hidden threshold.
#include "tests/support/recordingmessageboxes.h"

#include "encoding/encodingmanager.h"
#include "viet/generalsettingsdialog.h"
#include "viet/vietsettings.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include <gtest/gtest.h>

namespace quorvane {
namespace {

// Drives the dialog through its child widgets and compares what lands in the settings object, in
// the encoding manager and in the recorded message boxes. The fixture builds one dialog on fresh
// settings, and the tests find its controls by object name and its buttons by their label. Typed
// values travel from the edits to the settings when OK is clicked, while the keyboard radio
// buttons write straight through. The threshold lives in the manager and is taken over only after
// a right double click has revealed its edit.
class GeneralSettingsDialogTest : public ::testing::Test {
protected:
    template <typename Widget>
    Widget *child(const char *name)
    {
        auto *widget = dialog.findChild<Widget *>(QLatin1String(name));
        EXPECT_NE(widget, nullptr) << name;
        return widget;
    }
    QLineEdit *seconds() { return child<QLineEdit>("aboutSeconds"); }
    QLineEdit *threshold() { return child<QLineEdit>("threshold"); }
    QPushButton *button(const QString &text)
    {
        for (auto *b : dialog.findChildren<QPushButton *>()) {
            if (b->text() == text)
                return b;
        }
        ADD_FAILURE() << "no button " << text.toStdString();
        return nullptr;
    }
    void rightDoubleClick(QWidget *widget, QPoint pos)
    {
        QTest::mouseDClick(widget, Qt::RightButton, {}, pos);
    }
    // Three pixels in from the lower right corner, a spot that has to stay clear of controls. It
    // is worked out at each call from the dialog's present size, so it follows a layout change.
    QPoint bareSurface() { return {dialog.width() - 3, dialog.height() - 3}; }

    // Declared first, so the recorder is in place before the dialog is built and is destroyed
    // after it. The manager, settings and dialog follow in the order in which each needs the one
    // before.
    test::RecordingMessageBoxes boxes;
    qel::CEncodingManager manager;
    VietSettings settings{manager};
    GeneralSettingsDialog dialog{settings};
};

TEST_F(GeneralSettingsDialogTest, NewRunShowsTheDefaults)
{
    EXPECT_EQ(dialog.windowTitle(), "General Settings");
    const QString folder = child<QLineEdit>("qelwinFolder")->text();
    // The program's own folder, where qelkeys is installed beside it.
    EXPECT_EQ(folder, QCoreApplication::applicationDirPath());
    EXPECT_TRUE(child<QRadioButton>("win95Version")->isChecked());
    EXPECT_FALSE(child<QRadioButton>("winNtVersion")->isChecked());
    EXPECT_TRUE(child<QCheckBox>("detectOnOpen")->isChecked());
    EXPECT_TRUE(child<QCheckBox>("detectOnPaste")->isChecked());
    EXPECT_EQ(seconds()->text(), "15");
    EXPECT_EQ(threshold()->text(), "5");
    // The greyed edit still displays the current threshold of 5; being disabled is what marks it
    // as not yet revealed.
    EXPECT_FALSE(threshold()->isEnabled());
}

TEST_F(GeneralSettingsDialogTest, KeyboardBuildTakesEffectAtOnceAndSurvivesCancel)
{
    // click() acts as the user would, and the setting has to change here, without OK.
    child<QRadioButton>("winNtVersion")->click();
    EXPECT_TRUE(settings.UseNtKeyboard);
    button("Cancel")->click();
    EXPECT_EQ(dialog.result(), QDialog::Rejected);
    EXPECT_TRUE(settings.UseNtKeyboard);

    // A second dialog on the same settings shows that the choice was stored there and not in the
    // first dialog's widgets.
    GeneralSettingsDialog reopened(settings);
    EXPECT_TRUE(reopened.findChild<QRadioButton *>("winNtVersion")->isChecked());
    reopened.findChild<QRadioButton *>("win95Version")->click();
    EXPECT_FALSE(settings.UseNtKeyboard);
}

TEST_F(GeneralSettingsDialogTest, OkTakesOverTheValuesAndCancelNone)
{
    child<QLineEdit>("qelwinFolder")->setText("/opt/qelwin");
    child<QCheckBox>("detectOnOpen")->setChecked(false);
    child<QCheckBox>("detectOnPaste")->setChecked(false);
    seconds()->setText("60");

    // Opened while the first dialog still holds its unsaved edits. The 15 expected below therefore
    // proves two things: typing 60 in the first dialog has written nothing yet, and the 4 typed
    // here is dropped by reject().
    GeneralSettingsDialog cancelled(settings);
    cancelled.findChild<QLineEdit *>("aboutSeconds")->setText("4");
    cancelled.reject();
    EXPECT_EQ(settings.AboutSeconds, 15);

    button("OK")->click();
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(settings.QelwinFolder, "/opt/qelwin");
    EXPECT_FALSE(settings.DetectOnOpen);
    EXPECT_FALSE(settings.DetectOnPaste);
    EXPECT_EQ(settings.AboutSeconds, 60);
    // The threshold edit was not revealed, so OK leaves the manager at its default.
    EXPECT_EQ(manager.AutoDetectThreshold(), 5);
    EXPECT_TRUE(boxes.texts().isEmpty()) << "OK without revealing the threshold says nothing";
}

// One row of typed input. The numbers are kept as text so that empty and oversized entries can be
// tried as well.
struct RangeCase {
    const char *name;
    const char *seconds;
    const char *threshold; // typed after revealing the threshold
    const char *message;   // nullptr: accepted
};

// GoogleTest finds this overload by the argument's namespace and prints the row's name in its
// reports instead of the raw bytes of the struct.
void PrintTo(const RangeCase &row, std::ostream *out) { *out << row.name; }

// Each row gets a newly built fixture, which is why a refused row can expect the defaults 15 and 5
// to be still in place.
class GeneralSettingsRange : public GeneralSettingsDialogTest,
                             public ::testing::WithParamInterface<RangeCase> {};

TEST_P(GeneralSettingsRange, ChecksBothNumbersOnOk)
{
    const RangeCase &c = GetParam();
    // Without this the threshold edit would stay hidden and its text would be ignored, so the
    // threshold rows could not fail as intended.
    rightDoubleClick(&dialog, bareSurface());
    seconds()->setText(c.seconds);
    threshold()->setText(c.threshold);
    button("OK")->click();
    if (!c.message) {
        EXPECT_EQ(dialog.result(), QDialog::Accepted);
        EXPECT_EQ(settings.AboutSeconds, QString(c.seconds).toInt());
        EXPECT_EQ(manager.AutoDetectThreshold(), QString(c.threshold).toInt());
        return;
    }
    // Fatal on purpose: first() must not be called on an empty list.
    ASSERT_FALSE(boxes.texts().isEmpty());
    EXPECT_EQ(boxes.texts().first(), c.message);
    EXPECT_NE(dialog.result(), QDialog::Accepted);
    // A refusal stores neither number, even if the other one was valid. In "threshold_high" the 31
    // is refused and the seconds stay at 15.
    EXPECT_EQ(settings.AboutSeconds, 15);
    EXPECT_EQ(manager.AutoDetectThreshold(), 5);
    // The upper bound tells the two messages apart: 60 occurs only in the one for the seconds, the
    // other ends in 30.
    QLineEdit *offending = QString(c.message).contains("60") ? seconds() : threshold();
    // focusWidget() gives the child that would receive the focus, so this works although the
    // dialog is not shown.
    EXPECT_EQ(dialog.focusWidget(), offending);
}

// Both ranges include their ends: 3 with 0 and 60 with 30 pass, while 2, 61 and 31 lie one step
// outside. 99999999999 does not fit a 32-bit int and has to be refused like any other number out
// of range. The last argument uses the row names as test names, so they must be unique and consist
// of letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Rows, GeneralSettingsRange,
    ::testing::Values(RangeCase{"seconds_low", "2", "5", "Please enter an integer between 3 and 60."},
                      RangeCase{"seconds_high", "61", "5", "Please enter an integer between 3 and 60."},
                      RangeCase{"seconds_empty", "", "5", "Please enter an integer between 3 and 60."},
                      RangeCase{"seconds_huge", "99999999999", "5", "Please enter an integer between 3 and 60."},
                      RangeCase{"threshold_high", "15", "31", "Please enter an integer between 0 and 30."},
                      RangeCase{"threshold_empty", "15", "", "Please enter an integer between 0 and 30."},
                      RangeCase{"lowest", "3", "0", nullptr},
                      RangeCase{"highest", "60", "30", nullptr}),
    [](const auto &info) { return std::string(info.param.name); });

TEST_F(GeneralSettingsDialogTest, RevealedThresholdIsSetAndAnnounced)
{
    rightDoubleClick(&dialog, bareSurface());
    EXPECT_TRUE(dialog.thresholdRevealed());
    EXPECT_TRUE(threshold()->isEnabled());
    threshold()->setText("12");
    button("OK")->click();
    EXPECT_EQ(manager.AutoDetectThreshold(), 12);
    // Comparing the whole list also checks that exactly one box appeared.
    EXPECT_EQ(boxes.texts(), QStringList{"AutoDetectThreshold set to new value 12"});
}

TEST_F(GeneralSettingsDialogTest, HiddenThresholdIsNeverTaken)
{
    // setText() works on a disabled edit too, so the 12 really is in the widget when OK is clicked
    // and must be ignored because nothing was revealed.
    threshold()->setText("12"); // as if typed into the greyed edit
    button("OK")->click();
    EXPECT_EQ(manager.AutoDetectThreshold(), 5);
    EXPECT_TRUE(boxes.texts().isEmpty());
}

TEST_F(GeneralSettingsDialogTest, OnlyARightDoubleClickOffTheControlsReveals)
{
    QTest::mouseDClick(&dialog, Qt::LeftButton, {}, bareSurface());
    EXPECT_FALSE(dialog.thresholdRevealed());
    rightDoubleClick(button("OK"), QPoint(3, 3));
    EXPECT_FALSE(dialog.thresholdRevealed()) << "the button takes its own clicks";
    rightDoubleClick(seconds(), QPoint(3, 3));
    EXPECT_FALSE(dialog.thresholdRevealed());
    // The revealing click comes last so that the checks before it start from the hidden state. It
    // also depends on the edit being still disabled: the enabled seconds edit above kept the same
    // click to itself.
    rightDoubleClick(threshold(), QPoint(3, 3));
    EXPECT_TRUE(dialog.thresholdRevealed()) << "a greyed control leaves the click to the dialog";
}

} // namespace
} // namespace quorvane
