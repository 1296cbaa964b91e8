// Reading a message in the started program: the document's question comes once, and the message
// becomes an untitled, unmodified text document.
#include "tests/app/document/startedprogram.h"

#include "app/frame/commandmap.h"
#include "mail/mailboxdialog.h"
#include "resources/resourceids.h"
#include "tests/support/rundialogs.h"

#include <QDir>
#include <QPushButton>
#include <QTreeWidget>

#include <gtest/gtest.h>

namespace quorvane {
namespace {

// The program with a home folder whose Maildir holds one message; the local store is found
// when the view is made, so HOME is set before the program starts.
class MailInProgram : public test::StartedProgram {
protected:
    MailInProgram() : m_oldHome(qgetenv("HOME"))
    {
        const QString folder = home.path() + QStringLiteral("/Maildir/new");
        QDir().mkpath(folder);
        QDir().mkpath(home.path() + QStringLiteral("/Maildir/cur"));
        test::writeTestFile(folder, QStringLiteral("1.a"),
                            "From: A <a@example.org>\r\nDate: today\r\nSubject: s\r\n\r\nthe body\r\n");
        qputenv("HOME", QFile::encodeName(home.path()));
    }
    ~MailInProgram() override { qputenv("HOME", m_oldHome); }

    QTemporaryDir home;

private:
    QByteArray m_oldHome;
};

TEST_F(MailInProgram, ReadingAMessageAsksToSaveOnce)
{
    const QString path = openAndEdit();
    boxes.answers = {MessageAnswer::No};
    test::RunDialogs readFirst([](QDialog &dialog) {
        auto &mailbox = dynamic_cast<CMailboxDlg &>(dialog);
        mailbox.list()->topLevelItem(0)->setSelected(true);
        mailbox.readButton()->click();
        return dialog.result();
    });
    frame()->commands().execute(ID_MAIL_CONNECT_SYSTEM);

    EXPECT_EQ(boxes.texts(), QStringList{QStringLiteral("Save changes to %1?").arg(path)});
    EXPECT_EQ(text(), "the body\r\n");
    EXPECT_TRUE(doc()->pathName().isEmpty());
    EXPECT_FALSE(doc()->isModified());
    EXPECT_EQ(test::readFile(path), "saved\n");
}

} // namespace
} // namespace quorvane
