// The Set Encoding Format dialog: current name, disabled button, immediate clicks, Cancel, scores.
#include "tests/support/recordingmessageboxes.h"

#include "encoding/encodingmanager.h"
#include "viet/encodingstate.h"
#include "viet/setencodingformatdialog.h"

#include <QAbstractButton>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include <cstring>

#include <gtest/gtest.h>

namespace quorvane {
namespace {

// Encoding, its catalogue name and the text of its radio button, written out independently.
struct FormatRow {
    // Becomes the suffix of the test name, so it must be unique and made of letters, digits and
    // underscores.
    const char *name;
    qel::VietEncoding encoding;
    const char *catalogueName;
    // Kept apart from the catalogue name because the two can differ: "QEL-WINDOWS" is shown as the
    // current format, but its button reads "QELWIN".
    const char *buttonText;
};

void PrintTo(const FormatRow &row, std::ostream *out) { *out << row.name; }

// One row for each of the ten radio buttons; a new button needs a row here and a new count in the
// opening test.
constexpr FormatRow kFormats[] = {
    {"nonviet", qel::ENC_NONVIET, "Non-Viet Text", "Non-Viet Text"},
    {"qelwin", qel::ENC_QELWIN, "QEL-WINDOWS", "QELWIN"},
    {"viscii", qel::ENC_VISCII, "VISCII (VietStd)", "VISCII (VietStd)"},
    {"viqr", qel::ENC_VIQR, "VietNet (VIQR)", "VietNet (VIQR)"},
    {"vniwin", qel::ENC_VNIWIN, "VNI-WINDOWS", "VNI Windows"},
    {"vnuwin", qel::ENC_VNUWIN, "VNU-WINDOWS (VNLAB)", "VNLab (VNU) Windows"},
    {"tcvn", qel::ENC_TCVN, "TCVN-1 (Vietnam)", "TCVN-1"},
    {"qeldos", qel::ENC_QELDOS, "QEL-DOS", "QEL DOS"},
    {"vnudos", qel::ENC_VNUDOS, "VNU-DOS (VNLAB)", "VNU (VNLAB) DOS"},
    {"vnidos", qel::ENC_VNIDOS, "VNI-DOS", "VNI DOS"},
};

QRadioButton *radio(const QDialog &dialog, const char *text)
{
    // Captions must match in full, since several share their beginning, such as "VNI Windows" and
    // "VNI DOS". A miss fails the test and yields null.
    for (auto *button : dialog.findChildren<QRadioButton *>()) {
        if (button->text() == QLatin1String(text))
            return button;
    }
    ADD_FAILURE() << "no radio button " << text;
    return nullptr;
}

class SetEncodingFormatOpening : public ::testing::TestWithParam<FormatRow> {};

TEST_P(SetEncodingFormatOpening, ShowsTheCurrentNameAndDisablesItsButton)
{
    const FormatRow &row = GetParam();
    qel::CEncodingManager manager;
    EncodingState state;
    // Set before the dialog is built, because the dialog takes its name, its disabled button and
    // the value for Cancel from the state it opens with.
    state.CurrentEncoding = row.encoding;
    SetEncodingFormatDialog dialog(state, manager);

    // The blank at the end belongs to the expected title.
    EXPECT_EQ(dialog.windowTitle(), "Set Encoding Format ");
    EXPECT_EQ(dialog.findChild<QLineEdit *>("currentFormat")->text(), row.catalogueName);
    EXPECT_TRUE(dialog.findChild<QLineEdit *>("currentFormat")->isReadOnly());
    const auto buttons = dialog.findChildren<QRadioButton *>();
    // Without this count the loop below would pass unnoticed if the search found no buttons.
    ASSERT_EQ(buttons.size(), 10);
    for (const QRadioButton *button : buttons) {
        // The current encoding is marked by its disabled button, not by a checked one, so at
        // opening nothing is checked.
        EXPECT_FALSE(button->isChecked()) << button->text().toStdString();
        EXPECT_EQ(button->isEnabled(), button->text() != QLatin1String(row.buttonText))
            << button->text().toStdString();
    }
    // Ties the dialog's own mapping from encoding to button to the caption listed in the table.
    EXPECT_EQ(dialog.button(row.encoding), radio(dialog, row.buttonText));
}

INSTANTIATE_TEST_SUITE_P(Formats, SetEncodingFormatOpening, ::testing::ValuesIn(kFormats),
                         [](const auto &info) { return std::string(info.param.name); });

TEST(SetEncodingFormatDialog, UnknownCurrentEncodingDisablesNoButton)
{
    qel::CEncodingManager manager;
    EncodingState state;
    // A value without a button of its own. The name falls back to "Non-Viet Text", but the button
    // with that caption stays enabled, so the user can still choose it.
    state.CurrentEncoding = 4;
    SetEncodingFormatDialog dialog(state, manager);
    EXPECT_EQ(dialog.findChild<QLineEdit *>("currentFormat")->text(), "Non-Viet Text");
    for (const QRadioButton *button : dialog.findChildren<QRadioButton *>())
        EXPECT_TRUE(button->isEnabled()) << button->text().toStdString();
}

TEST(SetEncodingFormatDialog, EachClickSetsTheEncodingAtOnceAndOkKeepsTheLast)
{
    qel::CEncodingManager manager;
    EncodingState state;
    state.CurrentEncoding = qel::ENC_QELWIN;
    SetEncodingFormatDialog dialog(state, manager);
    for (const FormatRow &row : kFormats) {
        // The button of the opening encoding is disabled, and click() does nothing on a disabled
        // button.
        if (row.encoding == qel::ENC_QELWIN)
            continue;
        radio(dialog, row.buttonText)->click();
        // Checked before OK is pressed: the click alone must have changed the state.
        EXPECT_EQ(state.CurrentEncoding, row.encoding) << row.name;
        EXPECT_TRUE(radio(dialog, row.buttonText)->isChecked());
    }
    // The loop ended with VNI DOS, so one more click makes sure that OK keeps the last choice and
    // not simply the last row.
    radio(dialog, "TCVN-1")->click();
    for (auto *button : dialog.findChildren<QPushButton *>()) {
        if (button->text() == "OK")
            button->click();
    }
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(state.CurrentEncoding, qel::ENC_TCVN);
}

// The three ways of cancelling.
struct CancelWay {
    const char *name;
    // A plain function pointer is enough, as lambdas without captures convert to it.
    void (*cancel)(QDialog &dialog);
};

void PrintTo(const CancelWay &row, std::ostream *out) { *out << row.name; }

class SetEncodingFormatCancel : public ::testing::TestWithParam<CancelWay> {};

TEST_P(SetEncodingFormatCancel, RestoresTheEncodingTheDialogOpenedWith)
{
    qel::CEncodingManager manager;
    EncodingState state;
    state.CurrentEncoding = qel::ENC_VISCII;
    SetEncodingFormatDialog dialog(state, manager);
    // The dialog must be visible: QDialog turns close() into a rejection only while it is shown,
    // and the later check for a hidden dialog would otherwise prove nothing.
    dialog.show();
    // Two clicks tell a full restore from a single step back: undoing only the last one would give
    // TCVN instead of VISCII.
    radio(dialog, "TCVN-1")->click();
    radio(dialog, "VNI DOS")->click();
    EXPECT_EQ(state.CurrentEncoding, qel::ENC_VNIDOS);
    GetParam().cancel(dialog);
    EXPECT_EQ(dialog.result(), QDialog::Rejected);
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_EQ(state.CurrentEncoding, qel::ENC_VISCII);
}

// Escape and close() do not pass through the Cancel button, so the encoding must be restored
// however the dialog is rejected.
INSTANTIATE_TEST_SUITE_P(
    Ways, SetEncodingFormatCancel,
    ::testing::Values(CancelWay{"button",
                                [](QDialog &d) {
                                    for (auto *b : d.findChildren<QPushButton *>()) {
                                        if (b->text() == "Cancel")
                                            b->click();
                                    }
                                }},
                      CancelWay{"escape", [](QDialog &d) { QTest::keyClick(&d, Qt::Key_Escape); }},
                      CancelWay{"close", [](QDialog &d) { d.close(); }}),
    [](const auto &info) { return std::string(info.param.name); });

// One candidate's pair of lines, as the score display writes it.
QString scoreLines(const char *name, const char *caseMix, const char *multiTone, const char *marked,
                   const char *badRhyme, const char *score)
{
    // The first line holds the name and three figures, the second the bad-rhyme figure and the
    // score. Passing all values to one arg() call fills the markers in a single pass.
    return QString("%1 \t%2 \t%3 \t%4\n \t%5\t\tScore %6\n")
        .arg(name, caseMix, multiTone, marked, badRhyme, score);
}

// Listed in the order of the display, which the exact text comparison depends on. Non-Viet text is
// no candidate, so there are nine names for ten encodings.
const char *const kCandidateNames[] = {"QEL-WINDOWS",         "QEL-DOS",          "VNI-DOS",
                                       "VNU-DOS (VNLAB)",     "VNU-WINDOWS (VNLAB)", "VISCII (VietStd)",
                                       "TCVN-1 (Vietnam)",    "VNI-WINDOWS",      "VietNet (VIQR)"};

TEST(SetEncodingFormatDialog, RightDoubleClickShowsTheLastScores)
{
    qel::CEncodingManager manager;
    EncodingState state;
    test::RecordingMessageBoxes boxes;
    {
        // No detection has run on this manager yet, so every figure must be zero.
        SetEncodingFormatDialog dialog(state, manager);
        QTest::mouseDClick(&dialog, Qt::RightButton, {}, {dialog.width() - 3, dialog.height() - 3});
        QString zeros;
        for (const char *name : kCandidateNames)
            zeros += scoreLines(name, "0.000000", "0.000000", "0.000000", "0.000000", "0.000000");
        ASSERT_EQ(boxes.texts().size(), 1);
        EXPECT_EQ(boxes.texts().first(), zeros);
    }

    const char *english = "This is a plain English text. It has several sentences, and it does not "
                          "contain any Vietnamese words at all. We want to see what the detection "
                          "says about it. Maybe it will be fine.";
    // Needed for its side effect too: the detection leaves its scores in the manager, where the
    // next dialog finds them.
    ASSERT_EQ(manager.DetectText(english, std::strlen(english)), qel::ENC_NONVIET);
    SetEncodingFormatDialog dialog(state, manager);
    QTest::mouseDClick(&dialog, Qt::RightButton, {}, {dialog.width() - 3, dialog.height() - 3});
    QString expected;
    // All nine candidates are expected to get the same figures for this plain ASCII text.
    for (const char *name : kCandidateNames)
        expected += scoreLines(name, "2.000000", "0.000000", "8.000000", "20.000000", "-14.000000");
    // The count includes the box of the first dialog, so the new text is the last one.
    ASSERT_EQ(boxes.texts().size(), 2);
    EXPECT_EQ(boxes.texts().last(), expected);

    // Neither click may add a box: the first has the right button but lands on an enabled control,
    // the second hits the surface with the left button.
    QTest::mouseDClick(radio(dialog, "QELWIN"), Qt::RightButton, {}, {3, 3});
    QTest::mouseDClick(&dialog, Qt::LeftButton, {}, {dialog.width() - 3, dialog.height() - 3});
    EXPECT_EQ(boxes.texts().size(), 2) << "only a right double click on the surface shows scores";
}

} // namespace
} // namespace quorvane
