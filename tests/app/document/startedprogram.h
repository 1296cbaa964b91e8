// A test fixture: the program started as main() starts it, for tests of the document in it.
#pragma once

#include "app/document/doctype.h"
#include "app/document/folivandoc.h"
#include "app/editorapp.h"
#include "app/editorsession.h"
#include "app/frame/mainframe.h"
#include "app/view/folivanview.h"
#include "platform/dialogrunner.h"
#include "tests/support/recordingmessageboxes.h"

#include "tests/support/testfiles.h"
#include "tests/support/xdgfolders.h"

#include <QDialog>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace quorvane::test {

inline QByteArray readFile(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

// The program as main() starts it, with private settings folders. Every dialog is refused and
// recorded, so that a question nobody expected shows up instead of waiting for a user.
class StartedProgram : public testing::Test {
protected:
    StartedProgram()
    {
        m_previousRunner = setDialogRunner([this](QDialog &dialog) {
            dialogs << dialog.metaObject()->className();
            return int(QDialog::Rejected);
        });
    }
    ~StartedProgram() override
    {
        app.ExitInstance();
        setDialogRunner(m_previousRunner);
    }

    void SetUp() override
    {
        ASSERT_TRUE(app.InitInstance({}));
        ASSERT_NE(doc(), nullptr);
        app.m_askTypeOnNew = false;
    }

    CFolivanDoc *doc() const { return session.document(); }
    CFolivanView *view() const { return session.view(); }
    CMainFrame *frame() const { return session.frame(); }

    QString write(const QString &name, const QByteArray &bytes)
    {
        return test::writeTestFile(dir.path(), name, bytes);
    }
    // The text as a text document saves it.
    QByteArray text() const { return view()->streamOut(RichEditControl::StreamFormat::Text, false); }
    // Opens a text file and types over its contents without saving.
    QString openAndEdit()
    {
        const QString path = write("draft.txt", "saved\n");
        EXPECT_TRUE(doc()->OpenDocumentFile(path));
        view()->selectAll();
        view()->replaceSelection("edited\n", true);
        EXPECT_TRUE(doc()->isModified());
        return path;
    }

    XdgFolders folders;
    QTemporaryDir dir;
    RecordingMessageBoxes boxes;
    QStringList dialogs;
    EditorSession session;
    CEditorApp app{session.windows()};

private:
    DialogRunner m_previousRunner;
};

} // namespace quorvane::test
