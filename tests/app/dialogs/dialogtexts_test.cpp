// Every dialog of the program shows each of its texts whole in the fonts of the desktop.
//
// A new dialog joins by adding a row to kDialogs: a name and a function that builds it as the
// program would (linking its library in CMakeLists.txt when it is not there yet).
#include "app/dialogs/choicebox.h"
#include "app/dialogs/datetimedialog.h"
#include "app/dialogs/fontdialog.h"
#include "app/dialogs/newdocumentdialog.h"
#include "app/dialogs/pagesetupdialog.h"
#include "app/dialogs/paragraphdialog.h"
#include "app/dialogs/pasteformatdialog.h"
#include "app/dialogs/tabsdialog.h"
#include "app/editorapp.h"
#include "app/frame/aboutwindow.h"
#include "app/options/optionssheet.h"
#include "app/view/findreplacedialog.h"
#include "encoding/encodingmanager.h"
#include "mail/mailboxdialog.h"
#include "mail/mailconnectdialog.h"
#include "mail/mailsession.h"
#include "platform/dialogtemplate.h"
#include "resources/resourceids.h"
#include "resources/strings.h"
#include "richtext/charformat.h"
#include "richtext/paraformat.h"
#include "tests/support/cuttexts.h"
#include "viet/encodingstate.h"
#include "viet/generalsettingsdialog.h"
#include "viet/setencodingformatdialog.h"
#include "viet/vietsettings.h"
#include "web/core/webpagestate.h"
#include "web/credentialsdialog.h"
#include "web/readwebpagedialog.h"
#include "web/weblinksdialog.h"

#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace quorvane {
namespace {

// What the dialogs are built over: the application object and the Vietnamese side's state.
struct Context {
    // Members are initialised in declaration order and destroyed in reverse. The manager therefore
    // has to stand above the settings, which are built from it.
    CEditorApp app;
    qel::CEncodingManager manager;
    VietSettings settings{manager};
    EncodingState state{.CurrentEncoding = qel::ENC_VISCII, .SavedText = {}, .StatusText = {}};
    // One connected session with a single unread message, so that the mailbox dialog is built with
    // a message to show. The marks, sizes and headers hold one entry each, in step with
    // MessageCount; a further message needs an entry in each of them.
    MailSession mail = [] {
        MailSession session;
        session.Connected = true;
        session.MessageCount = 1;
        session.CurrentMessage = 1;
        session.MessageMarks = {MailSession::kUnread};
        session.MessageSizes = {2048};
        session.Headers = {{"Tr\u1ea7n V\u0103n An <an@example.org>", "Mon, 4 Jan 1999 08:15:00 +0700",
                            "Th\u01b0 m\u1eddi h\u1ecdp"}};
        session.HeadersReceived = 1;
        return session;
    }();
    // One visited page and one link. LinkTexts and LinkUrls each get one entry and have to stay
    // equally long when links are added.
    qel::web::WebPageState web = [] {
        qel::web::WebPageState state;
        state.SiteHistory = {{"Welcome to Qelmark", state.CurrentUrl}};
        state.LinkTexts = {"Trang ch\xF9"};
        state.LinkUrls = {"http://quorvane.example/index.htm"};
        return state;
    }();
};

// One dialog under test. The builder runs inside the test, not when the table is set up, because
// widgets need the running application and a Context of their own.
struct DialogRow {
    const char *name;
    std::function<std::unique_ptr<QWidget>(Context &)> build;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// DialogRow. Without it a failing row would be printed as raw bytes instead of its name.
void PrintTo(const DialogRow &row, std::ostream *out) { *out << row.name; }

// The names become part of the test names, so each must be unique and consist of letters, digits
// and underscores.
const DialogRow kDialogs[] = {
    {"general_settings", [](Context &c) { return std::make_unique<GeneralSettingsDialog>(c.settings); }},
    {"set_encoding_format",
     [](Context &c) { return std::make_unique<SetEncodingFormatDialog>(c.state, c.manager); }},
    {"options", [](Context &c) { return std::make_unique<COptionsSheet>(c.app, 1); }},
    {"paragraph",
     [](Context &) {
         // Wrap mode 1 keeps the alignment box and its label enabled; with 0 the dialog disables
         // them.
         return std::make_unique<ParagraphDialog>(qel::rt::makeParaFormat(), 1, LoadUnitTable(), 0);
     }},
    {"tabs",
     [](Context &) { return std::make_unique<TabsDialog>(qel::rt::makeParaFormat(), LoadUnitTable(), 0); }},
    {"page_setup",
     [](Context &) { return std::make_unique<PageSetupDialog>(RectL{1800, 1440, 1800, 1440}, LoadUnitTable(), 0); }},
    {"date_time", [](Context &) { return std::make_unique<DateTimeDialog>(); }},
    {"new_document", [](Context &) { return std::make_unique<NewDocumentDialog>(); }},
    {"paste_special",
     [](Context &) {
         using Format = RichEditControl::PasteFormat;
         return std::make_unique<PasteFormatDialog>(QList{Format::Native, Format::Rtf, Format::Picture, Format::Text});
     }},
    {"font",
     [](Context &) {
         return std::make_unique<FontDialog>(qel::rt::makeCharFormat("Times New Roman", 200), QPalette());
     }},
    {"save_format_question",
     [](Context &) {
         // The document name is filled in before the box is built, so the text that gets measured
         // is the finished question and not the pattern with its placeholder.
         return std::make_unique<CChoiceBox>(loadString(IDS_SAVE_FORMAT_QUESTION).arg("Untitled"),
                                             loadString(AFX_IDS_APP_TITLE), loadString(IDS_SAVE_FORMAT_BUTTONS),
                                             MessageIcon::Question, 0, 3, QList<int>{1017, 1009, 1008});
     }},
    {"word6_save_question",
     [](Context &) {
         return std::make_unique<CChoiceBox>(loadString(IDS_WORD6_SAVE_WARNING), loadString(AFX_IDS_APP_TITLE),
                                             loadString(IDS_WORD6_SAVE_BUTTONS), MessageIcon::Question, 1, 2);
     }},
    {"find", [](Context &) { return std::make_unique<FindReplaceDialog>(); }},
    {"replace",
     [](Context &) {
         // The same class as the "find" row. It has to be switched to its replace form before the
         // test measures it, which is why this row presents the dialog itself.
         auto dialog = std::make_unique<FindReplaceDialog>();
         dialog->present(FindReplaceDialog::Mode::Replace, {}, {});
         return dialog;
     }},
    {"mail_connect",
     [](Context &) {
         // The connect callback does nothing, since the test shows the dialog but never starts a
         // connection.
         return std::make_unique<CMailConnectDlg>([](const QString &, int, const QString &, QString &, QWidget *) {});
     }},
    {"mailbox", [](Context &c) { return std::make_unique<CMailboxDlg>(c.mail, [](int) {}); }},
    {"read_web_page", [](Context &c) { return std::make_unique<ReadWebPageDialog>(c.web); }},
    {"web_links", [](Context &c) { return std::make_unique<WebLinksDialog>(c.web); }},
    {"web_credentials",
     [](Context &) { return std::make_unique<CredentialsDialog>(QStringLiteral("quorvane.example")); }},
    {"about", [](Context &) { return std::make_unique<CAboutWindow>(QList<QFont>{}); }},
    {"splash",
     [](Context &) {
         // The same window as "about", given another font from outside. The font is set before the
         // test shows the window, so the measurement is made with it.
         auto splash = std::make_unique<CAboutWindow>(QList<QFont>{});
         splash->setFont(QFont(QStringLiteral("Sans Serif KESTRA 1.0")));
         return splash;
     }},
};

// Takes one row of kDialogs per test, so a dialog that cuts a text fails under its own name and
// leaves the others running.
class DialogTexts : public testing::TestWithParam<DialogRow> {};

// Shows the dialog, collects the texts that test::cutTexts reports and expects none. The failure
// message lists the cut texts one per line.
TEST_P(DialogTexts, EveryTextShowsWhole)
{
    // Declared before the dialog, hence destroyed after it: several builders hand the dialog
    // references into this object.
    Context context;
    const std::unique_ptr<QWidget> dialog = GetParam().build(context);
    // Showing the dialog polishes its widgets and activates its layout; before that the geometry
    // is not the one a user would see.
    dialog->show();
    QStringList cut = test::cutTexts(*dialog);
    // Each page of a tabbed dialog in turn.
    for (QTabWidget *tabs : dialog->findChildren<QTabWidget *>()) {
        // A tab widget hides the pages that are not current, so each page has to be brought to the
        // front before its texts can be measured.
        for (int page = 0; page < tabs->count(); ++page) {
            tabs->setCurrentIndex(page);
            cut += test::cutTexts(*dialog);
        }
    }
    // Each pass scans the whole dialog again, so a cut text outside the pages is found once per
    // page, and one on the opening page twice.
    cut.removeDuplicates();
    EXPECT_TRUE(cut.isEmpty()) << cut.join(QLatin1Char('\n')).toStdString();
}

// Names each test after its row, for example Dialogs/DialogTexts.EveryTextShowsWhole/page_setup.
INSTANTIATE_TEST_SUITE_P(Dialogs, DialogTexts, testing::ValuesIn(kDialogs),
                         [](const auto &info) { return std::string(info.param.name); });

// Places a label that cannot fit its 20 units in front of an edit and checks what moves, what
// widens and what stays. Positions are given in dialog units as x, y, width, height and compared
// in pixels.
TEST(DialogTemplateFit, ALongTextPushesItsRowAndColumnAndWidensWhatHoldsIt)
{
    QDialog dialog;
    auto *layout = new DialogTemplate(dialog, {120, 60});
    auto *box = layout->place(new QGroupBox(QStringLiteral("Box"), &dialog), {5, 5, 100, 22});
    // The label spans 10 to 30 and the edit starts at 40, so the template leaves a gap of 10 units
    // between them.
    auto *label = layout->place(new QLabel(QStringLiteral("A label far longer than its place"), &dialog), {10, 15, 20, 8});
    auto *edit = layout->place(new QLineEdit(&dialog), {40, 13, 50, 12});
    auto *below = layout->place(new QPushButton(QStringLiteral("OK"), &dialog), {40, 35, 50, 14});
    auto *left = layout->place(new QPushButton(QStringLiteral("No"), &dialog), {5, 35, 30, 14});
    // Made from the dialog's own font, so that the expected pixels come from the same units as the
    // layout's.
    const DialogUnits units(dialog.font());
    const QRect editPlace = units.rect(40, 13, 50, 12);
    dialog.show();

    EXPECT_GE(label->width(), label->sizeHint().width());
    EXPECT_GT(edit->x(), label->geometry().right()) << "the row moves over";
    // QRect::right() is x + width - 1. Both sides of the comparison use it, so the one pixel
    // cancels out.
    EXPECT_EQ(edit->x() - label->geometry().right(), editPlace.x() - units.rect(10, 15, 20, 8).right())
        << "with the template's gap";
    EXPECT_EQ(edit->width(), editPlace.width()) << "an edit has no text to widen for";
    // OK stands in another row but starts at 40 like the edit, so it has to shift by the same
    // amount.
    EXPECT_EQ(below->x(), edit->x()) << "a column moves as one";
    // This button spans 5 to 35 and so ends before the column at 40; neither its place nor its
    // size may change.
    EXPECT_EQ(left->geometry(), units.rect(5, 35, 30, 14)) << "what stands left of it stays";
    // The box ends at 105 and the edit at 90: those 15 units must remain after the box has
    // widened.
    EXPECT_EQ(box->geometry().right() - edit->geometry().right(),
              units.rect(5, 5, 100, 22).right() - editPlace.right())
        << "the box keeps its margin beyond what it holds";
    // width() - 1 is the dialog's last pixel column, comparable with right(). The template leaves
    // 120 - 90 = 30 units beside OK, and the dialog may leave more but not less.
    EXPECT_GE(dialog.width() - 1 - below->geometry().right(), units.size(120, 60).width() - 1 - units.rect(40, 35, 50, 14).right());
    // The long label costs width alone; the height stays that of the template.
    EXPECT_EQ(dialog.height(), units.size(120, 60).height());
    EXPECT_TRUE(test::cutTexts(dialog).isEmpty());
}

} // namespace
} // namespace quorvane
