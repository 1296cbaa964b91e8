// Tests of the view's delayed item update, its part in the printer-change round trip, and its
// answers to the format bar.
#include "app/editorapp.h"
#include "app/view/folivanview.h"
#include "app/view/formatbarnotification.h"
#include "platform/dialogrunner.h"
#include "tests/support/rundialogs.h"

#include <QCoreApplication>
#include <QFile>
#include <QLineEdit>
#include <QMainWindow>
#include <QMouseEvent>
#include <QPageSetupDialog>
#include <QPrintDialog>
#include <QPrinter>
#include <QTemporaryDir>
#include <QTimerEvent>

#include <gtest/gtest.h>

#include <memory>

namespace quorvane {
namespace {

using test::RunDialogs;

// Drives a CFolivanView from outside and checks its response: a timer event that delivers one
// delayed update, printer-change broadcasts that set paper and line width, and format bar
// notifications that carry formats or steer the focus. Timer, mouse and notification events are
// built and sent directly, so no test waits for a real timer or a user, and dialogs are answered
// by callbacks. Fixtures hold a view and a counter or a watcher, so a test acts and then compares
// counts and state. Destruction is covered too: an owed update still runs, and the view leaves the
// application's list of watchers.
class ItemTimer : public testing::Test {
protected:
    ItemTimer()
    {
        view->setItemUpdater(&document, [this] { ++updates; });
        view->streamIn(RichEditControl::StreamFormat::Text, "abc", false);
        // Loading text can owe an update of its own. It is delivered here and the count is reset,
        // so each test starts with no timer running and a count of zero.
        fire();
        updates = 0;
    }
    void fire()
    {
        // Uses the view's present timer id, so the event is taken for the item timer without
        // waiting for its interval.
        QTimerEvent event(view->m_itemTimer);
        QCoreApplication::sendEvent(view.get(), &event);
    }

    CEditorApp app;
    QObject document;
    int updates = 0;
    // Declared last and so destroyed first: its destructor may still run the updater, which writes
    // to `updates`.
    std::unique_ptr<CFolivanView> view = std::make_unique<CFolivanView>();
};

TEST_F(ItemTimer, ChangeOwesOneUpdateWhenTheTimerFires)
{
    EXPECT_EQ(view->m_itemTimer, 0);
    view->insertPlainText(QStringLiteral("x"));
    EXPECT_NE(view->m_itemTimer, 0);
    EXPECT_TRUE(view->m_itemUpdatePending);
    // A second change while the timer runs must not owe a second update; one firing covers both.
    view->insertPlainText(QStringLiteral("y"));
    EXPECT_EQ(updates, 0);
    fire();
    EXPECT_EQ(updates, 1);
    EXPECT_EQ(view->m_itemTimer, 0);
    EXPECT_FALSE(view->m_itemUpdatePending);
    // A timer that is not the item timer changes nothing.
    QTimerEvent other(view->m_itemTimer + 12345);
    QCoreApplication::sendEvent(view.get(), &other);
    EXPECT_EQ(updates, 1);
}

TEST_F(ItemTimer, DestructionCarriesOutThePendingUpdate)
{
    view->insertPlainText(QStringLiteral("x"));
    view.reset();
    EXPECT_EQ(updates, 1);
}

TEST_F(ItemTimer, UpdaterGoesAwayWithItsOwner)
{
    auto owner = std::make_unique<QObject>();
    // Replaces the fixture's updater with one tied to `owner`. After the owner is deleted the
    // timer event still arrives, but the function must not be called.
    view->setItemUpdater(owner.get(), [this] { ++updates; });
    view->insertPlainText(QStringLiteral("x"));
    owner.reset();
    fire();
    EXPECT_EQ(updates, 0);
}

// Counts the printer-change broadcasts and whether the view was printing at each.
class Watcher : public QObject {
public:
    explicit Watcher(const CFolivanView &view) : m_view(view) {}
    bool event(QEvent *event) override
    {
        if (event->type() != CEditorApp::printerChangedEvent())
            return QObject::event(event);
        ++count;
        // Read while the broadcast is being delivered, so it records the state at that moment and
        // not the one after printing has ended.
        duringPrint << m_view.m_inPrint;
        return true;
    }
    int count = 0;
    QList<bool> duringPrint;

private:
    const CFolivanView &m_view;
};

class PrinterChange : public testing::Test {
protected:
    PrinterChange() { app.addPrinterWatcher(&watcher); }
    // The view's line width in pixels when it wraps to the page: the wrap width holds the
    // document's margins on both sides.
    int wrapPixels() const
    {
        return view.lineWrapColumnOrWidth() - 2 * qRound(view.document()->documentMargin());
    }

    CEditorApp app;
    CFolivanView view;
    // Keeps a reference to `view`, so it is declared after it and destroyed before it.
    Watcher watcher{view};
};

// A5 is 420 x 595 points; the default margins are 1800 twips left and right.
constexpr int kA5Twips = 420 * 20;
// Twips to pixels at 96 to the inch, with 1440 twips in an inch: (8400 - 3600) * 96 / 1440 = 320.
constexpr int kA5LinePixels = (kA5Twips - 3600) * 96 / 1440;

TEST_F(PrinterChange, ViewTakesThePaperOfThePrinter)
{
    // The fixture adds only its own watcher, so the view must have entered itself in the list.
    EXPECT_TRUE(app.m_printerWatchers.contains(&view));
    // Starts from a width of 1440 twips, so the 4800 expected below can come only from the
    // broadcast.
    view.setWrap(RichEditControl::WrapMode::FixedWidth, 1440);
    QTemporaryDir dir;
    view.printer().setOutputFormat(QPrinter::PdfFormat);
    view.printer().setOutputFileName(dir.filePath("page.pdf"));
    view.printer().setPageSize(QPageSize(QPageSize::A5));
    app.BroadcastPrinterChange(false);
    EXPECT_EQ(view.paperSize(), QSize(kA5Twips, 595 * 20));
    EXPECT_EQ(view.printerLineWidth(), kA5Twips - 3600);
    EXPECT_EQ(wrapPixels(), kA5LinePixels);
    EXPECT_EQ(watcher.count, 1);

    // Without wrapping to the page the layout stays as it is.
    view.setWrap(RichEditControl::WrapMode::None);
    view.printer().setPageSize(QPageSize(QPageSize::A4));
    app.BroadcastPrinterChange(false);
    // The new paper is still taken, 595 * 20 = 11900 twips for A4, but it must not switch wrapping
    // on.
    EXPECT_EQ(view.paperSize().width(), 595 * 20);
    EXPECT_EQ(view.wrapMode(), RichEditControl::WrapMode::None);
}

TEST_F(PrinterChange, PrintingBroadcastsWhileInPrint)
{
    view.streamIn(RichEditControl::StreamFormat::Text, "in thu", false);
    view.setWrap(RichEditControl::WrapMode::FixedWidth, 1440);
    QTemporaryDir dir;
    const QString pdf = dir.filePath("printed.pdf");
    RunDialogs run([&pdf](QDialog &dialog) {
        // The cast to a reference throws if the command opened any other kind of dialog, so a
        // wrong one cannot pass unnoticed.
        QPrinter *printer = dynamic_cast<QPrintDialog &>(dialog).printer();
        printer->setOutputFormat(QPrinter::PdfFormat);
        printer->setOutputFileName(pdf);
        printer->setPageSize(QPageSize(QPageSize::A5));
        return int(QDialog::Accepted);
    });
    view.OnFilePrint(false);
    EXPECT_TRUE(QFile::exists(pdf));
    // Exactly one broadcast, sent while the view was printing; the flag must be cleared again when
    // OnFilePrint returns.
    EXPECT_EQ(watcher.duringPrint, QList<bool>{true});
    EXPECT_FALSE(view.m_inPrint);
    // The printer chosen in the dialog is the view's printer from now on.
    EXPECT_EQ(view.printer().outputFileName(), pdf);
    EXPECT_EQ(wrapPixels(), kA5LinePixels);
}

TEST_F(PrinterChange, PageSetupPaperReachesTheLayout)
{
    view.setWrap(RichEditControl::WrapMode::FixedWidth, 1440);
    RunDialogs run([](QDialog &dialog) {
        dynamic_cast<QPageSetupDialog &>(dialog).printer()->setPageSize(QPageSize(QPageSize::A5));
        return int(QDialog::Accepted);
    });
    view.OnPageSetup();
    EXPECT_EQ(watcher.count, 1);
    EXPECT_EQ(wrapPixels(), kA5LinePixels);
}

struct SettingCase {
    const char *name;
    const char *section;
    bool inPrint;
    int broadcasts;
};

class SettingChange : public PrinterChange, public testing::WithParamInterface<SettingCase> {};

TEST_P(SettingChange, WindowsSectionBroadcastsUnlessPrinting)
{
    const SettingCase &row = GetParam();
    // Sets the flag by hand to stand for a print in progress. The section name is compared without
    // regard to case, so "WinDows" counts as well.
    view.m_inPrint = row.inPrint;
    view.OnSettingChange(QString::fromLatin1(row.section));
    EXPECT_EQ(watcher.count, row.broadcasts);
}

INSTANTIATE_TEST_SUITE_P(View, SettingChange,
                         testing::Values(SettingCase{"windows_lower", "windows", false, 1},
                                         SettingCase{"windows_anyCase", "WinDows", false, 1},
                                         SettingCase{"windows_whilePrinting", "windows", true, 0},
                                         SettingCase{"other_section", "intl", false, 0},
                                         SettingCase{"other_empty", "", false, 0}),
                         [](const auto &info) { return std::string(info.param.name); });

class FormatBar : public testing::Test {
public:
    FormatBar()
    {
        window.setCentralWidget(view);
        view->streamIn(RichEditControl::StreamFormat::Text, "mot hai ba", false);
        window.resize(300, 200);
        window.show();
    }
    // sendEvent delivers at once, so the result the view writes into the notification can be read
    // on return.
    int send(FormatBarNotification &notification)
    {
        QCoreApplication::sendEvent(view, &notification);
        return notification.result;
    }
    // Turns a text position into a point through cursorRect and sends a left press and release
    // there. It needs the laid-out window the constructor shows.
    void click(int pos)
    {
        QTextCursor at = view->textCursor();
        at.setPosition(pos);
        const QPoint point = view->cursorRect(at).center();
        QMouseEvent press(QEvent::MouseButtonPress, point, view->viewport()->mapToGlobal(point),
                          Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(view->viewport(), &press);
        QMouseEvent release(QEvent::MouseButtonRelease, point, view->viewport()->mapToGlobal(point),
                            Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
        QCoreApplication::sendEvent(view->viewport(), &release);
    }

    QMainWindow window;
    CFolivanView *view = new CFolivanView;
    QLineEdit *box = new QLineEdit(&window);
};

TEST_F(FormatBar, FormatsGoOutAndComeIn)
{
    view->setSelection(4, 7);
    qel::rt::CHARFORMAT italic;
    italic.dwMask = qel::rt::CFM_ITALIC;
    italic.dwEffects = qel::rt::CFE_ITALIC;
    FormatBarNotification set(FormatBarNotification::SetFormat, italic);
    EXPECT_EQ(send(set), 1);

    FormatBarNotification get(FormatBarNotification::GetFormat);
    EXPECT_EQ(send(get), 1);
    EXPECT_TRUE(get.charFormat().dwMask & qel::rt::CFM_ITALIC);
    EXPECT_TRUE(get.charFormat().dwEffects & qel::rt::CFE_ITALIC);
    EXPECT_EQ(get.charFormat().faceName(), view->selectionCharFormat().faceName());
    // The characters before the selection must not have become italic.
    view->setSelection(0, 3);
    EXPECT_FALSE(view->selectionCharFormat().dwEffects & qel::rt::CFE_ITALIC);
}

TEST_F(FormatBar, ClickWhileABoxHasTheFocusOnlyTakesTheFocus)
{
    box->setFocus();
    FormatBarNotification focus(FormatBarNotification::SetFocus);
    send(focus);
    EXPECT_TRUE(view->m_formatBarFocus);
    view->setSelection(0, 0);
    click(5);
    // The caret was put at 0 and the click aimed at 5: while a box has the focus, the click moves
    // only the focus. After KillFocus the same click places the caret at 5.
    EXPECT_EQ(view->selectionStart(), 0);
    // The window's focusWidget() is used because it names the focus holder even when the window is
    // not active.
    EXPECT_EQ(window.focusWidget(), view);

    FormatBarNotification lost(FormatBarNotification::KillFocus);
    send(lost);
    EXPECT_FALSE(view->m_formatBarFocus);
    click(5);
    EXPECT_EQ(view->selectionStart(), 5);
}

TEST_F(FormatBar, EnterInABoxGivesTheViewTheFocus)
{
    box->setFocus();
    // Makes sure that the box really had the focus, or the check after Return would prove nothing.
    ASSERT_EQ(window.focusWidget(), box);
    FormatBarNotification enter(FormatBarNotification::Return);
    send(enter);
    EXPECT_EQ(window.focusWidget(), view);
}

TEST(PrinterWatchers, ViewLeavesTheListWhenDestroyed)
{
    CEditorApp app;
    auto view = std::make_unique<CFolivanView>();
    // The view enters itself on construction, and its destructor must take it out, or a later
    // broadcast would reach a deleted object.
    ASSERT_EQ(app.m_printerWatchers.size(), 1);
    view.reset();
    EXPECT_TRUE(app.m_printerWatchers.isEmpty());
}

} // namespace
} // namespace quorvane
