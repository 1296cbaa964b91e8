// The "AutoReplace Settings" dialog of the real server, opened by the tool's command: its layout,
// the default button, Add, Remove, choosing a row, the linked lists, and what it keeps.
#include "grenwick/replacementlist.h"
#include "platform/dialogunits.h"
#include "tests/grenwick/grenwicktesting.h"
#include "tests/support/rundialogs.h"

#include <QDialog>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QScrollBar>
#include <QStandardPaths>

#include <fstream>
#include <functional>

namespace quorvane {
namespace {

// The dialog's controls by their ids.
struct Controls {
    explicit Controls(QDialog &dialog)
        : dialog(dialog), word(child<QLineEdit>(205)), replacement(child<QLineEdit>(206)),
          words(child<QListWidget>(202)), replacements(child<QListWidget>(204)), ok(child<QPushButton>(1)),
          remove(child<QPushButton>(201)), add(child<QPushButton>(203))
    {
    }
    // The dialog names its controls by their decimal ids, so id 205 is found as the object name
    // "205". Finding by type as well means a control of another class under the same id counts as
    // absent. ASSERT_NE cannot be used in a function that returns a value, so the failure is
    // recorded and the null pointer is still returned.
    template <typename Widget>
    Widget *child(int id) const
    {
        auto *widget = dialog.findChild<Widget *>(QString::number(id));
        EXPECT_NE(widget, nullptr) << id;
        return widget;
    }
    // Goes through the widgets as a user would. click() does nothing on a disabled button, so a
    // pair with an empty word or replacement is not added, and the fields keep their texts.
    void addPair(const QString &w, const QString &r) const
    {
        word->setText(w);
        replacement->setText(r);
        add->click();
    }
    // The texts in the order shown, which lets a test check contents and sorting at once.
    static QStringList rows(const QListWidget *list)
    {
        QStringList texts;
        for (int row = 0; row < list->count(); ++row)
            texts << list->item(row)->text();
        return texts;
    }

    // Must stay the first member: members are initialised in the order of declaration, and child()
    // already searches this dialog while the pointers below are being set.
    QDialog &dialog;
    QLineEdit *word;
    QLineEdit *replacement;
    QListWidget *words;
    QListWidget *replacements;
    QPushButton *ok;
    QPushButton *remove;
    QPushButton *add;
};

// Holds one tool object for a whole test. Several calls of open() therefore reach the same tool,
// which is how the tests see what survives from one opening to the next.
class SettingsDialog : public test::RegisteredGrenwick {
protected:
    void SetUp() override
    {
        // The base registers the server in the test's own folders; before that the tool's class
        // cannot be found and no object could be made.
        test::RegisteredGrenwick::SetUp();
        m_tool = test::createSnapIn(test::kAutoCorrect);
        ASSERT_NE(m_tool, nullptr);
    }
    void TearDown() override
    {
        // Null when the creation failed or writtenList() has already released the tool.
        if (m_tool)
            m_tool->Release();
    }
    // Opens the dialog through the tool's command and lets `work` do what a user would.
    void open(const std::function<void(Controls &)> &work)
    {
        // The order matters: the context keeps a pointer to the control, so the control must
        // outlive it, and the runner has to be in place before Invoke opens the dialog. The
        // handler answers Rejected each time, so whatever a test finds kept was kept without OK.
        RichEditControl control;
        test::TestContext context(&control);
        test::RunDialogs runner([&](QDialog &dialog) {
            Controls controls(dialog);
            work(controls);
            return int(QDialog::Rejected);
        });
        m_tool->Invoke(&context);
    }
    // Releases the tool and answers the list file it wrote.
    QByteArray writtenList()
    {
        m_tool->Release();
        // Keeps TearDown from releasing the tool a second time; open() must not be called after
        // this.
        m_tool = nullptr;
        QFile file(QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation)
                   + QStringLiteral("/quorvane.acf"));
        // A list that was not written reads as empty bytes, which differs from a written empty
        // list with its four-byte count.
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    snapin::ISnapIn *m_tool = nullptr;
};

TEST_F(SettingsDialog, LaidOutInDialogUnitsOfItsVietnameseFace)
{
    open([](Controls &c) {
        EXPECT_EQ(c.dialog.windowTitle(), QStringLiteral("AutoReplace Settings"));
        EXPECT_EQ(c.dialog.font().family(), QStringLiteral("Sans Serif KESTRA"));
        EXPECT_EQ(c.dialog.font().pointSize(), 8);
        // The expected pixels are computed from the dialog's own font, so the check holds whatever
        // size that font has on the machine running the test.
        const DialogUnits du(c.dialog.font());
        EXPECT_EQ(c.dialog.size(), du.size(228, 127));
        EXPECT_EQ(c.words->geometry(), du.rect(7, 37, 76, 83));
        EXPECT_EQ(c.add->geometry(), du.rect(171, 39, 50, 14));
        EXPECT_EQ(c.ok->text(), QStringLiteral("OK"));
        EXPECT_EQ(c.remove->text(), QStringLiteral("&Remove"));
        QStringList labels;
        // findChildren answers in the order of the child lists, so the comparison also fixes the
        // order of the two labels.
        for (const QLabel *label : c.dialog.findChildren<QLabel *>())
            labels << label->text();
        EXPECT_EQ(labels, (QStringList{"Word", "Replacement"}));
    });
}

// Enter presses the default button, so the test follows which button is the default: OK while a
// field is empty, Add as soon as both hold text.
TEST_F(SettingsDialog, EnterAddsWhileBothFieldsHoldTextAndClosesOtherwise)
{
    open([](Controls &c) {
        EXPECT_FALSE(c.add->isEnabled());
        EXPECT_TRUE(c.ok->isDefault());
        EXPECT_FALSE(c.remove->isEnabled());
        c.word->setText(QStringLiteral("teh"));
        EXPECT_FALSE(c.add->isEnabled());
        c.replacement->setText(QStringLiteral("the"));
        EXPECT_TRUE(c.add->isEnabled());
        EXPECT_TRUE(c.add->isDefault());
        EXPECT_FALSE(c.ok->isDefault());
    });
}

TEST_F(SettingsDialog, AddKeepsTheWordsUniqueAndSorted)
{
    open([](Controls &c) {
        c.addPair(QStringLiteral("teh"), QStringLiteral("the"));
        c.addPair(QStringLiteral("abc"), QStringLiteral("x"));
        c.addPair(QStringLiteral("Teh"), QStringLiteral("The"));
        c.addPair(QStringLiteral("teh"), QStringLiteral("thee"));
        // Four additions leave three rows. The second "teh" replaces the first one's "the" by
        // "thee", while "Teh" is a word of its own, as letter case counts for uniqueness. The
        // order is not that of the bytes, where "Teh" (54) would come before "abc" (61).
        EXPECT_EQ(Controls::rows(c.words), (QStringList{"abc", "Teh", "teh"}));
        EXPECT_EQ(Controls::rows(c.replacements), (QStringList{"x", "The", "thee"}));
        EXPECT_TRUE(c.word->text().isEmpty());
        EXPECT_TRUE(c.replacement->text().isEmpty());
        EXPECT_FALSE(c.add->isEnabled());
    });
}

TEST_F(SettingsDialog, ChoosingARowTakesItIntoBothFieldsAndBothLists)
{
    open([](Controls &c) {
        c.addPair(QStringLiteral("abc"), QStringLiteral("x"));
        c.addPair(QStringLiteral("teh"), QStringLiteral("the"));
        // The row is chosen in the second list on purpose: the first list and both fields have to
        // follow. Sorting puts "abc" at row 0 and "teh" at row 1.
        c.replacements->setCurrentRow(1);
        EXPECT_EQ(c.words->currentRow(), 1);
        EXPECT_EQ(c.word->text(), QStringLiteral("teh"));
        // The whole word is selected, so typing replaces it at once.
        EXPECT_EQ(c.word->selectedText(), QStringLiteral("teh"));
        EXPECT_EQ(c.replacement->text(), QStringLiteral("the"));
        EXPECT_TRUE(c.remove->isEnabled());
    });
}

TEST_F(SettingsDialog, RemoveKeepsTheFieldsSoAddBringsThePairBack)
{
    open([](Controls &c) {
        c.addPair(QStringLiteral("teh"), QStringLiteral("the"));
        c.words->setCurrentRow(0);
        c.remove->click();
        EXPECT_EQ(c.words->count(), 0);
        EXPECT_EQ(c.replacements->count(), 0);
        EXPECT_FALSE(c.remove->isEnabled());
        EXPECT_EQ(c.word->text(), QStringLiteral("teh"));
        // Both fields still hold the removed pair, which is why Add is enabled and the default
        // again.
        EXPECT_TRUE(c.add->isDefault());
        c.add->click();
        EXPECT_EQ(Controls::rows(c.words), QStringList{"teh"});
        // With no row chosen the button is disabled and click() would be ignored. Enabling it by
        // force lets the click reach the dialog's handler, which must cope with the missing row.
        c.remove->setEnabled(true);
        c.remove->click();
        EXPECT_EQ(c.words->count(), 1) << "no row is chosen";
    });
}

TEST_F(SettingsDialog, ClosingWithEscapeKeepsTheChangesInTheSortedOrder)
{
    open([](Controls &c) {
        c.addPair(QStringLiteral("wo"), QStringLiteral("would"));
        c.addPair(QStringLiteral("teh"), QStringLiteral("the"));
        // Typed but not added: it has to come back in the field at the next opening and must not
        // appear in the list or the file.
        c.word->setText(QStringLiteral("half"));
    });
    open([](Controls &c) {
        // "wo" was added first, so finding "teh" at the top shows that the sorted order was kept
        // and not the order of entry.
        EXPECT_EQ(Controls::rows(c.words), (QStringList{"teh", "wo"}));
        EXPECT_EQ(c.word->text(), QStringLiteral("half")) << "the fields keep their texts between openings";
    });
    // The braces give the two columns, first the words and then their replacements, not pairs.
    // Equal positions belong together: "teh" with "the", "wo" with "would".
    EXPECT_EQ(writtenList(), QByteArray::fromStdString(grenwick::writeReplacementList({{"teh", "wo"}, {"the", "would"}})));
}

TEST_F(SettingsDialog, TheTwoListsScrollTogether)
{
    open([](Controls &c) {
        // The number is padded to two digits, w00 to w39, so sorting leaves the rows in the order
        // in which they were added.
        for (int i = 0; i < 40; ++i)
            c.addPair(QStringLiteral("w%1").arg(i, 2, 10, QLatin1Char('0')), QStringLiteral("r%1").arg(i));
        c.dialog.show();
        // setValue() clamps to the maximum. With a range shorter than 10 the comparisons below
        // would fail for a reason that has nothing to do with linking the lists.
        ASSERT_GT(c.words->verticalScrollBar()->maximum(), 10);
        c.words->verticalScrollBar()->setValue(10);
        EXPECT_EQ(c.replacements->verticalScrollBar()->value(), 10);
        // The other direction: a link from the words to the replacements alone would pass the
        // check above and fail here.
        c.replacements->verticalScrollBar()->setValue(3);
        EXPECT_EQ(c.words->verticalScrollBar()->value(), 3);
        c.dialog.hide();
    });
}

TEST_F(SettingsDialog, TypedVietnameseIsKeptInTheEditorsEncoding)
{
    // The first word of a sample, up to white space, as raw bytes. The tests take the utf8 and the
    // qelwin file to open with the same word, so one call gives the text to type and another the
    // bytes expected in the file.
    const auto firstWord = [](const char *encoding) {
        std::ifstream file(std::string(QUORVANE_SAMPLES) + "/vietnamese." + encoding + ".txt", std::ios::binary);
        std::string word;
        file >> word;
        return word;
    };
    open([&](Controls &c) {
        // The word is typed decomposed, with separate accents, and the row must show it
        // precomposed as in the sample; the file must then hold that word in the legacy bytes.
        c.addPair(QString::fromStdString(firstWord("utf8")).normalized(QString::NormalizationForm_D), QStringLiteral("x"));
        EXPECT_EQ(Controls::rows(c.words), QStringList{QString::fromStdString(firstWord("utf8"))});
    });
    EXPECT_EQ(writtenList(), QByteArray::fromStdString(grenwick::writeReplacementList({{firstWord("qelwin")}, {"x"}})));
}

} // namespace
} // namespace quorvane
