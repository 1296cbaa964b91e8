// The three tools of the real server on a real rich-edit control: the host test of Initialize,
// the enable states, Remove Repeats' questions, and AutoReplace with its list file.
#include "grenwick/replacementlist.h"
#include "tests/grenwick/grenwicktesting.h"
#include "tests/richedit/richedittesting.h"
#include "tests/support/recordingmessageboxes.h"
#include "tests/support/testfiles.h"

#include <QFile>
#include <QStandardPaths>

#include <fstream>
#include <sstream>

namespace quorvane {
namespace {

using namespace com;
using test::kAutoCorrect;
using test::kRemoveDup;
using test::kWordCount;

// Drives the tools through their COM interface: each test creates one by class id, hands it the
// fixture's context, which lends m_control, and checks the control's text, the message boxes or
// the list file. AutoReplace reads its list file while it is created and writes it when released,
// so the order of writing the file, creating the tool and releasing it matters in the tests that
// look at the file.
class Tools : public test::RegisteredGrenwick {
protected:
    // The first word of the sample text, in QEL-WINDOWS bytes and as Unicode.
    static std::string sampleWord(const char *encoding)
    {
        std::ifstream file(std::string(QUORVANE_SAMPLES) + "/vietnamese." + encoding + ".txt", std::ios::binary);
        std::string word;
        file >> word;
        return word;
    }
    static QString listFile()
    {
        return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation)
            + QStringLiteral("/quorvane.acf");
    }
    static QByteArray listFileBytes()
    {
        QFile file(listFile());
        // The marker tells a missing file from one that exists but is empty, which would give an
        // empty array.
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<none>");
    }

    // Declared before m_context, which holds its address, so the control is built first and
    // destroyed last.
    RichEditControl m_control;
    test::TestContext m_context{&m_control};
};

TEST_F(Tools, EachAcceptsOnlyAHostThatLendsADocumentContext)
{
    test::BareUnknown bare;
    for (const CLSID &clsid : {kWordCount, kRemoveDup, kAutoCorrect}) {
        snapin::ISnapIn *snapIn = test::createSnapIn(clsid);
        ASSERT_NE(snapIn, nullptr);
        // Both refusals come before the accepted call on the same object, so a refused host must
        // not spoil a later Initialize.
        EXPECT_EQ(snapIn->Initialize(&bare), 0);
        EXPECT_EQ(snapIn->Initialize(nullptr), 0);
        EXPECT_NE(snapIn->Initialize(&m_context), 0);
        EXPECT_EQ(m_context.refs, 1u) << "the context is given back before the call returns";
        snapIn->Release();
    }
}

TEST_F(Tools, EnableStates)
{
    snapin::ISnapIn *wordCount = test::createSnapIn(kWordCount);
    snapin::ISnapIn *removeDup = test::createSnapIn(kRemoveDup);
    snapin::ISnapIn *autoCorrect = test::createSnapIn(kAutoCorrect);
    EXPECT_EQ(removeDup->IsEnabled(&m_context), 0) << "an empty document";
    testing::fill(m_control, "Arial", "some text");
    // The result is a count and not just a flag: "some text" is 4 + 1 + 4 = 9 characters.
    EXPECT_EQ(removeDup->IsEnabled(&m_context), 9) << "the number of characters";
    EXPECT_EQ(wordCount->IsEnabled(&m_context), 0);
    EXPECT_NE(autoCorrect->IsEnabled(&m_context), 0);
    for (snapin::ISnapIn *snapIn : {wordCount, removeDup, autoCorrect})
        snapIn->Release();
}

TEST_F(Tools, RemoveRepeatsNamesTheWordThroughTheFaceOfTheText)
{
    // The control receives the raw QEL-WINDOWS bytes, while the expected message is built from the
    // UTF-8 sample. They agree only if the tool decodes the word by its face, "QEL Helv".
    const std::string word = sampleWord("qelwin");
    testing::fill(m_control, "QEL Helv", word + " " + word + " end");
    snapin::ISnapIn *removeDup = test::createSnapIn(kRemoveDup);
    test::RecordingMessageBoxes boxes;
    boxes.answers = {MessageAnswer::No};
    removeDup->Invoke(&m_context);
    ASSERT_EQ(boxes.shown.size(), 1);
    EXPECT_EQ(boxes.shown[0].text, QStringLiteral("The word '%1' appears twice in a row.\nDelete repeated word?")
                                       .arg(QString::fromStdString(sampleWord("utf8"))));
    EXPECT_EQ(boxes.shown[0].caption, QStringLiteral("Repeated Word"));
    EXPECT_EQ(m_control.selectionStart(), m_control.selectionEnd()) << "the selection is removed";

    testing::fill(m_control, "Arial", "no repeats here");
    removeDup->Invoke(&m_context);
    ASSERT_EQ(boxes.shown.size(), 2);
    EXPECT_EQ(boxes.shown[1].text, QStringLiteral("No repeated words were found."));
    EXPECT_EQ(boxes.shown[1].caption, QStringLiteral("Remove Repeats"));
    EXPECT_EQ(boxes.shown[1].buttons, MessageButtons::Ok);
    removeDup->Release();
}

TEST_F(Tools, RemoveRepeatsDeletesAsOneUndoableEditEach)
{
    testing::fill(m_control, "Arial", "the the the");
    snapin::ISnapIn *removeDup = test::createSnapIn(kRemoveDup);
    test::RecordingMessageBoxes boxes;
    // Three words make two repeats, so two answers are needed: the text goes from "the the the" to
    // "the the" to "the". One undo then brings back just the second deletion.
    boxes.answers = {MessageAnswer::Yes, MessageAnswer::Yes};
    removeDup->Invoke(&m_context);
    EXPECT_EQ(m_control.text(), QByteArray("the"));
    m_control.undo();
    EXPECT_EQ(m_control.text(), QByteArray("the the"));
    removeDup->Release();
}

TEST_F(Tools, AutoReplaceReplacesWhatItsListFileLists)
{
    grenwick::ReplacementList list{{"teh"}, {"the"}};
    const std::string bytes = grenwick::writeReplacementList(list);
    // The file has to be in place before createSnapIn, since the tool takes its list from it at
    // creation.
    test::writeTestFile(m_folders.data(), QStringLiteral("quorvane.acf"), QByteArray::fromStdString(bytes));
    snapin::ISnapIn *autoCorrect = test::createSnapIn(kAutoCorrect);
    ASSERT_NE(autoCorrect, nullptr);
    testing::fill(m_control, "Arial", "teh ");
    // Position 4 is behind the blank, so the word before the caret is complete when the change is
    // reported.
    m_control.setSelection(4, 4);
    autoCorrect->OnDocChange(&m_context);
    EXPECT_EQ(m_control.text(), QByteArray("the "));
    EXPECT_EQ(m_context.refs, 1u);
    autoCorrect->Release();
}

TEST_F(Tools, AutoReplaceWritesItsListWhenItGoesAway)
{
    snapin::ISnapIn *autoCorrect = test::createSnapIn(kAutoCorrect);
    ASSERT_NE(autoCorrect, nullptr);
    EXPECT_EQ(listFileBytes(), QByteArray("<none>")) << "nothing is written while the tool lives";
    autoCorrect->Release();
    EXPECT_EQ(listFileBytes(), QByteArray(4, '\0')) << "an empty list is its count alone";
}

TEST_F(Tools, ADamagedListFileLeavesTheToolOutAndIsKept)
{
    // The lengths are given explicitly because both arrays contain zero bytes, at which a
    // length-less constructor would stop. The first has two bytes, fewer than the four of an empty
    // list.
    for (const QByteArray &damaged : {QByteArray("\x01\x00", 2), QByteArray("\x02\x00\x00\x00\x01" "a\x01" "b", 9)}) {
        test::writeTestFile(m_folders.data(), QStringLiteral("quorvane.acf"), damaged);
        // Starts out non-null, pointing at itself, so the null check below proves that the failed
        // call cleared it.
        void *object = &object;
        EXPECT_EQ(CoCreateInstance(kAutoCorrect, nullptr, CLSCTX_INPROC_SERVER, snapin::IID_ISnapIn, &object),
                  E_OUTOFMEMORY);
        EXPECT_EQ(object, nullptr);
        EXPECT_EQ(listFileBytes(), damaged);
        // A failed creation must not leave an object counted as alive, or the library could never
        // be unloaded.
        EXPECT_EQ(test::grenwickExport<DllCanUnloadNowFunction>(kDllCanUnloadNow)(), S_OK);
    }
}

} // namespace
} // namespace quorvane
