// The document inside the started program: the "save changes?" question when the frame closes
// or the document is replaced, and the bar layout each kind keeps when its document goes.
#include "startedprogram.h"

#include <QToolBar>

#include <gtest/gtest.h>

namespace quorvane {
namespace {

using test::readFile;
using test::StartedProgram;

// ---- "Save changes?" before the document goes ----

enum class Leave { CloseFrame, New, Open, OpenConverted };

struct LeaveRow {
    const char *name;
    Leave leave;
    MessageAnswer answer;
};

void PrintTo(const LeaveRow &row, std::ostream *out)
{
    *out << row.name;
}

class AsksBeforeLeaving : public StartedProgram, public testing::WithParamInterface<LeaveRow> {
protected:
    // Tries to leave the edited document; true when it went.
    bool leave(Leave how)
    {
        switch (how) {
        case Leave::CloseFrame:
            return frame()->close();
        case Leave::New:
            doc()->OnFileNew();
            return doc()->pathName().isEmpty();
        case Leave::Open:
            return doc()->OpenDocumentFile(write("other.txt", "other\n"));
        case Leave::OpenConverted:
            return doc()->OpenFileWithDetection(
                QStringLiteral(QUORVANE_SAMPLES "/vietnamese.viscii.txt"),
                DT_DEFAULT);
        }
        return false;
    }
};

TEST_P(AsksBeforeLeaving, AndHonoursTheAnswer)
{
    const LeaveRow &row = GetParam();
    const QString path = openAndEdit();
    boxes.answers = {row.answer};

    const bool left = leave(row.leave);

    ASSERT_EQ(boxes.shown.size(), 1);
    EXPECT_EQ(boxes.shown[0].text, "Save changes to " + path + "?");
    EXPECT_EQ(boxes.shown[0].buttons, MessageButtons::YesNoCancel);
    EXPECT_TRUE(dialogs.isEmpty()) << dialogs.join(' ').toStdString();
    EXPECT_EQ(readFile(path), row.answer == MessageAnswer::Yes ? "edited\n" : "saved\n");
    if (row.answer == MessageAnswer::Cancel) {
        EXPECT_FALSE(left);
        EXPECT_EQ(text(), "edited\n");
        EXPECT_EQ(doc()->pathName(), path);
        EXPECT_TRUE(doc()->isModified());
        EXPECT_TRUE(frame()->isVisible());
    } else {
        EXPECT_TRUE(left);
        EXPECT_EQ(frame()->isVisible(), row.leave != Leave::CloseFrame);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Document, AsksBeforeLeaving,
    testing::Values(LeaveRow{"close_yes", Leave::CloseFrame, MessageAnswer::Yes},
                    LeaveRow{"close_no", Leave::CloseFrame, MessageAnswer::No},
                    LeaveRow{"close_cancel", Leave::CloseFrame, MessageAnswer::Cancel},
                    LeaveRow{"new_cancel", Leave::New, MessageAnswer::Cancel},
                    LeaveRow{"new_no", Leave::New, MessageAnswer::No},
                    LeaveRow{"open_cancel", Leave::Open, MessageAnswer::Cancel},
                    LeaveRow{"open_yes", Leave::Open, MessageAnswer::Yes},
                    LeaveRow{"openConverted_cancel", Leave::OpenConverted,
                             MessageAnswer::Cancel}),
    [](const auto &info) { return std::string(info.param.name); });

// Answers the question with Cancel, but while it is up the user asks to leave the document
// again (a second click on the close box, a file dropped on the frame), as a modal box allows.
class InterruptedQuestion final : public MessageBoxes {
public:
    explicit InterruptedQuestion(std::function<bool()> interruption)
        : m_interruption(std::move(interruption)), m_previous(setMessageBoxes(this))
    {
    }
    ~InterruptedQuestion() override { setMessageBoxes(m_previous); }

    MessageAnswer show(QWidget *, const QString &, MessageButtons, MessageIcon,
                       const QString &) override
    {
        // Bounded, so that a missing guard shows up as extra questions and not as endless
        // recursion.
        if (++asked <= 3)
            interrupted << m_interruption();
        return MessageAnswer::Cancel;
    }

    int asked = 0;
    QList<bool> interrupted;

private:
    std::function<bool()> m_interruption;
    MessageBoxes *m_previous;
};

TEST_F(StartedProgram, LeavingAgainWhileTheQuestionIsUpIsRefused)
{
    const QString path = openAndEdit();
    const QString dropped = write("dropped.txt", "dropped\n");
    // What the nested close answers is the toolkit's (a window already closing says yes); the
    // frame must stay all the same.
    const std::pair<const char *, std::function<bool()>> interruptions[] = {
        {"close", [this] { return frame()->close() && !frame()->isVisible(); }},
        {"open", [this, dropped] { return doc()->OpenDocumentFile(dropped); }},
    };
    for (const auto &[name, interruption] : interruptions) {
        InterruptedQuestion question(interruption);
        EXPECT_FALSE(frame()->close()) << name;
        EXPECT_EQ(question.asked, 1) << name;
        EXPECT_EQ(question.interrupted, QList<bool>{false}) << name;
        EXPECT_TRUE(frame()->isVisible()) << name;
        EXPECT_EQ(doc()->pathName(), path) << name;
        EXPECT_EQ(text(), "edited\n") << name;
    }
}

TEST_F(StartedProgram, YesOnUntitledAsksForANameAndStaysWhenThatIsCancelled)
{
    view()->replaceSelection("typed", true);
    boxes.answers = {MessageAnswer::Yes};
    EXPECT_FALSE(frame()->close());
    EXPECT_EQ(dialogs, QStringList("QFileDialog"));
    EXPECT_TRUE(frame()->isVisible());
    EXPECT_TRUE(doc()->isModified());
}

TEST_F(StartedProgram, CancelledCloseCanBeRepeated)
{
    openAndEdit();
    boxes.answers = {MessageAnswer::Cancel, MessageAnswer::Cancel, MessageAnswer::No};
    EXPECT_FALSE(frame()->close());
    EXPECT_FALSE(frame()->close());
    EXPECT_TRUE(frame()->close());
    EXPECT_EQ(boxes.shown.size(), 3);
}

// ---- Bars kept for the kind of the document that goes ----

class KeepsBars : public StartedProgram {
protected:
    // Opens a text document, hides the toolbar and wraps to the window: changes the text kind
    // has not recorded.
    int openTextAndHideToolBar()
    {
        EXPECT_TRUE(doc()->OpenDocumentFile(write("notes.txt", "notes\n")));
        EXPECT_EQ(doc()->m_docType, DT_TEXT);
        EXPECT_EQ(app.OptionsForType(DT_TEXT).m_wordWrap, WrapNone);
        view()->ChangeWrap(RichEditControl::WrapMode::Window, 0, *frame());
        frame()->toolBar()->hide();
        return frame()->toolBar()->objectName().toInt();
    }
    // Whether the text kind's stored layout shows bar `id`; nullopt when it does not mention it.
    std::optional<bool> textKindShows(int id)
    {
        const BarLayoutEntry *entry = app.BarLayoutForType(DT_TEXT, true).find(id);
        return entry ? std::optional<bool>(entry->visible) : std::nullopt;
    }
};

TEST_F(KeepsBars, OfTheTextKindWhenTheProgramCloses)
{
    const int toolBar = openTextAndHideToolBar();
    ASSERT_NE(textKindShows(toolBar), std::optional<bool>(false));
    EXPECT_TRUE(frame()->close());
    EXPECT_EQ(textKindShows(toolBar), std::optional<bool>(false));
    EXPECT_EQ(app.OptionsForType(DT_TEXT).m_wordWrap, WrapToWindow);
}

TEST_F(KeepsBars, OfTheTextKindWhenNewReplacesIt)
{
    const int toolBar = openTextAndHideToolBar();
    doc()->OnFileNew();
    EXPECT_EQ(doc()->m_docType, DT_DEFAULT);
    EXPECT_EQ(textKindShows(toolBar), std::optional<bool>(false));
    EXPECT_EQ(app.OptionsForType(DT_TEXT).m_wordWrap, WrapToWindow);
}

TEST_F(KeepsBars, NotWhenTheCloseIsCancelled)
{
    const int toolBar = openTextAndHideToolBar();
    view()->replaceSelection("typed", true);
    boxes.answers = {MessageAnswer::Cancel};
    EXPECT_FALSE(frame()->close());
    EXPECT_NE(textKindShows(toolBar), std::optional<bool>(false));
    EXPECT_EQ(app.OptionsForType(DT_TEXT).m_wordWrap, WrapNone);
}

} // namespace
} // namespace quorvane
