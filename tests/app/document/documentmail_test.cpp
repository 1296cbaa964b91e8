// The Send command in the started program, with a stand-in mail composer first on PATH that
// reports what it was given through a named pipe.
#include "resources/resourceids.h"
#include "startedprogram.h"

#include <QAction>
#include <QDir>
#include <QFileInfo>

#include <gtest/gtest.h>

#include <sys/stat.h>

namespace quorvane {
namespace {

using test::StartedProgram;

// Points PATH and the runtime folder at folders of the test while it runs.
class MailEnvironment {
public:
    MailEnvironment() : m_oldPath(qgetenv("PATH")), m_oldRuntime(qgetenv("XDG_RUNTIME_DIR"))
    {
        qputenv("XDG_RUNTIME_DIR", runtime.path().toLocal8Bit());
        qputenv("PATH", bin.path().toLocal8Bit());
    }
    ~MailEnvironment()
    {
        qputenv("PATH", m_oldPath);
        qputenv("XDG_RUNTIME_DIR", m_oldRuntime);
    }

    // Puts an xdg-email on PATH that writes its argument count, its arguments one a line and
    // then the bytes of the file named by its second argument into the pipe record().
    void installComposer()
    {
        ASSERT_EQ(::mkfifo(QFile::encodeName(record()).constData(), 0600), 0);
        QFile script(bin.filePath("xdg-email"));
        ASSERT_TRUE(script.open(QIODevice::WriteOnly));
        script.write("#!/bin/sh\n{ printf '%s\\n' \"$#\" \"$@\"; /bin/cat \"$2\"; } > '"
                     + QFile::encodeName(record()) + "'\n");
        script.close();
        script.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner
                              | QFileDevice::ExeOwner);
    }
    QString record() const { return bin.filePath("record.fifo"); }

    QTemporaryDir bin;
    QTemporaryDir runtime;

private:
    QByteArray m_oldPath;
    QByteArray m_oldRuntime;
};

// What the composer was started with.
struct ComposerCall {
    QStringList arguments;
    QByteArray attached;
};

// Blocks until the composer has written the pipe, then reads it to its end.
ComposerCall readComposerCall(const QString &record)
{
    QFile pipe(record);
    if (!pipe.open(QIODevice::ReadOnly))
        return {};
    QByteArray bytes = pipe.readAll();
    ComposerCall call;
    const auto takeLine = [&bytes] {
        const qsizetype end = bytes.indexOf('\n');
        const QByteArray line = bytes.left(end);
        bytes.remove(0, end + 1);
        return QString::fromLocal8Bit(line);
    };
    const int count = takeLine().toInt();
    for (int i = 0; i < count; ++i)
        call.arguments << takeLine();
    call.attached = bytes;
    return call;
}

class SendsMail : public StartedProgram {
protected:
    SendsMail() { mail.installComposer(); }

    QAction *sendAction()
    {
        frame()->commands().updateAll();
        return frame()->commands().action(ID_FILE_SEND_MAIL);
    }

    // Sends the document; the composer's call, checked to be one attachment in a private
    // folder of the runtime folder.
    ComposerCall send()
    {
        const QString titleBefore = doc()->title();
        frame()->commands().execute(ID_FILE_SEND_MAIL);
        const ComposerCall call = readComposerCall(mail.record());
        EXPECT_EQ(call.arguments.size(), 2);
        EXPECT_EQ(call.arguments.value(0), "--attach");
        const QFileInfo attachment(call.arguments.value(1));
        EXPECT_EQ(QFileInfo(attachment.absolutePath()).absolutePath(),
                  QFileInfo(mail.runtime.path()).absoluteFilePath());
        struct stat folder {};
        EXPECT_EQ(::stat(QFile::encodeName(attachment.absolutePath()).constData(), &folder), 0);
        EXPECT_EQ(folder.st_mode & 0777, 0700u);
        EXPECT_EQ(doc()->title(), titleBefore);
        EXPECT_TRUE(boxes.shown.isEmpty());
        return call;
    }

    MailEnvironment mail;
};

TEST_F(SendsMail, UntitledDocumentGoesWithItsTypesExtension)
{
    ASSERT_TRUE(sendAction()->isEnabled());
    ASSERT_EQ(doc()->m_docType, DT_DEFAULT);
    view()->replaceSelection("hello mail", true);
    const ComposerCall call = send();
    EXPECT_EQ(QFileInfo(call.arguments.value(1)).fileName(), "Untitled.doc");
    EXPECT_TRUE(call.attached.startsWith("{\\rtf")) << call.attached.left(40).toStdString();
    EXPECT_TRUE(call.attached.contains("hello mail"));
    EXPECT_TRUE(doc()->isModified());
}

TEST_F(SendsMail, NamedDocumentKeepsOrGainsAnExtension)
{
    const std::pair<const char *, const char *> names[] = {{"letter.txt", "letter.txt"},
                                                           {"memo", "memo.txt"}};
    for (const auto &[name, attached] : names) {
        ASSERT_TRUE(doc()->OpenDocumentFile(write(name, "plain words\n")));
        EXPECT_EQ(doc()->m_docType, DT_TEXT);
        const ComposerCall call = send();
        EXPECT_EQ(QFileInfo(call.arguments.value(1)).fileName(), attached);
        EXPECT_EQ(call.attached, "plain words\n");
    }
}

class WithoutMailComposer : public StartedProgram {
protected:
    MailEnvironment mail;
};

TEST_F(WithoutMailComposer, SendIsDisabledAndDoesNothing)
{
    CommandMap &commands = frame()->commands();
    commands.updateAll();
    EXPECT_FALSE(commands.action(ID_FILE_SEND_MAIL)->isEnabled());
    EXPECT_FALSE(doc()->OnFileSendMail());
    EXPECT_TRUE(QDir(mail.runtime.path()).isEmpty());
    EXPECT_TRUE(boxes.shown.isEmpty());
}

} // namespace
} // namespace quorvane
