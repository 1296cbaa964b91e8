// The real libgrenwick.so in the main frame, registered by qelregsvr: the tools a new user sees,
// AutoReplace from its dialog to the list file across a restart, Remove Repeats, unregistration.
#include "tests/snapin/hostframe.h"
#include "tests/support/recordingmessageboxes.h"
#include "tests/support/registrationtool.h"
#include "tests/support/rundialogs.h"

#include <QDialog>
#include <QFile>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QStandardPaths>
#include <QToolBar>

namespace quorvane {
namespace {

// Runs the real plug-in library inside the main frame. The fixture registers the library before
// each test, createFrame then finds it, and the tests trigger its Tools items and look for the
// effect in the view, the list file or the recorded message boxes. Registration must come before
// createFrame, because the frame looks for snap-ins when it is made. Destroying the frame and
// making another plays the part of a restart, with the same folders and application object.
const QString kGrenwick = QStringLiteral(QUORVANE_GRENWICK);
// The commands the frame gives the three tools, in the order of their class ids.
constexpr int kWordCount = 60000;
constexpr int kAutoReplace = 60001;
constexpr int kRemoveRepeats = 60002;

class GrenwickInTheFrame : public test::HostFrame {
protected:
    void SetUp() override { test::registerServer(kGrenwick); }

    static QString listFile()
    {
        // On Linux this location follows XDG_DATA_HOME, so the path is worked out at each call and
        // not kept in a constant, which would be set before the test has its own folders.
        return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation)
            + QStringLiteral("/quorvane.acf");
    }
    // Opens AutoReplace's dialog and adds `word` with `replacement`, then closes it with Escape.
    void addReplacement(const QString &word, const QString &replacement)
    {
        // The handler must be in place before the item is triggered, since it acts on the dialog
        // while that is open. The fields and the button are found by object names that are
        // numbers.
        test::RunDialogs settings([&](QDialog &dialog) {
            dialog.findChild<QLineEdit *>(QStringLiteral("205"))->setText(word);
            dialog.findChild<QLineEdit *>(QStringLiteral("206"))->setText(replacement);
            dialog.findChild<QPushButton *>(QStringLiteral("203"))->click();
            // Rejected still leaves the new entry in place: the click on the button has already
            // added it.
            return int(QDialog::Rejected);
        });
        toolsItem(kAutoReplace)->trigger();
    }
};

TEST_F(GrenwickInTheFrame, ANewUserSeesTheTwoTools)
{
    createFrame();
    // WordCount is accepted first and uses up 60000, so the two visible tools start at 60001.
    EXPECT_EQ(m_frame->snapInCount(), 3) << "WordCount takes a place without an item";
    EXPECT_EQ(textsOf(m_frame->toolsMenu()->actions()), (QStringList{"AutoReplace...", "Remove Repeats"}));
    EXPECT_EQ(commandsOf(m_frame->toolsMenu()->actions()), (QList<int>{kAutoReplace, kRemoveRepeats}));
    EXPECT_EQ(commandsOf(m_frame->snapInBar()->actions()), (QList<int>{kAutoReplace, kRemoveRepeats}));
    EXPECT_FALSE(commandsOf(m_frame->toolsMenu()->actions()).contains(kWordCount));
    EXPECT_EQ(toolsItem(kAutoReplace)->statusTip(), QStringLiteral("Change the AutoReplace settings"));
    EXPECT_EQ(toolsItem(kAutoReplace)->toolTip(), QStringLiteral("AutoReplace"));
    EXPECT_EQ(toolsItem(kRemoveRepeats)->statusTip(), QStringLiteral("Remove repeated words"));
    EXPECT_EQ(toolsItem(kRemoveRepeats)->toolTip(), QStringLiteral("Remove Repeats"));
    for (int id : {kAutoReplace, kRemoveRepeats})
        EXPECT_FALSE(toolsItem(id)->icon().isNull()) << id;
}

TEST_F(GrenwickInTheFrame, AReplacementAddedInTheDialogWorksAndSurvivesARestart)
{
    createFrame();
    addReplacement(QStringLiteral("teh"), QStringLiteral("the"));
    // The space ends the word and sets off the replacement; the caret then stands after it, at 4.
    type(QStringLiteral("teh "));
    EXPECT_EQ(m_view->text(), QByteArray("the "));
    EXPECT_EQ(m_view->selectionEnd(), 4);
    m_view->undo();
    EXPECT_EQ(m_view->text(), QByteArray("teh ")) << "the replacement is one step of Undo";

    // The list is written when the frame goes away, so the file can be checked only after this.
    m_frame.reset();
    QFile file(listFile());
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // Four bytes of count, 1 here, then each string behind its length byte: 4 + 4 + 4 = 12. The
    // size is given because the zeros would cut the literal short.
    EXPECT_EQ(file.readAll(), QByteArray("\x01\x00\x00\x00\x03teh\x03the", 12));

    createFrame();
    // "Teh" stays because only "teh" is in the list, and the full stop ends a word just as a space
    // does.
    type(QStringLiteral("Teh teh."));
    EXPECT_EQ(m_view->text(), QByteArray("Teh the.")) << "letter case counts";
}

TEST_F(GrenwickInTheFrame, RemoveRepeatsAsksAboutTheRepeatedWord)
{
    createFrame();
    // An item's state is refreshed only by an update, so one is needed before each check.
    m_frame->commands().updateAll();
    EXPECT_FALSE(toolsItem(kRemoveRepeats)->isEnabled()) << "the document is empty";
    m_view->streamIn(RichEditControl::StreamFormat::Text, "I saw the the cat", false);
    m_frame->commands().updateAll();
    ASSERT_TRUE(toolsItem(kRemoveRepeats)->isEnabled());

    test::RecordingMessageBoxes boxes;
    // The answer is set before the trigger, as the box is answered while the command runs.
    boxes.answers = {MessageAnswer::Yes};
    toolsItem(kRemoveRepeats)->trigger();
    EXPECT_EQ(m_view->text(), QByteArray("I saw the cat"));
    ASSERT_EQ(boxes.shown.size(), 1);
    EXPECT_EQ(boxes.shown[0].text, QStringLiteral("The word 'the' appears twice in a row.\nDelete repeated word?"));
    EXPECT_EQ(boxes.shown[0].buttons, MessageButtons::YesNo);
    EXPECT_EQ(boxes.shown[0].icon, MessageIcon::None);
}

TEST_F(GrenwickInTheFrame, UnregisteringTakesTheToolsAwayAtTheNextStart)
{
    // Undoes the registration the fixture has just made, before a frame exists to find it.
    test::registerServer(kGrenwick, true);
    createFrame();
    EXPECT_EQ(m_frame->snapInCount(), 0);
    EXPECT_EQ(m_frame->toolsMenu(), nullptr);
    // Without tools there is no Tools popup at all, not an empty one.
    EXPECT_EQ(m_frame->menuBar()->actions().size(), 10);
}

} // namespace
} // namespace quorvane
