// The splash and About window: contents, picture, and the About box's timing and deafness.
#include "app/editorapp.h"
#include "app/frame/aboutwindow.h"
#include "app/frame/mainframe.h"
#include "app/frame/picturebutton.h"
#include "resources/pictures.h"
#include "resources/resourceids.h"

#include <QAction>
#include <QApplication>
#include <QEventLoop>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>

#include <gtest/gtest.h>

namespace quorvane {
namespace {

// Lets the About box's timer run out now instead of after its seconds.
void expire(CAboutWindow &about)
{
    QEventLoop loop;
    QObject::connect(&about.closeTimer(), &QTimer::timeout, &loop, &QEventLoop::quit);
    about.closeTimer().start(0);
    loop.exec();
}

void type(QWidget *target, Qt::Key key, const QString &text)
{
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
    QCoreApplication::sendEvent(target, &press);
}

// The About box the About command put up, or nullptr.
CAboutWindow *shownAboutBox()
{
    for (QWidget *w : QApplication::topLevelWidgets()) {
        if (auto *candidate = qobject_cast<CAboutWindow *>(w); candidate && candidate->isVisible())
            return candidate;
    }
    return nullptr;
}

TEST(AboutWindow, ShowsTheDescriptionAndAFramedPicture)
{
    CAboutWindow window({});
    EXPECT_FALSE(window.isVisible()) << "created hidden";
    EXPECT_TRUE(window.windowFlags() & Qt::FramelessWindowHint);
    QStringList lines;
    for (const QLabel *label : window.findChildren<QLabel *>())
        lines.append(label->text());
    for (const char *expected :
         {" Quorvane Version 1.1 ",
          "This software is used to view and type (*) Vietnamese text on Windows ",
          "PC with AUTOMATIC detection of various Vietnamese encoded formats:",
          "QELWIN, VNI, VISCII (VietStd), VNLab, Vietnet, TCVN-1....This can also read",
          "Vietnamese text from many Web pages and display in true Vietnamese."})
        EXPECT_TRUE(lines.contains(QString::fromUtf8(expected))) << expected;

    CPictureButton *picture = window.pictureButton();
    EXPECT_FALSE(picture->isEnabled());
    const QImage image = picture->grab().toImage();
    const int w = image.width(), h = image.height();
    ASSERT_GT(w, 16);
    EXPECT_EQ(image.pixel(0, 0), qRgb(0, 0, 0)) << "black frame";
    EXPECT_EQ(image.pixel(w - 2, h / 2), QColor(Qt::darkGray).rgb()) << "shadow on the right";
    EXPECT_EQ(image.pixel(w / 2, h - 2), QColor(Qt::darkGray).rgb()) << "shadow below";
    const QImage source = QImage(picturePath(IDB_BITMAP48)).convertToFormat(QImage::Format_RGB32);
    ASSERT_EQ(QSize(w, h), source.size() + QSize(8, 8));
    EXPECT_EQ(image.pixel(2 + 5, 2 + 5), source.pixel(5, 5)) << "the picture from (2, 2)";
}

TEST(AboutWindow, SplashShowsAtOnceInItsFont)
{
    QFont font(QStringLiteral("Sans Serif KESTRA 1.0"));
    CAboutWindow *splash = CAboutWindow::showSplash(font, {});
    EXPECT_TRUE(splash->isVisible());
    EXPECT_EQ(splash->font().family(), font.family());
    EXPECT_FALSE(splash->closeTimer().isActive());
    delete splash;
}

// The About box stays its seconds, ignores clicks and keys meanwhile, then goes by itself.
TEST(AboutWindow, AboutBoxLastsItsSecondsAndIgnoresInput)
{
    QLineEdit editor;
    editor.show();
    QPointer<CAboutWindow> about = CAboutWindow::showAboutBox(3, {});
    ASSERT_TRUE(about);
    EXPECT_TRUE(about->isVisible());
    EXPECT_TRUE(about->closeTimer().isActive());
    EXPECT_TRUE(about->closeTimer().isSingleShot());
    EXPECT_EQ(about->closeTimer().interval(), 3000);
    EXPECT_EQ(QApplication::overrideCursor()->shape(), Qt::WaitCursor);

    type(&editor, Qt::Key_X, QStringLiteral("x"));
    EXPECT_TRUE(editor.text().isEmpty());
    about->close();
    EXPECT_TRUE(about && about->isVisible()) << "nothing closes it early";

    expire(*about);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(about) << "deleted once closed";
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    type(&editor, Qt::Key_Y, QStringLiteral("y"));
    EXPECT_EQ(editor.text(), QStringLiteral("y"));
}

TEST(AboutWindow, AboutCommandUsesTheDefaultSeconds)
{
    CEditorApp app;
    CMainFrame frame(app);
    ASSERT_TRUE(frame.Create());
    frame.commands().execute(57664);
    CAboutWindow *about = shownAboutBox();
    ASSERT_NE(about, nullptr);
    EXPECT_EQ(about->closeTimer().interval(), 15000);
    expire(*about);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

TEST(AboutWindow, AboutBoxIsCentredOverTheText)
{
    CEditorApp app;
    CMainFrame frame(app);
    ASSERT_TRUE(frame.Create());
    frame.setGeometry(40, 30, 620, 480);
    frame.ActivateFrame(Qt::WindowNoState);
    frame.commands().execute(57664);
    CAboutWindow *about = shownAboutBox();
    ASSERT_NE(about, nullptr);
    const QWidget *text = frame.centralWidget();
    const QPoint centre = QRect(text->mapToGlobal(QPoint(0, 0)), text->size()).center();
    EXPECT_LE((about->frameGeometry().center() - centre).manhattanLength(), 2)
        << about->frameGeometry().center().x() << "," << about->frameGeometry().center().y();
    expire(*about);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

} // namespace
} // namespace quorvane
