// Tests of the editing view: default formats, the plain-format test, page-setup units, and the
// formatting commands run through the dialog double.
#include "app/dialogs/paragraphdialog.h"
#include "app/dialogs/tabsdialog.h"
#include "app/document/doctypetable.h"
#include "app/document/folivandoc.h"
#include "app/editorapp.h"
#include "app/frame/commandmap.h"
#include "app/view/folivanview.h"
#include "platform/dialogrunner.h"
#include "tests/support/rundialogs.h"
#include "viet/messageline.h"

#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QPushButton>
#include <QTemporaryDir>
#include <QLineEdit>
#include <QKeyEvent>
#include <QListWidget>
#include <QMenu>
#include <QPageSetupDialog>
#include <QPrintDialog>
#include <QPrinter>

#include <gtest/gtest.h>

namespace quorvane {
namespace {

using namespace qel::rt;

using test::RunDialogs;

// Holds a view with no main window or document. Tests call the command handlers directly and read
// the view's and the application's members.
class ViewTest : public testing::Test {
protected:
    ViewTest()
    {
        // Dialogs show and read lengths in the current unit. Index 0 is inches, so a typed "1"
        // means 1440 twips.
        app.m_unitTable = LoadUnitTable();
        app.m_unitIndex = 0;
    }
    // Loads the text, then gives it the default plain-text formats or, with plainKind false, the
    // rich ones. Afterwards the view is unmodified and has nothing to undo.
    void setText(const char *text, bool plainKind = true)
    {
        view.streamIn(RichEditControl::StreamFormat::Text, text, false);
        view.ApplyDefaultFormats(plainKind);
    }

    // Declared before the view, which uses the application's unit and margin settings without
    // being handed them.
    CEditorApp app;
    CFolivanView view;
};

TEST_F(ViewTest, DefaultFormatsAreTenPointAutomaticColour)
{
    for (const auto &[format, face] : {std::pair{&view.m_defaultTextFormat, "Courier New"},
                                       std::pair{&view.m_defaultRichFormat, "Times New Roman"}}) {
        EXPECT_EQ(format->dwMask, 0xF000001Fu);
        EXPECT_EQ(format->dwEffects, 0x40000000u);
        // Heights are in twips, 20 to the point, so 200 is ten points.
        EXPECT_EQ(format->yHeight, 200);
        EXPECT_EQ(format->yOffset, 0);
        EXPECT_EQ(format->crTextColor, 0u);
        EXPECT_EQ(format->faceName(), face);
    }
    EXPECT_EQ(view.m_defaultParaFormat.cTabCount, 0);
    // The order is left, top, right, bottom. At 1440 twips to the inch that is 1.25 inches at the
    // sides and 1 inch at top and bottom.
    EXPECT_EQ(view.m_margins, (RectL{1800, 1440, 1800, 1440}));
}

TEST_F(ViewTest, PlainUnlessSomethingIsFormatted)
{
    setText("Xin chao\rthe gioi");
    view.setSelection(2, 4);
    EXPECT_TRUE(view.IsPlainFormatted());
    // The check must leave the user's selection as it was, even though it judges the whole text.
    EXPECT_EQ(view.selectionStart(), 2);
    EXPECT_EQ(view.selectionEnd(), 4);

    PARAFORMAT centred;
    centred.dwMask = PFM_ALIGNMENT;
    centred.wAlignment = PFA_CENTER;
    view.setSelectionParaFormat(centred);
    // Alignment alone does not count as formatting, so a centred paragraph is still plain.
    EXPECT_TRUE(view.IsPlainFormatted());

    CHARFORMAT bold;
    bold.dwMask = CFM_BOLD;
    bold.dwEffects = CFE_BOLD;
    // One bold character is enough to make the whole text not plain.
    view.setSelection(0, 1);
    view.setSelectionCharFormat(bold);
    EXPECT_FALSE(view.IsPlainFormatted());
}

TEST_F(ViewTest, IndentOrTabMakesTextNotPlain)
{
    setText("mot\rhai");
    PARAFORMAT tabs;
    tabs.dwMask = PFM_TABSTOPS;
    tabs.addTab(720);
    // Position 4 is in the second paragraph, so only that one gets the tab stop and a check of the
    // first paragraph alone would miss it.
    view.setSelection(4, 4);
    view.setSelectionParaFormat(tabs);
    EXPECT_FALSE(view.IsPlainFormatted());
}

TEST_F(ViewTest, RichDefaultsAreNotPlainText)
{
    setText("abc", false);
    // The same text fails the test with the rich defaults, because plain means matching the view's
    // default text format.
    EXPECT_FALSE(view.IsPlainFormatted());
    view.setDefaultTextFace("QEL Helv");
    EXPECT_EQ(view.m_defaultTextFormat.faceName(), "QEL Helv");
    setText("abc", true);
    EXPECT_TRUE(view.IsPlainFormatted());
    // The new face shows up in text that is given the defaults after the change.
    EXPECT_EQ(view.selectionCharFormat().faceName(), "QEL Helv");
    // Applying defaults is not an edit: it neither marks the text modified nor leaves an undo
    // step.
    EXPECT_FALSE(view.isModified());
    EXPECT_FALSE(view.canUndo());
}

// One conversion in each direction. The scale is the number of page-setup units in an inch: 2540
// for hundredths of a millimetre, 1000 for thousandths of an inch.
struct PageUnits {
    const char *name;
    int twips;
    int scale;
    int shown;
    int back;
};

// Only static functions are tested, so the fixture needs neither an application nor a view.
class PageSetupUnits : public testing::TestWithParam<PageUnits> {};

TEST_P(PageSetupUnits, RoundToTensBothWays)
{
    const PageUnits &row = GetParam();
    EXPECT_EQ(CFolivanView::toPageSetupUnits(row.twips, row.scale), row.shown);
    // Converts the rounded value, not the original twips, so the result may differ from the start:
    // 1087 becomes 750 and comes back as 1080.
    EXPECT_EQ(CFolivanView::fromPageSetupUnits(row.shown, row.scale), row.back);
}

// To page-setup units the result is rounded to the nearest ten: 1800 * 2540 / 1440 = 3175, shown
// as 3180. The way back drops the fraction: 3180 * 1440 / 2540 = 1802.8, giving 1802. Negative
// values mirror positive ones. The first field names each case and must be unique in the suite.
INSTANTIATE_TEST_SUITE_P(
    View, PageSetupUnits,
    testing::Values(PageUnits{"cm_leftRight", 1800, 2540, 3180, 1802},
                    PageUnits{"cm_topBottom", 1440, 2540, 2540, 1440},
                    PageUnits{"inch_leftRight", 1800, 1000, 1250, 1800},
                    PageUnits{"inch_roundsDown", 1087, 1000, 750, 1080},
                    PageUnits{"inch_halfAwayFromZero", 1090, 1000, 760, 1094},
                    PageUnits{"inch_negative", -1090, 1000, -760, -1094},
                    PageUnits{"inch_zero", 0, 1000, 0, 0}),
    [](const auto &info) { return std::string(info.param.name); });

TEST_F(ViewTest, ParagraphCommandAppliesTheDialogsFormat)
{
    setText("mot\rhai");
    view.setSelection(0, 0);
    // The callback stands in for the user and its return value is the dialog's result. The object
    // has to exist before the command that opens the dialog.
    RunDialogs run([](QDialog &dialog) {
        dialog.findChild<QLineEdit *>("leftIndent")->setText("1");
        dialog.findChild<QLineEdit *>("firstIndent")->setText("0.5");
        dialog.findChild<QComboBox *>("alignment")->setCurrentIndex(2);
        dialog.accept();
        return dialog.result();
    });
    view.OnFormatParagraph();
    const PARAFORMAT first = view.selectionParaFormat();
    // dxStartIndent is the indent of the first line: 1 inch plus 0.5 is 2160 twips. dxOffset
    // places the other lines relative to it, so -720 brings them back to 1 inch.
    EXPECT_EQ(first.dxStartIndent, 2160);
    EXPECT_EQ(first.dxOffset, -720);
    EXPECT_EQ(first.wAlignment, PFA_CENTER);
    // Position 5 is in the second paragraph, which the command must not touch.
    view.setSelection(5, 5);
    EXPECT_EQ(view.selectionParaFormat().dxStartIndent, 0);
}

TEST_F(ViewTest, ParagraphAlignmentDisabledWithoutWrap)
{
    setText("mot");
    view.setWrap(RichEditControl::WrapMode::None);
    // Starts as true so that the test also fails if the dialog never opens.
    bool enabled = true;
    RunDialogs run([&enabled](QDialog &dialog) {
        enabled = dialog.findChild<QComboBox *>("alignment")->isEnabled();
        return int(QDialog::Rejected);
    });
    view.OnFormatParagraph();
    EXPECT_FALSE(enabled);
}

TEST_F(ViewTest, TabsCommandSetsTabStops)
{
    setText("mot\thai");
    RunDialogs run([](QDialog &dialog) {
        // The position is only typed into the edit field. Accepting the dialog must take it over
        // as a tab stop: 1.5 inches is 2160 twips.
        dialog.findChild<QComboBox *>("tabPositions")->lineEdit()->setText("1.5");
        dialog.accept();
        return dialog.result();
    });
    view.OnFormatTabs();
    const PARAFORMAT format = view.selectionParaFormat();
    ASSERT_EQ(format.cTabCount, 1);
    EXPECT_EQ(format.rgxTabs[0], 2160);
}

TEST_F(ViewTest, DateTimeReplacesSelectionWithoutUndo)
{
    setText("hom nay: X");
    view.setSelection(9, 10);
    QString chosen;
    RunDialogs run([&chosen](QDialog &dialog) {
        auto *list = dialog.findChild<QListWidget *>("formats");
        list->setCurrentRow(list->count() - 1);
        // The text is taken from the list itself, so the test does not depend on the current date
        // or time.
        chosen = list->currentItem()->text();
        dialog.accept();
        return dialog.result();
    });
    view.OnInsertDateTime();
    ASSERT_FALSE(chosen.isEmpty());
    // An end of -1 extends the selection to the end of the text, so it covers everything that
    // replaced the "X".
    view.setSelection(9, -1);
    EXPECT_EQ(view.textCursor().selectedText(), chosen);
    EXPECT_EQ(view.text().left(9), "hom nay: ");
    EXPECT_FALSE(view.canUndo());
}

TEST_F(ViewTest, CancelledDialogsChangeNothing)
{
    setText("abc");
    view.setSelection(0, 3);
    const PARAFORMAT before = view.selectionParaFormat();
    RunDialogs run([](QDialog &) { return int(QDialog::Rejected); });
    view.OnFormatParagraph();
    view.OnFormatTabs();
    view.OnInsertDateTime();
    view.OnPageSetup();
    EXPECT_EQ(view.text(), "abc");
    EXPECT_TRUE(view.selectionParaFormat() == before);
    // Four dialogs were cancelled, and neither the text, the paragraph format nor the margins may
    // show it.
    EXPECT_EQ(view.m_margins, (RectL{1800, 1440, 1800, 1440}));
}

TEST_F(ViewTest, PageSetupProposesRoundedMarginsAndStoresTheAnswer)
{
    app.m_unitIndex = 1; // centimetres
    QMarginsF proposed;
    RunDialogs run([&proposed](QDialog &dialog) {
        // The cast to a reference throws if the command opens some other dialog.
        auto &setup = dynamic_cast<QPageSetupDialog &>(dialog);
        proposed = setup.printer()->pageLayout().margins(QPageLayout::Millimeter);
        // Writes the answer into the printer, which is where the command reads the margins after
        // the dialog is accepted.
        setup.printer()->setPageMargins(QMarginsF(20, 25.4, 20, 25.4), QPageLayout::Millimeter);
        return int(QDialog::Accepted);
    });
    view.OnPageSetup();
    // 1800 twips are 31.75 mm, and rounding to tens of hundredths proposes 31.8.
    EXPECT_DOUBLE_EQ(proposed.left(), 31.8);
    EXPECT_DOUBLE_EQ(proposed.top(), 25.4);
    // 20 mm are 2000 * 1440 / 2540 = 1133.86 twips, cut to 1133. The answer goes to both the view
    // and the application.
    const RectL expected{1133, 1440, 1133, 1440};
    EXPECT_EQ(view.m_margins, expected);
    EXPECT_EQ(app.m_pageMargins, expected);
}

TEST_F(ViewTest, ColourCommandsSetTheSelectionsColour)
{
    setText("mau");
    view.setSelection(0, 3);
    view.OnColor(32791); // "Red"
    CHARFORMAT format = view.selectionCharFormat();
    // Red is in the low byte of the colour value, so pure red is 0x0000FF.
    EXPECT_EQ(format.crTextColor, 0x0000FFu);
    // Picking a colour has to clear the automatic flag, and picking "Automatic" sets it again.
    EXPECT_FALSE(format.dwEffects & CFE_AUTOCOLOR);
    view.OnColor(32798); // "Automatic"
    EXPECT_TRUE(view.selectionCharFormat().dwEffects & CFE_AUTOCOLOR);
}

TEST_F(ViewTest, KeystrokeCommandsTypeTheirCharacters)
{
    setText("");
    view.setFocus();
    // Period, Space, Tab, Period, Backspace, New Line.
    for (int id : {32807, 32808, 32814, 32807, 32809, 32810})
        view.OnKeystroke(id);
    // Backspace removed the second period, and the new line is stored as a carriage return.
    EXPECT_EQ(view.text(), ". \t\r");
}

TEST_F(ViewTest, TextSavesQuietlyUntilAWordIsBold)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("ghi chu.txt");
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("mot hai ba\n");
    // Closing flushes the buffered bytes, so the document finds them when it opens the file.
    file.close();
    DocTypeTable types([](const QString &) { return nullptr; });
    // The document works on the fixture's view through these links, so formatting the view changes
    // what the document saves.
    CFolivanDoc doc(view.documentLinks(), types);
    ASSERT_TRUE(doc.OpenDocumentFile(path));

    QStringList asked;
    RunDialogs run([&asked](QDialog &dialog) {
        asked << dialog.windowTitle();
        dialog.findChild<QPushButton *>("button13")->click(); // "Cancel"
        return dialog.result();
    });
    // Nothing is formatted yet, so saving as text loses nothing and no question is asked.
    EXPECT_TRUE(doc.OnFileSave());
    EXPECT_TRUE(asked.isEmpty());

    CHARFORMAT bold;
    bold.dwMask = CFM_BOLD;
    bold.dwEffects = CFE_BOLD;
    view.setSelection(4, 7);
    view.setSelectionCharFormat(bold);
    // Saving as text would now lose the bold word, so a question appears. Cancelling it makes the
    // save report false and keeps the selection.
    EXPECT_FALSE(doc.OnFileSave());
    EXPECT_EQ(asked, QStringList("Quorvane"));
    EXPECT_EQ(view.selectionStart(), 4);
    EXPECT_EQ(view.selectionEnd(), 7);
}

TEST_F(ViewTest, PrintWritesThePageWithTheViewsMargins)
{
    setText("Trang in thu");
    QTemporaryDir dir;
    const QString pdf = dir.filePath("page.pdf");
    QMarginsF margins;
    RunDialogs run([&](QDialog &dialog) {
        auto &print = dynamic_cast<QPrintDialog &>(dialog);
        // Printing to a PDF file makes the test independent of any installed printer.
        print.printer()->setOutputFormat(QPrinter::PdfFormat);
        print.printer()->setOutputFileName(pdf);
        // The margins are read while the dialog is open, so the view must have set them on the
        // printer beforehand: 1800 / 1440 = 1.25 inches.
        margins = print.printer()->pageLayout().margins(QPageLayout::Inch);
        return int(QDialog::Accepted);
    });
    view.OnFilePrint(false);
    EXPECT_DOUBLE_EQ(margins.left(), 1.25);
    EXPECT_DOUBLE_EQ(margins.top(), 1.0);
    EXPECT_DOUBLE_EQ(margins.right(), 1.25);
    EXPECT_DOUBLE_EQ(margins.bottom(), 1.0);
    QFile file(pdf);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_TRUE(file.read(5) == "%PDF-");
    // The flag that marks a running print job must be cleared again once the job ends.
    EXPECT_FALSE(view.m_inPrint);
}

TEST_F(ViewTest, WrapChangeIsAnnouncedThenIdlePrompt)
{
    struct Line final : MessageLine {
        void showMessageText(const QString &text) override { shown << text; }
        QStringList shown;
    } line;
    view.ChangeWrap(RichEditControl::WrapMode::None, 0, line);
    EXPECT_EQ(line.shown, QStringList({"Formatting... Please Wait.", "For Help, press F1"}));
    EXPECT_EQ(view.wrapMode(), RichEditControl::WrapMode::None);
    line.shown.clear();
    // The mode is already None, so nothing is formatted again and no message appears.
    view.ChangeWrap(RichEditControl::WrapMode::None, 0, line);
    EXPECT_TRUE(line.shown.isEmpty());
}

TEST_F(ViewTest, ShiftF10OpensContextMenuAtSelectionEnd)
{
    QWidget window;
    CommandMap commands(&window);
    view.registerCommands(commands);
    setText("mot hai ba");
    view.setSelection(4, 7);
    // Moves the mouse pointer away from the text, so a menu opened at the pointer would show up in
    // the wrong place.
    QCursor::setPos(0, 0);
    QKeyEvent key(QEvent::KeyPress, Qt::Key_F10, Qt::ShiftModifier);
    QApplication::sendEvent(&view, &key);
    QMenu *menu = view.contextMenu();
    ASSERT_NE(menu, nullptr);
    QStringList texts;
    for (QAction *action : menu->actions())
        texts << (action->isSeparator() ? QString("-") : action->text());
    EXPECT_EQ(texts, QStringList({"Cu&t", "&Copy", "&Paste", "-", "&Font...", "&Bullet Style",
                                  "P&aragraph...", "-", "Object P&roperties"}));
    // A copy of the cursor, so moving it to the selection's end at 7 leaves the view's selection
    // alone.
    QTextCursor end = view.textCursor();
    end.setPosition(7);
    const QPoint expected = view.viewport()->mapToGlobal(view.cursorRect(end).bottomLeft());
    EXPECT_EQ(menu->pos(), expected);
    // Cut has a selection to cut; nothing handles Object Properties.
    EXPECT_TRUE(menu->actions()[0]->isEnabled());
    EXPECT_TRUE(menu->actions()[6]->isEnabled());
    EXPECT_FALSE(menu->actions()[8]->isEnabled());
    menu->close();
}

// At 96 pixels to the inch, 1800 twips are 120 pixels, 1440 are 96 and 720 are 48. The lines come
// as top, bottom, left, right. The far ones are measured from the opposite edge: 1056 - 48 = 1008
// and 816 - 120 = 696.
TEST(ViewPreview, MarginGuidesSitAtTheMarginsAndEndAtThePageEdges)
{
    // Letter paper at 96 pixels per inch: 816 x 1056.
    const QList<QLineF> lines
        = CFolivanView::marginGuides({1800, 1440, 1800, 720}, QSizeF(816, 1056), 96);
    ASSERT_EQ(lines.size(), 4);
    EXPECT_EQ(lines[0], QLineF(0, 96, 816, 96));
    EXPECT_EQ(lines[1], QLineF(0, 1008, 816, 1008));
    EXPECT_EQ(lines[2], QLineF(120, 0, 120, 1056));
    EXPECT_EQ(lines[3], QLineF(696, 0, 696, 1056));
}

TEST_F(ViewTest, PreviewPaintsEveryPage)
{
    QByteArray text;
    // Enough short paragraphs to fill at least three pages.
    for (int i = 0; i < 200; ++i)
        text += "dong van ban " + QByteArray::number(i) + "\r";
    setText(text.constData());
    QTemporaryDir dir;
    QPrinter printer;
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(dir.filePath("preview.pdf"));
    view.printPages(printer, true);
    QFile file(dir.filePath("preview.pdf"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray pdf = file.readAll();
    EXPECT_TRUE(pdf.startsWith("%PDF-"));
    // The character after "/Page" is part of each pattern, so the "/Type /Pages" node of the page
    // tree is not counted.
    EXPECT_GE(pdf.count("/Type /Page\n") + pdf.count("/Type /Page\r") + pdf.count("/Type /Page "), 3);
}

} // namespace
} // namespace quorvane
