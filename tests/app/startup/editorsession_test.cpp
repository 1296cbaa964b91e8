// End to end: the program's objects started as main() starts them, on a VNI-WINDOWS sample.
#include "app/document/folivandoc.h"
#include "app/editorapp.h"
#include "app/editorsession.h"
#include "app/frame/commandmap.h"
#include "app/frame/mainframe.h"
#include "app/view/folivanview.h"
#include "resources/resourceids.h"

#include "tests/support/xdgfolders.h"

#include <QAction>
#include <QClipboard>
#include <QFile>
#include <QGuiApplication>
#include <QStatusBar>

#include <gtest/gtest.h>

namespace {

using namespace quorvane;

QByteArray readSample(const char *name)
{
    QFile file(QStringLiteral(QUORVANE_SAMPLES "/") + QLatin1String(name));
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << name;
    return file.readAll();
}

// The line breaks of a file and of the control differ; the lines themselves must not.
QList<QByteArray> linesOf(QByteArray bytes)
{
    bytes.replace("\r\n", "\n").replace('\r', '\n');
    QList<QByteArray> lines = bytes.split('\n');
    while (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    return lines;
}

TEST(EditorSession, CommandLineFileOpensDetectedAndConvertedToQelWindows)
{
    XdgFolders folders;
    const QString sample = QStringLiteral(QUORVANE_SAMPLES "/vietnamese.vniwin.txt");
    EditorSession session;
    CEditorApp app(session.windows());
    ASSERT_TRUE(app.InitInstance({sample}));
    ASSERT_NE(session.frame(), nullptr);
    ASSERT_EQ(app.mainWindow(), session.frame());
    ASSERT_EQ(session.frame()->view(), session.view());

    EXPECT_EQ(linesOf(session.view()->text()), linesOf(readSample("vietnamese.qelwin.txt")));
    EXPECT_EQ(session.encodingState().CurrentEncoding, qel::ENC_QELWIN);
    EXPECT_TRUE(session.frame()->frameStatusBar()->currentMessage().contains(
        QStringLiteral("VNI-WINDOWS")))
        << session.frame()->frameStatusBar()->currentMessage().toStdString();
    // The document keeps the name of the file asked for, not of the converted copy.
    EXPECT_EQ(session.document()->pathName(), sample);
    EXPECT_FALSE(session.document()->isModified());

    CommandMap &commands = session.frame()->commands();
    QGuiApplication::clipboard()->setText(QStringLiteral("x")); // Paste needs something to paste
    commands.updateAll();
    QAction *autoDetect = commands.action(ID_ENC_AUTODETECT);
    EXPECT_EQ(autoDetect->text(), QStringLiteral("&AutoDetect Format"));
    EXPECT_TRUE(autoDetect->isEnabled());
    EXPECT_TRUE(commands.action(ID_EDIT_PASTE)->isEnabled());
    EXPECT_TRUE(commands.action(ID_ENC_TO_VIQR)->isEnabled());
    app.ExitInstance();
}

} // namespace
