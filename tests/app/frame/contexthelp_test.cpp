// Context help in the dialogs: F1, What's This and a right-click on a control open its help.
#include "app/dialogs/choicebox.h"
#include "app/dialogs/datetimedialog.h"
#include "app/dialogs/newdocumentdialog.h"
#include "app/dialogs/pagesetupdialog.h"
#include "app/dialogs/paragraphdialog.h"
#include "app/dialogs/pasteformatdialog.h"
#include "app/dialogs/tabsdialog.h"
#include "app/editorapp.h"
#include "app/frame/helpwindow.h"
#include "app/options/measureunit.h"
#include "app/options/optionssheet.h"

#include <QAbstractScrollArea>
#include <QApplication>
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QTabWidget>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextDocument>
#include <QTimer>
#include <QWhatsThis>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <ostream>

namespace quorvane {
namespace {

using DialogFactory = std::function<std::unique_ptr<QDialog>()>;

struct HelpRow {
    const char *name;
    DialogFactory make;
    int optionsTab; // the Options page holding the control, or -1
    const char *control;
    const char *page;
    const char *anchor;
};

std::unique_ptr<QDialog> paragraph()
{
    return std::make_unique<ParagraphDialog>(qel::rt::PARAFORMAT{}, 1, LoadUnitTable(), 0);
}

std::unique_ptr<QDialog> tabs()
{
    return std::make_unique<TabsDialog>(qel::rt::PARAFORMAT{}, LoadUnitTable(), 0);
}

std::unique_ptr<QDialog> pageSetup()
{
    return std::make_unique<PageSetupDialog>(RectL{1800, 1440, 1800, 1440}, LoadUnitTable(), 0);
}

std::unique_ptr<QDialog> dateTime()
{
    return std::make_unique<DateTimeDialog>();
}

std::unique_ptr<QDialog> newDocument()
{
    return std::make_unique<NewDocumentDialog>();
}

std::unique_ptr<QDialog> pasteSpecial()
{
    return std::make_unique<PasteFormatDialog>(
        QList{RichEditControl::PasteFormat::Rtf, RichEditControl::PasteFormat::Text});
}

std::unique_ptr<QDialog> options()
{
    const CEditorApp app;
    return std::make_unique<COptionsSheet>(app, 0);
}

std::unique_ptr<QDialog> saveQuestion()
{
    return std::make_unique<CChoiceBox>(
        QStringLiteral("Save as"), QStringLiteral("Quorvane"),
        QStringLiteral("&Word 6.0 Document\n&Rich Text Document\n&Text Document\nCancel"),
        MessageIcon::Question, 0, 3, QList<int>{1017, 1009, 1008});
}

const HelpRow kRows[] = {
    {"paragraph_left", paragraph, -1, "leftIndent", "formatting.html", "indents"},
    {"paragraph_first", paragraph, -1, "firstIndent", "formatting.html", "indents"},
    {"paragraph_alignment", paragraph, -1, "alignment", "formatting.html", "alignment"},
    {"tabs_position", tabs, -1, "tabPositions", "formatting.html", "tabs"},
    {"tabs_clearAll", tabs, -1, "clearAll", "formatting.html", "tab-buttons"},
    {"pageSetup_top", pageSetup, -1, "top", "printing.html", "margins"},
    {"pageSetup_right", pageSetup, -1, "right", "printing.html", "margins"},
    {"dateTime_formats", dateTime, -1, "formats", "formatting.html", "datetime"},
    {"new_types", newDocument, -1, "types", "saving.html", "new"},
    {"pasteSpecial_formats", pasteSpecial, -1, "formats", "pictures.html", "paste-special"},
    {"options_centimeters", options, 0, "1025", "options.html", "units"},
    {"options_wordSelection", options, 0, "1029", "options.html", "word-selection"},
    {"options_textWrapToRuler", options, 1, "1025", "options.html", "wrap"},
    {"options_richTextFormatBar", options, 2, "1029", "options.html", "bars"},
    {"options_embeddedRuler", options, 5, "1030", "options.html", "bars"},
    {"choiceBox_word6", saveQuestion, -1, "button10", "saving.html", "word6"},
    {"choiceBox_rtf", saveQuestion, -1, "button11", "saving.html", "rtf"},
    {"choiceBox_text", saveQuestion, -1, "button12", "saving.html", "text"},
};

void PrintTo(const HelpRow &row, std::ostream *out)
{
    *out << row.name;
}

CHelpWindow *openHelpWindow()
{
    for (QWidget *window : QApplication::topLevelWidgets()) {
        if (auto *help = qobject_cast<CHelpWindow *>(window); help && help->isVisible())
            return help;
    }
    return nullptr;
}

bool hasAnchor(const QTextDocument &document, const QString &name)
{
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        for (auto fragment = block.begin(); !fragment.atEnd(); ++fragment) {
            if (fragment.fragment().charFormat().anchorNames().contains(name))
                return true;
        }
    }
    return false;
}

class ContextHelp : public testing::TestWithParam<HelpRow> {
protected:
    void SetUp() override
    {
        const HelpRow &row = GetParam();
        m_dialog = row.make();
        QWidget *scope = m_dialog.get();
        if (row.optionsTab >= 0)
            scope = static_cast<COptionsSheet &>(*m_dialog).tabs()->widget(row.optionsTab);
        m_control = scope->findChild<QWidget *>(QLatin1String(row.control));
        m_dialog->show();
    }

    void TearDown() override
    {
        m_dialog.reset();
        for (QWidget *window : QApplication::topLevelWidgets()) {
            if (qobject_cast<CHelpWindow *>(window))
                delete window;
        }
    }

    // Checks that a help window shows the row's page at its anchor, then hides it.
    void expectTopicShown(const char *request)
    {
        const HelpRow &row = GetParam();
        CHelpWindow *help = openHelpWindow();
        ASSERT_NE(help, nullptr) << request;
        const QString page = QStringLiteral("qrc:/quorvane/help/") + QLatin1String(row.page);
        EXPECT_EQ(help->browser()->source(), QUrl(page + u'#' + QLatin1String(row.anchor)))
            << request;
        EXPECT_TRUE(hasAnchor(*help->browser()->document(), QLatin1String(row.anchor)))
            << request << ": the page has no such anchor";
        help->hide();
        help->browser()->setSource(CHelpWindow::contentsPage());
    }

    // The part of the control that receives mouse events.
    QWidget *mouseTarget() const
    {
        auto *area = qobject_cast<QAbstractScrollArea *>(m_control);
        return area ? area->viewport() : m_control;
    }

    std::unique_ptr<QDialog> m_dialog;
    QWidget *m_control = nullptr;
};

TEST_P(ContextHelp, EveryHelpRequestOnTheControlOpensItsTopic)
{
    ASSERT_NE(m_control, nullptr);
    EXPECT_TRUE(m_dialog->windowFlags().testFlag(Qt::WindowContextHelpButtonHint));

    QWidget *focus = m_control;
    while (focus->focusProxy())
        focus = focus->focusProxy();
    QKeyEvent f1(QEvent::KeyPress, Qt::Key_F1, Qt::NoModifier);
    QCoreApplication::sendEvent(focus, &f1);
    expectTopicShown("F1");

    QWidget *target = mouseTarget();
    const QPointF inside(2, 2);
    const QPointF global = target->mapToGlobal(inside);
    QContextMenuEvent rightClick(QContextMenuEvent::Mouse, inside.toPoint(), global.toPoint());
    QCoreApplication::sendEvent(target, &rightClick);
    expectTopicShown("right-click");

    QWhatsThis::enterWhatsThisMode();
    QMouseEvent click(QEvent::MouseButtonPress, inside, global, Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    QCoreApplication::sendEvent(target, &click);
    QMouseEvent release(QEvent::MouseButtonRelease, inside, global, Qt::LeftButton,
                        Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(target, &release);
    EXPECT_FALSE(QWhatsThis::inWhatsThisMode());
    expectTopicShown("What's This");
}

INSTANTIATE_TEST_SUITE_P(Dialogs, ContextHelp, testing::ValuesIn(kRows),
                         [](const testing::TestParamInfo<HelpRow> &info) {
                             return std::string(info.param.name);
                         });

TEST(ContextHelpChoiceBox, WithoutHelpIdentifiersOffersNoHelp)
{
    CChoiceBox box(QStringLiteral("Save?"), QStringLiteral("Quorvane"),
                   QStringLiteral("&Yes\n&No"), MessageIcon::Question, 0, 1);
    EXPECT_FALSE(box.windowFlags().testFlag(Qt::WindowContextHelpButtonHint));
    box.show();
    QWidget *button = box.findChild<QWidget *>(QStringLiteral("button10"));
    ASSERT_NE(button, nullptr);
    QKeyEvent f1(QEvent::KeyPress, Qt::Key_F1, Qt::NoModifier);
    QCoreApplication::sendEvent(button, &f1);
    EXPECT_EQ(openHelpWindow(), nullptr);
}

TEST(ContextHelpWindow, OneWindowServesTheDialogsAndKeepsItsTopic)
{
    ParagraphDialog first(qel::rt::PARAFORMAT{}, 1, LoadUnitTable(), 0);
    DateTimeDialog second;
    QKeyEvent f1(QEvent::KeyPress, Qt::Key_F1, Qt::NoModifier);
    QCoreApplication::sendEvent(first.findChild<QWidget *>(QStringLiteral("alignment")), &f1);
    CHelpWindow *help = openHelpWindow();
    ASSERT_NE(help, nullptr);
    QCoreApplication::sendEvent(second.findChild<QWidget *>(QStringLiteral("formats")), &f1);
    EXPECT_EQ(openHelpWindow(), help);
    EXPECT_EQ(help->browser()->source().fragment(), QStringLiteral("datetime"));
    int windows = 0;
    for (QWidget *window : QApplication::topLevelWidgets())
        windows += qobject_cast<CHelpWindow *>(window) != nullptr;
    EXPECT_EQ(windows, 1);
    delete help;
}

TEST(ContextHelpWindow, OverAModalDialogTheHelpCanBeUsedWhileTheDialogWaits)
{
    DateTimeDialog dialog;
    Qt::WindowModality helpModality = Qt::NonModal;
    bool helpVisible = false;
    QTimer::singleShot(0, &dialog, [&] {
        QKeyEvent f1(QEvent::KeyPress, Qt::Key_F1, Qt::NoModifier);
        QCoreApplication::sendEvent(dialog.findChild<QWidget *>(QStringLiteral("formats")), &f1);
        if (CHelpWindow *help = openHelpWindow()) {
            helpVisible = true;
            helpModality = help->windowModality();
            help->close();
        }
        dialog.reject();
    });
    dialog.exec();
    EXPECT_TRUE(helpVisible);
    EXPECT_EQ(helpModality, Qt::ApplicationModal);
}

} // namespace
} // namespace quorvane
